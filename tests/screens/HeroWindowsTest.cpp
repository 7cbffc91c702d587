// The hero windows on the menu as the program builds it: the detail's one action button by the hero's
// state, the level and star upgrade with its shortages, the skill reward, the unlock window's record, the
// skill bubble's placement and the enemy archive.
#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/ResourceType.h"
#include "foundation/startup/HeroState.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/TipsEnum.h"
#include "foundation/windows/UICommonTips.h"
#include "monetisation/heroes/UISkillBtn.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "screens/heroes/HeroItem.h"
#include "screens/heroes/UIEnemy.h"
#include "screens/heroes/UIEnemyDetail.h"
#include "screens/heroes/UIHeroDetail.h"
#include "screens/heroes/UIHeroNew.h"
#include "screens/heroes/UIHeroUnlock.h"
#include "screens/heroes/UIHeroUp.h"
#include "screens/heroes/UISkillDetail.h"
#include "screens/heroes/uiSkillOne.h"
#include "tests/screens/MenuTest.h"
#include "units/hero/Hero.h"

namespace lf::test {
namespace {

class HeroWindowsTest : public MenuTest {
  protected:
    template <class T>
    T* Open(CommonUI id, std::vector<std::any> args = {}) {
        UIBase* window = UIMgr::Instance()->OpenUI(id, true);
        if (window) window->Init(nullptr, std::move(args));
        return dynamic_cast<T*>(window);
    }
    UIHeroDetail* Detail(HeroClass hero) {
        return Open<UIHeroDetail>(CommonUI::UIHeroDetail, {std::any(hero)});
    }
    // The saved profile read again, as the next start reads it.
    void Reload() {
        const std::string folder = Application::PersistentDataPath();
        Engine::Reset();
        Application::SetPersistentDataPath(folder);
        ASSERT_EQ(SaveData::Load(), 1);
    }
    // The index of the one active action button; -1 for none.
    static int Shown(const UIHeroDetail& w) {
        int shown = -1;
        for (size_t i = 0; i < w.bottomButtons.size(); ++i)
            if (w.bottomButtons[i] && w.bottomButtons[i]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "two action buttons";
                shown = static_cast<int>(i);
            }
        return shown;
    }
};

TEST_F(HeroWindowsTest, TheUnlockWindowPresentsThePendingHeroOnceAndClearsTheRecord) {
    ASSERT_TRUE(OpenMenu());
    UIMgr::Instance()->CloseAllUI();
    Hero::UnlockNewHero(HeroClass::Hero3, false);
    ASSERT_EQ(SaveData::GetHeroShow(), 3);
    auto* window = Open<UIHeroUnlock>(CommonUI::UIHeroUnlock);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->heroIndex, 3);
    ASSERT_EQ(window->skills.size(), 4u);
    ASSERT_TRUE(window->skills[0]);
    EXPECT_FALSE(window->skills[0]->txtName->GetText().empty());
    EXPECT_FALSE(window->txtName->GetText().empty());
    EXPECT_EQ(SaveData::GetHeroShow(), -1);
    // A second opening has nothing new to show, and the record stays empty.
    window->OnClose();
    StepSeconds(0.3);
    window = Open<UIHeroUnlock>(CommonUI::UIHeroUnlock);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->heroIndex, -1);
    Reload();
    EXPECT_EQ(SaveData::GetHeroShow(), -1) << "the record is written as consumed";
    // A saved value above 5 reads as none.
    SaveData::SaveHeroShow(6);
    EXPECT_EQ(SaveData::GetHeroShow(), -1);
}

// A hero in a state: unlocked or not, in use or not, at a level.
struct HeroCase {
    const char* what;
    HeroClass hero;
    bool unlocked;
    bool inUse;
    int level;
    int shown;  // the action button shown, -1 none
    bool badge;
    const char* levelText;
};

void Put(const HeroCase& c) {
    if (c.unlocked) {
        Hero::UnlockNewHero(c.hero, false);
        SaveData::SaveHeroLevel(c.hero, c.level, false);
    } else if (SaveData::HeroLevelDict) {
        SaveData::HeroLevelDict->Remove(c.hero);
    }
    SaveData::currHero = c.inUse ? c.hero : HeroClass::None;
    Hero::currHero = SaveData::currHero;
}

