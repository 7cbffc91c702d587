/*
 * Flips the shared flag Global::chapterOrStageLoad in each Update that sees the D key go down.
 */
#include "foundation/widgets/UIIputManager.h"

#include "engine/input/Input.h"
#include "foundation/startup/Global.h"

namespace {
constexpr int kKeyD = 'd';  // the key code of D
}

void UIIputManager::Update() {
    if (lf::Input::GetKeyDown(kKeyD)) Global::chapterOrStageLoad = !Global::chapterOrStageLoad;
}
