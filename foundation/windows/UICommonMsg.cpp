/*
 * Floats short messages on reusable lines. Init takes an idle line from the front of the queue, or
 * instantiates the template stored by LoadAndInstantiate, sets its text and hands it to Animate. A
 * line is out of the queue while it floats; the end of its scale tween puts it back and hides it.
 * Requests that come faster than aniTime therefore get lines of their own.
 */
#include "foundation/windows/UICommonMsg.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/windows/UIMsgShow.h"

void UICommonMsg::InitDataStructure() {
    scriptMsgShowQueue.clear();
}

void UICommonMsg::LoadAndInstantiate() {
    prefabMsgShow = ABOperation::Load<lf::GameObject>(kLineName, kBundle);
}

void UICommonMsg::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    // The one argument is the text (none: an empty line).
    std::string text;
    if (!args.empty()) text = Arg<std::string>(args, 0).value_or("");
    GetTransform().SetAsLastSibling();
    // A queued line may have been destroyed meanwhile, which leaves an empty reference; these are
    // dropped until a live line or the end is reached.
    while (!scriptMsgShowQueue.empty() && !scriptMsgShowQueue.front())
        scriptMsgShowQueue.pop_front();
    if (scriptMsgShowQueue.empty()) {
        if (!prefabMsgShow) {
            lf::Debug::LogError("UICommonMsg.Init: no toast line template");
            return;
        }
        lf::GameObject* copy = lf::Instantiate(prefabMsgShow.Get(), &GetTransform());
        UIMsgShow* line = copy ? copy->GetComponent<UIMsgShow>() : nullptr;
        if (!line) {
            lf::Debug::LogError("UICommonMsg.Init: the toast line template has no UIMsgShow");
            if (copy) lf::Destroy(copy);
            return;
        }
        // A new line passes through the queue too, so both cases continue on the same path below.
        scriptMsgShowQueue.push_back(line);
    }
    lf::Ref<UIMsgShow> line = scriptMsgShowQueue.front();
    scriptMsgShowQueue.pop_front();
    line->Init(text);
    Animate(line.Get());
}

void UICommonMsg::Animate(UIMsgShow* line) {
    lf::GameObject& object = line->GetGameObject();
    lf::Transform& t = line->GetTransform();
    object.SetActive(true);
    // Tweens left from an earlier float would overwrite the start values set next.
    lf::Tweens::Kill(&t);
    t.SetLocalScale({appearScale, appearScale, appearScale});
    t.SetLocalPosition({0, appearY, -300});
    if (lf::CanvasGroup* group = line->canvasGroup.Get()) {
        lf::Tweens::Kill(group);
        group->SetAlpha(appearAlpha);
        // The tween outlives this call, so it captures a reference that turns empty with the group
        // instead of a raw pointer.
        lf::Ref<lf::CanvasGroup> ref = group;
        lf::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.f; },
                              [ref](float a) {
                                  if (ref) ref->SetAlpha(a);
                              },
                              disappearAlpha, aniTime)
            .SetTarget(group)
            .SetEase(fadeEase)
            .SetUpdate(true);
    }
    // With the default values the line rises from y -300 to 0 in 0.5 seconds.
    lf::Tweens::LocalMoveY(&t, disappearY, aniTime).SetEase(moveEase).SetUpdate(true);
    lf::Ref<UICommonMsg> self = this;
    lf::Ref<UIMsgShow> ref = line;
    // The three tweens share aniTime, so the completion of this one stands for the whole float.
    // Both references are checked because the window or the line may be gone by then.
    lf::Tweens::Scale(&t, disappearScale, aniTime).SetEase(scaleEase).SetUpdate(true).OnComplete([self, ref] {
        if (!self || !ref) return;
        self->scriptMsgShowQueue.push_back(ref);
        ref->GetGameObject().SetActive(false);
    });
}