TEST_F(HeroWindowsTest, TheDetailShowsOneActionButtonByTheHerosState) {
    const HeroCase cases[] = {
        {"unlocked, not in use", HeroClass::Hero2, true, false, 7, UIHeroDetail::kSelect, false, "LV.7  "},
        {"in use below the cap", HeroClass::Hero3, true, true, 49, UIHeroDetail::kUp, true, "LV.49  "},
        {"in use at the cap", HeroClass::Girl, true, true, 50, -1, true, "Max  "},
        {"locked Hero2", HeroClass::Hero2, false, false, 0, UIHeroDetail::kBuyDiamond, false, ""},
        {"locked Hero3", HeroClass::Hero3, false, false, 0, UIHeroDetail::kBuyDiamond, false, ""},
        {"locked Hero4", HeroClass::Hero4, false, false, 0, UIHeroDetail::kBuyMoney, false, ""},
        {"locked Hero5", HeroClass::Hero5, false, false, 0, UIHeroDetail::kBuyMoney, false, ""},
    };
    ASSERT_TRUE(OpenMenu());
    for (const HeroCase& c : cases) {
        SCOPED_TRACE(c.what);
        UIMgr::Instance()->CloseAllUI();
        Put(c);
        UIHeroDetail* w = Detail(c.hero);
        ASSERT_TRUE(w);
        EXPECT_EQ(Shown(*w), c.shown);
        EXPECT_EQ(w->mObjOnWar->ActiveSelf(), c.badge);
        const std::string name = w->txtName->GetText();
        EXPECT_EQ(name.substr(0, name.find("</color>")), std::string("<color=#FFBD00>") + c.levelText);
        // The tower attack: the skin's and the level's fractions as a percentage with one decimal.
        const std::string attack = lf::TextFormat::ToText(UIHeroDetail::AttackBonus(c.hero), "p1");
        EXPECT_NE(w->txtPropAdd->GetText().find("+" + attack + "</color>"), std::string::npos)
            << w->txtPropAdd->GetText();
        EXPECT_EQ(std::count(attack.begin(), attack.end(), '.'), 1) << attack;
    }
    // A locked Girl cannot be bought: the buttons stay as the last hero left them.
    UIMgr::Instance()->CloseAllUI();
    Put({"locked Girl", HeroClass::Girl, false, false, 0, -1, false, ""});
    UIHeroDetail* w = Detail(HeroClass::Girl);
    ASSERT_TRUE(w);
    EXPECT_EQ(Shown(*w), UIHeroDetail::kBuyMoney);
    EXPECT_FALSE(w->mObjOnWar->ActiveSelf());
}

// Putting a hero in use writes the profile at once and turns the detail to the upgrade.
TEST_F(HeroWindowsTest, SelectingAHeroWritesItAndShowsTheUpgrade) {
    ASSERT_TRUE(OpenMenu());
    Hero::UnlockNewHero(HeroClass::Hero2, true);
    UIHeroDetail* w = Detail(HeroClass::Hero2);
    ASSERT_TRUE(w);
    ASSERT_EQ(Shown(*w), UIHeroDetail::kSelect);
    Tap(w->btnSelectHero.Get());
    EXPECT_EQ(Shown(*w), UIHeroDetail::kUp);
    EXPECT_TRUE(w->mObjOnWar->ActiveSelf());
    Reload();
    EXPECT_EQ(SaveData::currHero, HeroClass::Hero2);
}

