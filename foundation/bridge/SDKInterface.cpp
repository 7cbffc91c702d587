/*
 * Carries the game's requests to the phone's native side and takes the answers back. Requests go
 * out through CallNative, which sends nothing in no-store mode; answers enter at OnNativeCallback,
 * which picks a handler by name. The two halves meet in the Global flags: a purchase sets
 * inPurchase and a PHResult of -1, and an answer or the time limit settles them; videos use inAD
 * and ADResult in the same way. A transaction's grant is written to the profile before the native
 * side is told to consume it.
 */
#include "foundation/bridge/SDKInterface.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextFormat.h"
#include "foundation/audio/AudioController.h"
#include "foundation/bridge/AdjustTokenConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"

using namespace lf;

namespace {

// The count follows Global::skuArray, while the fallback prices and token names below are fixed
// lists of 21 that are indexed up to this count. A new product needs an entry in both.
constexpr int kProductCount = static_cast<int>(Global::skuArray.size());

// Guards the casts from token to array index; None is -1 and fails here.
bool IsProduct(PurchaseToken token) {
    const int index = static_cast<int>(token);
    return index >= 0 && index < kProductCount;
}

// Fields split at every "|", empty ones kept unless asked.
std::vector<std::string> SplitBar(const std::string& text, bool dropEmpty) {
    // With empty fields kept, "a|b|" gives "a", "b" and an empty third field; with them dropped,
    // two fields. With them kept, even an empty text yields one field, so OnGetInfoOK may read the
    // last field and subtract one from the size.
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        std::string field = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!dropEmpty || !field.empty()) fields.push_back(std::move(field));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return fields;
}

// The two ad flags: true or false in any case, blanks around ignored; anything else is false.
bool AdFlag(const std::string& text) {
    return Numbers::ParseBool(text).value_or(false);
}

// Prices used in no-store mode, by token.
constexpr std::array<const char*, 21> kFallbackPrices = {
    "0.99", "1.99", "3.99", "19.99", "0.99", "0.99", "0.99", "1.99", "0.99", "0.99", "0.99",
    "0.99", "1.99", "1.99", "1.99",  "2.99", "3.99", "4.99", "2.99", "1.99", "9.99"};

// The order is that of the token values from 0 on. None has no entry, so PurchaseTokenName answers
// it before the lookup.
constexpr std::array<std::string_view, 21> kTokenNames = {
    "Diamond099",        "Diamond199",   "Diamond399",           "Diamond1999", "PayHero",
    "PropGift",          "NewBoyGift",   "BattlePassVersionOne", "GirlSkinOne", "Hero2SkinOne",
    "Hero3SkinOne",      "Hero5SkinOne", "SkinPackOne",          "ChapterBP_1", "ChapterBP_2",
    "ChapterBP_3",       "ChapterBP_4",  "ChapterBP_5",          "PayHero_5",   "Hero4SkinTwo",
    "NewSkinAndHeroPack"};

std::string CurrencySymbol(const std::string& code) {
    static const std::map<std::string, std::string> kSymbols = {
        {"JPY", "\xEF\xBF\xA5"}, {"KRW", "\xE2\x82\xA9"}, {"USD", "$"},        {"ESP", "\xE2\x82\xAC"},
        {"HKD", "\xEF\xBC\x84"}, {"RMB", "\xC2\xA5"},     {"CNY", "\xC2\xA5"}, {"EUR", "\xE2\x82\xAC"}};
    // An unlisted code gives an empty symbol, and find adds no entry for it to the shared table.
    auto found = kSymbols.find(code);
    return found == kSymbols.end() ? std::string() : found->second;
}

using Handler = void (*)(SDKInterface&, const std::string&);

const std::map<std::string_view, Handler>& Handlers() {
    // The keys must equal the method names the native side sends, since OnNativeCallback looks
    // them up unchanged. The views point at string literals, which live for the whole run.
    static const std::map<std::string_view, Handler> kHandlers = {
        {"OnHasVideoResult", [](SDKInterface& s, const std::string& t) { s.OnHasVideoResult(t); }},
        {"OnVideoRewardCallBack", [](SDKInterface& s, const std::string& t) { s.OnVideoRewardCallBack(t); }},
        {"OnVideoCompleted", [](SDKInterface& s, const std::string& t) { s.OnVideoCompleted(t); }},
        {"HasInterstitialADResult",
         [](SDKInterface& s, const std::string& t) { s.HasInterstitialADResult(t); }},
        {"OnGetInfoOK", [](SDKInterface& s, const std::string& t) { s.OnGetInfoOK(t); }},
        {"OnGetInfoFailed", [](SDKInterface& s, const std::string& t) { s.OnGetInfoFailed(t); }},
        {"PurchaseOK", [](SDKInterface& s, const std::string& t) { s.PurchaseOK(t); }},
        {"PurchaseFailed", [](SDKInterface& s, const std::string& t) { s.PurchaseFailed(t); }},
        {"OnSupplyAgain", [](SDKInterface& s, const std::string& t) { s.OnSupplyAgain(t); }},
        {"ReStoreOK", [](SDKInterface& s, const std::string& t) { s.ReStoreOK(t); }},
        {"ReStoreFailed", [](SDKInterface& s, const std::string& t) { s.ReStoreFailed(t); }},
        {"AndroidAlreadyOwned", [](SDKInterface& s, const std::string& t) { s.AndroidAlreadyOwned(t); }},
        {"OnGetLoginTimeCompleted",
         [](SDKInterface& s, const std::string& t) { s.OnGetLoginTimeCompleted(t); }},
        {"OnGetIDFACompleted", [](SDKInterface& s, const std::string& t) { s.OnGetIDFACompleted(t); }},
        {"ShowADJustEnd", [](SDKInterface& s, const std::string& t) { s.ShowADJustEnd(t); }},
        {"LogControl", [](SDKInterface& s, const std::string& t) { s.LogControl(t); }},
        {"invokeMetaCallback", [](SDKInterface& s, const std::string& t) { s.invokeMetaCallback(t); }},
    };
    return kHandlers;
}

}  // namespace

