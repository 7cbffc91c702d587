#include "foundation/widgets/MyScrowView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/config/PrefabPath.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "tests/support/EngineTest.h"

namespace {

using lf::GameObject;
using lf::RectTransform;
using lf::Vector2;

RectTransform& RtOf(GameObject* go) {
    return dynamic_cast<RectTransform&>(go->GetTransform());
}

// A pooled list item that remembers what it was filled with.
class AchieveItem : public PrefabBase {
  public:
    int shown = -1;
};

// The achievement list: a 400 x 600 viewport (room for six 100-high rows) in the middle of the screen
// over a one-column content.
class MyScrowViewTest : public lf::test::EngineTest {
  protected:
    MyScrowView* view = nullptr;
    lf::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> filled;  // data indexes in the order the callback got them

    void SetUp() override {
        EngineTest::SetUp();
        lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIAchievement", "AchieveItem", [] {
            GameObject* t = GameObject::CreateTemplate("AchieveItem", new RectTransform);
            t->AddComponent<AchieveItem>();
            return t;
        });
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<lf::Canvas>();
        GameObject* list = GameObject::CreateWith<RectTransform>("scrAchieve", &canvas->GetTransform());
        RtOf(list).SetSizeDelta({400, 600});
        GameObject* viewport = GameObject::CreateWith<RectTransform>("Viewport", &list->GetTransform());
        RtOf(viewport).Stretch();
        viewport->AddComponent<lf::Image>();
        GameObject* c = GameObject::CreateWith<RectTransform>("Content", &viewport->GetTransform());
        content = &RtOf(c);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        auto* grid = c->AddComponent<lf::GridLayoutGroup>();
        grid->SetCellSize({400, 100});
        scroll = list->AddComponent<lf::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(&RtOf(viewport));
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
        view = list->AddComponent<MyScrowView>();
        Step();
    }

    void Fill(int count) {
        std::vector<std::any> data;
        for (int i = 0; i < count; ++i)
            data.emplace_back(i);
        view->Init(
            std::move(data),
            [this](PrefabBase* item, const std::any& d) {
                int index = std::any_cast<int>(d);
                static_cast<AchieveItem*>(item)->shown = index;
                filled.push_back(index);
            },
            PrefabPath::AchieveItem);
    }

    // A finger drag of `dy` screen pixels (negative: up) over the viewport, in 50-pixel frames.
    void Drag(float dy) {
        Vector2 at{360, dy < 0 ? 900.0f : 380.0f};
        lf::Input::InjectPointerDown(at);
        Step();
        int steps = static_cast<int>(std::fabs(dy) / 50);
        for (int i = 1; i <= steps; ++i) {
            lf::Input::InjectPointerMove(at + Vector2{0, (dy < 0 ? -50.0f : 50.0f) * static_cast<float>(i)});
            Step();
        }
        lf::Input::InjectPointerUp(at + Vector2{0, dy});
        Step();
    }

    std::vector<int> Shown() const {
        std::vector<int> out;
        for (const auto& item : view->prefabBaseList)
            out.push_back(static_cast<AchieveItem*>(item.Get())->shown);
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& item : view->objList)
            out.push_back(item->GetGameObject().Name());
        return out;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i)
            out.push_back(i);
        return out;
    }
};

TEST_F(MyScrowViewTest, AHundredEntriesUseSevenItemsAndShowTheLastSevenAtTheEnd) {
    Fill(100);
    EXPECT_FLOAT_EQ(content->Size().y, 10000);
    ASSERT_EQ(view->objList.size(), 7u);
    EXPECT_EQ(Shown(), Range(0, 6));
    EXPECT_EQ(Names(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_FLOAT_EQ(view->objList[3]->AnchoredPosition().y, -350);

    // Scroll to the end by finger, a few hundred pixels at a time.
    for (int guard = 0; guard < 40 && content->AnchoredPosition().y < 9400 - 0.5f; ++guard)
        Drag(-550);
    StepSeconds(0.5);  // the elastic pull past the end settles
    EXPECT_NEAR(content->AnchoredPosition().y, 9400, 0.5f);
    EXPECT_EQ(view->startIndex, 93);
    EXPECT_EQ(view->endIndex, 99);
    EXPECT_EQ(Shown(), Range(93, 99));
    EXPECT_FLOAT_EQ(view->objList.back()->AnchoredPosition().y, -9950);
    EXPECT_EQ(*std::max_element(filled.begin(), filled.end()), 99);
    EXPECT_EQ(view->objList.size(), 7u);

    // And back to the top: the items come back to the front one by one.
    for (int guard = 0; guard < 40 && content->AnchoredPosition().y > 0.5f; ++guard)
        Drag(550);
    StepSeconds(0.5);
    EXPECT_EQ(view->startIndex, 0);
    EXPECT_EQ(Shown(), Range(0, 6));
}

TEST_F(MyScrowViewTest, AListShorterThanItsItemsNeverReadsPastTheData) {
    Fill(3);
    EXPECT_EQ(view->objList.size(), 3u);
    EXPECT_EQ(view->endIndex, 2);
    EXPECT_EQ(filled, Range(0, 2));
    Drag(-300);
    Drag(300);
    StepSeconds(0.5);
    EXPECT_EQ(filled, Range(0, 2));
    EXPECT_EQ(Shown(), Range(0, 2));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(MyScrowViewTest, ASecondInitRebuildsWithOneScrollHandler) {
    Fill(100);
    Fill(100);
    EXPECT_EQ(view->objList.size(), 7u);
    EXPECT_EQ(Shown(), Range(0, 6));
    // The first build's items went back to the pool and were taken again: still seven in all.
    std::vector<PrefabBase*> items;
    for (const auto& i : view->prefabBaseList)
        items.push_back(i.Get());
    std::sort(items.begin(), items.end());
    EXPECT_EQ(std::unique(items.begin(), items.end()), items.end());
    // One change of the scroll position moves one item, not one per Init.
    content->SetAnchoredPosition({0, 260});  // far enough for two moves
    Step();
    EXPECT_EQ(view->startIndex, 1);
    EXPECT_EQ(Shown(), Range(1, 7));
}

TEST_F(MyScrowViewTest, BottomFirstListsStartScrolledToTheEnd) {
    view->IsTopToBottom = false;
    Fill(20);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 2000 - 600);
    EXPECT_EQ(Shown(), Range(0, 6));  // filled from the start; the handler takes over once it scrolls
}

}  // namespace
