/*
 * Serves the screens with shared lookups and effects: sprites, window shortcuts, sounds, tweens,
 * skeletons and a few list and text tools. Sprite requests mostly go through FromAtlas to
 * GetSpriteAtlas, which fills the shared atlasDict; AtlasInit empties it. The window shortcuts
 * share one path: MenuManager finds UIMgr, OpenUI returns a window, and Init hands it its values.
 * The animation methods start their tweens at once and return a handle, on which the caller can
 * chain its own completion step.
 */
#include "foundation/windows/Helper.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataLoader.h"
#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioController.h"
#include "foundation/events/GameHooks.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/Material.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"

using namespace lf;

namespace {

// The class's number, as the asset names carry it: class 2 gives the "2" in "HeroIcon_2_0".
std::string ClassNumber(HeroClass heroClass) {
    return std::to_string(static_cast<int>(heroClass));
}

// A hero class by member name or by the number of a valid class, through the class's one table.
std::optional<HeroClass> ParseHeroClass(std::string_view name) {
    // The name is tried first and the number second; text that is neither gives an empty result.
    if (std::optional<HeroClass> member = EnumNames::FromName<HeroClass>(name)) return member;
    if (auto number = Numbers::ParseInt64(name)) return EnumNames::FromNumber<HeroClass>(*number);
    return std::nullopt;
}

// A fade of the canvas group's alpha on real time, with the tween library's default ease.
TweenHandle FadeGroup(CanvasGroup* group, float to, float duration) {
    return Tweens::To<float>([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
                             duration, group)
        .SetUpdate(true);
}

// With add false the result is null when the object has no group, and the caller skips its fade.
// With add true a missing group is created, so the caller can use the result directly.
CanvasGroup* GroupOf(GameObject& go, bool add) {
    CanvasGroup* group = go.GetComponent<CanvasGroup>();
    if (!group && add) group = go.AddComponent<CanvasGroup>();
    return group;
}

// Runs on real time like FadeGroup, so a stopped game clock does not freeze a window halfway
// through its movement.
TweenHandle Linear(const TweenHandle& h) {
    return h.SetEase(Ease::Linear).SetUpdate(true);
}

// The warning carries the shortcut's name, which tells from the log which call was made in a scene
// without UIMgr.
UIMgr* MenuManager(std::string_view what) {
    UIMgr* manager = UIMgr::Instance();
    if (!manager) Debug::LogWarning("Helper." + std::string(what) + ": no window manager in this scene");
    return manager;
}

}  // namespace

// --- atlases ---

std::shared_ptr<const SpriteAtlas> Helper::GetSpriteAtlas(std::string_view atlasName) {
    if (auto it = atlasDict.find(atlasName); it != atlasDict.end()) return it->second;
    // The bundle path is the atlas folder followed by the atlas's own name, so the asset and its
    // bundle must be named alike.
    std::shared_ptr<const SpriteAtlas> atlas =
        ABOperation::Load<SpriteAtlas>(atlasName, std::string(atlasFolder) + std::string(atlasName), true);
    // A failure is not cached: the next request for the same atlas tries the load again and logs
    // again.
    if (!atlas) {
        LogHelper::LogError("图集" + std::string(atlasName) + "不存在");
        return nullptr;
    }
    // The cache holds a shared pointer, so the atlas stays alive between requests even when no
    // caller keeps it.
    atlasDict.emplace(std::string(atlasName), atlas);
    return atlas;
}

std::shared_ptr<const SpriteAtlas> Helper::GetAtlas(std::string_view atlasName) {
    return GetSpriteAtlas(atlasName);
}

void Helper::AtlasInit() {
    // Drops the cache's references only. An atlas that someone else still holds lives on, and the
    // next request here loads through ABOperation again.
    atlasDict.clear();
}

bool Helper::AtlasCached(std::string_view atlasName) {
    return atlasDict.find(atlasName) != atlasDict.end();
}

void Helper::UIScenePreLoad() {
    // The returned atlases are ignored; the calls matter for filling the cache, so later icon
    // requests find these six without a load. An atlas left out still loads on first use.
    for (const char* name : {"UIProgressAtlas", "TowerIconAtlas", "MainAtlas", "BattlePassAtlas",
                             "UISceneCommonAtlas", "SkillIconAtlas"})
        GetSpriteAtlas(name);
}

void Helper::GameScenePreLoad() {
    for (const char* name : {"TowerIconAtlas", "GeneralAtlas", "BattlePassAtlas"})
        GetSpriteAtlas(name);
}

Helper::SpritePtr Helper::FromAtlas(std::string_view atlasName, std::string_view spriteName) {
    std::shared_ptr<const SpriteAtlas> atlas = GetSpriteAtlas(atlasName);
    // A missing atlas gives a null sprite, already logged by GetSpriteAtlas, so callers must
    // accept null.
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

// --- icons ---

Helper::SpritePtr Helper::GetGeneralIcon(std::string_view iconName) {
    return FromAtlas("GeneralAtlas", iconName);
}
Helper::SpritePtr Helper::GetSkillIcon(std::string_view skillID) {
    return FromAtlas("SkillIconAtlas", skillID);
}
Helper::SpritePtr Helper::GetMainIcon(std::string_view iconName) {
    std::shared_ptr<const SpriteAtlas> atlas = GetSpriteAtlas("MainAtlas");
    // Unlike FromAtlas this also logs the requested sprite's name. One miss writes three errors:
    // one from GetSpriteAtlas and the two here.
    if (!atlas) {
        LogHelper::LogError("main图集不存在");
        LogHelper::LogError(std::string(iconName) + "图片不存在");
        return nullptr;
    }
    return atlas->GetSprite(iconName);
}
Helper::SpritePtr Helper::GetTalentIcon(std::string_view skillID) {
    return FromAtlas("TowerTalentAtlas", skillID);
}
Helper::SpritePtr Helper::GetBattlePassIcon(std::string_view iconName) {
    return FromAtlas("BattlePassAtlas", iconName);
}
Helper::SpritePtr Helper::GetTowerIcon(std::string_view towerID) {
    return FromAtlas("TowerIconAtlas", towerID);
}
Helper::SpritePtr Helper::GetUISceneCommonIcon(std::string_view iconName) {
    return FromAtlas("UISceneCommonAtlas", iconName);
}
Helper::SpritePtr Helper::GetTowerDetaiIcon(std::string_view iconName) {
    return FromAtlas("TowerDetailAtlas", iconName);
}
Helper::SpritePtr Helper::GetHeroDetailAtlas(std::string_view iconName) {
    return FromAtlas("HeroDetailAtlas", iconName);
}

Helper::SpritePtr Helper::GetHeroIcon(HeroClass heroClass, int suitIndex) {
    // Class 1 with suit 2 asks for "HeroIcon_1_2".
    return FromAtlas("MainAtlas", "HeroIcon_" + ClassNumber(heroClass) + "_" + std::to_string(suitIndex));
}

Helper::SpritePtr Helper::GetHeroSmallIcon(HeroClass heroClass, int suitIndex) {
    return FromAtlas("MainAtlas",
                     "smallheroIcon_" + ClassNumber(heroClass) + "_" + std::to_string(suitIndex));
}

Helper::SpritePtr Helper::GetHeroIcon(std::string_view heroName) {
    // Handled first because "Girl" has four characters and would fail the length test below.
    if (heroName == "Girl") return GetHeroIcon(HeroClass::Girl, 0);
    // The class is the digit at the fifth character: "Hero3" gives class 3. The length is tested
    // before the character is read, so a short name ends in the error and not in a read past its
    // end.
    if (heroName.size() < 5 || heroName[4] < '0' || heroName[4] > '9') {
        LogHelper::LogError("Helper.GetHeroIcon: no hero class in the name \"" + std::string(heroName) +
                            "\"");
        return nullptr;
    }
    // Text after the digit is ignored, and the suit is 0.
    return GetHeroIcon(static_cast<HeroClass>(heroName[4] - '0'), 0);
}

std::string Helper::GetSkillNameWithIndex(HeroClass heroClass, std::string_view thingType) {
    // Class 1 with the key "3" gives "HS1003".
    return "HS" + ClassNumber(heroClass) + "00" + std::string(thingType);
}

Helper::SpritePtr Helper::GetHeroSkillIcon(std::string_view thingType) {
    // The icon depends on the hero selected at this moment, so the same key can show another
    // picture after a change of hero.
    return FromAtlas("SkillIconAtlas", GetSkillNameWithIndex(HeroState::Get().currHero, thingType));
}

Helper::SpritePtr Helper::GetResourceIcon(ResourceType resourceType) {
    switch (resourceType) {
        // None shares the gold icon, so an unset resource type still shows a picture.
        case ResourceType::None:
        case ResourceType::Gold:
            return FromAtlas("UISceneCommonAtlas", "iconBtnGold");
        case ResourceType::Diamond:
            return FromAtlas("UISceneCommonAtlas", "iconBtnDiamond");
    }
    return nullptr;
}

void Helper::GetSprite(ConsumeType consumeType, SpritePtr& icon, SpritePtr& background) {
    // Both outputs are cleared before the switch. A consume type without a case therefore returns
    // two nulls, not the sprites the caller passed in.
    icon = nullptr;
    background = nullptr;
    switch (consumeType) {
        case ConsumeType::Gold:
            icon = FromAtlas("MainAtlas", "shop_15");
            background = FromAtlas("MainAtlas", "shengji_04");
            break;
        case ConsumeType::Diamond:
            icon = FromAtlas("MainAtlas", "shop_07");
            background = FromAtlas("MainAtlas", "shengji_04");
            break;
        case ConsumeType::AD:
            icon = FromAtlas("MainAtlas", "icon_ad");
            background = FromAtlas("MainAtlas", "shop_25");
            break;
        default:
            break;
    }
}

Helper::SpritePtr Helper::GetCommonBg() {
    // The background is loaded by name through ABOperation and does not enter atlasDict, so
    // AtlasInit has no effect on it.
    const std::string name = Global::isChallenge() ? "MainBg2" : "MainBg1";
    return ABOperation::Load<Sprite>(name, "ABAtlas/Texture", true);
}

Helper::SpritePtr Helper::SetRewardImg(AwardType type, std::string_view thingType) {
    switch (type) {
        case AwardType::None:
            // None is an expected case: it gets a default picture and a plain log line, not an
            // error.
            LogHelper::Log("返回默认图片");
            return FromAtlas("MainAtlas", "gg_01");
        case AwardType::Gold:
            return FromAtlas("GeneralAtlas", "gg_04");
        case AwardType::Diamond:
            return FromAtlas("GeneralAtlas", "gg_05");
        case AwardType::Prop:
            // The key "2" becomes the sprite "I02". Other prop keys return null without a log
            // line.
            if (thingType == "1" || thingType == "2" || thingType == "3")
                return FromAtlas("SkillIconAtlas", "I0" + std::string(thingType));
            return nullptr;
        case AwardType::NewTalent: {
            // These keys are grouped as in UICommonProp::OutLineName, which picks the frame around
            // this icon. A new special key needs a case in both places.
            if (thingType.empty() || thingType == "0" || thingType == "TTW0")
                return FromAtlas("MainAtlas", "tf_18");
            if (thingType == "TTW1") return FromAtlas("MainAtlas", "tf_19");
            if (thingType == "TTW2") return FromAtlas("MainAtlas", "tf_20");
            if (thingType == "TTW3") return FromAtlas("MainAtlas", "tf_21");
            // For a real talent the hook supplies the sprite name, and the atlas changes to
            // "TowerTalentAtlas". No name from the hook means no icon.
            std::optional<std::string> icon = GameHooks::Get().TalentIconName(thingType);
            return icon ? FromAtlas("TowerTalentAtlas", *icon) : nullptr;
        }
        case AwardType::Chest:
            if (thingType == "1") return FromAtlas("MainAtlas", "shop_05");
            if (thingType == "2") return FromAtlas("MainAtlas", "shop_09");
            if (thingType == "3") return FromAtlas("MainAtlas", "shop_22");
            return nullptr;
        case AwardType::Skill:
            return GetHeroSkillIcon(thingType);
        case AwardType::Hero:
            return GetHeroIcon(thingType);
        case AwardType::TowerAtk:
            // The same sprite name as for Diamond, but from "MainAtlas" instead of "GeneralAtlas",
            // so the atlas name matters here.
            return FromAtlas("MainAtlas", "gg_05");
        case AwardType::Energy:
            // Returns here so that this type does not reach the error at the end.
            return nullptr;
        case AwardType::Skin: {
            // A skin key is a class, an underscore and a suit: "1_2" gives "HeroIcon_1_2". The
            // class may also be written as its member name.
            const size_t underscore = thingType.find('_');
            // Without an underscore the position is npos, and substr then takes the whole key. The
            // test below rejects such a key even when it names a class.
            std::optional<HeroClass> heroClass = ParseHeroClass(thingType.substr(0, underscore));
            if (underscore == std::string_view::npos || !heroClass) {
                LogHelper::LogError("Helper.SetRewardImg: not a skin key \"" + std::string(thingType) + "\"");
                return nullptr;
            }
            // The suit part is copied as text and not checked to be a number.
            return FromAtlas("MainAtlas", "HeroIcon_" + ClassNumber(*heroClass) + "_" +
                                              std::string(thingType.substr(underscore + 1)));
        }
        case AwardType::BPResource: {
            // The key must be the name of a BattlePassType member. The sprite is that name
            // followed by "CollectShow".
            std::optional<BattlePassType> pass = EnumNames::FromName<BattlePassType>(thingType);
            if (!pass) {
                LogHelper::LogError("Helper.SetRewardImg: not a battle pass \"" + std::string(thingType) +
                                    "\"");
                return nullptr;
            }
            return FromAtlas("BattlePassAtlas", std::string(*EnumNames::NameOf(*pass)) + "CollectShow");
        }
        case AwardType::HeroPiece:
            // This one key shows the "TTW3" picture. It has to be tested before GetHeroIcon, which
            // would log an error because its fifth character is no digit.
            if (thingType == "HeroPiece00") return FromAtlas("MainAtlas", "tf_21");
            return GetHeroIcon(thingType);
        default:
            // Leaves the switch for the error below, so a type without a case shows up in the log.
            break;
    }
    // Stars, bosses and unknown kinds have no icon: the element shows nothing.
    LogHelper::LogError("Helper.SetRewardImg: no icon for the award type " +
                        std::to_string(static_cast<int>(type)));
    return nullptr;
}

// --- window shortcuts ---

void Helper::ShowBox(const std::vector<Award>& awards, const ChestInfo& info, BoxFrom boxFrom) {
    // The window is opened first and filled afterwards. No manager or no window ends the call
    // without touching the awards. The order of the values in the Init list is what the window
    // receives, so both sides must change together.
    if (UIMgr* m = MenuManager("ShowBox"))
        if (UIBase* w = m->OpenUI(CommonUI::ShopBoxShow, true)) w->Init(nullptr, {awards, info, boxFrom});
}

void Helper::ShowCommonPrize(const std::vector<Award>& awards, std::string_view method, BoxFrom boxFrom) {
    // The method text is copied into a string, so the window's values do not refer to the caller's
    // buffer.
    if (UIMgr* m = MenuManager("ShowCommonPrize"))
        if (UIBase* w = m->OpenUI(PermanentUI::CommonPrizeNormal))
            w->Init(nullptr, {awards, std::string(method), boxFrom});
}

void Helper::ShowCommonPrizeLevelUp(const std::vector<Award>& awards, std::string_view method,
                                    BoxFrom boxFrom) {
    // Passes the same three values as ShowCommonPrize, but to the CommonPrize window instead of
    // CommonPrizeNormal.
    if (UIMgr* m = MenuManager("ShowCommonPrizeLevelUp"))
        if (UIBase* w = m->OpenUI(PermanentUI::CommonPrize))
            w->Init(nullptr, {awards, std::string(method), boxFrom});
}

void Helper::ShowCommonPrizeSingle(const std::vector<Award>& awards, std::optional<Vector3> appearPos) {
    // The position is passed on even when it is empty, so the window gets two values in either
    // case and must test the second.
    if (UIMgr* m = MenuManager("ShowCommonPrizeSingle"))
        if (UIBase* w = m->OpenUI(PermanentUI::CommonPrizeSingle)) w->Init(nullptr, {awards, appearPos});
}

void Helper::ShowTowerDetail(std::string_view tempTower) {
    if (UIMgr* m = MenuManager("ShowTowerDetail"))
        if (UIBase* w = m->OpenUI(CommonUI::TowerDetail, true)) w->Init(nullptr, {std::string(tempTower)});
}

void Helper::ShowCommonTips(TipsEnum tipsEnum, std::string_view comeFrom) {
    if (UIMgr* m = MenuManager("ShowCommonTips"))
        if (UIBase* w = m->OpenUI(CommonUI::CommonTips, true))
            w->Init(nullptr, {tipsEnum, std::string(comeFrom)});
}

void Helper::ShowCommonTips(ResourceType resType, std::string_view comeFrom) {
    // Only gold and diamonds have a tip for lacking them; for None nothing opens.
    if (resType == ResourceType::Gold)
        ShowCommonTips(TipsEnum::LackCoin, comeFrom);
    else if (resType == ResourceType::Diamond)
        ShowCommonTips(TipsEnum::LackDiamond, comeFrom);
}

void Helper::ShowCommonMsg(std::string_view msg) {
    if (UIMgr* m = MenuManager("ShowCommonMsg"))
        if (UIBase* w = m->OpenUI(PermanentUI::CommonMsg)) w->Init(nullptr, {std::string(msg)});
}

// --- sounds ---

void Helper::PlaySound(AudioName audioName) {
    // The controller is used without a test, so one must be available whenever a sound is
    // requested. The sound methods below all come through here, which keeps these playback
    // settings in one place.
    AudioController::Instance()->SoundPlay(audioName, nullptr, false, 0, true, 1);
}
void Helper::SoundCommonDown() {
    PlaySound(AudioName::Common_ButtonDown);
}
void Helper::SoundCommonClose() {
    // Closing uses the same clip as pressing; a separate close sound would need a change only
    // here.
    PlaySound(AudioName::Common_ButtonDown);
}
void Helper::SoundLackMoney() {
    PlaySound(AudioName::Common_LcakMoney);
}
void Helper::SoundbtnUpstar() {
    PlaySound(AudioName::Common_BtnBuy);
}
void Helper::SoundBuyGold() {
    PlaySound(AudioName::Common_BtnBuyGold);
}
void Helper::SoundTriggerGold() {
    PlaySound(AudioName::Common_Coin);
}
void Helper::SoundTriggerDia() {
    PlaySound(AudioName::Common_Dia);
}

// --- animations ---

TweenHandle Helper::UIOpenAni(Transform* transform, UIOpenOrCloseEnum aniType, bool isScale) {
    if (!transform) return {};
    GameObject& go = transform->GetGameObject();
    // The object is activated before a tween starts, so a window that was hidden can be opened
    // directly.
    go.SetActive(true);
    // The reduced scale applies to None and CenterBorn. The slides, Large and Fade ignore isScale.
    const float endScale = isScale ? 0.8f : 1.0f;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    switch (aniType) {
        case UIOpenOrCloseEnum::None:
            // A tween of zero length sets the scale, so the caller gets a handle here as in the
            // animated cases.
            return Linear(Tweens::Scale(transform, endScale, 0));
        case UIOpenOrCloseEnum::TopDown:
            // Starts one screen height above the centre and slides down to 0; on a screen 1920
            // high it starts at y 1920. The horizontal position is reset to 0 as well.
            transform->SetLocalPosition({0, height, 0});
            return Linear(Tweens::LocalMoveY(transform, 0, 0.2f));
        case UIOpenOrCloseEnum::CenterBorn:
            // The fade is optional and lasts 0.3 s, while the scaling takes 0.2 s. The returned
            // handle belongs to the scaling, so a completion step on it runs before the fade has
            // ended.
            if (CanvasGroup* group = GroupOf(go, false)) {
                group->SetAlpha(0);
                FadeGroup(group, 1, 0.3f);
            }
            transform->SetLocalScale({0, 0, 0});
            return Linear(Tweens::Scale(transform, endScale, 0.2f));
        case UIOpenOrCloseEnum::L2R:
            transform->SetLocalPosition({-width, 0, 0});
            return Linear(Tweens::LocalMoveX(transform, 0, 0.2f));
        case UIOpenOrCloseEnum::Large:
            // Sets no starting values, so it continues from the present scale and alpha. After the
            // Large close below, it shrinks from 4 back to 1 while fading in.
            if (CanvasGroup* group = GroupOf(go, false)) FadeGroup(group, 1, 0.3f);
            return Linear(Tweens::Scale(transform, 1.0f, 0.2f));
        case UIOpenOrCloseEnum::Fade: {
            // The fade is the whole effect here, so a missing group is added.
            CanvasGroup* group = GroupOf(go, true);
            group->SetAlpha(0);
            return FadeGroup(group, 1, 0.3f);
        }
        default:
            return {};
    }
}

TweenHandle Helper::UICloseAni(Transform* transform, UIOpenOrCloseEnum aniType) {
    // No case deactivates the object after closing. A caller that wants it inactive must do so
    // when the returned tween completes.
    if (!transform) return {};
    GameObject& go = transform->GetGameObject();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    switch (aniType) {
        case UIOpenOrCloseEnum::None:
            return Linear(Tweens::Scale(transform, 0.0f, 0));
        case UIOpenOrCloseEnum::TopDown:
            // Leaves upwards, the way the TopDown opening came in.
            return Linear(Tweens::LocalMoveY(transform, height, 0.2f));
        case UIOpenOrCloseEnum::CenterBorn:
            return Linear(Tweens::Scale(transform, 0.0f, 0.2f));
        case UIOpenOrCloseEnum::L2R:
            // Opening starts at minus one width and closing ends at plus one, so the window
            // crosses the screen in one direction.
            return Linear(Tweens::LocalMoveX(transform, width, 0.2f));
        case UIOpenOrCloseEnum::Large:
            // Both tweens last 0.3 s, so the window is fully transparent when it reaches four
            // times its size.
            FadeGroup(GroupOf(go, true), 0, 0.3f);
            return Linear(Tweens::Scale(transform, 4.0f, 0.3f));
        case UIOpenOrCloseEnum::Fade:
            // Slower than the opening fade: 0.5 s against 0.3 s.
            return FadeGroup(GroupOf(go, true), 0, 0.5f);
        default:
            return {};
    }
}

TweenHandle Helper::SetAni(Text* txt, int target, bool bestFit) {
    if (!txt) return {};
    // Counting starts from the number now shown: a text "120" with target 200 runs from 120 to 200
    // in one second. Text that is no number starts from 0.
    const int from = Numbers::ParseInt(txt->GetText()).value_or(0);
    // The callbacks hold a Ref and ask it for the text each time, because the text may be
    // destroyed before the second is over.
    Ref<Text> text = txt;
    return Linear(Tweens::Count(
                      from, target, 1.0f,
                      [text](int value) { RVLocalization::SetText(text.Get(), std::to_string(value)); }, txt))
        .OnComplete([text, bestFit] {
            // Done after the count, so the length measured is that of the final number. Five
            // characters or more turn the fitting on.
            if (bestFit) SetBestFit(text.Get(), 4);
        });
}

void Helper::SetBestFit(Text* txt, int bestFitLimit) {
    if (!txt) return;
    // Counts characters, not bytes, so a Chinese character counts as one. The setting is written
    // both ways: with a limit of 4, "12345" turns fitting on and "1234" turns it off again.
    txt->SetResizeTextForBestFit(Utf8::Length(txt->GetText()) > bestFitLimit);
}

void Helper::SetGreyMaterial(Image* image) {
    if (!image) return;
    std::shared_ptr<const Material> grey =
        ABOperation::Load<Material>("ImageGreyMaterial", "ABPrefab/Common/General", true);
    // The image takes over the material's grey flag; if the load fails, it keeps its present look.
    if (grey) image->SetGrey(grey->IsGrey());
}

// --- skeletons ---

std::shared_ptr<SkeletonData> Helper::GetHeroAni(HeroClass classT, int suitIndex) {
    // Registration comes before the load, which needs the skeleton loader. It is repeated on each
    // call, so no start-up step has to run first.
    SkeletonDataLoader::Register();
    // The asset name is the same for every hero; the bundle selects the skin. Class 2 with suit 1
    // loads from "ABBones/hero2Skin_1".
    return ABOperation::Load<SkeletonData>(
        "hero_SkeletonData", "ABBones/hero" + ClassNumber(classT) + "Skin_" + std::to_string(suitIndex));
}

std::shared_ptr<SkeletonData> Helper::GetHeroEndAni(HeroClass heroClass, int skinIndex, EndAni endAni) {
    const char* asset = nullptr;
    const char* suffix = nullptr;
    switch (endAni) {
        case EndAni::Defeat:
            // Each ending has its own asset and its own bundle: class 2 with skin 1 loads from
            // "ABBones/hero2Skin_1_Defeat". A new ending must set both pointers.
            asset = "defeat_SkeletonData", suffix = "_Defeat";
            break;
        case EndAni::Victory:
            asset = "victory_SkeletonData", suffix = "_Victory";
            break;
        case EndAni::SaveMe:
            asset = "saveme_SkeletonData", suffix = "_SaveMe";
            break;
        default:
            // Returns before the load, so the null pointers above are not used to build a name.
            return nullptr;
    }
    SkeletonDataLoader::Register();
    return ABOperation::Load<SkeletonData>(
        asset, "ABBones/hero" + ClassNumber(heroClass) + "Skin_" + std::to_string(skinIndex) + suffix);
}

std::string Helper::ChapterSkeletonName(int currChapter) {
    // The first two chapters break the pattern: 1 uses "mainworld00" and 2 has no number. From 3
    // on the number is the chapter less one, so 3 gives "mainworld02". The zero is a fixed
    // character, not padding: 11 gives "mainworld010".
    if (currChapter == 1) return "mainworld00_SkeletonData";
    if (currChapter == 2) return "mainworld_SkeletonData";
    return "mainworld0" + std::to_string(currChapter - 1) + "_SkeletonData";
}

std::shared_ptr<SkeletonData> Helper::GetChapterSkeleton(int currChapter) {
    SkeletonDataLoader::Register();
    // The chapter skeletons share one bundle, so only the asset name varies.
    return ABOperation::Load<SkeletonData>(ChapterSkeletonName(currChapter), "ABBones/chapterIcon");
}

// --- other ---

std::string Helper::GetTowerClassName(TowerClass towerClass) {
    switch (towerClass) {
        case TowerClass::None:
            // A tower without a class gets a visible text of its own, unlike a value outside the
            // enum, which ends in the empty string below.
            return RVLocalization::GetText("UI_CommonText_OTHER");
        case TowerClass::Flower:
            return RVLocalization::GetText("UI_CommonText_TOWERFLOWER");
        case TowerClass::Vegetable:
            return RVLocalization::GetText("UI_CommonText_TOWERVEGETABLE");
        case TowerClass::Fruit:
            return RVLocalization::GetText("UI_CommonText_TOWERFRUIT");
        case TowerClass::Mushroom:
            return RVLocalization::GetText("UI_CommonText_TOWERMUSHROOM");
        case TowerClass::Succulent:
            return RVLocalization::GetText("UI_CommonText_TOWERSUCCULENT");
    }
    return "";
}

// tempCount 0: needCount new copies; fewer than needed: the difference; more: the first needCount shown and
// the rest hidden; equal: nothing. Items already there are not shown again when copies are added.
void Helper::CacluteGameobject(int tempCount, int needCount, GameObject* templateObject, Transform* parent,
                               std::vector<Ref<GameObject>>& listFolder) {
    // tempCount is the caller's count of the items made so far and should match the list's size.
    // With 3 present and 5 needed, the loop adds two copies at the end.
    if (tempCount == 0 || tempCount < needCount) {
        // Without a template nothing is added, and the list stays as it was.
        if (!templateObject) return;
        for (int i = tempCount; i < needCount; ++i) {
            GameObject* copy = Instantiate(templateObject, parent);
            // Activated explicitly, because a copy of an inactive template would be inactive too.
            copy->SetActive(true);
            listFolder.push_back(copy);
        }
        return;
    }
    if (needCount < tempCount) {
        // Walks the whole list, not just tempCount entries: with 5 items and 2 needed, items 0 and
        // 1 are shown and 2 to 4 hidden. Hidden items stay in the list, and a destroyed one is
        // skipped but keeps its place.
        for (int i = 0; i < static_cast<int>(listFolder.size()); ++i)
            if (GameObject* item = listFolder[i].Get()) item->SetActive(i < needCount);
    }
}