// ---- Lookup and transport ----

SDKInterface* SDKInterface::Instance() {
    if (SDKInterface* live = instance.Get()) return live;
    SDKInterface* found = nullptr;
    // An object already marked for destruction is passed over, since a component found or added on
    // it would go with it.
    if (GameObject* object = GameObject::Find(Native::kReceiverObject);
        object && !object->IsDestroyPending()) {
        found = object->GetComponent<SDKInterface>();
        if (!found) found = object->AddComponent<SDKInterface>();
    } else {
        GameObject* created = GameObject::Create(Native::kReceiverObject);
        found = created->AddComponent<SDKInterface>();
        // Kept at once, so that a scene change before its first frame does not take it.
        if (!NoSDK()) SceneManager::DontDestroyOnLoad(created);
    }
    instance = found;
    return found;
}

bool SDKInterface::NoSDK() {
    return Global::noSDK;
}

void SDKInterface::Start() {
    if (NoSDK()) return;
    // One bridge stays: when another is already the live one, this component removes its whole
    // game object, not just itself.
    if (Instance() != this) {
        Destroy(&GetGameObject());
        return;
    }
    SceneManager::DontDestroyOnLoad(&GetGameObject());
    instance = this;
}

void SDKInterface::OnNativeCallback(std::string_view method, const std::string& text) {
    SDKInterface* target = this;
    // A callback that reaches another copy is handed to the live bridge, so prices, ad flags and
    // running waits are kept in one place. Without a live one, the receiving copy handles it.
    if (SDKInterface* single = instance.Get(); single && single != this) target = single;
    auto found = Handlers().find(method);
    if (found == Handlers().end()) {
        Debug::LogWarning("SDKInterface: unknown callback " + std::string(method) + " (" + text + ")");
        return;
    }
    found->second(*target, text);
}

void SDKInterface::invokeMetaCallback(int type, const std::string& msg) {
    (void)type;
    (void)msg;
}

bool SDKInterface::CallNative(const std::string& method, const std::optional<std::string>& argument) {
    // In no-store mode nothing is sent and the result is false, which ADJustLoginEventShow hands
    // on to its caller.
    if (NoSDK()) return false;
    return Native::Call(method, argument);
}

// ---- Small native services ----

void SDKInterface::OnKidProtect() {
    CallNative("KidProtect");
}

void SDKInterface::JoinGroup() {
    CallNative("JoinGroup");
}

void SDKInterface::ToAppStore() {
    CallNative("ToAppStore");
}

void SDKInterface::InitLog() {
    // The reply is expected through the callback of the same name, handled by LogControl below,
    // which sets the switch.
    CallNative("LogControl", std::nullopt);
}

void SDKInterface::LogControl(const std::string& text) {
    std::optional<bool> on = Numbers::ParseBool(text);
    if (!on) {
        Debug::LogWarning("LogControl: \"" + text + "\" is not a boolean; the log switch stays as it was");
        return;
    }
    LogHelper::enableLog = *on;
}

void SDKInterface::Vibrate(float time) {
    (void)time;
    // The requested length has no effect; the profile's switch decides whether the phone vibrates.
    if (SaveData::useVibrate) Application::Vibrate();
}

// ---- Store ----

bool SDKInterface::IsConsumable(PurchaseToken token) {
    // Decides which purchases are reported back with ConsumeInstan after the grant. Whatever is
    // not listed, None included, is not reported, so a new product meant to be consumed has to be
    // added here.
    switch (token) {
        case PurchaseToken::Diamond099:
        case PurchaseToken::Diamond199:
        case PurchaseToken::Diamond399:
        case PurchaseToken::Diamond1999:
        case PurchaseToken::PropGift:
        case PurchaseToken::NewBoyGift:
            return true;
        default:
            return false;
    }
}

std::string_view SDKInterface::PurchaseTokenName(PurchaseToken token) {
    if (token == PurchaseToken::None) return "None";
    return IsProduct(token) ? kTokenNames[static_cast<size_t>(token)] : std::string_view{};
}

