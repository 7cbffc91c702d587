#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/containers/OrderedDictionary.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/platform/NativeSide.h"
#include "engine/routine/Routine.h"
#include "foundation/bridge/AdjustPoint.h"
#include "foundation/bridge/GuidePoint.h"
#include "foundation/bridge/InterstitialToken.h"
#include "foundation/bridge/NativeBridge.h"
#include "foundation/bridge/PurchaseToken.h"
#include "foundation/bridge/UMTrackToken.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/PropType.h"
#include "foundation/records/ResourceType.h"

// The game's one bridge to the phone's native side: the store, rewarded videos and interstitials, the
// server time, analytics and attribution, and the native log switch. It makes named native calls with at
// most one text (through lf::Native) and receives named callbacks with one text, addressed to the object
// "SDKInterface" and delivered between frames. Results reach the screens through flags in Global that they
// poll. In no-store mode (Global::noSDK) it makes no native call at all; callbacks are still handled.
class SDKInterface : public NativeBridge, public lf::NativeReceiver {
  public:
    using NativeBridge::invokeMetaCallback;

    // The single bridge: the cached one, else the component of the object named "SDKInterface", else a
    // new object of that name with the component.
    static SDKInterface* Instance();
    static bool NoSDK();

    // Delivers a callback by its method name to the method of that name; an unknown name is logged.
    // A second copy that has not removed itself yet hands its callbacks to the single bridge.
    void OnNativeCallback(std::string_view method, const std::string& text) override;

    // Small native services.
    void OnKidProtect();
    void JoinGroup();
    void InitLog();
    void Vibrate(float time);
    // Sends the player to the store page to rate the game (the native call "ToAppStore").
    void ToAppStore();

    // Store.
    void IAPInit();
    void IAPInfo();
    bool IAPIsReady() const;
    std::string GetPurchasePrice(PurchaseToken token) const;
    void Purchase(PurchaseToken token);
    void ReStoreHero();
    static PurchaseToken ConverPurchaseToken(std::string_view productId);
    bool SendPurchase(PurchaseToken token, const std::string& text);
    void FinishTransactionWithId(const std::string& transactionId);
    static bool IsConsumable(PurchaseToken token);
    static std::string_view PurchaseTokenName(PurchaseToken token);
    // The price table by token (none until the store answers), the currency code and its symbol.
    const std::optional<std::map<PurchaseToken, std::string>>& IAPPrice() const { return iapPrice_; }
    const std::string& IAPCode() const { return iapCode_; }
    const std::string& P() const { return p_; }

    // Rewarded videos and interstitials.
    bool HasVideoAD() const;
    void CheckSDKIsHasAD();
    void ShowRewardAd();
    bool HasInterstitialAD() const { return sdkHasInterstitialAD_; }
    void CheckInterstitialAD(InterstitialToken page);
    void ShowInterstitialAD(InterstitialToken page);

    // Server login time.
    void InitLoginTime();
    bool LoginTimeRequestRunning() const { return loginTimeCor_.IsRunning(); }

    // Analytics: the event map being built, and the two ways of sending.
    void BaseInfo();
    void TrackTokenSimple(UMTrackToken event, lf::OrderedDictionary<std::string, std::string>& map);
    void TrackTokenLevel(const std::string& text, int kind);
    void PointInitInfo(const std::string& userId, const std::string& userName);
    // A step of the player's way into the game ("module_id", "module_name"): 1 when start-up is done,
    // 2 when the menu is reached.
    void PointModuleConversion(int moduleIndex, const std::string& module);
    // A button press ("page_id", "button_id", "button_name").
    void PointButtonClick(int pageId, int buttonId, const std::string& buttonName);
    // A shortage of a currency at a place ("less_from", "less_type"), and the jump to the shop it led to.
    void PointLessResourceFrom(const std::string& place, ResourceType resType);
    void PointSkipToShopReason(const std::string& place, ResourceType resType);
    // A battle prop used ("item_type" 消耗型道具, "item_name" the PropType's name, "method", "item_num").
    void PointItemCost(PropType pType, const std::string& method, int count);
    // Currency, prop and talent-piece flows ("coin_type"/"method"/"coin_num"/"coin_left" and
    // "item_type"/"item_name"/"method"/"item_num"), a tower talent's level-up, the settings window's
    // restart and leave, and a rewarded-video button shown (SDKInterfaceEvents.cpp).
    void PointCoinsGet(ResourceType type, const std::string& method, int getCount, int totalCount);
    void PointCoinsCost(ResourceType type, const std::string& method, int costCount, int totalCount);
    void PointItemBuy(PropType pType, const std::string& method, int count);
    void PointPieceGet(const std::string& talentID, const std::string& method, int count);
    void PointPieceCost(const std::string& talentID, const std::string& method, int count);
    void PointTowerSuperPowerGrowUp(const std::string& theName, const std::string& talentID, int lvBefore,
                                    int lvAfter);
    // The hero progression events: a hero unlocked, a hero level-up, a skill unlocked (a skill level-up
    // from 0 to 1) and a skill level-up.
    void PointHeroUnlock(HeroClass hero);
    void PointHeroLevelUp(HeroClass hero, int lv, int lvAfter);
    void PointHeroSkillUnlock(HeroClass hero, const std::string& skillID, const std::string& skillName);
    void PointHeroSkillLevelUp(HeroClass hero, const std::string& skillID, const std::string& skillName,
                               int lv, int lvAfter);
    void PointRestart(int chapter, int stage, bool challengeOn, bool isInOneMinute);
    void PointLeave(int chapter, int stage, bool challengeOn, bool isInOneMinute);
    void PointADButtonShow(const std::string& adPosition, const std::string& adPositionType);

