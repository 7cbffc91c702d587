/*
 * Runs the content checker on two extremes, the repository's own assets, which must give no
 * problem line, and an empty folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/ContentCopy.h"
#include "tools/checker/ContentChecker.h"

namespace {

TEST(ContentCheckTest, TheContentHasNoProblem) {
    const std::vector<std::string> problems = ContentChecker::Run(lf::test::RepositoryAssets());
    std::string all;
    for (const std::string& line : problems)
        all += "  " + line + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
}

TEST(ContentCheckTest, AFolderWithoutContentIsAProblem) {
    lf::test::TempDir empty;
    const std::vector<std::string> problems = ContentChecker::Run(empty.Path());
    // Exactly one line: a missing content folder must not bring further reports about the files it
    // would have held.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("there is no content folder"), std::string::npos);
}

}  // namespace
