// The skin window (2101) in the menu over the game's skin table, and over heroes given one and four
// skins: the page of the skin asked for whatever the hero's count, the arrows held at the first and last
// page, the wear button writing the worn skin, and WhenHeroSuitChanged at every close.
#include <any>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/UIProperty.h"
#include "monetisation/HeroSuitPriceConfig.h"
#include "monetisation/heroes/UIChangeSuit.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {
namespace {

// Drives the window through its own buttons and reads the page index and tempSuit, the skin on
// show.
class SkinWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SaveData::Load();
        menu = Menu();
    }
    // Gives the girl `count` skins in the loaded table (copies of her first), as content may list them.
    static void GirlSkins(int count) {
        // The table is handed out as const, so the cast is what lets a test change it. The change
        // stays in the loaded table for the cases that follow.
        auto* table = const_cast<HeroSuitPriceConfig*>(HeroSuitPriceConfig::HeroSuitConfig().get());
        ASSERT_TRUE(table);
        // Taken by value, because assign replaces the elements that a reference would point to.
        const HeroSuitMsg first = table->Hero1Suits.at(0);
        table->Hero1Suits.assign(static_cast<size_t>(count), first);
    }
    UIChangeSuit* Open(HeroClass hero, int skin) {
        UIBase* w = menu->OpenUI(CommonUI::ChangeSuit, true);
        // Init expects the hero first and the skin index second. The 0.4 s after it lets the
        // window settle before anything is pressed.
        if (w) w->Init(nullptr, {std::any(hero), std::any(skin)});
        StepSeconds(0.4);
        return dynamic_cast<UIChangeSuit*>(w);
    }
    void Press(UIChangeSuit& w, char arrow) {
        (arrow == 'L' ? w.btnLeft : w.btnRight)->OnClick().Invoke();
        // Each press gets its own wait, so a run such as LLLR counts as four separate moves.
        StepSeconds(0.4);
    }

    UIMgr* menu = nullptr;
};

TEST_F(SkinWindowTest, OpensOnTheSkinAskedForAndTheArrowsStopAtTheEnds) {
    struct Case {
        const char* name;
        HeroClass hero;
        int girlSkins;  // 0: the game's table as it is
        int asked;
        int firstPage;
        const char* arrows;
        int page, skin;
    };
    // Page indexes are centred on zero: index = skin - count / 2 in whole numbers. Three skins run
    // from -1 to 1, so skin 2 is page 1; four run from -2 to 1, so skin 0 is page -2. In LLLR from
    // page 0, the first left reaches -1, the next two are held there, and right returns to 0, skin
    // 1.
    const Case cases[] = {
        {"three skins, skin 2, right stays", HeroClass::Hero4, 0, 2, 1, "R", 1, 2},
        {"three skins, skin 2, then left", HeroClass::Hero4, 0, 2, 1, "RL", 0, 1},
        {"three skins, left thrice then right", HeroClass::Hero4, 0, 1, 0, "LLLR", 0, 1},
        {"one skin, nowhere to go", HeroClass::Girl, 1, 0, 0, "LR", 0, 0},
        {"four skins, the last", HeroClass::Girl, 4, 3, 1, "R", 1, 3},
        {"four skins, the first", HeroClass::Girl, 4, 0, -2, "LLR", -1, 1},
    };
    for (const Case& c : cases) {
        if (c.girlSkins > 0) GirlSkins(c.girlSkins);
        UIChangeSuit* w = Open(c.hero, c.asked);
        ASSERT_TRUE(w) << c.name;
        // The cases that leave the table alone all use Hero4, who has three skins there.
        const int count = c.girlSkins > 0 ? c.girlSkins : 3;
        EXPECT_EQ(w->skinCount, count) << c.name;
        EXPECT_EQ(w->pageControl->currIndex, c.firstPage) << c.name;
        EXPECT_EQ(w->tempSuit, c.asked) << c.name << ": opened on the skin asked for";
        for (const char* a = c.arrows; *a; ++a)
            Press(*w, *a);
        EXPECT_EQ(w->pageControl->currIndex, c.page) << c.name;
        // The girl's added skins are copies with one shared name, so for her only this check tells
        // them apart; the name below cannot.
        EXPECT_EQ(w->tempSuit, c.skin) << c.name;
        const HeroSuitMsg* shown = HeroSuitPriceConfig::HeroSuitConfig()->GetSuitMsg(c.hero, c.skin);
        ASSERT_TRUE(shown) << c.name;
        EXPECT_EQ(w->txtName->GetText(), RVLocalization::GetText(shown->skinNameKey)) << c.name;
        w->btnExit->OnClick().Invoke();
        StepSeconds(0.4);
    }
}

TEST_F(SkinWindowTest, WearingWritesTheShownSkinAndEveryCloseIsHeard) {
    int heard = 0;
    // The handler counts through a reference to heard, which is declared first and so outlives the
    // subscription.
    Subscription changed = QMsgDispatcher::Subscribe(MsgName::WhenHeroSuitChanged,
                                                     [&heard](const QMsgDispatcher::ParamList&) { ++heard; });
    SaveData::SaveHeroLevel(HeroClass::Girl, 1, false);  // a seeded profile's girl
    // Owning skin 1 is what makes the wear button appear once the arrow reaches it.
    SaveData::SaveHeroSuit(HeroClass::Girl, 1);
    UIChangeSuit* w = Open(HeroClass::Girl, 0);
    ASSERT_TRUE(w);
    Press(*w, 'R');
    ASSERT_EQ(w->tempSuit, 1);
    ASSERT_TRUE(w->btnSure->GetGameObject().ActiveSelf()) << "an owned skin can be worn";
    w->btnExit->OnClick().Invoke();
    // Counted with no step in between, so the message must go out during the click itself.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(SaveData::GetHeroWearSuit(HeroClass::Girl), 0) << "closed without wearing";
    StepSeconds(0.4);
    w = Open(HeroClass::Girl, 1);
    ASSERT_EQ(w->tempSuit, 1);
    w->btnSure->OnClick().Invoke();
    // The wear button closes the window as well, so one press gives exactly one more message.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(SaveData::GetHeroWearSuit(HeroClass::Girl), 1);
    // Loading again replaces the profile in memory, so the last check sees what reached the file.
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::GetHeroWearSuit(HeroClass::Girl), 1) << "worn and written";
}

}  // namespace
}  // namespace lf::test
