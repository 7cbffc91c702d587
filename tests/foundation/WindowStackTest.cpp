#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TipsEnum.h"
#include "foundation/windows/UIProperty.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {
namespace {

// A stacked window as the game writes them: an exit button that closes it, an open animation of 0.2 s of
// real time on its panel "transBg", a close that runs the base close, then the close animation, then
// hides the window; and a close from a routine after some real time.
class AnimatedWindow : public UIBase {
  public:
    Ref<Transform> transBg;
    Ref<Button> btnExit;
    TweenHandle opening;
    int closes = 0;

    void RegisterClickEvents() override {
        transBg = GetTransform().Find("transBg");
        if (Transform* exit = GetTransform().Find("transBg/btnExit"))
            btnExit = exit->GetGameObject().GetComponent<Button>();
        if (Button* exit = btnExit.Get()) exit->OnClick().AddListener(*this, [this] { OnClose(); });
    }
    void Init(Callback callback, std::vector<std::any> args) override {
        opening = Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
        UIBase::Init(std::move(callback), std::move(args));
    }
    void OnClose() override {
        UIBase::OnClose();
        ++closes;
        Ref<GameObject> self = &GetGameObject();
        TweenHandle close = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
        if (close.IsActive())
            close.OnComplete([self] {
                if (self) self->SetActive(false);
            });
        else
            GetGameObject().SetActive(false);
    }
    void CloseAfter(float realSeconds) { StartCoroutine(CloseLater(realSeconds)); }

