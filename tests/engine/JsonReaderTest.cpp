/*
 * Checks the typed reader that the configuration code puts over a JSON tree. Each getter takes a
 * field name and mostly a default, and the tests look at both the value returned and the log:
 * absent or null fields give the default quietly, while wrong ones give it with an error naming
 * the asset and the path of the field. Nested readers report into the outer reader's problem
 * count. Strict readers also warn of missing fields and, once the reads are done, can list the
 * fields that nobody looked at.
 */
#include "engine/json/JsonReader.h"

#include <span>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace lf {
namespace {

using JsonReaderTest = test::EngineTest;

// The gap at 2 is deliberate: a number between two valid values must be refused as well as one
// beyond them.
enum class Kind { None = 0, Flower = 1, Fruit = 3 };

// The parameter has no name because its type alone picks the overload. The table is static since a
// span does not own its elements and would dangle over a local array.
std::span<const EnumMember<Kind>> EnumMembers(Kind) {
    static constexpr EnumMember<Kind> members[] = {
        {Kind::None, "None"}, {Kind::Flower, "Flower"}, {Kind::Fruit, "Fruit"}};
    return members;
}

struct Wave {
    int hp = 10;
    float speed = 1;
    // The member initialisers double as defaults: each field is read with its current value as the
    // fallback, so an empty object gives hp 10 and speed 1.
    static Wave Read(const JsonReader& r) {
        Wave w;
        w.hp = r.Int("hp", w.hp);
        w.speed = r.Float("speed", w.speed);
        return w;
    }
};

Json Parsed(const char* text) {
    // Parse returns an optional that is dereferenced unchecked, so the text passed in must be
    // valid JSON.
    return *JsonReader::Parse(text, "test");
}

TEST_F(JsonReaderTest, ReadsFieldsOfEveryTypeWithTheirDefaults) {
    Json j = Parsed(R"({"hp": 5, "big": 3000000000, "speed": 1.5, "whole": 2, "name": "T201", "boss": true,
        "kind": 3, "costs": [50, 100, 150], "names": ["a", "b"], "pos": {"x": 1, "y": 2}, "arr": [3, 4, 5],
        "tint": "#FF000080", "rgb": [0, 0.5, 1], "nothing": null, "prices": {"b": 1, "a": 2},
        "wave": {"hp": 7}, "waves": [{"hp": 1}, {"speed": 2.5}]})");
    JsonReader r(j, "GlobalConfig");
    EXPECT_EQ(r.Int("hp", -1), 5);
    // 3000000000 is beyond a 32-bit int, hence the 64-bit getter.
    EXPECT_EQ(r.Int64("big"), 3000000000LL);
    EXPECT_FLOAT_EQ(r.Float("speed"), 1.5f);
    EXPECT_DOUBLE_EQ(r.Double("whole"), 2.0);  // a whole number is a real number too
    EXPECT_EQ(r.String("name"), "T201");
    EXPECT_TRUE(r.Bool("boss"));
    EXPECT_EQ(r.Enum("kind", Kind::None), Kind::Fruit);
    EXPECT_EQ(r.List<int>("costs"), (std::vector<int>{50, 100, 150}));
    EXPECT_EQ(r.List<std::string>("names"), (std::vector<std::string>{"a", "b"}));
    // A vector may be an object with x and y or, as on the next line, an array of its components.
    EXPECT_EQ(r.Vec2("pos"), Vector2(1, 2));
    EXPECT_EQ(r.Vec3("arr"), Vector3(3, 4, 5));
    // Eight hex digits put alpha last: 80 is 128, so alpha is 128 / 255. Three array numbers leave
    // alpha at 1.
    EXPECT_EQ(r.Col("tint"), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(r.Col("rgb"), Color(0, 0.5f, 1, 1));
    EXPECT_EQ(r.Map<int>("prices").Keys(), (std::vector<std::string>{"b", "a"}));  // file order
    EXPECT_EQ(r.Read<Wave>("wave").hp, 7);
    auto waves = r.ReadList<Wave>("waves");
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0].hp, 1);
    // The second element has no hp, so it keeps the default of Wave, not the 1 of the element
    // before it.
    EXPECT_EQ(waves[1].hp, 10);
    EXPECT_FLOAT_EQ(waves[1].speed, 2.5f);
    // Missing fields, and null, give the defaults quietly.
    EXPECT_EQ(r.Int("missing", 42), 42);
    EXPECT_EQ(r.String("nothing", "dflt"), "dflt");
    // A null field counts as absent for Has too.
    EXPECT_FALSE(r.Has("nothing"));
    EXPECT_TRUE(r.List<int>("missing").empty());
    EXPECT_EQ(r.Read<Wave>("missingWave").hp, 10);
    EXPECT_EQ(r.Keys().front(), "hp");
    EXPECT_EQ(r.ProblemCount(), 0);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(JsonReaderTest, WrongTypesAreLoggedWithAssetAndFieldAndGiveTheDefault) {
    struct Case {
        const char* json;
        std::function<bool(const JsonReader&)> readsDefault;
        const char* field;  // as the log line names it
    };
    // Nothing is converted to fit: a quoted number, a fraction for an int, 3e10 beyond int, 1e300
    // beyond float, 1 for a bool, a three-digit colour and an enumeration member given by name are
    // all errors. The lambdas pass a default that the JSON does not hold where the getter takes
    // one, so a true result means the default came back.
    const Case cases[] = {
        {R"({"hp": "5"})", [](const JsonReader& r) { return r.Int("hp", -1) == -1; }, "'hp'"},
        {R"({"hp": 3.5})", [](const JsonReader& r) { return r.Int("hp", -1) == -1; }, "'hp'"},
        {R"({"hp": 3e10})", [](const JsonReader& r) { return r.Int("hp", -1) == -1; }, "'hp'"},
        {R"({"hp": true})", [](const JsonReader& r) { return r.Int("hp", -1) == -1; }, "'hp'"},
        {R"({"speed": "fast"})", [](const JsonReader& r) { return r.Float("speed", 2) == 2; }, "'speed'"},
        {R"({"speed": 1e300})", [](const JsonReader& r) { return r.Float("speed", 2) == 2; }, "'speed'"},
        {R"({"boss": 1})", [](const JsonReader& r) { return !r.Bool("boss"); }, "'boss'"},
        {R"({"name": 5})", [](const JsonReader& r) { return r.String("name", "x") == "x"; }, "'name'"},
        {R"({"costs": 5})", [](const JsonReader& r) { return r.List<int>("costs").empty(); }, "'costs'"},
        {R"({"pos": [1]})",
         [](const JsonReader& r) {
             return r.Vec2("pos", {9, 9}) == Vector2(9, 9);
         },
         "'pos'"},
        {R"({"tint": "#F00"})", [](const JsonReader& r) { return r.Col("tint") == Color::White(); },
         "'tint'"},
        {R"({"wave": [1]})", [](const JsonReader& r) { return r.Read<Wave>("wave").hp == 10; }, "'wave'"},
        {R"({"waves": {"hp": 1}})", [](const JsonReader& r) { return r.ReadList<Wave>("waves").empty(); },
         "'waves'"},
        {R"({"kind": "Fruit"})",
         [](const JsonReader& r) { return r.Enum("kind", Kind::Flower) == Kind::Flower; }, "'kind'"},
        // A number outside the enumeration's table, between two of its values and beyond them.
        {R"({"kind": 2})", [](const JsonReader& r) { return r.Enum("kind", Kind::Flower) == Kind::Flower; },
         "'kind' holds 2"},
        {R"({"kind": -1})", [](const JsonReader& r) { return r.Enum("kind", Kind::Fruit) == Kind::Fruit; },
         "'kind' holds -1"},
        {R"({"kinds": [3, 7, 1]})",
         [](const JsonReader& r) {
             // The 7 is in no table entry, so it becomes None in its own place and the elements
             // around it stay put.
             return r.List<Kind>("kinds") == std::vector<Kind>{Kind::Fruit, Kind::None, Kind::Flower};
         },
         "'kinds[1]' holds 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The counts below are per case, so lines from the case before must go.
        log.Clear();
        Json j = Parsed(c.json);
        JsonReader r(j, "GlobalConfig");
        EXPECT_TRUE(c.readsDefault(r));
        ASSERT_EQ(log.Errors(), 1);
        EXPECT_EQ(log.Count("GlobalConfig"), 1);
        // The quotes in the field text tie the match to the exact path, index included.
        EXPECT_EQ(log.Count(c.field), 1);
        EXPECT_EQ(r.ProblemCount(), 1);
    }
}

TEST_F(JsonReaderTest, BadElementsKeepTheirPlaceAndNameTheirPath) {
    Json j = Parsed(R"({"costs": [1, "x", 3], "waves": [{"hp": 1}, {"hp": "lots"}, 7]})");
    JsonReader r(j, "StageConfig");
    // A bad element becomes 0 rather than being dropped; otherwise the 3 would move to index 1.
    EXPECT_EQ(r.List<int>("costs"), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(log.Count("'costs[1]'"), 1);
    auto waves = r.ReadList<Wave>("waves");
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_EQ(waves[1].hp, 10);
    // The 7 is no object, so the whole element is a default Wave with a single report under the
    // path of the element itself.
    EXPECT_EQ(waves[2].hp, 10);
    EXPECT_EQ(log.Count("'waves[1].hp'"), 1);
    EXPECT_EQ(log.Count("'waves[2]'"), 1);
    // One bad cost and two bad waves: problems found inside nested readers also count on the outer
    // one.
    EXPECT_EQ(r.ProblemCount(), 3);
}

TEST_F(JsonReaderTest, WholeValuedRealsCountAsWholeNumbers) {
    Json j = Parsed(R"({"a": 3.0, "b": -2147483648, "c": 2147483648, "d": 9223372036854775807})");
    JsonReader r(j, "A");
    EXPECT_EQ(r.Int("a"), 3);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int constant.
    EXPECT_EQ(r.Int("b"), -2147483647 - 1);
    // One more than the largest int, 2147483647. This read logs the single error counted below;
    // the same field reads cleanly as 64 bits.
    EXPECT_EQ(r.Int("c", 1), 1);  // beyond int
    EXPECT_EQ(r.Int64("c"), 2147483648LL);
    EXPECT_EQ(r.Int64("d"), 9223372036854775807LL);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(JsonReaderTest, RequiredAndStrict) {
    Json j = Parsed(R"({"hp": 5, "wave": {}})");
    {
        JsonReader r(j, "EnemyConfig");
        // Required does not stop the read: the default still comes back, and the missing field is
        // logged as an error.
        EXPECT_EQ(r.Int("id", 7, JsonReader::Need::Required), 7);
        EXPECT_EQ(log.Count("'id' is required but missing", LogType::Error), 1);
        EXPECT_EQ(r.Int("speed", 1), 1);  // optional: quiet
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    log.Clear();
    {
        // The third argument makes the reader strict, so a missing optional field is now a
        // warning.
        JsonReader r(j, "EnemyConfig", true);
        EXPECT_EQ(r.Int("speed", 1), 1);
        EXPECT_EQ(log.Count("'speed' is missing", LogType::Warning), 1);
        r.Read<Wave>("wave");  // a present but empty object: both fields reported
        EXPECT_EQ(log.Count("'wave.hp' is missing"), 1);
        EXPECT_EQ(log.Count("'wave.speed' is missing"), 1);
        r.Read<Wave>("other");  // a missing object is reported once, not field by field
        // The closing quote is left off so that a path such as 'other.hp' would match too; a count
        // of 1 thus rules out reports for the fields inside.
        EXPECT_EQ(log.Count("'other"), 1);
        // The missing speed, wave.hp, wave.speed and other.
        EXPECT_EQ(r.ProblemCount(), 4);
    }
}

TEST_F(JsonReaderTest, StrictReadsReportFieldsNoReadLookedAt) {
    Json j = Parsed(R"({"$type": "Stage", "hp": 5, "typo": 1, "checked": 2, "wave": {"hp": 1, "sped": 2},
        "waves": [{"hp": 1}, {"hp": 2, "extra": true}], "loose": {"a": 1}})");
    // Both readers below get the same reads, so strictness is the one difference between them. A
    // field becomes known by being read or asked about with Has, whatever the value.
    auto readAll = [](const JsonReader& r) {
        r.Int("hp");
        (void)r.Has("checked");  // looked at counts as known
        r.Read<Wave>("wave");
        r.ReadList<Wave>("waves");
        (void)r.Has("loose");  // an object never gone into: its insides are not checked
    };
    {
        JsonReader r(j, "Stage");
        readAll(r);
        // Has to come after the reads, since any field not yet looked at would count as unknown.
        r.ReportUnreadFields();  // lenient: nothing
        EXPECT_EQ(log.Lines().size(), 0u);
    }
    {
        JsonReader r(j, "Stage", true);
        readAll(r);
        // The strict reads have already warned of missing fields, such as the speed of wave;
        // without clearing, those lines would spoil the count of 3 below.
        log.Clear();
        r.ReportUnreadFields();
        // The top-level "$type" names the asset's type and is no field.
        EXPECT_EQ(log.Count("field 'typo' is unknown", LogType::Error), 1);
        EXPECT_EQ(log.Count("field 'wave.sped' is unknown", LogType::Error), 1);
        EXPECT_EQ(log.Count("field 'waves[1].extra' is unknown", LogType::Error), 1);
        EXPECT_EQ(log.Lines().size(), 3u);
    }
}

TEST_F(JsonReaderTest, MalformedTextIsLoggedAndGivesNone) {
    // Cut short, empty, wrongly quoted, followed by more text, with a trailing comma, and not
    // UTF-8. Each must give no tree and a single error that names the asset.
    const char* bad[] = {R"({"a": )", "", "{'a': 1}", R"({"a": 1} x)", "[1, 2,]", "\xFF"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        log.Clear();
        EXPECT_EQ(JsonReader::Parse(text, "ABConfig/General/GlobalConfig"), std::nullopt);
        EXPECT_EQ(log.Count("ABConfig/General/GlobalConfig: malformed JSON", LogType::Error), 1);
    }
}

TEST_F(JsonReaderTest, AReaderOverANonObjectReadsDefaults) {
    Json j = Parsed("[1, 2]");
    JsonReader r(j, "A");
    EXPECT_FALSE(r.IsObject());
    // With an array at the top there are no fields to find, so getters fall back to their defaults
    // and the key list is empty.
    EXPECT_EQ(r.Int("x", 3), 3);
    EXPECT_TRUE(r.Keys().empty());
}

}  // namespace
}  // namespace lf