void SDKInterface::IAPInit() {
    LogHelper::Log("初始化内购");
    CallNative("InitSDK");
}

void SDKInterface::IAPInfo() {
    // The fallback prices make IAPIsReady true at once, so no request routine is needed in this
    // mode.
    if (NoSDK()) {
        iapPrice_.emplace();
        for (int i = 0; i < kProductCount; ++i)
            (*iapPrice_)[static_cast<PurchaseToken>(i)] = kFallbackPrices[static_cast<size_t>(i)];
        return;
    }
    // Ends an earlier request loop first, so that two loops never ask side by side.
    autoCor_.Stop();
    autoCor_ = StartCoroutine(PriceRequestRoutine());
}

Routine SDKInterface::PriceRequestRoutine() {
    // The ids go out joined as "id0|id1|id2" in the order of skuArray. OnGetInfoOK matches the
    // prices to products by position alone, so this order must stay that of the token values.
    std::string ids;
    for (const std::string& id : Global::skuArray)
        ids += (ids.empty() ? "" : "|") + id;
    // The test comes before the first call: when prices are already there, the routine ends
    // without asking.
    while (!IAPIsReady()) {
        CallNative("GetIAPInfo", ids);
        // Real time: a paused battle must not hold the prices back.
        co_await WaitForSecondsRealtime{Global::autoGetIAPInfoTime};
    }
}

bool SDKInterface::IAPIsReady() const {
    // An answer without prices leaves an empty map, which counts as not ready, just like no answer
    // at all.
    return iapPrice_ && !iapPrice_->empty();
}

std::string SDKInterface::GetPurchasePrice(PurchaseToken token) const {
    // Before the prices arrive the empty result is normal and is not logged; a product absent from
    // a list that did arrive is an error.
    if (!IAPIsReady()) return {};
    auto found = iapPrice_->find(token);
    if (found == iapPrice_->end()) {
        Debug::LogError(TextFormat::Format("Token：{0}不存在", PurchaseTokenName(token)));
        return {};
    }
    return found->second;
}

void SDKInterface::OnGetInfoOK(const std::string& text) {
    autoCor_.Stop();
    iapPrice_.emplace();
    std::vector<std::string> fields = SplitBar(text, false);
    // The fields are the prices in token order, then the currency code: "1.99|3.99|USD" has three
    // fields, so two prices. An empty text has one field and no price.
    const size_t prices = fields.size() - 1;
    if (prices > static_cast<size_t>(kProductCount)) {
        // More prices than products: the answer is not what was asked; keep the prices of known products.
        for (int i = 0; i < kProductCount; ++i)
            (*iapPrice_)[static_cast<PurchaseToken>(i)] = fields[static_cast<size_t>(i)];
        LogHelper::LogError("GetIapInfo 数据解析错误");
        // Leaves before the last field is read, so the currency code and symbol keep their earlier
        // values.
        return;
    }
    // A shorter answer fills the first tokens only; GetPurchasePrice then logs an error and
    // returns an empty text for the others.
    for (size_t i = 0; i < prices; ++i) {
        LogHelper::LogFormat("获取到价格 : {0}", fields[i]);
        (*iapPrice_)[static_cast<PurchaseToken>(i)] = fields[i];
    }
    iapCode_ = fields.back();
    p_ = CurrencySymbol(iapCode_);
    // An answer without a price would leave every price button grey for the run: ask again.
    if (!IAPIsReady()) autoCor_ = StartCoroutine(PriceRequestRoutine());
}

void SDKInterface::OnGetInfoFailed(const std::string& text) {
    Debug::LogError("获取内购信息失败 : " + text);
    // Dropping the prices makes IAPIsReady false again, which is what keeps the request loop below
    // asking. A loop that still runs is left alone, as it asks again at its next interval.
    iapPrice_.reset();
    // The request stopped with an earlier answer: start it again, so the prices come after all.
    if (!NoSDK() && !autoCor_.IsRunning()) autoCor_ = StartCoroutine(PriceRequestRoutine());
}

PurchaseToken SDKInterface::ConverPurchaseToken(std::string_view productId) {
    for (int i = 0; i < kProductCount; ++i)
        if (Global::skuArray[static_cast<size_t>(i)] == productId) return static_cast<PurchaseToken>(i);
    // An id that is not in the list becomes None, which SendPurchase refuses with an error.
    return PurchaseToken::None;
}

bool SDKInterface::SendPurchase(PurchaseToken token, const std::string& text) {
    if (!IsProduct(token)) {
        Debug::LogError("发放商品失败 : " + text);
        return false;
    }
    // The profile is written only after a grant, so true means that the product was handed out and
    // Write was called.
    if (!GrantProduct(token)) return false;
    SaveData::Write();
    return true;
}

