/*
 * Runs the menu's windows from set-up to clean-up. Awake restores purchases, loads the save and
 * the window registry and starts the music; Start shows the main panel and begins the idle sweep.
 * The OpenUI overloads and LoadUIWindow build windows from the registry in uiConfig, so it has to
 * be loaded before them. Stacked windows live in CommonWinDict as well as on inUseUI: leaving the
 * stack only puts them out of use, and the sweep destroys them later.
 */
#include "foundation/windows/UIMgr.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioController.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/GameHooks.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIConfig.h"
#include "profile/SaveData.h"

UIMgr* UIMgr::Instance() {
    return instance.Get();
}

void UIMgr::Awake() {
    // Set before the steps below, so code they call can already reach the manager through
    // Instance().
    instance = this;
    inUseUI.SetOwner(*this);
    // A folder already assigned is kept; only an empty reference is looked up by path.
    if (!SecondFolder) SecondFolder = GetTransform().Find(kSecondFolderPath);
    if (!ThirdFolder) ThirdFolder = GetTransform().Find(kThirdFolderPath);
    // The order matters: InitCurrHero loads the save whose sound settings InitBGM reads, and
    // InitUIMgr loads the registry before the guide hook receives the manager.
    ReStore();
    SetScreenSolution();
    InitCurrHero();
    PreCreate();
    InitUIMgr();
    LoadAd();
    NeedGuide();
    InitBGM();
    SaveData::CheckTowerOccupied();
    GameHooks::Get().LoginAndStageCheck();
}

void UIMgr::Start() {
    if (UIMainPanel) GameHooks::Get().ShowMainPanel(*this);
    StartCoroutine(DestroyUI());
}

void UIMgr::OnDestroy() {
    // Another manager may have taken the reference in the meantime; clearing it then would hide
    // the live one.
    if (instance.Get() == this) instance = nullptr;
}

// ---- set-up ----

void UIMgr::ReStore() {
    // The flag lies in Global, outside this component, so a later manager does not repeat a
    // restore already done.
    if (Global::haveRestore) return;
    SDKInterface* sdk = SDKInterface::Instance();
    if (sdk && sdk->IAPIsReady() && Global::LoginTimeIsReady) {
        sdk->ReStoreHero();
        Global::haveRestore = true;
        return;
    }
    // The store or the login time is not ready yet, so a coroutine asks again every second.
    StartCoroutine(ReturnStore());
}

lf::Routine UIMgr::ReturnStore() {
    while (true) {
        // Real time keeps the retries going when the game's time scale is zero.
        co_await lf::WaitForSecondsRealtime{1};
        SDKInterface* sdk = SDKInterface::Instance();
        if (sdk && sdk->IAPIsReady() && Global::LoginTimeIsReady) {
            sdk->ReStoreHero();
            Global::haveRestore = true;
            co_return;
        }
    }
}

void UIMgr::SetScreenSolution() {
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent())
        fit->Init({720, 1280}, ScalerModel::Width);
}

void UIMgr::InitCurrHero() {
    SaveData::LoadSaveData();
    // A save without a hero gets Girl, written at once; HeroState then receives the saved choice
    // in either case.
    if (SaveData::currHero == HeroClass::None) {
        SaveData::currHero = HeroClass::Girl;
        SaveData::Write();
    }
    HeroState::Get().currHero = SaveData::currHero;
}

void UIMgr::PreCreate() {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    pools->Init();
    pools->PreviewCreate("ABPrefab/UI/CommonPrefab/uiCommonProp", 10);
    pools->PreviewCreate("ABPrefab/UI/UIFarm/btnConsume", 10);
    pools->PreviewCreate("ABPrefab/UI/UITalent/uiNewSingleTalent", 39);
}

void UIMgr::InitUIMgr() {
    inUseUI.Clear();
    LoadUIConfig();
}

void UIMgr::LoadUIConfig() {
    uiConfig = ABOperation::Load<UIConfig>(UIConfig::kAssetName, UIConfig::kBundle);
}

void UIMgr::LoadAd() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (sdk && !sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
}

void UIMgr::NeedGuide() {
    GameHooks::Get().NeedGuide(*this);
}

void UIMgr::InitBGM() {
    if (SaveData::useBGM) AudioController::Instance()->BGMPlay(AudioName::BGM_Main, 1, true);
    if (SaveData::useSound) AudioController::Instance()->SoundAllResume();
}

// ---- windows ----