  private:
    Routine CloseLater(float realSeconds) {
        co_await WaitForSecondsRealtime{realSeconds};
        OnClose();
    }
};

void AnimatedTemplate(const std::string& prefabName) {
    AssetStore::RegisterTemplate("ABPrefab/UI/" + prefabName, prefabName, [prefabName] {
        GameObject* root = GameObject::CreateTemplate(prefabName, new RectTransform());
        GameObject* bg = GameObject::CreateWith<RectTransform>("transBg", &root->GetTransform());
        GameObject* exit = GameObject::CreateWith<RectTransform>("btnExit", &bg->GetTransform());
        exit->AddComponent<Button>();
        root->AddComponent<AnimatedWindow>();
        return root;
    });
}

// One step of a case: open a window (by its letter) with closeBefore, click its exit button, start its
// routine close, let real time pass, or check that a window's open animation still runs.
struct Action {
    enum Kind { Open, Click, RoutineClose, Wait, StillOpening } kind;
    char window = 0;
    bool closeBefore = false;
    float seconds = 0;
};
Action Open(char w, bool closeBefore) {
    return {Action::Open, w, closeBefore};
}
Action Click(char w) {
    return {Action::Click, w};
}
Action RoutineClose(char w, float seconds) {
    return {Action::RoutineClose, w, false, seconds};
}
Action Wait(float seconds) {
    return {Action::Wait, 0, false, seconds};
}
Action StillOpening(char w) {
    return {Action::StillOpening, w};
}

struct Case {
    const char* what;
    std::vector<Action> actions;
    std::string stack;    // bottom to top, after the actions and one more second
    std::string visible;  // the windows shown then
    std::map<char, int> closes;
};

class WindowStackTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (const char* name :
             {"UIChapter", "UIAchieve", "UISetting", "FUISetting", "FUIRevive", "FUIBuyBP"})
            AnimatedTemplate(name);
    }

    // Runs a case on a manager: `ids` names the windows by letter, `open` opens one.
    template <class Opener>
    void Run(const Case& c, const std::map<char, CommonUI>& ids, Opener open, const WindowStack& stack,
             const std::map<CommonUI, std::shared_ptr<UIProperty>>& cache) {
        std::map<char, AnimatedWindow*> windows;
        for (const Action& a : c.actions) {
            switch (a.kind) {
                case Action::Open: {
                    auto* w = dynamic_cast<AnimatedWindow*>(open(ids.at(a.window), a.closeBefore));
                    ASSERT_TRUE(w) << a.window;
                    w->Init(nullptr, {});
                    windows[a.window] = w;
                    break;
                }
                case Action::Click:
                    ASSERT_TRUE(windows[a.window]->btnExit);
                    windows[a.window]->btnExit->OnClick().Invoke();
                    break;
                case Action::RoutineClose:
                    windows[a.window]->CloseAfter(a.seconds);
                    break;
                case Action::Wait:
                    StepSeconds(a.seconds);
                    break;
                case Action::StillOpening:
                    EXPECT_TRUE(windows[a.window]->opening.IsActive()) << a.window;
                    break;
            }
        }
        StepSeconds(1);
        std::string onStack;
        for (std::size_t i = 0; i < stack.size(); ++i)
            for (const auto& [letter, w] : windows)
                if (stack[i]->uiScript.Get() == w) onStack += letter;
        EXPECT_EQ(onStack, c.stack);
        std::string shown;
        for (const auto& [letter, w] : windows) {
            SCOPED_TRACE(letter);
            if (w->GetGameObject().ActiveSelf()) shown += letter;
            // In use exactly while on the stack.
            EXPECT_EQ(cache.at(ids.at(letter))->inUse, onStack.find(letter) != std::string::npos);
            EXPECT_EQ(w->closes, c.closes.count(letter) ? c.closes.at(letter) : 0);
        }
        EXPECT_EQ(shown, c.visible);
        EXPECT_EQ(log.Errors(), 0);
    }

    static const std::vector<Case>& Cases() {
        static const std::vector<Case> cases = {
            {"open A, B over it with closeBefore", {Open('A', false), Open('B', true)}, "AB", "B", {}},
            {"B closes from its button: A shows again",
             {Open('A', false), Open('B', true), Click('B')},
             "A",
             "A",
             {{'B', 1}}},
            {"A closes from its own button during B's open animation",
             {Open('A', false), Open('B', true), Wait(0.1f), StillOpening('B'), Click('A')},
             "B",
             "B",
             {{'A', 1}}},
            {"A closes from a routine while B opens over it",
             {Open('A', false), RoutineClose('A', 0.1f), Open('B', false), Wait(0.06f), StillOpening('B')},
             "B",
             "B",
             {{'A', 1}}},
            {"A closes from a routine while B opens without closeBefore; C over B keeps B",
             {Open('A', false), Open('B', false), RoutineClose('A', 0.1f), Wait(0.2f), Open('C', true)},
             "BC",
             "C",
             {{'A', 1}}},
            {"the middle window closes: the one below shows when the top did not hide it",
             {Open('A', false), Open('B', true), Open('C', false), Click('B')},
             "AC",
             "AC",
             {{'B', 1}}},
            {"B closes from its button and its routine: popped once",
             {Open('A', false), Open('B', true), RoutineClose('B', 0.1f), Click('B'), Wait(0.2f)},
             "A",
             "A",
             {{'B', 2}}},
            {"B and then A close from routines",
             {Open('A', false), Open('B', true), RoutineClose('B', 0.1f), Wait(0.2f),
              RoutineClose('A', 0.1f)},
             "",
             "",
             {{'A', 1}, {'B', 1}}},
        };
        return cases;
    }
};

TEST_F(WindowStackTest, MenuTable) {
    const std::map<char, CommonUI> ids = {
        {'A', CommonUI::Chapter}, {'B', CommonUI::Achieve}, {'C', CommonUI::Setting}};
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        SetUp();
        UIMgr* m = Menu();
        log.Clear();  // the menu's set-up reports the pools' templates this test does not build
        Run(
            c, ids, [&](CommonUI id, bool closeBefore) { return m->OpenUI(id, closeBefore); }, m->inUseUI,
            m->CommonWinDict);
    }
}

TEST_F(WindowStackTest, BattleTable) {
    const std::map<char, CommonUI> ids = {
        {'A', CommonUI::FUISetting}, {'B', CommonUI::FUIRevive}, {'C', CommonUI::FUIBuyBP}};
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        SetUp();
        FUIManager* m = Battle();
        log.Clear();
        Run(
            c, ids, [](CommonUI id, bool closeBefore) { return FUIManager::OpenUI(id, closeBefore); },
            m->inUseUI, m->CommonWinDict);
    }
}

