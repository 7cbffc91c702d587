// The step plug-ins whose answers are rules of their own: the premises, the ready plug-ins that set the
// runner's text or toggle a marker, and a listener that fires only for its enemy; and the factory that
// makes them by kind from a step's sub-asset.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "features/guide/GuidePluginKinds.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"
#include "units/enemies/Enemy.h"

namespace lf::test {
namespace {

// Runs guide plug-ins on their own, without a guide runner: a test fills a plug-in's public fields
// and calls Init with a step and the shared string. The answer comes back in different ways:
// premises return a bool, the stage check writes the string, the marker changes the scene and the
// enemy listener calls back. The step and string belong to the fixture, so a test sets only the
// fields its plug-in reads. The kinds are registered before each test, ahead of the factory's
// lookup by name.
class GuidePluginTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        SaveData::Load();
        GuidePlugins::Register();
    }
    UIGuideStep menuStep;
    GuideStep battleStep;
    std::string temp;
};

// The stage decides only within the same chapter: 3-1 passes 2-10 despite its lower stage, and
// 1-50 fails despite its higher one.
TEST_F(GuidePluginTest, MaxStageCheckAnswersAtOrPastTheStage) {
    struct Case {
        int chapter, stage;
        const char* result;
    };
    MaxStageCheckReady check;
    check.checkChapter = 2;
    check.checkStage = 10;
    check.resultTrue = "yes";
    check.resultFalse = "no";
    // Expected answers alternate, so a check that left the string from the case before would fail.
    for (const Case& c : {Case{2, 10, "yes"}, Case{2, 9, "no"}, Case{3, 1, "yes"}, Case{1, 50, "no"}}) {
        SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.stage));
        SaveData::maxChapter = c.chapter;
        SaveData::maxStage = c.stage;
        check.Init(menuStep, temp);
        EXPECT_EQ(temp, c.result);
    }
}

TEST_F(GuidePluginTest, PadScreenHoldsNearItsRatio) {
    struct Case {
        int width, height;
        bool holds;
    };
    PadScreenPremise pad;
    pad.width = 3;
    pad.height = 4;
    // 1536 by 2048 is 0.75, exactly 3 to 4, while 1080 by 1920 is about 0.56 and too far off.
    for (const Case& c : {Case{1536, 2048, true}, Case{1080, 1920, false}}) {
        SCOPED_TRACE(c.width);
        Screen::SetSize(c.width, c.height);
        EXPECT_EQ(pad.Init(menuStep, temp), c.holds);
    }
}

TEST_F(GuidePluginTest, TheFreeDiamondChestWaitsTwoWholeDays) {
    const DateTime stamp = DateTime::FromParts(2027, 3, 1, 12, 0, 0);
    SaveData::SaveTime(SaveTimeEnum::FreeDiamondBox, stamp);
    // 47 hours is one whole day when rounded down, so the premise must still refuse; exactly 48
    // hours is already enough.
    Global::LoginTime = stamp + TimeSpan::FromSeconds((24 + 23) * 3600.0);
    Global::LoginTimeIsReady = true;
    FreeDiamondBoxPremise premise;
    EXPECT_FALSE(premise.Init(menuStep, temp)) << "1 day and 23 hours";
    Global::LoginTime = stamp + TimeSpan::FromSeconds(48 * 3600.0);
    EXPECT_TRUE(premise.Init(menuStep, temp)) << "2 days";
}

TEST_F(GuidePluginTest, TempStrEqualHoldsWithoutAListAndFailsOnAListedName) {
    TempScrEqualPremise premise;
    temp = "btnHero1";
    EXPECT_TRUE(premise.Init(menuStep, temp));
    // The string is unchanged, so the list alone turns the answer: a name found in it makes the
    // premise fail.
    premise.ignoreNameArray = {"btnHero1"};
    EXPECT_FALSE(premise.Init(menuStep, temp));
}

TEST_F(GuidePluginTest, TheMarkerIsShownByOneUseAndTakenAwayByTheNext) {
    Create2DSprite marker;
    marker.spName = "GG01SP";
    marker.Init(battleStep, temp);
    EXPECT_NE(GameObject::Find("GG01SP"), nullptr);
    marker.Init(battleStep, temp);
    // A frame runs before the search, so a removal that only takes effect at the end of the frame
    // is seen too.
    Step(1);
    EXPECT_EQ(GameObject::Find("GG01SP"), nullptr);
}

TEST_F(GuidePluginTest, TheEnemyListenerFiresOnlyForItsEnemyAndOnce) {
    int advanced = 0;
    EnemyDeadEventListener listener;
    // The listener is matched by the object's name, which must be in the step before Init.
    battleStep.targetName = "w1_1";
    listener.Init(
        battleStep, [&] { ++advanced; }, temp);
    GameObject* other = GameObject::Create("w1_2");
    Enemy* otherEnemy = other->AddComponent<Enemy>();
    // An event without an enemy must be ignored, not looked into for a name.
    Global::OnEnemyDead.Raise(nullptr);
    Global::OnEnemyDead.Raise(otherEnemy);
    EXPECT_EQ(advanced, 0);
    GameObject* mine = GameObject::Create("w1_1");
    Global::OnEnemyDead.Raise(mine->AddComponent<Enemy>());
    EXPECT_EQ(advanced, 1);
    listener.Dispose();
    // Raised for the matching enemy again, so the name cannot be what keeps the count at 1.
    Global::OnEnemyDead.Raise(mine->GetComponent<Enemy>());
    EXPECT_EQ(advanced, 1) << "ended with its step";
}

TEST_F(GuidePluginTest, TheFactoryMakesAKindWithItsFieldsAndRefusesAnotherFamily) {
    std::optional<Json> json = JsonReader::Parse(
        R"({"kind": "MaxStageCheckReady", "checkChapter": 1, "checkStage": 5, "resultTrue": "a", "resultFalse": "b"})",
        "test");
    ASSERT_TRUE(json);
    std::string problem;
    auto plugin = GuidePlugins::Read(JsonReader(*json, "test"), GuidePlugin::Family::Ready, problem);
    // The cast gives null both for a refused plug-in and for one of the wrong kind, so one check
    // covers both.
    auto* check = dynamic_cast<MaxStageCheckReady*>(plugin.get());
    ASSERT_NE(check, nullptr) << problem;
    EXPECT_EQ(check->checkStage, 5);
    EXPECT_EQ(check->resultFalse, "b");
    // The same JSON is read again with only the family changed, so the refusal comes from the
    // family and not from the kind or its fields.
    EXPECT_EQ(GuidePlugins::Read(JsonReader(*json, "test"), GuidePlugin::Family::Premise, problem), nullptr);
    EXPECT_NE(problem.find("another family"), std::string::npos);
}

}  // namespace
}  // namespace lf::test
