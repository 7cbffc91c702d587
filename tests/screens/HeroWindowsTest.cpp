// The hero windows on the menu as the program builds it: the detail's one action button by the hero's
// state, the level and star upgrade with its shortages, the skill reward, the unlock window's record, the
// skill bubble's placement and the enemy archive.
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/TipsEnum.h"
#include "foundation/windows/UICommonTips.h"
#include "monetisation/heroes/UISkillBtn.h"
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

}  // namespace
}  // namespace lf::test