// A battle window opened by the battle's manager closes from its stack even while the menu scene is the
// active one (and a menu window from the menu's): the window, not the scene name, knows its stack.
TEST_F(WindowStackTest, AWindowClosesFromTheStackThatOpenedItWhateverSceneIsActive) {
    FUIManager* battle = Battle();
    UIBase* revive = FUIManager::OpenUI(CommonUI::FUIRevive, true);
    ASSERT_TRUE(revive);
    revive->Init(nullptr, {});
    SceneManager::DontDestroyOnLoad(&battle->GetGameObject());
    SceneManager::DontDestroyOnLoad(&revive->GetTransform().Root().GetGameObject());
    UIMgr* menu = Menu();
    UIBase* chapter = menu->OpenUI(CommonUI::Chapter, false);
    ASSERT_TRUE(chapter);
    revive->OnClose();
    EXPECT_TRUE(battle->inUseUI.empty());
    EXPECT_EQ(menu->inUseUI.size(), 1u);
}

// A window that no live stack pushed (one made outside the managers, or one whose manager is gone) pops
// nothing when it closes, and a window closed twice pops once.
TEST_F(WindowStackTest, AWindowOnNoLiveStackPopsNothing) {
    FUIManager* battle = Battle();
    UIBase* revive = FUIManager::OpenUI(CommonUI::FUIRevive, false);
    UIBase* setting = FUIManager::OpenUI(CommonUI::FUISetting, false);
    ASSERT_TRUE(revive && setting);
    auto* loose = GameObject::CreateWith<RectTransform>("loose")->AddComponent<AnimatedWindow>();
    log.Clear();
    loose->OnClose();
    EXPECT_EQ(battle->inUseUI.size(), 2u);
    EXPECT_EQ(log.Count("Window loose is on no live window stack", LogType::Warning), 1);

    setting->OnClose();
    setting->OnClose();  // not on the stack any more: the window below stays
    ASSERT_EQ(battle->inUseUI.size(), 1u);
    EXPECT_EQ(battle->inUseUI.back()->uiScript.Get(), revive);

    DestroyImmediate(&battle->GetGameObject());
    log.Clear();
    revive->OnClose();
    EXPECT_EQ(log.Count("Window 5007 FUIRevive is on no live window stack", LogType::Warning), 1);
}

// A window reads its arguments through Arg: a wrong type or a missing one is logged with the window's id
// and the argument's index.
TEST_F(WindowStackTest, ArgumentsOfAWrongTypeAreLoggedWithTheWindowAndIndex) {
    UIMgr* m = Menu();
    UIBase* w = m->OpenUI(CommonUI::Chapter, false);
    ASSERT_TRUE(w);
    log.Clear();
    const std::vector<std::any> args = {TipsEnum::LackCoin, std::string("shop"), 7};
    EXPECT_EQ(w->Arg<TipsEnum>(args, 0), TipsEnum::LackCoin);
    EXPECT_EQ(w->Arg<std::string>(args, 1), "shop");
    EXPECT_EQ(w->Arg<std::string>(std::vector<std::any>{"literal"}, 0), "literal");
    EXPECT_TRUE(log.Lines().empty());

    struct Case {
        std::size_t index;
        const char* line;
    } cases[] = {
        {2, "Window 2301 Chapter: argument 2 holds int, read as std::string"},
        {3, "Window 2301 Chapter: argument 3 is missing (3 given)"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_FALSE(w->Arg<std::string>(args, c.index));
        EXPECT_EQ(log.Count(c.line, LogType::Error), 1) << c.line;
    }
    log.Clear();
    EXPECT_FALSE(w->Arg<int>(args, 0));
    EXPECT_EQ(log.Count("Window 2301 Chapter: argument 0 holds TipsEnum, read as int", LogType::Error), 1);
}

}  // namespace
}  // namespace lf::test