class HeroUpTest : public HeroWindowsTest {
  protected:
    // Hero2 in use at `level` with `stars`, pieces and plenty of both currencies, in an open detail.
    UIHeroUp* Ready(int level, int stars, int pieces = 1000) {
        if (!OpenMenu()) return nullptr;
        Hero::UnlockNewHero(HeroClass::Hero2, false);
        SaveData::SaveHeroLevel(HeroClass::Hero2, level, false);
        SaveData::SaveHeroStar(HeroClass::Hero2, stars);
        SaveData::SaveHeroPiece(HeroClass::Hero2, pieces);
        SaveData::SaveResourceCount(ResourceType::Gold, 100000, 0, false);
        SaveData::SaveResourceCount(ResourceType::Diamond, 100000, 0, false);
        SaveData::currHero = HeroClass::Hero2;
        Hero::currHero = HeroClass::Hero2;
        SaveData::Write();
        UIHeroDetail* w = Detail(HeroClass::Hero2);
        return w ? w->btnUp.Get() : nullptr;
    }
    static int Gold() { return SaveData::GetResourceCount(ResourceType::Gold); }
    // A copy of the hero table, changed.
    template <class F>
    static void TuneHeroes(F change) {
        auto table = std::make_shared<HeroDataCollection>(*Hero::HeroConfig());
        change(*table);
        HeroState::Get().heroConfig = table;
    }
};

// Level 20 needs 3 stars: at 3 the hero levels up; one or two below, each star-up takes the same price
// (entry 3 - 2) and adds one star.
TEST_F(HeroUpTest, TheStepAndItsPriceFollowTheStarsTheLevelNeeds) {
    struct Case {
        const char* what;
        int stars;
        bool upStar;
    } cases[] = {{"at the need", 3, false}, {"one below", 2, true}, {"two below", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIHeroUp* up = Ready(20, c.stars);
        ASSERT_TRUE(up);
        EXPECT_EQ(up->isUpStar, c.upStar);
        UpStarMsg price;
        ASSERT_TRUE(UIHeroUp::GetUpStarMsg(HeroClass::Hero2, price));
        EXPECT_EQ(price.needPieceCount, Hero::HeroConfig()->upStarMsgList[1].needPieceCount);
        const int gold = Gold();
        Tap(up->btnUp.Get());
        if (c.upStar) {
            EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Hero2), c.stars + 1);
            EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero2), 20);
            EXPECT_EQ(Gold(), gold - price.needResCount);
            EXPECT_EQ(SaveData::GetHeroPiece(HeroClass::Hero2), 1000 - price.needPieceCount);
        } else {
            EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero2), 21);
            EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Hero2), 3);
        }
        UIMgr::Instance()->CloseAllUI();
    }
}

// A star-up is in the saved profile at once: the star, the pieces and the currency it took.
TEST_F(HeroUpTest, AStarUpIsSavedAtOnce) {
    UIHeroUp* up = Ready(20, 2);
    ASSERT_TRUE(up && up->isUpStar);
    const int gold = Gold();
    Tap(up->btnUp.Get());
    Reload();
    EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Hero2), 3);
    EXPECT_EQ(SaveData::GetHeroPiece(HeroClass::Hero2), 1000 - 20);
    EXPECT_EQ(Gold(), gold - 3000);
}

// A skill reward sets the skill's level to the reward's value; the skill button of that place lights.
TEST_F(HeroUpTest, ASkillRewardSetsTheSkillsLevel) {
    UIHeroUp* up = Ready(9, 1);
    ASSERT_TRUE(up);
    SaveData::SaveHeroSkillLevel(HeroClass::Hero2, "HS2003", 4);
    Tap(up->btnUp.Get());
    ASSERT_EQ(SaveData::GetHeroLevel(HeroClass::Hero2), 10);
    EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Hero2, "HS2003"), 1) << "set, not added";
    auto* w = dynamic_cast<UIHeroDetail*>(UIMgr::Instance()->inUseUI.back()->uiScript.Get());
    ASSERT_TRUE(w && w->skillBtns[2]);
    EXPECT_EQ(w->skillBtns[2]->skillLevel, 1);
    EXPECT_TRUE(w->skillBtns[2]->levelUpFx->GetGameObject().ActiveSelf());
    EXPECT_FALSE(w->skillBtns[1]->levelUpFx->GetGameObject().ActiveSelf());
}