bool SDKInterface::GrantProduct(PurchaseToken token) {
    const GameHooks& hooks = GameHooks::Get();
    // Without a registered hook nothing could hand out the product. The false result ends a
    // waiting purchase as failed and keeps its transaction from being consumed.
    if (!hooks.GrantProduct.IsRegistered()) {
        Debug::LogError("SDKInterface: nothing grants " + std::string(PurchaseTokenName(token)) +
                        "; the purchase is not granted");
        return false;
    }
    hooks.GrantProduct(token);
    return true;
}

bool SDKInterface::GrantTransaction(PurchaseToken token, const std::string& transactionId,
                                    const std::string& text) {
    // Both callers test for a repeated transaction themselves before they call, because false here
    // can also mean a refused grant and the result does not tell the two apart.
    if (SaveData::IsTransactionGranted(transactionId)) {
        Debug::LogWarning("SDKInterface: transaction " + transactionId +
                          " was granted already; it is only consumed");
        return false;
    }
    // An unknown product goes to SendPurchase for its error message. The id is not recorded on
    // this path, so the same transaction can still be granted when it is reported again.
    if (!IsProduct(token)) return SendPurchase(token, text);
    // The id goes into the profile before the grant's write, so the two are kept together.
    SaveData::SaveTransactionGranted(transactionId);
    return SendPurchase(token, text);
}

void SDKInterface::RefreshMenuDiamonds() {
    // Outside the scenes with a window manager there is no display to refresh, and the call does
    // nothing.
    if (UIMgr* menu = UIMgr::Instance()) GameHooks::Get().RefreshMenuResource(*menu, ResourceType::Diamond);
}

void SDKInterface::FinishTransactionWithId(const std::string& transactionId) {
    CallNative("ConsumeInstan", transactionId);
}

void SDKInterface::Purchase(PurchaseToken token) {
    // Clears the error text of an earlier purchase before any path below can end this one.
    Global::PHError.clear();
    if (!IsProduct(token)) {
        // Ends at once as failed, so the waiting screen does not read the last purchase's result.
        Debug::LogError(TextFormat::Format("Purchase: token {0} is no product", static_cast<int>(token)));
        Global::inPurchase = false;
        Global::PHResult = 0;
        return;
    }
    if (NoSDK()) {
        // No store is asked in this mode: the product is granted on the spot and the result is
        // settled before the method returns.
        Global::inPurchase = false;
        Global::PHResult = SendPurchase(token, std::string()) ? 1 : 0;
        return;
    }
    // The flags and the time limit are set before the native call, so that an answer arriving
    // during the call is not overwritten. A PHResult of -1 means still open, 0 failed and 1
    // granted.
    Global::inPurchase = true;
    Global::PHResult = -1;
    Debug::Log(TextFormat::Format("开始内购 : {0}", Time::TimeSinceStart()));
    StartAnswerLimit();
    CallNative("PurchaseBuy", Global::skuArray[static_cast<size_t>(token)]);
}

void SDKInterface::StartAnswerLimit() {
    // Stops the limit of the previous request, which would otherwise end the new one too early.
    answerCor_.Stop();
    answerCor_ = StartCoroutine(AnswerLimitRoutine());
}

Routine SDKInterface::AnswerLimitRoutine() {
    // Real time, so that a paused game does not stretch the limit.
    co_await WaitForSecondsRealtime{kAnswerLimitSeconds};
    // A malformed PurchaseOK clears inPurchase without stopping this wait, so it can wake with
    // nothing left to end.
    if (!Global::inPurchase) co_return;
    // No answer: the waiting screen ends as failed and its mask goes; a later answer still grants.
    Debug::LogError(
        "SDKInterface: the store has not answered for two minutes; the purchase or restore fails");
    Global::inPurchase = false;
    Global::PHResult = 0;
}

bool SDKInterface::SplitPurchase(const std::string& callback, const std::string& text, std::string& productId,
                                 std::string& transactionId) {
    // Empty fields are kept so that positions hold: in "|T1" the first field is empty and the text
    // is refused, instead of "T1" being taken for the product. Fields after the second are
    // ignored, and the outputs are written only on success.
    std::vector<std::string> fields = SplitBar(text, false);
    if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) {
        Debug::LogError(callback + ": \"" + text + "\" is not a product id and a transaction id joined by |");
        return false;
    }
    productId = fields[0];
    transactionId = fields[1];
    return true;
}

void SDKInterface::PurchaseOK(const std::string& text) {
    std::string productId, transactionId;
    if (!SplitPurchase("PurchaseOK", text, productId, transactionId)) {
        // Nothing can be granted or consumed without both fields; the waiting purchase ends as failed.
        Global::inPurchase = false;
        Global::PHResult = 0;
        return;
    }
    const PurchaseToken token = ConverPurchaseToken(productId);
    if (SaveData::IsTransactionGranted(transactionId)) {
        // A repeated answer of a granted transaction is only consumed; the flags stay as they are.
        Debug::LogWarning("PurchaseOK: transaction " + transactionId + " was granted already");
        // Consumed again in case the earlier request did not get through; an unknown product is
        // None and so is not consumable.
        if (IsConsumable(token)) FinishTransactionWithId(transactionId);
        // Returns before the limit is stopped, so a purchase that is still open keeps its own time
        // limit.
        return;
    }
    // The answer has come, so the limit must not fire later and turn a PHResult of 1 into 0.
    answerCor_.Stop();
    const bool granted = GrantTransaction(token, transactionId, text);
    Global::inPurchase = false;
    Global::PHResult = granted ? 1 : 0;
    Debug::Log(text);
    // Consuming comes last, after the grant and its profile write. The other way round, a game
    // that ended in between would have used up the purchase without handing out the product.
    if (granted && IsConsumable(token)) FinishTransactionWithId(transactionId);
}