UIBase* UIMgr::OpenUI(CommonUI id, bool closeBefore) {
    std::shared_ptr<UIProperty> property =
        UIProperty::Acquire(CommonWinDict, inUseUI, uiConfig.get(), id, SecondFolder.Get());
    if (!property) return nullptr;
    PushUI(property, closeBefore);
    return property->uiScript.Get();
}

UIBase* UIMgr::OpenUI(PermanentUI id) {
    auto it = PermanentWinDict.find(id);
    // A cached pop-up whose window is gone is forgotten here, so the code below builds a fresh one
    // instead of returning an empty script.
    if (it != PermanentWinDict.end() && !it->second->Alive()) {
        PermanentWinDict.erase(it);
        it = PermanentWinDict.end();
    }
    if (it != PermanentWinDict.end()) {
        it->second->dateTime = Global::DateTimeNow();
        it->second->inUse = true;
        return it->second->uiScript.Get();
    }
    auto property =
        UIProperty::Create(uiConfig.get(), static_cast<int>(id), PermanentUIName(id), ThirdFolder.Get());
    if (!property) return nullptr;
    PermanentWinDict[id] = property;
    return property->uiScript.Get();
}

UIBase* UIMgr::LoadUIWindow(FirstWin id, lf::Transform* parent) {
    auto property = UIProperty::Create(uiConfig.get(), static_cast<int>(id), "", parent, false);
    return property ? property->uiScript.Get() : nullptr;
}

void UIMgr::PushUI(std::shared_ptr<UIProperty> property, bool closeBefore) {
    inUseUI.Push(std::move(property), closeBefore);
}

void UIMgr::PopUI() {
    inUseUI.Pop();
}

void UIMgr::CloseAllUI() {
    while (!inUseUI.empty()) {
        // The copied shared pointer keeps the entry alive while the window's close takes it off
        // the stack.
        std::shared_ptr<UIProperty> top = inUseUI.back();
        const size_t before = inUseUI.size();
        if (UIBase* window = top->uiScript.Get()) window->OnClose();
        // Only a close that changed nothing is forced. With three windows, a close that leaves two
        // goes on normally; one that leaves the same top and still three is popped here. If the
        // close pushed a different window, that one is closed in the next round.
        if (!inUseUI.empty() && inUseUI.back() == top && inUseUI.size() >= before) {
            lf::Debug::LogError("UIMgr.CloseAllUI: the window " + top->name +
                                " stayed on the stack after its close; popped");
            PopUI();
        }
    }
}

// ---- atlases ----

void UIMgr::PreLoadAtlas() {
    for (const char* name : {"TowerIconAtlas", "MainAtlas", "BattlePassAtlas"})
        ABOperation::Load<lf::SpriteAtlas>(name, atlasFolder);
}

void UIMgr::onRequested(const std::string& tag,
                        const std::function<void(std::shared_ptr<lf::SpriteAtlas>)>& callback) {
    lf::Debug::Log("onRequested : " + tag);
    // The folder is Helper::atlasFolder with the tag appended, not this class's own atlasFolder,
    // which PreLoadAtlas uses.
    if (callback) callback(ABOperation::Load<lf::SpriteAtlas>(tag, std::string(Helper::atlasFolder) + tag));
}

bool UIMgr::HaveGetBPPrize() const {
    return SaveData::CheckChapterNormalGet(BattlePassType::bp01, 0);
}

// ---- idle sweep ----

void UIMgr::SweepIdle() {
    // The ids are collected first and erased in a second loop, since erasing an entry during the
    // range loop would invalidate its iterator.
    commonToBeDestroy.clear();
    const lf::DateTime now = Global::DateTimeNow();
    for (const auto& [id, property] : CommonWinDict) {
        if (property->inUse) continue;
        // The age counts from the stamp in dateTime. A window stamped 9 seconds ago survives this
        // pass and, if still unused, goes in the next one, about 5 seconds later.
        if ((now - property->dateTime).TotalSeconds() >= kIdleSeconds) commonToBeDestroy.push_back(id);
    }
    for (CommonUI id : commonToBeDestroy) {
        auto it = CommonWinDict.find(id);
        if (it == CommonWinDict.end()) continue;
        // The object may already be gone; the entry is erased all the same.
        if (lf::GameObject* object = it->second->obj.Get()) lf::Destroy(object);
        CommonWinDict.erase(it);
    }
}

lf::Routine UIMgr::DestroyUI() {
    while (true) {
        SweepIdle();
        co_await lf::WaitForSeconds{kSweepInterval};
    }
}