    // Battles, modes and guides (SDKInterfaceBattleEvents.cpp). A stage's start and end also make the
    // level call ("LevelStart", "LevelEnd" or "LevelFail") with "play_id", "play_lev" and the play type
    // joined by "_", before their own event; "hidden_diff" is the hidden difficulty times 100, cut towards
    // zero.
    void PointStageStart(const std::string& difficultyType, int chapterIndex, int stageIndex, HeroClass hero,
                         int heroSkinId, int prop1Count, int prop2Count, int prop3Count, float hiddenDiff);
    void PointStageEnd(const std::string& difficultyType, int chapterIndex, int stageIndex, int scoreStar,
                       int duration, bool passed, HeroClass hero, int heroSkinId, int prop1Count,
                       int prop2Count, int prop3Count, float hiddenDiff);
    void PointRevive(const std::string& difficultyType, int chapterIndex, int stageIndex);
    void PointClimbStart(const std::string& difficultyType, int floor);
    void PointClimbEnd(const std::string& difficultyType, int floor, bool result);
    // A guide step done: by its number, or by its point (GP101 is 101, GPR101 is -101).
    void PointGuide(int guideIndex, const std::string& guideDescr);
    void PointGuide(GuidePoint point, const std::string& guideDescr);
    void PointSystemUnlock(int systemId, const std::string& systemName, int childId,
                           const std::string& childName);
    void PointSystemJoin(int systemId, const std::string& systemName, int childId,
                         const std::string& childName, const std::string& result,
                         const std::string& resultContent);
    void PointADButtonClick(const std::string& adPosition, const std::string& adPositionType);
    void PointGetResourceFrom(const std::string& lessFrom, const std::string& getFrom,
                              const std::string& getType);
    void PointOpenEmergencyPanel(PropType pType);
    void PointEmergencyBuy(PropType pType);
    void PointFeelbackOpen();
    void PointFeelbackStarAccept(int star);
    // The day's tasks drawn ("task_1", "task_2", ... in draw order) and one task's reward taken.
    void CreateDailyTask(const std::vector<std::string>& taskIds);
    void CompleteDailyTask(const std::string& taskID);
    // The first day's reports, skipped when IsReturn(24).
    void HeroUpInOneDay();
    void WatchADInOneDay();
    void BPProgressInOneDay();
    // Hours from the profile's first login to now (Global::DateTimeNow), 0 without a first-login stamp; and
    // whether a first-day report is skipped: no stamp (not a new player's profile) or more than `maxTime`
    // hours since it.
    static float GetPastTime();
    static bool IsReturn(float maxTime);

