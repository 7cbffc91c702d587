// The pre-battle prop shop (2312) in the menu: rows from the interface pool at each opening and none
// left over at the next, packs charged once per tap (twice for two taps, also with exactly the price
// left), the counter on real time, and the profile written and WhenPropBuy sent at its close.
#include <any>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/UIProperty.h"
#include "monetisation/props/UIBuyProp.h"
#include "monetisation/props/UIPorpBuy.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {
namespace {

class PropShopTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SaveData::Load();
        menu = Menu();
    }
    // Opens the shop as the menu does and steps one frame, so the rows can be inspected right
    // after the call.
    UIBuyProp* Open() {
        UIBase* w = menu->OpenUI(CommonUI::UIBuyProp, true);
        if (w) w->Init(nullptr, {});
        Step();
        return dynamic_cast<UIBuyProp*>(w);
    }
    // Gives null for an index past the end or a row of another type, so callers can assert on it.
    static UIPorpBuy* Row(UIBuyProp& w, size_t i) {
        return i < w.mPbList.size() ? dynamic_cast<UIPorpBuy*>(w.mPbList[i].Get()) : nullptr;
    }
    // Counts the active children of the row parent instead of the window's own list. A row left
    // over from an earlier opening would be missing from that list but would still show up here.
    static int ShownRows(const UIBuyProp& w) {
        int shown = 0;
        for (Transform* child : w.mTransParent->Children())
            if (child->GetGameObject().ActiveSelf()) ++shown;
        return shown;
    }
    static int Diamonds() { return SaveData::GetResourceCount(ResourceType::Diamond); }

    UIMgr* menu = nullptr;
};

TEST_F(PropShopTest, AReopenedShopShowsItsRowsOnceWithNoneLeftOver) {
    const size_t entries = Global::GetGlobalConfig()->fightPreparePropList.size();
    ASSERT_EQ(entries, 3u);
    // The second opening is the real check: rows not returned at the first close would raise the
    // count above three.
    for (int opening = 1; opening <= 2; ++opening) {
        UIBuyProp* w = Open();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->mPbList.size(), entries) << "opening " << opening;
        EXPECT_EQ(ShownRows(*w), static_cast<int>(entries)) << "opening " << opening;
        EXPECT_EQ(Row(*w, 1)->propType, PropType::PropTwo);
        EXPECT_FALSE(Row(*w, 1)->imgIcon->GetSprite()) << "a PropTwo row shows no icon";
        w->btnClose->OnClick().Invoke();
        EXPECT_TRUE(w->mPbList.empty()) << "opening " << opening;
        // The list is emptied at once by the close. The rows on screen are counted after the
        // closing animation has had time to finish.
        StepSeconds(0.3);
        EXPECT_EQ(ShownRows(*w), 0) << "opening " << opening;
    }
}

TEST_F(PropShopTest, EachTapChargesItsPackOnceAndTheCloseWritesThem) {
    const FightPrepareProp pack = Global::GetGlobalConfig()->fightPreparePropList[0];
    struct Case {
        const char* name;
        int diamonds, taps, bought;
    };
    // With three prices in hand, two taps leave one price. One diamond short buys nothing, and one
    // diamond over pays for the first tap but not the second, leaving 1.
    const Case cases[] = {{"two packs", 3 * pack.sellPrice, 2, 2},
                          {"exactly the price", pack.sellPrice, 1, 1},
                          {"short by one", pack.sellPrice - 1, 1, 0},
                          {"the second refused", pack.sellPrice + 1, 2, 1}};
    for (const Case& c : cases) {
        // Each case starts from its own diamonds and no props, since the profile carries over from
        // the case before.
        SaveData::SaveResourceCount(ResourceType::Diamond, c.diamonds, 0, false);
        SaveData::SavePropCount(PropType::PropOne, 0);
        int sent = 0;
        Subscription heard = QMsgDispatcher::Subscribe(MsgName::WhenPropBuy,
                                                       [&sent](const QMsgDispatcher::ParamList&) { ++sent; });
        SetTimeScale(0);  // the counter runs on real time
        UIBuyProp* w = Open();
        ASSERT_TRUE(w) << c.name;
        UIPorpBuy* row = Row(*w, 0);
        ASSERT_TRUE(row) << c.name;
        // The taps come without a frame between them, so the second must already see the diamonds
        // reduced by the first.
        for (int i = 0; i < c.taps; ++i)
            row->btnBuy->OnClick().Invoke();
        const int left = c.diamonds - c.bought * pack.sellPrice;
        EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), c.bought * pack.propCount) << c.name;
        EXPECT_EQ(Diamonds(), left) << c.name;
        EXPECT_EQ(row->txtCount->GetText(), std::to_string(c.bought * pack.propCount)) << c.name;
        // The saved count changes at the tap, but the number on screen runs towards it for
        // kCounterTime. The extra 0.04 s takes it past the end.
        StepSeconds(UIBuyProp::kCounterTime + 0.04);
        EXPECT_EQ(w->txtCurrDiamond->GetText(), std::to_string(left)) << c.name;
        // Purchases alone send nothing. The message goes out once at the close, however many packs
        // were bought, and also when none was.
        EXPECT_EQ(sent, 0) << c.name;
        w->btnClose->OnClick().Invoke();
        EXPECT_EQ(sent, 1) << c.name;
        StepSeconds(0.3);
        SetTimeScale(1);
        // What the close wrote is what the next run reads.
        SaveData::SavePropCount(PropType::PropOne, -1);
        // The -1 set just above exists in memory to be overwritten. If the close had not written
        // the profile, loading could not bring back the bought count.
        ASSERT_EQ(SaveData::Load(), 1) << c.name;
        EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), c.bought * pack.propCount) << c.name;
        EXPECT_EQ(Diamonds(), left) << c.name;
    }
}

}  // namespace
}  // namespace lf::test