// At level 49 a level-up hides the button: the detail shows no action button at the cap.
TEST_F(HeroUpTest, TheLastLevelUpHidesTheButton) {
    UIHeroUp* up = Ready(49, 5);
    ASSERT_TRUE(up);
    Tap(up->btnUp.Get());
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero2), 50);
    EXPECT_FALSE(up->GetGameObject().ActiveSelf());
}

// A shortage changes nothing and opens the tip of the missing currency; pieces are checked first.
TEST_F(HeroUpTest, ShortagesChangeNothingAndNameTheirCurrency) {
    struct Case {
        const char* what;
        int level, stars, pieces;
        ResourceType priced;  // the price's currency (the table changed)
        int gold, diamonds;
        int opens;  // the window opened: a tip, or -1 for the pieces' message
        ResourceType tipFor;
    } cases[] = {
        {"star-up, too few pieces and gold", 20, 2, 5, ResourceType::Gold, 0, 0, -1, ResourceType::Gold},
        {"star-up, too little gold", 20, 2, 100, ResourceType::Gold, 10, 0, 3908, ResourceType::Gold},
        {"star-up, too few diamonds", 20, 2, 100, ResourceType::Diamond, 0, 10, 3908, ResourceType::Diamond},
        {"level-up, too little gold", 5, 1, 0, ResourceType::Gold, 10, 0, 3908, ResourceType::Gold},
        {"level-up, too few diamonds", 5, 1, 0, ResourceType::Diamond, 100000, 10, 3908,
         ResourceType::Diamond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIHeroUp* up = Ready(c.level, c.stars, c.pieces);
        ASSERT_TRUE(up);
        TuneHeroes([&](HeroDataCollection& t) {
            t.UpCostTypeList[static_cast<size_t>(c.level - 1)] = static_cast<int>(c.priced);
            for (UpStarMsg& m : t.upStarMsgList)
                m.resType = c.priced;
        });
        SaveData::SaveResourceCount(ResourceType::Gold, c.gold, 0, false);
        SaveData::SaveResourceCount(ResourceType::Diamond, c.diamonds, 0, false);
        up->SetShowState(HeroClass::Hero2);
        Tap(up->btnUp.Get());
        EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero2), c.level);
        EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Hero2), c.stars);
        EXPECT_EQ(SaveData::GetHeroPiece(HeroClass::Hero2), c.pieces);
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), c.gold);
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), c.diamonds);
        if (c.opens == -1) {
            EXPECT_NE(TopWindow(), 3908);
            EXPECT_FALSE(Toasts().empty());
        } else {
            ASSERT_EQ(TopWindow(), c.opens);
            auto* tip = dynamic_cast<UICommonTips*>(UIMgr::Instance()->inUseUI.back()->uiScript.Get());
            ASSERT_TRUE(tip);
            EXPECT_EQ(tip->resType, c.tipFor);
        }
        UIMgr::Instance()->CloseAllUI();
        HeroState::Get().heroConfig = nullptr;
    }
}

// The bubble sits over its button by index, scaled on a pad; a locked skill shows level 1 and its price.
TEST_F(HeroWindowsTest, TheSkillBubbleIsPlacedByItsButtonAndShowsALockedSkillAtLevelOne) {
    struct Case {
        int index;
        bool pad;
        float arrow, bubble;
    } cases[] = {
        {0, false, -100, -80}, {0, true, -80, -64}, {1, true, 0, -56}, {2, false, 0, 100}, {3, true, 96, 64}};
    for (const Case& c : cases) {
        float arrow = 1, bubble = 1;
        ASSERT_TRUE(UISkillDetail::Placement(c.index, c.pad, arrow, bubble));
        EXPECT_FLOAT_EQ(arrow, c.arrow) << c.index << c.pad;
        EXPECT_FLOAT_EQ(bubble, c.bubble) << c.index << c.pad;
    }
    float arrow = 7, bubble = 7;
    EXPECT_FALSE(UISkillDetail::Placement(4, false, arrow, bubble));
    EXPECT_FLOAT_EQ(arrow, 7);

    ASSERT_TRUE(OpenMenu());
    Tune([](GlobalConfig& g) { g.SkillUpResourceCostNeedList = {111, 222, 333, 444}; });
    Hero::UnlockNewHero(HeroClass::Hero2, false);
    UIHeroDetail* w = Detail(HeroClass::Hero2);
    ASSERT_TRUE(w && w->skillBtns[3]);
    ASSERT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Hero2, "HS2004"), 0);
    Tap(w->skillBtns[3]->btnSelf.Get());
    auto* bubble3 = dynamic_cast<UISkillDetail*>(UIMgr::Instance()->inUseUI.back()->uiScript.Get());
    ASSERT_TRUE(bubble3);
    EXPECT_TRUE(bubble3->locked);
    EXPECT_EQ(bubble3->skillLevel, 1);
    EXPECT_EQ(bubble3->txtNeedCoin->GetText(), "111");
    EXPECT_FALSE(bubble3->btnUp->GetGameObject().ActiveSelf());
    EXPECT_TRUE(w->GetGameObject().ActiveInHierarchy()) << "the detail stays visible under the bubble";
    EXPECT_FLOAT_EQ(bubble3->talkWind->LocalPosition().x, 80);
}

