// What of the log the terminal shows, quiet and verbose.
#include "app/ConsoleEcho.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace lf::test {
namespace {

TEST(ConsoleEchoTest, QuietShowsEachWarningAndErrorOnceAndCountsRepeatsAtTheEnd) {
    using Said = std::pair<LogType, std::string>;
    struct Case {
        const char* name;
        bool verbose;
        std::vector<Said> log;
        std::string out, err;
    };
    const Case cases[] = {
        {"messages stay off the terminal",
         false,
         {{LogType::Log, "LoadScene : NormalStage"}, {LogType::Log, "获取到价格 : $0.99"}},
         "",
         ""},
        {"a warning and an error as they come",
         false,
         {{LogType::Warning, "no atlas"}, {LogType::Log, "between"}, {LogType::Error, "图集不存在"}},
         "",
         "[Warning] no atlas\n[Error] 图集不存在\n"},
        {"a repeated text once, with its count at the end",
         false,
         {{LogType::Error, "图集不存在"},
          {LogType::Warning, "once"},
          {LogType::Error, "图集不存在"},
          {LogType::Error, "图集不存在"}},
         "",
         "[Error] 图集不存在\n[Warning] once\n[Error] 图集不存在 (3 times in this run)\n"},
        {"the same text at two levels is two texts",
         false,
         {{LogType::Warning, "same"}, {LogType::Error, "same"}, {LogType::Exception, "thrown"}},
         "",
         "[Warning] same\n[Error] same\n[Exception] thrown\n"},
        {"verbose: every line as it comes, repeats too, and no counts",
         true,
         {{LogType::Log, "LoadScene : NormalStage"},
          {LogType::Error, "图集不存在"},
          {LogType::Error, "图集不存在"},
          {LogType::Log, "01_01"}},
         "LoadScene : NormalStage\n01_01\n",
         "[Error] 图集不存在\n[Error] 图集不存在\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        ConsoleEcho echo(c.verbose, out, err);
        for (const auto& [type, message] : c.log)
            echo.Take(type, message);
        echo.Finish();
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
}  // namespace lf::test