void SDKInterface::PurchaseFailed(const std::string& text) {
    Debug::LogError("内购中断 : " + text);
    answerCor_.Stop();
    Global::inPurchase = false;
    Global::PHResult = 0;
}

void SDKInterface::OnSupplyAgain(const std::string& text) {
    std::string productId, transactionId;
    // A malformed text is only logged. This handler leaves inPurchase and PHResult alone
    // throughout, since a supplied transaction need not belong to the purchase being waited for.
    if (!SplitPurchase("OnSupplyAgain", text, productId, transactionId)) return;
    const PurchaseToken token = ConverPurchaseToken(productId);
    const bool repeated = SaveData::IsTransactionGranted(transactionId);
    // A repeated transaction counts as granted, so that it is consumed below, and the short
    // circuit keeps the product from being handed out twice.
    const bool granted = repeated || GrantTransaction(token, transactionId, text);
    if (SceneManager::GetActiveScene().Name() == "UIScene") RefreshMenuDiamonds();
    if (granted && IsConsumable(token)) {
        Debug::Log(transactionId);
        FinishTransactionWithId(transactionId);
    }
}

// Uses the same flags and time limit as Purchase, so a restore can be waited for in the same way.
// In no-store mode the flags are not touched, and nothing is left open.
void SDKInterface::ReStoreHero() {
    if (NoSDK()) return;
    Global::inPurchase = true;
    Global::PHResult = -1;
    Global::PHError.clear();
    Debug::Log(TextFormat::Format("开始恢复内购 : {0}", Time::TimeSinceStart()));
    StartAnswerLimit();
    CallNative("ReStore");
}

void SDKInterface::ReStoreOK(const std::string& text) {
    const std::string& payHero = Global::skuArray[static_cast<size_t>(PurchaseToken::PayHero)];
    // The answer is a list of product ids without transaction ids, so the grant goes straight to
    // SendPurchase and no repeat check applies. Of all the ids only PayHero is granted, and the
    // loop ends there so that a doubled id grants once.
    for (const std::string& id : SplitBar(text, true)) {
        if (id == payHero) {
            SendPurchase(PurchaseToken::PayHero, text);
            break;
        }
    }
    answerCor_.Stop();
    Global::inPurchase = false;
    // The result says that the store answered the restore; it is 1 also when the list did not hold
    // PayHero.
    Global::PHResult = 1;
}

void SDKInterface::ReStoreFailed(const std::string& text) {
    Debug::LogError("恢复中断 : " + text);
    answerCor_.Stop();
    Global::inPurchase = false;
    Global::PHResult = 0;
}

void SDKInterface::AndroidAlreadyOwned(const std::string& text) {
    // The whole text is taken as a product id. There is no transaction id to check or record, and
    // an unknown id becomes None, which SendPurchase logs and refuses.
    SendPurchase(ConverPurchaseToken(text), text);
    if (SceneManager::GetActiveScene().Name() == "UIScene") {
        RefreshMenuDiamonds();
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenHeroUnlock, {});
    }
    answerCor_.Stop();
    Global::inPurchase = false;
    Global::PHResult = 0;
    CallNative("GiveAlreadyOwned", std::nullopt);
}

// ---- Rewarded videos and interstitials ----

bool SDKInterface::HasVideoAD() const {
    // Always true in no-store mode, although ShowRewardAd then returns without playing or setting
    // ADResult; a caller cannot wait for a result in that mode.
    return NoSDK() || sdkIsHasAD_;
}

void SDKInterface::CheckSDKIsHasAD() {
    // Only asks: HasVideoAD keeps its old answer until OnHasVideoResult brings the new one.
    CallNative("HasVideo", "main");
}

void SDKInterface::OnHasVideoResult(const std::string& text) {
    sdkIsHasAD_ = AdFlag(text);
}

void SDKInterface::ShowRewardAd() {
    // A second request while a video plays must not reset the result and reward mark of the first.
    if (Global::inAD || NoSDK()) return;
    AudioController::Instance()->BGMPause();
    Global::inAD = true;
    Global::ADResult = -1;
    Debug::Log(TextFormat::Format("开始播放广告 : {0}", Time::TimeSinceStart()));
    // Clears the mark of the previous video, which would otherwise count as a reward for this one.
    // It happens before the native call, so an early reward is not lost.
    rewardSign_ = false;
    CallNative("ShowVideoAd", "main");
}

