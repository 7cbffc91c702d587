// The hero detail's unlock for diamonds: the price by hero, a hero already unlocked only logged, a
// shortage spending nothing, and a paid unlock taking the price, unlocking the hero and announcing it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "monetisation/buy/UIBuyHeroBuyDiamond.h"
#include "profile/SaveData.h"
#include "tests/monetisation/BridgeTest.h"

namespace lf::test {
namespace {

class HeroDiamondUnlockTest : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        SaveData::Load();
        GameObject* go = GameObject::Create("UIBuyHeroBuyDiamond");
        for (const char* part : {"btnUnlockHero", "txtPrice", "txtUnlock"})
            GameObject::Create(part)->GetTransform().SetParent(&go->GetTransform());
        go->GetTransform().Find("btnUnlockHero")->GetGameObject().AddComponent<Button>();
        go->GetTransform().Find("txtPrice")->GetGameObject().AddComponent<Text>();
        go->GetTransform().Find("txtUnlock")->GetGameObject().AddComponent<Text>();
        unlock = go->AddComponent<UIBuyHeroBuyDiamond>();
        announced = QMsgDispatcher::Subscribe(MsgName::WhenHeroUnlock,
                                              [this](const QMsgDispatcher::ParamList&) { ++announcements; });
    }
    static int Diamonds() { return SaveData::GetResourceCount(ResourceType::Diamond); }

    UIBuyHeroBuyDiamond* unlock = nullptr;
    Subscription announced;
    int announcements = 0;
};

TEST_F(HeroDiamondUnlockTest, ThePriceByHeroAndWhatATapDoes) {
    const GlobalConfig& g = *Global::GetGlobalConfig();
    unlock->Init(HeroClass::Hero3);
    EXPECT_EQ(unlock->txtPrice->GetText(), std::to_string(g.Hero3UnlockConsumeDia));
    // Another hero keeps the price shown before.
    unlock->Init(HeroClass::Hero4);
    EXPECT_EQ(unlock->heroPrice, g.Hero3UnlockConsumeDia);
    unlock->Init(HeroClass::Hero2);
    const int price = g.Hero2UnlockConsumDia;
    EXPECT_EQ(unlock->txtPrice->GetText(), std::to_string(price));
    ASSERT_FALSE(SaveData::CheckHeroUnlock(HeroClass::Hero2));

    // Short of the price: nothing spent, nothing unlocked.
    SaveData::SaveResourceCount(ResourceType::Diamond, price - 1, 0, false);
    unlock->btnUnlockHero->OnClick().Invoke();
    EXPECT_EQ(Diamonds(), price - 1);
    EXPECT_FALSE(SaveData::CheckHeroUnlock(HeroClass::Hero2));
    EXPECT_EQ(announcements, 0);

    // Paid: the price taken, the hero unlocked and announced.
    SaveData::SaveResourceCount(ResourceType::Diamond, price + 7, 0, false);
    unlock->btnUnlockHero->OnClick().Invoke();
    EXPECT_EQ(Diamonds(), 7);
    EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Hero2));
    EXPECT_EQ(announcements, 1);

    // Again, for the hero now unlocked: only the log.
    SaveData::SaveResourceCount(ResourceType::Diamond, price, 0, false);
    unlock->btnUnlockHero->OnClick().Invoke();
    EXPECT_EQ(Diamonds(), price);
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(log.Contains("英雄已解锁"));
}

}  // namespace
}  // namespace lf::test
