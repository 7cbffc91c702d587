// The intro comic in its scene, on the manual clock: without a tap it ends by itself about 9 s after it
// starts (four panels of 1 s and 1 s more, then 1 s), setting comicEnd; a tap during a panel finishes it
// and waits for the skip button, which then leads on.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "features/guide/AutoComic.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace lf::test {
namespace {

class AutoComicTest : public ProfileTest {
  protected:
    AutoComic* Open() {
        SaveData::Load();
        EXPECT_TRUE(SceneManager::LoadSceneImmediate(AutoComic::kScene));
        GameObject* go = GameObject::Find("Canvas/AutoComic");
        return go ? go->GetComponent<AutoComic>() : nullptr;
    }
};

TEST_F(AutoComicTest, WithoutATapTheBattleFollowsAboutNineSecondsAfterTheStart) {
    AutoComic* comic = Open();
    ASSERT_NE(comic, nullptr);
    StepSeconds(8.9);
    EXPECT_FALSE(SaveData::comicEnd);
    EXPECT_TRUE(comic->skipButton->GetGameObject().ActiveSelf())
        << "the skip button shows after the last panel";
    StepSeconds(0.2);
    EXPECT_TRUE(SaveData::comicEnd);
}

TEST_F(AutoComicTest, ATapDuringThePanelsWaitsForTheSkipButton) {
    AutoComic* comic = Open();
    ASSERT_NE(comic, nullptr);
    StepSeconds(2.5);
    ASSERT_EQ(comic->currIndex, 2);
    comic->OnClick();
    EXPECT_FALSE(comic->running);
    EXPECT_TRUE(comic->skipButton->GetGameObject().ActiveSelf());
    StepSeconds(20);
    EXPECT_FALSE(SaveData::comicEnd) << "nothing leads on by itself after a tap";
    EXPECT_EQ(comic->currIndex, 2) << "the later panels stay unshown";
    comic->OnNext();
    EXPECT_TRUE(SaveData::comicEnd);
}

TEST_F(AutoComicTest, TheSkipDoesNothingWhileThePanelsRun) {
    AutoComic* comic = Open();
    ASSERT_NE(comic, nullptr);
    StepSeconds(1.0);
    comic->OnNext();
    EXPECT_FALSE(SaveData::comicEnd);
    comic->OnExit();
    EXPECT_TRUE(SaveData::comicEnd) << "the exit works at any time";
}

}  // namespace
}  // namespace lf::test
