// The analytics events of currency, prop and talent flows, the settings window's restart and leave, the
// rewarded-video buttons shown, and the ad-shown attribution event. Each one in no-store mode sends and
// builds nothing; otherwise it starts the map with the base keys, adds its own keys in order and sends.
#include "foundation/bridge/SDKInterface.h"

#include "engine/core/Log.h"
#include "engine/text/EnumNames.h"

namespace {

// The battle events file holds its own copy of this helper. Both sit in unnamed namespaces, so
// they do not clash at link time, but a change to one alone would make the two files spell the
// same enum value differently.
template <class E>
std::string MemberName(E value) {
    if (std::optional<std::string_view> name = lf::EnumNames::NameOf(value)) return std::string(*name);
    return std::to_string(static_cast<int>(value));
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Common path of the events whose keys are fixed at the call. The caller builds the field texts
// before the store check here runs, so callers that read the save or do other work test NoSDK
// themselves first. The list lives only until the calling statement ends and must not be kept.
void SDKInterface::SendEvent(UMTrackToken event,
                             std::initializer_list<std::pair<const char*, std::string>> fields) {
    if (NoSDK()) return;
    BaseInfo();
    // Fields follow the base keys in the order the caller wrote them.
    for (const auto& [key, value] : fields)
        parmDict_->Add(key, value);
    TrackTokenSimple(event, *parmDict_);
}

// Both counts are sent as given: nothing here works out the balance, so totalCount must already be
// the amount left after the gain.
void SDKInterface::PointCoinsGet(ResourceType type, const std::string& method, int getCount, int totalCount) {
    SendEvent(UMTrackToken::Kx_get_coins, {{"coin_type", MemberName(type)},
                                           {"method", method},
                                           {"coin_num", std::to_string(getCount)},
                                           {"coin_left", std::to_string(totalCount)}});
}

// The token, not a minus sign, marks this as spending. A cost of 30 passed as 30 goes out as "30",
// with the balance after it in "coin_left".
void SDKInterface::PointCoinsCost(ResourceType type, const std::string& method, int costCount,
                                  int totalCount) {
    SendEvent(UMTrackToken::Kx_cost_coins, {{"coin_type", MemberName(type)},
                                            {"method", method},
                                            {"coin_num", std::to_string(costCount)},
                                            {"coin_left", std::to_string(totalCount)}});
}

// Shares its token with PointPieceGet; the fixed "item_type" text is what tells a consumable prop
// from a talent piece, so the two texts must stay different.
void SDKInterface::PointItemBuy(PropType pType, const std::string& method, int count) {
    SendEvent(UMTrackToken::Kx_get_item, {{"item_type", "消耗型道具"},
                                          {"item_name", MemberName(pType)},
                                          {"method", method},
                                          {"item_num", std::to_string(count)}});
}

void SDKInterface::PointPieceGet(const std::string& talentID, const std::string& method, int count) {
    SendEvent(UMTrackToken::Kx_get_item, {{"item_type", "天赋碎片"},
                                          {"item_name", talentID},
                                          {"method", method},
                                          {"item_num", std::to_string(count)}});
}

// Must use the same "item_type" text as PointPieceGet, or gains and costs of one talent's pieces
// would fall under different types.
void SDKInterface::PointPieceCost(const std::string& talentID, const std::string& method, int count) {
    SendEvent(UMTrackToken::Kx_cost_item, {{"item_type", "天赋碎片"},
                                           {"item_name", talentID},
                                           {"method", method},
                                           {"item_num", std::to_string(count)}});
}

// Both levels come from the caller and are not compared, so the step may be larger than one.
void SDKInterface::PointTowerSuperPowerGrowUp(const std::string& theName, const std::string& talentID,
                                              int lvBefore, int lvAfter) {
    SendEvent(UMTrackToken::Kx_talent_levelup, {{"prop_type", "炮塔天赋升级"},
                                                {"prop_name", theName},
                                                {"prop_id", talentID},
                                                {"prop_lev", std::to_string(lvBefore)},
                                                {"prop_aflev", std::to_string(lvAfter)}});
}

void SDKInterface::PointRestart(int chapter, int stage, bool challengeOn, bool isInOneMinute) {
    if (NoSDK()) return;
    // The map, logged key by key before it is sent.
    BaseInfo();
    // Written out instead of going through SendEvent because the finished map is logged before it
    // leaves.
    parmDict_->Add("chapter", std::to_string(chapter));
    parmDict_->Add("stage", std::to_string(stage));
    parmDict_->Add("challenge_on", Bool(challengeOn));
    // Runs after the last Add, so the log shows the base keys as well as the three added here.
    for (const auto& [key, value] : *parmDict_)
        lf::Debug::Log(key + "  :  " + value);
    TrackTokenSimple(isInOneMinute ? UMTrackToken::Kx_replay_less_1 : UMTrackToken::Kx_replay_more_1,
                     *parmDict_);
}

void SDKInterface::PointLeave(int chapter, int stage, bool challengeOn, bool isInOneMinute) {
    // The one-minute flag picks the token and is not sent as a field; the fields are the same
    // either way.
    SendEvent(isInOneMinute ? UMTrackToken::Kx_leave_less_1 : UMTrackToken::Kx_leave_more_1,
              {{"chapter", std::to_string(chapter)},
               {"stage", std::to_string(stage)},
               {"challenge_on", Bool(challengeOn)}});
}

void SDKInterface::PointADButtonShow(const std::string& adPosition, const std::string& adPositionType) {
    SendEvent(UMTrackToken::Kx_ad_button_show,
              {{"ad_type", "激励视频"}, {"ad_position", adPosition}, {"ad_position_type", adPositionType}});
}

void SDKInterface::OnAdjustADShow(AdjustPoint point) {
    const auto& tokens = AdjustADShow();
    // A point without an entry in the table is skipped silently. The lookup uses find because the
    // table is const and cannot be indexed with [].
    if (auto it = tokens.find(point); it != tokens.end()) ADJustEvent(it->second);
}

// An unlock is reported as a step from level 0 to level 1. Class number 2 gives the type
// "Hero_2_Unlock" and the id "2", while the name is the enum's member name.
void SDKInterface::PointHeroUnlock(HeroClass hero) {
    const std::string number = std::to_string(static_cast<int>(hero));
    SendEvent(UMTrackToken::Kx_hero_unlock, {{"prop_type", "Hero_" + number + "_Unlock"},
                                             {"prop_id", number},
                                             {"prop_name", MemberName(hero)},
                                             {"prop_lev", "0"},
                                             {"prop_aflev", "1"}});
}

// Uses the keys of PointHeroUnlock with its own token and type text; class number 2 going from 4
// to 5 sends "Hero_2_LevelUp", "4" and "5".
void SDKInterface::PointHeroLevelUp(HeroClass hero, int lv, int lvAfter) {
    const std::string number = std::to_string(static_cast<int>(hero));
    SendEvent(UMTrackToken::Kx_hero_levelup, {{"prop_type", "Hero_" + number + "_LevelUp"},
                                              {"prop_id", number},
                                              {"prop_name", MemberName(hero)},
                                              {"prop_lev", std::to_string(lv)},
                                              {"prop_aflev", std::to_string(lvAfter)}});
}

void SDKInterface::PointHeroSkillUnlock(HeroClass hero, const std::string& skillID,
                                        const std::string& skillName) {
    // A skill unlock has no token of its own, unlike a hero unlock: it goes out as a skill
    // level-up and is recognised by its levels 0 and 1.
    PointHeroSkillLevelUp(hero, skillID, skillName, 0, 1);
}

void SDKInterface::PointHeroSkillLevelUp(HeroClass hero, const std::string& skillID,
                                         const std::string& skillName, int lv, int lvAfter) {
    std::string id = skillID;
    // Removes each "HS", so "HS2001" is sent as "2001". The search starts again from the front
    // after an erase, which also catches a pair formed by the removal: "HHSS" becomes "HS" and
    // then empty. Each pass shortens the text by two, so the loop ends.
    for (size_t at = id.find("HS"); at != std::string::npos; at = id.find("HS"))
        id.erase(at, 2);
    SendEvent(UMTrackToken::Kx_skill_levelup,
              {{"prop_type", "Hero_" + std::to_string(static_cast<int>(hero)) + "_Skill"},
               {"prop_id", id},
               {"prop_name", skillName},
               {"prop_lev", std::to_string(lv)},
               {"prop_aflev", std::to_string(lvAfter)}});
}
