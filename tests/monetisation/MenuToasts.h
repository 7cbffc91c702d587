#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/windows/UIMgr.h"
#include "foundation/windows/UIMsgShow.h"

namespace lf::test {

// The texts of the menu's toast lines that are showing, oldest first.
inline std::vector<std::string> MenuToasts(const UIMgr& menu) {
    std::vector<std::string> texts;
    auto found = menu.PermanentWinDict.find(PermanentUI::CommonMsg);
    if (found == menu.PermanentWinDict.end()) return texts;
    for (Transform* child : found->second->uiScript->GetTransform().Children())
        if (auto* line = child->GetGameObject().GetComponent<UIMsgShow>())
            if (line->GetGameObject().ActiveSelf() && line->txtMsg) texts.push_back(line->txtMsg->GetText());
    return texts;
}

}  // namespace lf::test