    // Attribution.
    void ADJustEvent(const std::string& token);
    // Sends the placement's token of the ad-shown table; nothing for a point without one.
    void OnAdjustADShow(AdjustPoint point);
    // Sends the placement's token of the ad-clicked table and counts the click (the profile's watched-ad
    // count, not written here; the first day's watch milestones through GameHooks::WatchTimesInDay1; the
    // first-day report). Also in no-store mode, where nothing is sent; a point without a clicked token
    // sends and counts nothing.
    void OnAdjustADClick(AdjustPoint point);
    // Sends a new player's milestone from the milestone table; nothing for a point without one, or in
    // no-store mode. True when the call was made.
    bool ADJustLoginEventShow(AdjustPoint point);
    // A chest-doubling ad's placement shown (isShow) or clicked, by where the chest came from and its level.
    void BoxDoubleEvent(BoxFrom boxFrom, int chestLevel, bool isShow);
    static AdjustPoint BoxDoublePoint(BoxFrom boxFrom, int chestLevel);
    // Token tables, read once a run from the configuration asset AdjustTokenConfig ("ABConfig/General");
    // empty (logged) without it.
    static const std::map<AdjustPoint, std::string>& AdjustADShow();
    static const std::map<AdjustPoint, std::string>& AdjustADClick();
    static const std::map<AdjustPoint, std::string>& AdjustLoginInMsg();

    // Callbacks of the native side, by their method names.
    void OnHasVideoResult(const std::string& text);
    void OnVideoRewardCallBack(const std::string& text);
    void OnVideoCompleted(const std::string& text);
    void HasInterstitialADResult(const std::string& text);
    void OnGetInfoOK(const std::string& text);
    void OnGetInfoFailed(const std::string& text);
    void PurchaseOK(const std::string& text);
    void PurchaseFailed(const std::string& text);
    void OnSupplyAgain(const std::string& text);
    void ReStoreOK(const std::string& text);
    void ReStoreFailed(const std::string& text);
    void AndroidAlreadyOwned(const std::string& text);
    void OnGetLoginTimeCompleted(const std::string& text);
    void OnGetIDFACompleted(const std::string& text);
    void ShowADJustEnd(const std::string& text);
    void LogControl(const std::string& text);

  protected:
    void Start() override;
    // The numbered callback has no effect.
    void invokeMetaCallback(int type, const std::string& msg) override;

  private:
    // The one way out: every native call goes here, and none is made in no-store mode.
    bool CallNative(const std::string& method, const std::optional<std::string>& argument = std::string());
    // Splits "product|transaction"; false (logged) when either is missing.
    static bool SplitPurchase(const std::string& callback, const std::string& text, std::string& productId,
                              std::string& transactionId);
    // What a product gives the profile: the grant table of the monetisation layer (GameHooks); false
    // (logged) when nothing is registered.
    bool GrantProduct(PurchaseToken token);
    // A transaction's grant, once: its id is kept in the profile before the grant's write; false for one
    // granted already.
    bool GrantTransaction(PurchaseToken token, const std::string& transactionId, const std::string& text);
    // The menu's diamond counter after a grant outside a purchase (GameHooks::RefreshMenuResource).
    void RefreshMenuDiamonds();
    // A purchase or restore that has no answer after two minutes of real time fails, so the waiting
    // screen's mask goes; a later answer is still granted, written and consumed.
    void StartAnswerLimit();
    lf::Routine AnswerLimitRoutine();
    static constexpr double kAnswerLimitSeconds = 120;
    lf::RoutineHandle answerCor_;
    void ShowEchoMessage(const std::string& message);

    lf::Routine LoginTimeRoutine();
    lf::Routine PriceRequestRoutine();
    lf::Routine EchoRoutine();

    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<SDKInterface> instance;
        // The three token tables, read on their first use in the run.
        bool tokensRead = false;
        std::map<AdjustPoint, std::string> adShow, adClick, loginInMsg;
    };
    static RunState& Tokens();
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<SDKInterface>& instance = State().instance;

    lf::RoutineHandle loginTimeCor_;
    float loginCorBeginTime_ = 0;
    bool sdkIsHasAD_ = false;
    bool rewardSign_ = false;
    std::optional<lf::OrderedDictionary<std::string, std::string>> parmDict_;
    // One event: nothing in no-store mode; else the base keys, `fields` in order, then sent as `event`.
    void SendEvent(UMTrackToken event, std::initializer_list<std::pair<const char*, std::string>> fields);
    bool sdkHasInterstitialAD_ = false;
    std::optional<std::map<PurchaseToken, std::string>> iapPrice_;
    std::string iapCode_;
    std::string p_;
    lf::RoutineHandle autoCor_;
    std::queue<std::string> queue_;
    lf::RoutineHandle cor_;
    bool echoStarted_ = false;
};
