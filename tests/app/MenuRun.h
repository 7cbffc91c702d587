#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "profile/SaveData.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {

// The built program run headless on a data folder of its own, and its saved profile read back in this
// process.
class MenuRun : public EngineTest {
  protected:
    int RunProgram(const std::vector<std::string>& extra, std::string* err) {
        ProgramRun::Launch launch;
        launch.args = {"--headless", "--data-dir", data.Str()};
        launch.args.insert(launch.args.end(), extra.begin(), extra.end());
        launch.env = {{"LANTERNFIELD_SAVE_SALT", std::nullopt}};
        return ProgramRun::Run(launch, nullptr, err, 90);
    }

    // The saved profile of the data folder, read in this process.
    void LoadProfile() {
        Engine::Reset();
        Application::SetPersistentDataPath(data.Str());
        ASSERT_EQ(SaveData::Load(), 1);
    }

    // Nothing due on the menu at the profile's login time: signed in that day, the wheel spun just then,
    // the new player's gift shown, so a script's taps reach the page they aim at.
    static void NothingDue() {
        SaveData::SaveTime(SaveTimeEnum::SignIn);
        SaveData::SaveFortuneADTime();
        SaveData::SaveTime(SaveTimeEnum::NewBoyGift);
    }

    TempDir data, files;
};

}  // namespace lf::test