void SDKInterface::OnVideoRewardCallBack(const std::string& text) {
    (void)text;
    // Only marks the reward; OnVideoCompleted publishes it. The reward callback therefore has to
    // arrive before the completion, as a later mark is cleared by the next video.
    rewardSign_ = true;
}

void SDKInterface::OnVideoCompleted(const std::string& text) {
    (void)text;
    if (!Global::inAD) {
        // A second answer for a video that has ended already must not publish a result again.
        Debug::LogWarning("OnVideoCompleted with no video playing is ignored");
        return;
    }
    // The result is 1 only if the reward callback came during this video; one closed early ends
    // with 0.
    Global::ADResult = rewardSign_ ? 1 : 0;
    Global::inAD = false;
    Debug::Log("广告播放完毕,重新检查是否有广告");
    // The last known answer is out of date once a video has played, so none counts as ready until
    // the new check is answered.
    sdkIsHasAD_ = false;
    CheckSDKIsHasAD();
    if (SaveData::useBGM) AudioController::Instance()->BGMResume(false);
}

void SDKInterface::CheckInterstitialAD(InterstitialToken page) {
    // The page goes out as its number: success is sent as "1".
    CallNative("HasInterstitial", std::to_string(static_cast<int>(page)));
}

void SDKInterface::HasInterstitialADResult(const std::string& text) {
    sdkHasInterstitialAD_ = AdFlag(text);
}

void SDKInterface::ShowInterstitialAD(InterstitialToken page) {
    if (NoSDK()) return;
    CallNative("ShowInterstitial", std::to_string(static_cast<int>(page)));
    // The shown ad is used up; the flag returns only with the answer to a later
    // CheckInterstitialAD.
    sdkHasInterstitialAD_ = false;
}

// ---- Server login time ----

void SDKInterface::InitLoginTime() {
    if (NoSDK()) {
        // Without a server the device's own clock stands in, and the time is ready at once.
        Global::LoginTime = DateTime::Now();
        Global::LoginTimeIsReady = true;
        return;
    }
    loginTimeCor_.Stop();
    loginTimeCor_ = StartCoroutine(LoginTimeRoutine());
}

Routine SDKInterface::LoginTimeRoutine() {
    // Taken once before the first try, not at each one, so OnGetLoginTimeCompleted can subtract
    // the whole wait, however many tries it took.
    loginCorBeginTime_ = Time::RealtimeSinceStartup();
    int count = 0;
    // Has no end of its own: OnGetLoginTimeCompleted stops the routine once a valid time has
    // arrived.
    while (true) {
        Debug::Log("Try Get TimeNow " + std::to_string(count));
        CallNative("GetTime");
        ++count;
        co_await WaitForSeconds{static_cast<double>(Global::GetLoginTimeInterval)};
    }
}

void SDKInterface::OnGetLoginTimeCompleted(const std::string& text) {
    std::optional<DateTime> time;
    // Expects year, month, day, hour, minute and second as digits without separators, and ignores
    // what follows the fourteenth character. All fourteen are tested first, since a number parser
    // might accept a sign or blank inside a part.
    const bool digits = text.size() >= 14 && std::all_of(text.begin(), text.begin() + 14, [](char c) {
                            return std::isdigit(static_cast<unsigned char>(c)) != 0;
                        });
    if (digits) {
        auto part = [&](size_t from, size_t count) {
            return Numbers::ParseInt(std::string_view(text).substr(from, count)).value_or(-1);
        };
        // Digits alone are not enough: a month of 13 passes the test above but gives no date here.
        time =
            DateTime::TryFromParts(part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 2), part(12, 2));
        if (!time) Debug::Log("OnGetLoginTimeCompleted: the digits form no valid date and time");
    } else {
        Debug::Log("OnGetLoginTimeCompleted: fourteen digits expected");
    }
    if (!time) {
        Debug::LogError("获取时间格式错误 : " + text);
        // The request routine is left running, so a bad answer costs one interval and the time is
        // asked for again.
        return;
    }
    const float elapsed = Time::RealtimeSinceStartup() - loginCorBeginTime_;
    // Moves the time back to when the request began, in whole seconds: an answer of 09:30:05 after
    // 7.8 seconds gives 09:29:58.
    if (elapsed != 0) *time = *time - TimeSpan::FromSeconds(static_cast<double>(static_cast<int>(elapsed)));
    Global::LoginTime = *time;
    Global::LoginTimeIsReady = true;
    loginTimeCor_.Stop();
    loginTimeCor_ = RoutineHandle();
    LogHelper::LogFormat("Succesful : {0}", time->ToString());
}

// ---- Analytics ----

