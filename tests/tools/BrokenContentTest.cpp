// Each fixture of tests/tools/fixtures breaks one rule of the content checker on a copy of the real
// content, and the checker must report it. A fixture is a JSON object:
//   "rule"    what the checker holds;
//   "expect"  a part of the problem line that reports the break;
//   "edits"   JSON patches (RFC 6902, plus "removeLast" of a list) of files below GameRes;
//   "cells"   map cells of a stage to change: the n-th cell matching "find", moved by "offset", gets "set";
//   "write", "remove"          files to write with a text, or to delete;
//   "cut"     files to cut short, each to its first so many bytes (a picture broken behind its header);
//   "textEdit", "bossOff", "planDuplicate"   a text of a table, a boss stage's boss, a plan's seat twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ContentCopy.h"
#include "tools/checker/ContentChecker.h"

namespace {

std::filesystem::path FixtureDir() {
    return lf::test::RepositoryAssets().parent_path() / "tests/tools/fixtures";
}

std::vector<std::string> FixtureNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FixtureDir(), ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

lf::Json ReadFixture(const std::string& name) {
    std::ifstream in(FixtureDir() / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return lf::Json::parse(text.str());
}

void ApplyCells(lf::Json& stage, const lf::Json& change) {
    int nth = change.value("nth", 0);
    const int dx = change["offset"][0], dy = change["offset"][1];
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 8; ++x) {
            const lf::Json& cell = stage["mapConfig"]["Row" + std::to_string(y + 1)][x];
            bool match = true;
            for (const auto& [key, value] : change["find"].items())
                match = match && cell[key] == value;
            if (!match || nth-- > 0) continue;
            lf::Json& target = stage["mapConfig"]["Row" + std::to_string(y + dy + 1)][x + dx];
            for (const auto& [key, value] : change["set"].items())
                target[key] = value;
            return;
        }
    FAIL() << "no cell matches " << change["find"].dump();
}

void Break(const lf::test::ContentCopy& copy, const lf::Json& fixture) {
    for (const lf::Json& edit : fixture.value("edits", lf::Json::array())) {
        const std::string file = edit["file"];
        lf::Json json = copy.ReadJson(file);
        lf::Json standard = lf::Json::array();
        for (const lf::Json& op : edit["patch"]) {
            if (op["op"] == "removeLast")
                json[lf::Json::json_pointer(op["path"].get<std::string>())].erase(
                    json[lf::Json::json_pointer(op["path"].get<std::string>())].size() - 1);
            else
                standard.push_back(op);
        }
        copy.WriteJson(file, json.patch(standard));
    }
    for (const lf::Json& change : fixture.value("cells", lf::Json::array())) {
        lf::Json stage = copy.ReadJson(change["file"]);
        ApplyCells(stage, change);
        copy.WriteJson(change["file"], stage);
    }
    const lf::Json writes = fixture.value("write", lf::Json::object());
    for (const auto& [file, text] : writes.items())
        copy.WriteText(file, text);
    for (const lf::Json& file : fixture.value("remove", lf::Json::array()))
        copy.Remove(file);
    const lf::Json cuts = fixture.value("cut", lf::Json::object());
    for (const auto& [file, size] : cuts.items()) {
        std::ifstream in(copy.GameRes() / file, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        in.close();
        bytes.resize(std::min(bytes.size(), size.get<std::size_t>()));
        copy.WriteText(file, bytes);
    }
    if (fixture.contains("textEdit")) {
        const lf::Json& e = fixture["textEdit"];
        const lf::Json keys = copy.ReadJson("ABLanguage/Common/KEY/KEY.json")["contentArray"];
        const std::string table = "ABLanguage/Common/" + e["language"].get<std::string>() + "/" +
                                  e["language"].get<std::string>() + ".json";
        lf::Json texts = copy.ReadJson(table);
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == e["key"]) texts["contentArray"][i] = e["text"];
        copy.WriteJson(table, texts);
    }
    if (fixture.contains("bossOff")) {
        lf::Json stage = copy.ReadJson(fixture["bossOff"]);
        lf::Json& last = stage["eConfigList"].back()["ECData"];
        lf::Json kept = lf::Json::array();
        for (const lf::Json& entry : last)
            if (!entry["isBoss"].get<bool>()) kept.push_back(entry);
        last = kept;
        copy.WriteJson(fixture["bossOff"], stage);
    }
    if (fixture.contains("planDuplicate")) {
        lf::Json plan = copy.ReadJson(fixture["planDuplicate"]);
        plan["pos_2"][0] = plan["pos_1"][0];
        copy.WriteJson(fixture["planDuplicate"], plan);
    }
}

class BrokenContentTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BrokenContentTest, TheCheckerReportsTheBrokenRule) {
    const lf::Json fixture = ReadFixture(GetParam());
    lf::test::ContentCopy copy;
    Break(copy, fixture);
    const std::vector<std::string> problems = ContentChecker::Run(copy.Dir());
    const std::string expect = fixture["expect"];
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& line) {
        return line.find(expect) != std::string::npos;
    });
    std::string all;
    for (const std::string& line : problems)
        all += "  " + line + "\n";
    EXPECT_TRUE(found) << fixture["rule"].get<std::string>() << ": no line holds \"" << expect
                       << "\"; the checker said\n"
                       << all;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenContentTest, ::testing::ValuesIn(FixtureNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
