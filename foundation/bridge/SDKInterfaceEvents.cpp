// The analytics events of currency, prop and talent flows, the settings window's restart and leave, the
// rewarded-video buttons shown, and the ad-shown attribution event. Each one in no-store mode sends and
// builds nothing; otherwise it starts the map with the base keys, adds its own keys in order and sends.
#include "foundation/bridge/SDKInterface.h"

#include "engine/core/Log.h"
#include "engine/text/EnumNames.h"

namespace {

template <class E>
std::string MemberName(E value) {
    if (std::optional<std::string_view> name = lf::EnumNames::NameOf(value)) return std::string(*name);
    return std::to_string(static_cast<int>(value));
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void SDKInterface::PointCoinsGet(ResourceType type, const std::string& method, int getCount, int totalCount) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("coin_type", MemberName(type));
    parmDict_->Add("method", method);
    parmDict_->Add("coin_num", std::to_string(getCount));
    parmDict_->Add("coin_left", std::to_string(totalCount));
    TrackTokenSimple(UMTrackToken::Kx_get_coins, *parmDict_);
}

void SDKInterface::PointCoinsCost(ResourceType type, const std::string& method, int costCount,
                                  int totalCount) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("coin_type", MemberName(type));
    parmDict_->Add("method", method);
    parmDict_->Add("coin_num", std::to_string(costCount));
    parmDict_->Add("coin_left", std::to_string(totalCount));
    TrackTokenSimple(UMTrackToken::Kx_cost_coins, *parmDict_);
}

void SDKInterface::PointItemBuy(PropType pType, const std::string& method, int count) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("item_type", "消耗型道具");
    parmDict_->Add("item_name", MemberName(pType));
    parmDict_->Add("method", method);
    parmDict_->Add("item_num", std::to_string(count));
    TrackTokenSimple(UMTrackToken::Kx_get_item, *parmDict_);
}

void SDKInterface::PointPieceGet(const std::string& talentID, const std::string& method, int count) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("item_type", "天赋碎片");
    parmDict_->Add("item_name", talentID);
    parmDict_->Add("method", method);
    parmDict_->Add("item_num", std::to_string(count));
    TrackTokenSimple(UMTrackToken::Kx_get_item, *parmDict_);
}

void SDKInterface::PointPieceCost(const std::string& talentID, const std::string& method, int count) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("item_type", "天赋碎片");
    parmDict_->Add("item_name", talentID);
    parmDict_->Add("method", method);
    parmDict_->Add("item_num", std::to_string(count));
    TrackTokenSimple(UMTrackToken::Kx_cost_item, *parmDict_);
}

void SDKInterface::PointTowerSuperPowerGrowUp(const std::string& theName, const std::string& talentID,
                                              int lvBefore, int lvAfter) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("prop_type", "炮塔天赋升级");
    parmDict_->Add("prop_name", theName);
    parmDict_->Add("prop_id", talentID);
    parmDict_->Add("prop_lev", std::to_string(lvBefore));
    parmDict_->Add("prop_aflev", std::to_string(lvAfter));
    TrackTokenSimple(UMTrackToken::Kx_talent_levelup, *parmDict_);
}

void SDKInterface::PointRestart(int chapter, int stage, bool challengeOn, bool isInOneMinute) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("chapter", std::to_string(chapter));
    parmDict_->Add("stage", std::to_string(stage));
    parmDict_->Add("challenge_on", Bool(challengeOn));
    for (const auto& [key, value] : *parmDict_)
        lf::Debug::Log(key + "  :  " + value);
    TrackTokenSimple(isInOneMinute ? UMTrackToken::Kx_replay_less_1 : UMTrackToken::Kx_replay_more_1,
                     *parmDict_);
}

void SDKInterface::PointLeave(int chapter, int stage, bool challengeOn, bool isInOneMinute) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("chapter", std::to_string(chapter));
    parmDict_->Add("stage", std::to_string(stage));
    parmDict_->Add("challenge_on", Bool(challengeOn));
    TrackTokenSimple(isInOneMinute ? UMTrackToken::Kx_leave_less_1 : UMTrackToken::Kx_leave_more_1,
                     *parmDict_);
}

void SDKInterface::PointADButtonShow(const std::string& adPosition, const std::string& adPositionType) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("ad_type", "激励视频");
    parmDict_->Add("ad_position", adPosition);
    parmDict_->Add("ad_position_type", adPositionType);
    TrackTokenSimple(UMTrackToken::Kx_ad_button_show, *parmDict_);
}

void SDKInterface::OnAdjustADShow(AdjustPoint point) {
    const auto& tokens = AdjustADShow();
    if (auto it = tokens.find(point); it != tokens.end()) ADJustEvent(it->second);
}
