// The art found where the game asks for it: a new player's first battle and a run of stage 2-7 log no
// missing atlas, sprite or figure.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/sim/SimProgram.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

// Lines of a log that tell of art the game asked for and did not find.
std::string MissingArt(const std::string& log) {
    std::istringstream in(log);
    std::string missing;
    for (std::string line; std::getline(in, line);) {
        const bool atlas = line.find("图集") != std::string::npos && line.find("不存在") != std::string::npos;
        const bool picture = line.find("图片不存在") != std::string::npos;
        const bool asset = line.find("AssetStore: no asset") != std::string::npos &&
                           (line.find("(asked for a Sprite") != std::string::npos ||
                            line.find("(asked for a SkeletonData)") != std::string::npos);
        if (atlas || picture || asset) missing += line + "\n";
    }
    return missing;
}

TEST(ArtRunTest, ANewPlayersFirstBattleFindsAllItsArt) {
    lf::test::TempDir data;
    lf::test::ProgramRun::Launch launch;
    launch.args = {"--headless", "--frames", "1500", "--data-dir", data.Str()};
    std::string out, err;
    ASSERT_EQ(lf::test::ProgramRun::Run(launch, &out, &err), 0) << err;
    std::ifstream in(data.Path() / "Log.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(log.find("LoadScene : NormalStage"), std::string::npos) << log;
    EXPECT_EQ(MissingArt(log), "");
}

TEST(ArtRunTest, AStageOfTheSecondChapterFindsAllItsArt) {
    std::ostringstream out, err;
    const std::string assets = (lf::test::ProgramRun::Source() / "assets").string();
    ASSERT_EQ(SimProgram::Run({"--stage", "2-7", "--log", "--assets", assets}, ".", out, err), 0)
        << err.str();
    ASSERT_NE(err.str().find("LoadScene : NormalStage"), std::string::npos) << err.str();
    EXPECT_EQ(MissingArt(err.str()), "");
}

}  // namespace
