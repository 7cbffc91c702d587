// The hero switch window (2102) in the menu: it opens on the page of the hero in play with the locked
// heroes dimmed, and its confirm changes the hero (written, WhenHeroChanged once) only when the shown hero
// is another one; the hero in play confirmed writes nothing and sends nothing.
#include <any>
#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/UIProperty.h"
#include "monetisation/heroes/UIChangeHero.h"
#include "monetisation/heroes/UISkillBtn.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"
#include "units/hero/Hero.h"

namespace lf::test {
namespace {

// Drives the window as a player would: the fixture opens it through the menu, the tests turn its
// pages and press its confirm button. The hero in play is held in two statics, Hero::currHero and
// SaveData::currHero, which PlayWith sets together before a window is opened. Whether a confirm
// wrote is read from the disk: a gold change is left in memory, the button pressed and the save
// loaded again.
class HeroSwitchTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SaveData::Load();
        SaveData::SaveHeroLevel(HeroClass::Girl, 1, false);
        // With Girl's level 1 above, this makes two unlocked heroes, the ones at index 0 and 3
        // that the shade check expects at full colour.
        Hero::UnlockNewHero(HeroClass::Hero4, false);
        menu = Menu();
        ComponentMgr::SetConfigComponent(GameObject::Create("Config")->AddComponent<ConfigComponent>());
        Step(2);  // the menu's set-up, with its own writes, is over
    }
    // A window that did not open and one of another type both come back as null, so callers must
    // assert the result before using it.
    UIChangeHero* Open() {
        UIBase* w = menu->OpenUI(CommonUI::ChangeHero, true);
        if (w) w->Init(nullptr, {});
        StepSeconds(0.4);
        return dynamic_cast<UIChangeHero*>(w);
    }
    static void PlayWith(HeroClass hero) {
        Hero::currHero = hero;
        SaveData::currHero = hero;
    }
    static int Gold() { return SaveData::GetResourceCount(ResourceType::Gold); }

    UIMgr* menu = nullptr;
};

TEST_F(HeroSwitchTest, OpensOnTheHeroInPlayWithTheLockedHeroesDimmed) {
    PlayWith(HeroClass::Hero4);
    UIChangeHero* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->tempHero, HeroClass::Hero4);
    EXPECT_EQ(w->pageControl->currIndex, 1) << "five pages, -2 to 2: the fourth";
    ASSERT_EQ(w->graphics.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Index is hero number less one: 0 is Girl and 3 is Hero4.
        const bool full = i == 0 || i == 3;
        EXPECT_FLOAT_EQ(w->graphics[i]->GetColor().r, full ? 1 : UIChangeHero::kLockedShade)
            << "hero " << i + 1;
    }
    EXPECT_TRUE(w->btnSure->GetGameObject().ActiveSelf());
    ASSERT_TRUE(w->skillBtns[0]);
    EXPECT_EQ(w->skillBtns[3]->heroClass, HeroClass::Hero4);
    EXPECT_EQ(w->skillBtns[3]->index, 3);
}

TEST_F(HeroSwitchTest, OnlyAnotherHeroConfirmedIsWrittenAndHeard) {
    struct Case {
        const char* name;
        HeroClass inPlay, shown;
        bool changes;
    };
    const Case cases[] = {
        {"the hero in play", HeroClass::Girl, HeroClass::Girl, false},
        {"the hero in play, paged away and back", HeroClass::Hero4, HeroClass::Hero4, false},
        {"another unlocked hero", HeroClass::Hero4, HeroClass::Girl, true}};
    for (const Case& c : cases) {
        PlayWith(c.inPlay);
        SaveData::SaveResourceCount(ResourceType::Gold, 100, 100, false);
        // The baseline on disk: 100 gold and the hero in play, which the later load brings back if
        // the confirm writes nothing.
        SaveData::Write();
        int heard = 0;
        // Declared after heard, which its callback refers to, so it is destroyed first at the end
        // of each round.
        Subscription changed = QMsgDispatcher::Subscribe(
            MsgName::WhenHeroChanged, [&heard](const QMsgDispatcher::ParamList&) { ++heard; });
        UIChangeHero* w = Open();
        ASSERT_TRUE(w) << c.name;
        const int first = w->pageControl->minIndex;
        // Girl's page is the first one already, so only Hero4 can be paged away from here.
        if (c.inPlay == c.shown && c.shown != HeroClass::Girl) w->pageControl->SetPage(first);
        StepSeconds(0.4);
        // Pages start at minIndex and heroes at 1: with -2 as the first page, Hero4 is at -2 + 4 -
        // 1 = 1.
        w->pageControl->SetPage(first + static_cast<int>(c.shown) - 1);
        StepSeconds(0.4);
        ASSERT_EQ(w->tempHero, c.shown) << c.name;
        // A change in memory only: it is on disk after the confirm exactly when the confirm wrote.
        const int gold = Gold();
        SaveData::SaveResourceCount(ResourceType::Gold, gold + 7, 7, false);
        w->btnSure->OnClick().Invoke();
        EXPECT_EQ(heard, c.changes ? 1 : 0) << c.name;
        EXPECT_EQ(Hero::currHero, c.shown) << c.name;
        StepSeconds(0.4);
        EXPECT_FALSE(w->GetGameObject().ActiveSelf()) << c.name << ": closed either way";
        // Loading replaces the state in memory by the file, so the gold and hero checked below are
        // those on disk: from 100 gold, 107 after a write and 100 without one.
        ASSERT_EQ(SaveData::Load(), 1) << c.name;
        EXPECT_EQ(Gold(), c.changes ? gold + 7 : gold)
            << c.name << (c.changes ? ": written" : ": nothing written");
        EXPECT_EQ(SaveData::currHero, c.shown) << c.name;
    }
}

}  // namespace
}  // namespace lf::test
