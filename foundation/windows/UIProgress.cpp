/*
 * Drives one shared loading bar from a coroutine instead of from the load's real progress. The
 * first Instance call builds the object and remembers it; Init then rewinds the position and
 * restarts Step, which watches the scene manager's loading flag and deactivates the object at the
 * end. The object is hidden rather than destroyed, so later scene changes reuse it.
 */
#include "foundation/windows/UIProgress.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/SceneMgr.h"

UIProgress* UIProgress::Instance() {
    if (UIProgress* live = instance.Get()) return live;
    lf::Ref<lf::GameObject> source = ABOperation::Load<lf::GameObject>(kName, kBundle);
    if (!source) return nullptr;
    lf::GameObject* object = lf::Instantiate(source.Get());
    UIProgress* bar = object ? object->GetComponent<UIProgress>() : nullptr;
    if (!bar) {
        lf::Debug::LogError("UIProgress: the template has no loading bar");
        if (object) lf::Destroy(object);
        return nullptr;
    }
    instance = bar;
    return bar;
}

void UIProgress::Awake() {
    lf::SceneManager::DontDestroyOnLoad(&GetGameObject());
    lf::Transform* bg = GetTransform().Find("BG");
    mTransBG = bg;
    lf::Transform* fill = GetTransform().Find("BG/imgProgress");
    mImgProgress = fill ? fill->GetGameObject().GetComponent<lf::Image>() : nullptr;
    const int width = lf::Screen::Width();
    // Height over width: 2048 by 1536 gives 1.33 and is enlarged, 1920 by 1080 gives 1.78 and is
    // not. The width test avoids a division by zero.
    if (bg && width > 0 && static_cast<float>(lf::Screen::Height()) / static_cast<float>(width) < kSquatRatio)
        bg->SetLocalScale({kSquatScale, kSquatScale, kSquatScale});
}

void UIProgress::OnDestroy() {
    // Another copy's destruction must not clear the reference to the live bar.
    if (instance.Get() == this) instance = nullptr;
}

void UIProgress::Init() {
    GetTransform().SetAsLastSibling();
    GetGameObject().SetActive(true);
    if (lf::Image* fill = mImgProgress.Get()) fill->SetFillAmount(0);
    time = 0;
    // Two running steppers would both advance the position and double its speed.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(Step());
}

lf::Routine UIProgress::Step() {
    while (true) {
        co_await lf::EndOfFrame{};
        time += 2 * lf::Time::DeltaTime();
        if (SceneMgr::isLoading && time >= kHold) time = kHold;
        // A load that ends early skips the rest of the first third: 0.2 jumps to 0.5.
        if (!SceneMgr::isLoading && time < kHold) time = kHold;
        if (lf::Image* fill = mImgProgress.Get()) fill->SetFillAmount(time / kFull);
        if (time >= kFull) {
            time = 0;
            GetGameObject().SetActive(false);
            co_return;
        }
    }
}
