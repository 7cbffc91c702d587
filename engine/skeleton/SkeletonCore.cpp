/*
 * Builds a skeleton's running state from its data asset and initial settings, and checks skin
 * changes against that asset.
 */
#include "engine/skeleton/SkeletonCore.h"

#include "engine/core/Log.h"

namespace lf {

void SkeletonCore::Initialize() {
    // Without data the old state goes too, so Valid turns false and Update does nothing.
    if (!data) {
        state_.reset();
        skin_.clear();
        return;
    }
    state_ = std::make_unique<AnimationState>(data);
    skin_ = data->defaultSkin;
    // Runs after the default skin is stored, so an unknown initial skin is logged and the default
    // stays.
    if (!initialSkinName.empty()) SetSkin(initialSkinName);
    flipX_ = initialFlipX;
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

bool SkeletonCore::SetSkin(std::string_view skin) {
    if (!data || !data->HasSkin(skin)) {
        Debug::LogError("Skeleton \"" + (data ? data->name : std::string()) + "\": skin \"" +
                        std::string(skin) + "\" not found");
        return false;
    }
    skin_ = std::string(skin);
    return true;
}

std::string SkeletonCore::Label() const {
    std::string label = data ? data->name : std::string("?");
    if (state_)
        if (auto current = state_->GetCurrent(0)) label += ":" + current->Animation();
    return label;
}

}  // namespace lf
