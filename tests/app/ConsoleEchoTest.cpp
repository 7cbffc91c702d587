// What of the log the terminal shows, quiet and verbose.
#include "app/ConsoleEcho.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace lf::test {
namespace {

// Each row feeds a list of log lines to a new echo and compares both streams whole, so order,
// level prefixes and newlines all count. Plain messages belong on the first stream without a
// prefix, and only when verbose; warnings, errors and exceptions belong on the second with their
// level in brackets.
TEST(ConsoleEchoTest, QuietShowsEachWarningAndErrorOnceAndCountsRepeatsAtTheEnd) {
    using Said = std::pair<LogType, std::string>;
    struct Case {
        const char* name;
        bool verbose;
        std::vector<Said> log;
        std::string out, err;
    };
    // In the third row the error comes three times: it is printed at its first arrival, stays
    // silent twice, and gets its "(3 times in this run)" line after the warning, which came once
    // and so gets no count.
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
        // A new echo for each row, so that texts and counts from one row cannot silence or inflate
        // the next.
        ConsoleEcho echo(c.verbose, out, err);
        for (const auto& [type, message] : c.log)
            echo.Take(type, message);
        // The repeat counts are expected only after this call, so the streams are read after it;
        // the verbose row shows that it adds nothing there.
        echo.Finish();
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
}

// Only the first distinct texts are kept: a text past them is shown each time it comes, a kept text goes on
// being counted, and one closing line counts the lines past them.
TEST(ConsoleEchoTest, QuietKeepsOnlyTheFirstDistinctTexts) {
    struct Case {
        const char* name;
        std::vector<std::string> warnings;
        std::string err;
    };
    // With a cap of 2, the second row keeps a and b. The later c, c and d are each printed, which
    // makes the closing line's 3, while the second a is only counted.
    const Case cases[] = {
        {"up to the cap, no closing line",
         {"a", "b", "a"},
         "[Warning] a\n[Warning] b\n[Warning] a (2 times in this run)\n"},
        {"past the cap, each line shown and counted together",
         {"a", "b", "c", "a", "c", "d"},
         "[Warning] a\n[Warning] b\n[Warning] c\n[Warning] c\n[Warning] d\n"
         "[Warning] a (2 times in this run)\n"
         "[Echo] 3 lines past the first 2 distinct texts, shown as they came and not counted\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        // The last argument lowers the cap to 2 distinct texts, so short lists can pass it.
        ConsoleEcho echo(false, out, err, 2);
        for (const std::string& warning : c.warnings)
            echo.Take(LogType::Warning, warning);
        echo.Finish();
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
}  // namespace lf::test
