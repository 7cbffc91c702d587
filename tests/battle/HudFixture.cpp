/*
 * Brings up a real battle stage on the test engine and plays input into it. SetUp registers
 * templates and scenes and picks the stage, StartBattle loads it and steps frames until the board
 * takes input, and the tap helpers turn a point or path into a script line for Play. Taps go
 * through the engine's input, so a test has to start the battle before tapping the board.
 */
#include "tests/battle/HudFixture.h"

#include <cstdio>
#include <regex>
#include <sstream>

#include "battle/board/BattleTemplates.h"
#include "battle/input/InputManager.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

namespace lf::test {

void HudFixture::SetUp() {
    EngineTest::SetUp();
    // Screen here is the engine's class although the fixture has a method of that name: C++
    // ignores functions when it looks up a name before "::".
    Screen::SetSize(540, 960);
    BattleTemplates::RegisterAll();
    lanternfield::RegisterBattleScenes();
    lanternfield::RegisterGameScenes();
    Global::currChapter = 1;
    Global::currStage = 1;
    // Stage 1-1 runs its guide for a new player; these battles are played past it.
    SaveData::SaveGuideInfo("GG01");
}

StageManager* HudFixture::StartBattle() {
    if (!SceneManager::LoadSceneImmediate("NormalStage")) return nullptr;
    stage = StageManager::Instance();
    // Gives up after 200 frames. The stage is returned even then, so a non-null result does not
    // prove that input is on.
    for (int i = 0; i < 200 && !(InputManager::Instance() && InputManager::Instance()->running); ++i)
        Step(1);
    return stage;
}

Vector2 HudFixture::Screen(Vector3 world) {
    Camera* camera = Camera::Main();
    const Vector3 s = camera ? camera->WorldToScreenPoint(world) : world;
    return {s.x, s.y};
}

// The reference width is 720 and one factor serves both axes. At 540 pixels it is 4/3, so (270,
// 480) becomes (360, 640).
Vector2 HudFixture::Reference(Vector2 screen) {
    const float k = 720.0f / static_cast<float>(Screen::Width());
    return {screen.x * k, screen.y * k};
}

void HudFixture::Play(const std::string& script, int extraFrames) {
    // "+N" frames count from the next frame.
    const std::regex relative(R"(frame \+(\d+))");
    std::string text;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // Rewrites the first "+N" of a line as an absolute frame: at frame 100, "frame +2" becomes
        // "frame 103". Lines without one pass unchanged.
        if (std::regex_search(line, m, relative))
            line = m.prefix().str() + "frame " + std::to_string(Time::FrameCount() + 1 + std::stoi(m[1])) +
                   m.suffix().str();
        text += line + "\n";
    }
    std::shared_ptr<InputScript> parsed = InputScript::Parse(text, "test script");
    Input::SetScript(parsed);
    // The cap keeps a script that never finishes from hanging the run. The test then goes on, and
    // its own checks have to fail.
    for (int i = 0; i < 600 && !parsed->Finished(); ++i)
        Step(1);
    Step(extraFrames);
}

void HudFixture::TapScreen(Vector2 screen) {
    const Vector2 at = Reference(screen);
    char line[96];
    std::snprintf(line, sizeof line, "frame +0 tap %.2f %.2f", at.x, at.y);
    Play(line);
}

void HudFixture::TapObject(const std::string& path) {
    Play("frame +0 tap-object " + path);
}

StandingUnit* HudFixture::PlaceEnemy(Vector3 world) {
    GameObject* go = GameObject::Create("TestEnemy");
    go->SetTag(BattleScene::kTagEnemy);
    go->SetLayer(BattleScene::kLayerIUnit);
    go->GetTransform().SetPosition(world);
    // The box is a trigger 0.8 wide and high, a little smaller than a cell, so it does not reach
    // into the neighbouring cells.
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({0.8f, 0.8f});
    box->SetTrigger(true);
    return go->AddComponent<StandingUnit>();
}

}  // namespace lf::test
