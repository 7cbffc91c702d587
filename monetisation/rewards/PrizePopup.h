#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/Award.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/windows/Helper.h"

class UIBase;

// The steps the prize windows share: reading their arguments, showing a list of award icons, opening the
// chest they hold, and their close.
class PrizePopup {
  public:
    static constexpr const char* kIconBundle = "ABPrefab/UI/CommonPrefab";

    struct Args {
        std::vector<Award> awards;
        std::string method;
        BoxFrom boxFrom = BoxFrom::None;
    };
    // The awards; the reason text and the chest's source only when more than one argument is given.
    static Args Read(const UIBase& window, const std::vector<std::any>& args);

    // Makes the icons still missing for the awards from the template `iconName` under `parent` (the new
    // ones take no taps), shows and initialises icon i with award i (placed by `place` when given) and
    // hides the rest.
    template <class Icon>
    static void ShowIcons(const std::vector<Award>& awards, const char* iconName, lf::Transform* parent,
                          std::vector<lf::Ref<lf::GameObject>>& objects, std::vector<lf::Ref<Icon>>& icons,
                          const std::function<void(int index, int count, lf::GameObject& icon)>& place = {}) {
        const int n = static_cast<int>(awards.size());
        const size_t before = objects.size();
        lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(iconName, kIconBundle);
        Helper::CacluteGameobject(static_cast<int>(objects.size()), n, prefab.Get(), parent, objects);
        for (size_t i = before; i < objects.size(); ++i) {
            Icon* icon = objects[i] ? objects[i]->GetComponent<Icon>() : nullptr;
            if (icon) icon->SetButtonEnable(false);
            icons.push_back(icon);
        }
        for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
            lf::GameObject* go = objects[static_cast<size_t>(i)].Get();
            if (!go) continue;
            go->SetActive(i < n);
            if (i >= n) continue;
            if (place) place(i, n, *go);
            if (Icon* icon = icons[static_cast<size_t>(i)].Get()) {
                icon->Init(awards[static_cast<size_t>(i)], false);
                icon->SetButtonEnable(false);
            }
        }
    }

    // Rolls the chest of `box` (its item is the level), grants it under `method`, announces the talents
    // when asked, writes the profile and only then opens the chest window with what was granted.
    static void OpenChest(const Award& box, const std::string& method, BoxFrom boxFrom, bool announceTalents);
    // The close of a never-stacked prize window: its routines stop, the close sound plays, the panel
    // shrinks away in 0.2 s of real time and the window is hidden. No stack is popped.
    static lf::TweenHandle Close(UIBase& window, lf::Transform* panel);
    // Destroys the icons and forgets them.
    template <class Icon>
    static void DestroyIcons(std::vector<lf::Ref<lf::GameObject>>& objects,
                             std::vector<lf::Ref<Icon>>& icons) {
        for (lf::Ref<lf::GameObject>& go : objects)
            if (go) lf::Destroy(go.Get());
        objects.clear();
        icons.clear();
    }
};