void SDKInterface::BaseInfo() {
    if (NoSDK()) return;
    if (!parmDict_) parmDict_.emplace();
    // The dictionary is shared by the Point methods, so each must call this before adding its own
    // fields; otherwise the last event's fields would still be there. In no-store mode it may not
    // exist, which is why those methods return before they use it.
    parmDict_->Clear();
    parmDict_->Add("play_id", std::to_string(Global::pointCurrChapter));
    parmDict_->Add("play_lev", std::to_string(Global::pointCurrStage));
    parmDict_->Add("max_play_id", std::to_string(SaveData::maxChapter));
    parmDict_->Add("max_play_lev", std::to_string(SaveData::maxStage));
}

void SDKInterface::TrackTokenSimple(UMTrackToken event, OrderedDictionary<std::string, std::string>& map) {
    if (NoSDK()) return;
    // Adds the event's name to the caller's own map, so sending one map twice without clearing it
    // logs the error. The event is still sent then, with the token the map already held.
    if (!map.Add("Token", std::string(UMTrackTokenName(event))))
        Debug::LogError("TrackTokenSimple: the event map already holds \"Token\"");
    // Spares building the JSON text when there is no native side to receive it.
    if (!Native::Available()) return;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map)
        json[key] = value;
    // The text is compact, on a single line. Bytes that are not valid UTF-8 are replaced, because
    // the library's default handling would throw on them, and a user name can come from outside.
    CallNative("SimpleEvent", json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SDKInterface::TrackTokenLevel(const std::string& text, int kind) {
    if (NoSDK() || !Native::Available()) return;
    // The kind is 0 for a start, 1 for an end and -1 for a failure; other values send nothing.
    switch (kind) {
        case 0:
            CallNative("LevelStart", text);
            break;
        case 1:
            CallNative("LevelEnd", text);
            break;
        case -1:
            CallNative("LevelFail", text);
            break;
        default:
            break;
    }
}

void SDKInterface::PointInitInfo(const std::string& userId, const std::string& userName) {
    if (NoSDK()) return;
    Debug::Log(TextFormat::Format("{0} : {1}", userId, userName));
    BaseInfo();
    parmDict_->Add("user_id", userId);
    parmDict_->Add("user_name", userName);
    TrackTokenSimple(UMTrackToken::Kx_init_info, *parmDict_);
}

void SDKInterface::PointModuleConversion(int moduleIndex, const std::string& module) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("module_id", std::to_string(moduleIndex));
    parmDict_->Add("module_name", module);
    TrackTokenSimple(UMTrackToken::Kx_module_conversion, *parmDict_);
}

void SDKInterface::PointButtonClick(int pageId, int buttonId, const std::string& buttonName) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("page_id", std::to_string(pageId));
    parmDict_->Add("button_id", std::to_string(buttonId));
    parmDict_->Add("button_name", buttonName);
    TrackTokenSimple(UMTrackToken::Kx_all_button_click, *parmDict_);
}

namespace {
std::string ResourceName(ResourceType type) {
    // A value without a member name is reported as "None", so the field is never empty.
    return std::string(lf::EnumNames::NameOf(type).value_or("None"));
}
}  // namespace

void SDKInterface::PointLessResourceFrom(const std::string& place, ResourceType resType) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("less_from", place);
    parmDict_->Add("less_type", ResourceName(resType));
    TrackTokenSimple(UMTrackToken::Kx_less_resource_from, *parmDict_);
    LogHelper::Log(place + " 缺少 " + ResourceName(resType));
}

void SDKInterface::PointItemCost(PropType pType, const std::string& method, int count) {
    if (NoSDK()) return;
    BaseInfo();
    parmDict_->Add("item_type", "消耗型道具");
    parmDict_->Add("item_name", std::string(lf::EnumNames::NameOf(pType).value_or("None")));
    parmDict_->Add("method", method);
    parmDict_->Add("item_num", std::to_string(count));
    TrackTokenSimple(UMTrackToken::Kx_cost_item, *parmDict_);
}

void SDKInterface::PointSkipToShopReason(const std::string& place, ResourceType resType) {
    if (NoSDK()) return;
    // Sends the same fields as PointLessResourceFrom; the event's token tells the two apart.
    BaseInfo();
    parmDict_->Add("less_from", place);
    parmDict_->Add("less_type", ResourceName(resType));
    TrackTokenSimple(UMTrackToken::Kx_less_resource_to_shop, *parmDict_);
    LogHelper::Log(place + " 缺少 " + ResourceName(resType) + "跳转");
}

void SDKInterface::OnGetIDFACompleted(const std::string& text) {
    // The received text serves as both user id and user name.
    PointInitInfo(text, text);
}

// ---- Attribution ----

SDKInterface::RunState& SDKInterface::Tokens() {
    RunState& state = State();
    if (state.tokensRead) return state;
    // Set before the load, so that a missing asset is looked for and logged once and not at every
    // event.
    state.tokensRead = true;
    std::shared_ptr<const AdjustTokenConfig> config =
        ABOperation::Load<AdjustTokenConfig>(AdjustTokenConfig::kName, AdjustTokenConfig::kBundle);
    if (!config) {
        Debug::LogError("SDKInterface: no \"AdjustTokenConfig\"; no attribution token is sent");
        // The three maps stay empty, so later lookups find no token and send nothing.
        return state;
    }
    state.adShow = AdjustTokenConfig::ByPoint(config->AdjustADShow, "AdjustADShow", false);
    state.adClick = AdjustTokenConfig::ByPoint(config->AdjustADClick, "AdjustADClick", false);
    state.loginInMsg = AdjustTokenConfig::ByPoint(config->AdjustLoginInMsg, "AdjustLoginInMsg", true);
    return state;
}

