/*
 * Plays one award icon as a rise and a fade, then keeps the icon for reuse. Init takes a hidden
 * icon from singleObjs or instantiates one, resets it and starts two tweens of equal length. The
 * fade's completion puts the icon back in the queue, so an icon in flight is never in singleObjs
 * and overlapping calls use separate icons.
 */
#include "monetisation/rewards/UICommonPrizeSingle.h"

#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/Award.h"
#include "foundation/widgets/UICommonProp.h"

void UICommonPrizeSingle::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    UIBase::Init(nullptr, {});
    std::vector<Award> awards = Arg<std::vector<Award>>(args, 0).value_or(std::vector<Award>{});
    appearPos =
        args.size() > 1 ? Arg<std::optional<lf::Vector3>>(args, 1).value_or(std::nullopt) : std::nullopt;
    if (!appearPos || awards.empty()) return;

    lf::GameObject* icon = nullptr;
    // Entries that resolve to null are dropped, and the loop stops at the first live icon, so the
    // rest stay queued.
    while (!singleObjs.empty() && !icon) {
        icon = singleObjs.front().Get();
        singleObjs.pop_front();
    }
    if (!icon) {
        lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(kIconName, kIconBundle);
        if (!prefab) return;
        icon = lf::Instantiate(prefab.Get(), &GetTransform());
        if (!icon) return;
    }
    icon->SetActive(true);
    icon->GetTransform().SetPosition(*appearPos);
    if (UICommonProp* prop = icon->GetComponent<UICommonProp>()) prop->Init(awards[0], true);

    lf::CanvasGroup* group = icon->GetComponent<lf::CanvasGroup>();
    if (!group) group = icon->AddComponent<lf::CanvasGroup>();
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    // A reused icon ended its last flight at alpha 0, so it must be made opaque again before the
    // new fade.
    group->SetAlpha(1);
    lf::Transform& t = icon->GetTransform();
    // The target is relative to the position just set: a local y of 50 rises to 150.
    lf::Tweens::LocalMoveY(&t, t.LocalPosition().y + kRise, kDuration).SetUpdate(true);
    lf::Ref<lf::CanvasGroup> fading = group;
    lf::Ref<lf::GameObject> self = &GetGameObject();
    lf::Ref<UICommonPrizeSingle> window = this;
    lf::Ref<lf::GameObject> flying = icon;
    lf::Tweens::To<float>([fading] { return fading ? fading->Alpha() : 0.f; },
                          [fading](float a) {
                              if (fading) fading->SetAlpha(a);
                          },
                          0.f, kDuration)
        .SetTarget(group)
        .SetUpdate(true)
        .OnComplete([window, flying] {
            // Icon and window are tested separately, since either may be gone when the tween ends.
            if (!flying) return;
            flying->SetActive(false);
            if (window) window->singleObjs.push_back(flying);
        });
}

void UICommonPrizeSingle::OnBeforeDestroy() {
    singleObjs.clear();
}
