/*
 * Greying and restoring share caches keyed by the subtree's root: both collect images and outlines
 * on demand and end by stamping the root's last use. The coroutine started in Awake reads those
 * stamps and drops stale lists, which the next call collects again. The recorded outline colours
 * are not swept, so a subtree left grey for longer than the sweep allows can still get its colours
 * back.
 */
#include "foundation/widgets/OtherComponent.h"

#include "engine/text/TimeSpan.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/widgets/Material.h"

OtherComponent* OtherComponent::Instance() {
    // Nothing is assigned here: Awake of the added component fills the reference, so this counts
    // on Awake having run by the time AddComponent returns.
    if (!instance) lf::GameObject::Create("OtherComponent")->AddComponent<OtherComponent>();
    return instance.Get();
}

void OtherComponent::Awake() {
    if (!instance) instance = this;
    colorGray = {0.6039216f, 0.6039216f, 0.6039216f, 1};
    grayTrans.clear();
    grayOutLine.clear();
    outlineDict.clear();
    grayTime.clear();
    deleteTrans.clear();
    grayMaterial = ABOperation::Load<Material>("ImageGreyMaterial", "ABPrefab/Common/General", true);
    StartCoroutine(CheckTransUse());
}

lf::Routine OtherComponent::CheckTransUse() {
    for (;;) {
        co_await lf::WaitForSeconds{kSweepInterval};
        const lf::DateTime now = Global::DateTimeNow();
        deleteTrans.clear();
        for (const auto& [id, lastUse] : grayTime)
            if (now - lastUse >= lf::TimeSpan(0, 0, kUnusedSeconds)) deleteTrans.push_back(id);
        // Erasing waits until the walk over grayTime is done, because removing the current entry
        // would invalidate that loop's iterator. A subtree last used 18 seconds before one sweep
        // survives it and goes at the next, at about 23 seconds.
        for (int id : deleteTrans) {
            grayTrans.erase(id);
            grayTime.erase(id);
            grayOutLine.erase(id);
        }
        deleteTrans.clear();
    }
}

void OtherComponent::CollectImages(lf::Transform* trans) {
    const int id = trans->GetInstanceID();
    // An existing entry is kept even when empty, so images added to the subtree later are noticed
    // only after the sweep has dropped it.
    if (grayTrans.contains(id)) return;
    auto& images = grayTrans[id];
    for (lf::Image* image : trans->GetGameObject().GetComponentsInChildren<lf::Image>(true))
        images.emplace_back(image);
}

void OtherComponent::CollectOutlines(lf::Transform* trans) {
    const int id = trans->GetInstanceID();
    if (grayOutLine.contains(id)) return;
    auto& outlines = grayOutLine[id];
    for (lf::Outline* outline : trans->GetGameObject().GetComponentsInChildren<lf::Outline>(true))
        outlines.emplace_back(outline);
}

void OtherComponent::SetGray(lf::Transform* trans) {
    if (!trans) return;
    const int id = trans->GetInstanceID();
    // Colours are read before the loop below overwrites them, and only once: reading them at a
    // second greying would record grey as the original colour.
    if (!outlineDict.contains(id)) {
        auto& colours = outlineDict[id];
        for (lf::Outline* outline : trans->GetGameObject().GetComponentsInChildren<lf::Outline>(true))
            colours.push_back(outline->EffectColor());
    }
    CollectImages(trans);
    const bool grey = grayMaterial && grayMaterial->IsGrey();
    for (const auto& image : grayTrans[id])
        if (image) image->SetGrey(grey);
    CollectOutlines(trans);
    for (const auto& outline : grayOutLine[id])
        if (outline) outline->SetEffectColor(colorGray);
    UpdateUseTime(trans);
}

void OtherComponent::SetNormal(lf::Transform* trans) {
    if (!trans) return;
    const int id = trans->GetInstanceID();
    CollectImages(trans);
    for (const auto& image : grayTrans[id])
        if (image) image->SetGrey(false);
    CollectOutlines(trans);
    if (auto recorded = outlineDict.find(id); recorded != outlineDict.end()) {
        // Outlines added after the colours were recorded have none to go back to and keep theirs.
        const auto& outlines = grayOutLine[id];
        const size_t count = std::min(outlines.size(), recorded->second.size());
        for (size_t i = 0; i < count; ++i)
            if (outlines[i]) outlines[i]->SetEffectColor(recorded->second[i]);
    }
    UpdateUseTime(trans);
}

void OtherComponent::UpdateUseTime(lf::Transform* trans) {
    if (!trans) return;
    grayTime[trans->GetInstanceID()] = Global::DateTimeNow();
}
