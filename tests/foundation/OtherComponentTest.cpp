#include "foundation/widgets/OtherComponent.h"

#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "foundation/startup/Global.h"
#include "foundation/widgets/Material.h"
#include "tests/support/EngineTest.h"

namespace {

class OtherComponentTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The game clock follows real time from here, whole seconds.
        Global::LoginTime = lf::DateTime::FromParts(2024, 1, 1, 12, 0, 0);
        grey = OtherComponent::Instance();
        panel = MakePanel("Panel");
    }
    lf::GameObject* MakePanel(const char* name) {
        lf::GameObject* root = lf::GameObject::CreateWith<lf::RectTransform>(name);
        root->AddComponent<lf::Image>();
        lf::GameObject* label = lf::GameObject::CreateWith<lf::RectTransform>("Label", &root->GetTransform());
        label->AddComponent<lf::Outline>()->SetEffectColor(kRed);
        lf::GameObject* hidden =
            lf::GameObject::CreateWith<lf::RectTransform>("Hidden", &root->GetTransform());
        hidden->AddComponent<lf::Image>();
        hidden->AddComponent<lf::Outline>()->SetEffectColor(kBlue);
        hidden->SetActive(false);  // inactive parts are greyed too
        return root;
    }
    static constexpr lf::Color kRed{1, 0, 0, 1};
    static constexpr lf::Color kBlue{0, 0, 1, 0.5f};
    static constexpr lf::Color kGreen{0, 1, 0, 1};

    OtherComponent* grey = nullptr;
    lf::GameObject* panel = nullptr;
};

TEST_F(OtherComponentTest, GreyRoundTripRestoresEverything) {
    ASSERT_TRUE(grey->grayMaterial);
    EXPECT_TRUE(grey->grayMaterial->IsGrey());
    auto images = panel->GetComponentsInChildren<lf::Image>(true);
    auto outlines = panel->GetComponentsInChildren<lf::Outline>(true);
    ASSERT_EQ(images.size(), 2u);
    ASSERT_EQ(outlines.size(), 2u);

    grey->SetGray(panel);
    for (lf::Image* image : images)
        EXPECT_TRUE(image->Grey());
    for (lf::Outline* outline : outlines)
        EXPECT_EQ(outline->EffectColor(), grey->colorGray);
    EXPECT_FLOAT_EQ(grey->colorGray.r, 154.0f / 255);

    grey->SetGray(panel);  // again: the grey is not recorded as an own colour
    grey->SetNormal(panel);
    for (lf::Image* image : images)
        EXPECT_FALSE(image->Grey());
    EXPECT_EQ(outlines[0]->EffectColor(), kRed);
    EXPECT_EQ(outlines[1]->EffectColor(), kBlue);
}

TEST_F(OtherComponentTest, NormalOnANeverGreyedSubtreeOnlyResetsImages) {
    auto images = panel->GetComponentsInChildren<lf::Image>(true);
    images[0]->SetGrey(true);
    grey->SetNormal(&panel->GetTransform());
    EXPECT_FALSE(images[0]->Grey());
    EXPECT_EQ(panel->GetComponentsInChildren<lf::Outline>(true)[0]->EffectColor(), kRed);
    EXPECT_FALSE(grey->outlineDict.contains(panel->GetTransform().GetInstanceID()));
}

TEST_F(OtherComponentTest, NormalRestoresOnlyTheRecordedOutlines) {
    grey->SetGray(panel);
    // Swept, then greyed again with a third outline the record does not have.
    const int id = panel->GetTransform().GetInstanceID();
    grey->grayOutLine.erase(id);
    lf::GameObject* extra = lf::GameObject::CreateWith<lf::RectTransform>("Extra", &panel->GetTransform());
    lf::Outline* third = extra->AddComponent<lf::Outline>();
    third->SetEffectColor(kGreen);
    grey->SetGray(panel);
    EXPECT_EQ(third->EffectColor(), grey->colorGray);
    ASSERT_EQ(grey->outlineDict[id].size(), 2u);
    grey->SetNormal(panel);
    auto outlines = panel->GetComponentsInChildren<lf::Outline>(true);
    ASSERT_EQ(outlines.size(), 3u);
    EXPECT_EQ(outlines[0]->EffectColor(), kRed);
    EXPECT_EQ(outlines[1]->EffectColor(), kBlue);
    EXPECT_EQ(third->EffectColor(), grey->colorGray);  // no recorded colour: it keeps what it has
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(OtherComponentTest, SweepDropsSubtreesUnusedForTwentySeconds) {
    constexpr double dt = 0.25;  // exact in binary: the 5-second sweeps fall on frames
    lf::GameObject* later = MakePanel("Later");
    const int early = panel->GetTransform().GetInstanceID();
    const int late = later->GetTransform().GetInstanceID();
    grey->SetGray(panel);  // stamped at 0 s
    Step(4, dt);
    grey->SetGray(later);  // stamped at 1 s
    Step(72, dt);          // 19 s
    EXPECT_TRUE(grey->grayTrans.contains(early));
    Step(3, dt);  // 19.75 s
    EXPECT_TRUE(grey->grayTrans.contains(early));
    Step(1, dt);  // 20 s: the sweep finds the first 20 s old, the second 19
    EXPECT_FALSE(grey->grayTrans.contains(early));
    EXPECT_FALSE(grey->grayTime.contains(early));
    EXPECT_FALSE(grey->grayOutLine.contains(early));
    EXPECT_TRUE(grey->outlineDict.contains(early));  // own colours are kept
    EXPECT_TRUE(grey->grayTrans.contains(late));

    // Paused: the sweep waits on game time while the clock runs on.
    SetTimeScale(0);
    Step(40, dt);  // 30 s real
    EXPECT_TRUE(grey->grayTrans.contains(late));
    SetTimeScale(1);
    Step(19, dt);
    EXPECT_TRUE(grey->grayTrans.contains(late));
    Step(1, dt);  // 25 s of game time
    EXPECT_FALSE(grey->grayTrans.contains(late));
}

TEST_F(OtherComponentTest, SweptSubtreeCollectsItsPartsAnew) {
    grey->SetGray(panel);
    lf::GameObject* badge = lf::GameObject::CreateWith<lf::RectTransform>("Badge", &panel->GetTransform());
    lf::Image* badgeImage = badge->AddComponent<lf::Image>();
    grey->SetGray(panel);
    EXPECT_FALSE(badgeImage->Grey());  // the collected list is kept while in use
    StepSeconds(20, 0.25);
    grey->SetGray(panel);
    EXPECT_TRUE(badgeImage->Grey());
    grey->SetNormal(panel);
    EXPECT_EQ(panel->GetComponentsInChildren<lf::Outline>(true)[0]->EffectColor(), kRed);
}

}  // namespace
