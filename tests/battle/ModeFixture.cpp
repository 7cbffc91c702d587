/*
 * Runs whole battles of the game modes against a scripted native side. SetUp resets the fixture's
 * state and registers the window and mode templates; LoadMode writes the stage files, loads the
 * scene and hooks the battle's steps. From then on the battle's round-end callback is kept in
 * roundEnd, and the test decides when a round is over. LoadMode must succeed before StartRounds,
 * RoundEnd or Lose is used.
 */
#include "tests/battle/ModeFixture.h"

#include <filesystem>
#include <fstream>

#include "battle/modes/ModeTemplates.h"
#include "battle/modes/StageManagerClimbModel.h"
#include "battle/results/ResultTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/NativeSide.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

namespace lf::test {

void ModeFixture::SetUp() {
    BattleFixture::SetUp();
    // A case of a table starts afresh (TearDown and SetUp again).
    calls.clear();
    climbWin = nullptr;
    climbDefeat = nullptr;
    standIn = nullptr;
    roundEnd = nullptr;
    battle = nullptr;
    videoRewards = true;
    auto scripted = std::make_unique<ScriptedNativeSide>();
    // Taken before the move: Native owns the object afterwards, and `side` only points to it.
    side = scripted.get();
    Native::Install(std::move(scripted));
    // videoRewards is read when a video is shown, so a test may change it after SetUp. The reward
    // message goes out before the completion message.
    side->Respond(
        "ShowVideoAd",
        [this](const std::optional<std::string>&) {
            std::vector<std::pair<std::string, std::string>> answers;
            if (videoRewards) answers.emplace_back("OnVideoRewardCallBack", "");
            answers.emplace_back("OnVideoCompleted", "");
            return answers;
        },
        0.5);
    ResultTemplates::RegisterAll();
    ModeTemplates::RegisterAll();
    SaveData::SaveStageStage(1, 50, 3, false, false);
}

StageManager* ModeFixture::LoadMode(const char* scene) {
    WriteContent();
    const std::filesystem::path root = assets.Path() / "GameRes";
    std::ofstream(root / "ABConfig/General/ClimbStageCollection.json")
        << R"({"ClimbNormalPool": [1, 2, 3, 4, 5, 6, 7, 8, 9, 60], "ClimbBossPool": [10, 70]})";
    // Copies `stage` as it is now, so a test must edit it before calling LoadMode.
    for (int map = 2; map <= kBossMap; ++map) {
        const std::filesystem::path bundle = root / Global::StageBundleName(1, map);
        std::filesystem::create_directories(bundle);
        std::ofstream(bundle / (Global::StageAssetName(1, map) + ".json")) << stage.dump(2);
    }
    if (!lf::SceneManager::LoadSceneImmediate(scene)) return nullptr;
    battle = StageManager::Instance();
    if (!battle) return nullptr;
    RecordSteps(*battle);
    // The battle exists only once the scene is loaded, and its set-up waits for the next Step, so
    // the hook is in place before a round starts.
    battle->steps.EnemyManagerStartRound.Register(
        [this](int, int, int, std::function<void()> onRoundEnd) { roundEnd = std::move(onRoundEnd); });
    SDKInterface::Instance();
    return battle;
}

void ModeFixture::StartRounds() {
    Step(1);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
}

void ModeFixture::RoundEnd() {
    ASSERT_TRUE(roundEnd);
    // Cleared before the call, because ending a round may start the next one, which stores its own
    // callback here; clearing afterwards would lose it.
    auto end = roundEnd;
    roundEnd = nullptr;
    end();
}

void ModeFixture::Lose() {
    battle->reviveCount = 99;
    battle->SetHpChange(-battle->GetHp());
}

void ModeFixture::VideoReady() {
    side->Send("OnHasVideoResult", "true");
    Step(1);
}

void ModeFixture::CaptureClimbWindows(StageManagerClimbModel& climb) {
    // A window stand-in that takes no part in the battle: the records' answers are the test's.
    if (!standIn) standIn = GameObject::Create("ClimbResultStandIn")->AddComponent<UIBase>();
    climb.modeSteps.ClimbModelWin.Register([this](std::shared_ptr<ClimbBattleResult> r) -> UIBase* {
        calls.emplace_back("ClimbModelWin");
        climbWin = std::move(r);
        return standIn.Get();
    });
    climb.modeSteps.ClimbModelDefeat.Register([this](std::shared_ptr<ClimbBattleResult> r) -> UIBase* {
        calls.emplace_back("ClimbModelDefeat");
        climbDefeat = std::move(r);
        return standIn.Get();
    });
}

std::string ModeFixture::ActiveScene() const {
    return lf::SceneManager::GetActiveScene().Name();
}

}  // namespace lf::test