// Bosses met move and count; the others are grey, frozen and locked. A cached archive keeps what it
// was made with.
TEST_F(HeroWindowsTest, TheArchiveShowsTheBossesMet) {
    PrizeTemplates::RegisterAll();  // the description window, as the program registers it
    ASSERT_TRUE(OpenMenu());
    SaveData::SaveEnemyMeet("102");
    SaveData::SaveEnemyMeet("401");
    SaveData::SaveEnemyMeet("104");  // not a boss of the archive
    auto* archive = Open<UIEnemy>(CommonUI::UIEnemy);
    ASSERT_TRUE(archive);
    ASSERT_EQ(archive->transEnemyParent->ChildCount(), 10u);
    for (const char* id : UIEnemy::bossIDs) {
        SCOPED_TRACE(id);
        Transform* figure = archive->transEnemyParent->Find(id);
        ASSERT_TRUE(figure);
        const bool met = std::string(id) == "102" || std::string(id) == "401";
        auto* view = figure->Find("Skeleton")->GetGameObject().GetComponent<SkeletonGraphic>();
        EXPECT_EQ(view->grey, !met);
        EXPECT_FLOAT_EQ(view->Core().timeScale, met ? 1 : 0);
        EXPECT_EQ(figure->Find("objLock")->GetGameObject().ActiveSelf(), !met);
    }
    EXPECT_NE(archive->mTxtBossCount->GetText().find("2/10"), std::string::npos)
        << archive->mTxtBossCount->GetText();
    // A tap on a boss not met opens nothing; on one met, its description.
    Tap(archive->transEnemyParent->Find("101")->GetGameObject().GetComponent<Button>());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::UIEnemy));
    Tap(archive->transEnemyParent->Find("102")->GetGameObject().GetComponent<Button>());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::CommonDesShow));
    // Meeting another boss does not change the cached archive.
    UIMgr::Instance()->CloseAllUI();
    SaveData::SaveEnemyMeet("101");
    archive = Open<UIEnemy>(CommonUI::UIEnemy);
    ASSERT_TRUE(archive);
    EXPECT_NE(archive->mTxtBossCount->GetText().find("2/10"), std::string::npos);
    EXPECT_TRUE(archive->transEnemyParent->Find("101/objLock")->GetGameObject().ActiveSelf());
}

// The detail's background grows from 75 characters on, by a row of 30 for each 15.
TEST_F(HeroWindowsTest, TheEnemyDetailGrowsWithLongDescriptions) {
    const Vector2 base{414, 557};
    EXPECT_EQ(UIEnemyDetail::BackgroundSize(base, 74).y, 557);
    EXPECT_EQ(UIEnemyDetail::BackgroundSize(base, 75).y, 557 + 150);
    EXPECT_EQ(UIEnemyDetail::BackgroundSize(base, 89).y, 557 + 150);
    EXPECT_EQ(UIEnemyDetail::BackgroundSize(base, 90).y, 557 + 180);
}

}  // namespace
}  // namespace lf::test
