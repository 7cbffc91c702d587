/*
 * Counts Render calls and stores the latest list's size without drawing; SavePng logs an error and
 * returns false.
 */
#include "engine/render/backend/NullRenderer.h"

#include "engine/core/Log.h"

namespace lf {

void NullRenderer::Render(const DrawList& list, Color) {
    frames_++;
    lastItems_ = list.Items().size();
}

bool NullRenderer::SavePng(const std::string& path) {
    Debug::LogError("Screenshot " + path + " not written: the null renderer keeps no pixels");
    return false;
}

}  // namespace lf