const std::map<AdjustPoint, std::string>& SDKInterface::AdjustADShow() {
    return Tokens().adShow;
}

const std::map<AdjustPoint, std::string>& SDKInterface::AdjustADClick() {
    return Tokens().adClick;
}

const std::map<AdjustPoint, std::string>& SDKInterface::AdjustLoginInMsg() {
    return Tokens().loginInMsg;
}

void SDKInterface::OnAdjustADClick(AdjustPoint point) {
    const auto& tokens = AdjustADClick();
    auto found = tokens.find(point);
    // A point without a click token, such as None or a milestone, is neither sent nor counted as a
    // watched video.
    if (found == tokens.end()) return;
    ADJustEvent(found->second);
    // The click counts also in no-store mode: the day-1 milestones read the count.
    SaveData::SaveADWatchTime();
    // Runs after the save above, so that the milestone check sees this click in the count.
    GameHooks::Get().WatchTimesInDay1();
    WatchADInOneDay();
}

bool SDKInterface::ADJustLoginEventShow(AdjustPoint point) {
    const auto& tokens = AdjustLoginInMsg();
    auto found = tokens.find(point);
    // True only if the point has a token and the native call reports success; in no-store mode it
    // is false.
    return found != tokens.end() && CallNative("AdjustEvent", found->second);
}

AdjustPoint SDKInterface::BoxDoublePoint(BoxFrom boxFrom, int chestLevel) {
    // The chest level matters only where one source offers several chests: Shop with level 3 gives
    // ShopDiamondBoxDouble, Farm with level 1 gives None, and HeroUp and Sign ignore it. A click
    // on None finds no token and has no effect.
    switch (boxFrom) {
        case BoxFrom::Shop:
            if (chestLevel == 1) return AdjustPoint::ShopSliverBoxDouble;
            if (chestLevel == 3) return AdjustPoint::ShopDiamondBoxDouble;
            return AdjustPoint::None;
        case BoxFrom::HeroUp:
            return AdjustPoint::LevelUpGoldBoxDouble;
        case BoxFrom::Farm:
            if (chestLevel == 2) return AdjustPoint::ExploreGoldBoxDouble;
            if (chestLevel == 3) return AdjustPoint::ExploreDiamondDouble;
            return AdjustPoint::None;
        case BoxFrom::Climb:
            return chestLevel == 3 ? AdjustPoint::ClimbDiamondDouble : AdjustPoint::None;
        case BoxFrom::Sign:
            return AdjustPoint::SignInDiamondDouble;
        default:
            return AdjustPoint::None;
    }
}

void SDKInterface::BoxDoubleEvent(BoxFrom boxFrom, int chestLevel, bool isShow) {
    const AdjustPoint point = BoxDoublePoint(boxFrom, chestLevel);
    if (isShow)
        OnAdjustADShow(point);
    else
        OnAdjustADClick(point);
}

void SDKInterface::ADJustEvent(const std::string& token) {
    CallNative("AdjustEvent", token);
}

void SDKInterface::ShowADJustEnd(const std::string& text) {
    std::string message = "默认数据";
    // The maps are keyed by point, so the token is searched for entry by entry. The click table
    // comes second and overwrites the message if both hold the token; with no match the default
    // text stays.
    for (const auto& [point, token] : AdjustADShow())
        if (token == text) message = "Show: " + std::string(AdjustPointName(point));
    for (const auto& [point, token] : AdjustADClick())
        if (token == text) message = "Click: " + std::string(AdjustPointName(point));
    queue_.push(std::move(message));
    // One routine serves all messages: it starts with the first and then keeps running, so later
    // messages only join the queue.
    if (!echoStarted_) {
        echoStarted_ = true;
        cor_ = StartCoroutine(EchoRoutine());
    }
}

Routine SDKInterface::EchoRoutine() {
    while (true) {
        // Waits before each look at the queue, so messages appear one at a time: three queued
        // together show after about 0.5, 1 and 1.5 seconds.
        co_await WaitForSecondsRealtime{0.5};
        if (!queue_.empty()) {
            // Shown before it is removed, as front gives a reference that pop would leave
            // dangling.
            ShowEchoMessage(queue_.front());
            queue_.pop();
        }
    }
}

void SDKInterface::ShowEchoMessage(const std::string& message) {
    // The short common message belongs to the menu's window manager; a battle shows it as its toast.
    LogHelper::Log(message);
    if (SceneManager::GetActiveScene().Name() == "UIScene")
        Helper::ShowCommonMsg(message);
    else
        GameHooks::Get().ShowBattleMsg(message);
}
