#include "foundation/startup/FowardScene.h"

#include <nlohmann/json.hpp>

#include <iostream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/log/Debuger.h"
#include "foundation/log/LogHelper.h"
#include "foundation/log/LogManager.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/text/RVLMenu.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "profile/SaveData.h"

lf::Routine FowardScene::Init() {
    // Stage 0: the device, the log, the profile and the start screen.
    Helper::AtlasInit();
    lf::Application::SetSleepTimeout(lf::Application::NeverSleep);
    lf::Application::SetTargetFrameRate(45);
    if (lf::Image* bg = Bg.Get(); bg && lf::Screen::Width() > 0 &&
                                  static_cast<float>(lf::Screen::Height()) / lf::Screen::Width() < 1.7f)
        bg->GetTransform().SetLocalScale({1.34f, 1.34f, 1.34f});
    Debuger::DebugEnable = true;
    LogManager::Init(true, true, 1);
    SDKInterface::Instance()->InitLoginTime();
    if (lf::Button* b = btnTestMode.Get()) b->OnClick().AddListener(*this, [this] { OnTestModeClick(); });
    if (lf::Button* b = btnDiamondMode.Get())
        b->OnClick().AddListener(*this, [this] { OnTestDiamondClick(); });
    if (lf::Text* t = versionText.Get()) t->SetText("V" + lf::Application::Version());
    LoadType = SaveData::Load();
    // What keeps this run in memory (a file that cannot be read or kept aside, a folder that cannot be
    // written) is said once, in plain words, beside the log's own lines.
    for (const std::string& notice : SaveData::Notices())
        std::cerr << "lanternfield: " << notice << '\n';
    if (SaveData::useLanguage == lf::SystemLanguage::Unknown) {
        SaveData::useLanguage = lf::Application::GetSystemLanguage();
        LogHelper::Log("useLanguage " + std::to_string(static_cast<int>(SaveData::useLanguage)));
    }
    if (RVLMenu* menu = rvlMenu.Get()) menu->Init(SaveData::useLanguage);
    SDKInterface::Instance()->OnKidProtect();
    if (lf::GameObject* loading = loadingGo.Get()) loading->SetActive(false);
    RVLocalization::ManualSetLanguage(SaveData::useLanguage);
    ShowLabel(true);
    // A profile rejected as a whole and kept aside holds nothing of the player, so it is seeded like a
    // first start; a profile with a flagged bad entry keeps what was read and is only brought up to date;
    // a file that could not be read seeds nothing (the run keeps its profile in memory).
    if (SaveData::NeedsNewPlayerSeed()) {
        SaveData::SeedNewPlayer();
        isFirstGame = true;
    } else {
        SetSelectChapter();
    }
    if (SaveData::isNewAppVersion) {
        // A file of an older version: its contents are brought up to the current rules once, and the
        // write stamps the running version, so the next start does not migrate again.
        LogHelper::Log("ReWriteBegin");
        SaveData::ReWriteVersionToCurrVersion();
        SaveData::appVersion = Global::GetAppVersion();
        SaveData::Write();
        LogHelper::Log("ReWriteCompleted");
    }
    // The achievements count from the profile's totals, so they start once it is read and migrated,
    // before any game event they hear.
    GameHooks::Get().StartAchievements();
    if (SaveData::GetSaveTime(SaveTimeEnum::FeelbackTag) == lf::DateTime()) {
        SaveData::SaveTime(SaveTimeEnum::FeelbackTag);
        SaveData::Write();
    }
    co_await lf::NextFrame{};

    // Stage 1: the day's tasks and counters, and the store.
    GameHooks::Get().DailyStartUp();
    SDKInterface::Instance()->PointModuleConversion(1, "初始化完成");
    SDKInterface::Instance()->IAPInit();
    co_await lf::NextFrame{};

    // Stage 2.
    co_await lf::NextFrame{};

    // Stage 3: prices, the first scene change, the native log switch.
    SDKInterface::Instance()->IAPInfo();
    if (isFirstGame) {
        LoadScene();
    } else if (lf::Button* start = btn4.Get(); start && !startBound_) {
        startBound_ = true;
        start->OnClick().AddListener(*this, [this] { LoadScene(); });
    }
    SDKInterface::Instance()->InitLog();
}

void FowardScene::InitFowardScene() {
    StartCoroutine(Init());
}

void FowardScene::SetSelectChapter() {
    if (SaveData::GetCurrSelectChapter() != 1) return;
    const GlobalConfig* config = Global::GetGlobalConfig();
    const int half = config && !config->FirstTwoChapterStages.empty() ? config->FirstTwoChapterStages[0] : 0;
    const bool past = SaveData::maxChapter > 1 || (SaveData::maxChapter == 1 && SaveData::maxStage >= half);
    SaveData::firstChapterStatus = past ? 2 : 1;
}

void FowardScene::LoadScene() {
    HeroState::Get().currHero = HeroClass::Girl;
    if (!SaveData::GetGuideInfo("GG04")) {
        // A new player sees the intro comic first (a scene of the features layer, when it is there); the
        // comic loads the battle that Global now names.
        if (!SaveData::comicEnd && lf::SceneManager::IsRegistered(lanternfield::kComicScene)) {
            Global::GetNextSceneMsg(SaveData::challengeOn, true);
            LogHelper::Log(std::string("LoadScene : ") + lanternfield::kComicScene);
            lf::SceneManager::LoadScene(lanternfield::kComicScene);
            return;
        }
        SceneMgr::LoadNextScene(SaveData::challengeOn, true);
        return;
    }
    SDKInterface::Instance()->PointModuleConversion(2, "登录主界面");
    tweenColor.Kill();
    SceneMgr::LoadScene("UIScene");
}

void FowardScene::ShowLabel(bool breathing) {
    if (!breathing) return;
    lf::Text* label = txtStart.Get();
    if (!label) return;
    label->GetGameObject().SetActive(true);
    tweenColor = lf::UiTweens::ColorTo(label, c, 0.75f).SetLoops(-1, lf::LoopType::Yoyo);
}

void FowardScene::OnTestModeClick() {
    if (!Global::testModeAllowed) return;
    if (++count < kHiddenTaps) return;
    lf::Button* button = btnTestMode.Get();
    if (!button || !button->Interactable()) return;
    if (auto* image = button->GetGameObject().GetComponent<lf::Image>()) image->SetColor({1, 0, 0, 1});
    Global::testMode = true;
    button->SetInteractable(false);
}

void FowardScene::OnTestDiamondClick() {
    if (!Global::testMode) return;
    if (++count2 < kHiddenTaps) return;
    lf::Button* button = btnDiamondMode.Get();
    if (!button || !button->Interactable()) return;
    if (auto* image = button->GetGameObject().GetComponent<lf::Image>()) image->SetColor({0, 0, 1, 1});
    const int now = SaveData::GetResourceCount(ResourceType::Diamond);
    SaveData::SaveResourceCount(ResourceType::Diamond, now + kTestDiamonds, kTestDiamonds, false);
    SaveData::Write();
    button->SetInteractable(false);
}

void FowardScene::getRegisterInfo(const std::string& text) {
    LogHelper::Log("getRegisterInfo : " + text);
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        lf::Debug::LogWarning("getRegisterInfo: not a JSON object");
        return;
    }
    auto field = [&](const char* key) {
        auto it = json.find(key);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    saveUserID = field("deviceID");
    saveUserName = field("installID");
}
