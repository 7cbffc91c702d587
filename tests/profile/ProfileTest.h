#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {

// A clean engine and store with the persistent data folder in a fresh temporary folder, and the app at
// version 2.8.
class ProfileTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetPersistentDataPath(dir.Str());
        Application::SetVersion("2.8");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Application::SetPersistentDataPath(".");
        Application::SetVersion("1.0.0");
    }

    std::filesystem::path File(const std::string& name = "Data") const { return dir.Path() / name; }
    bool Exists(const std::string& name = "Data") const { return std::filesystem::exists(File(name)); }
    std::string Read(const std::string& name = "Data") const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void Put(const std::string& text, const std::string& name = "Data") const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << text;
    }
    // A file text with a valid digest for `json`; `version` empty leaves the version part out.
    static std::string Signed(const std::string& json, const std::string& version = "2.8") {
        std::string text = json + "|" + SaveData::Digest(json);
        if (!version.empty()) text += "|" + version;
        return text;
    }
    // A new run: the store as at process start, the same folder.
    void Restart() {
        Engine::Reset();
        Application::SetPersistentDataPath(dir.Str());
    }

    TempDir dir;
};

}  // namespace lf::test
