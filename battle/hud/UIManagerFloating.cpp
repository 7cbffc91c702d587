// The battle interface's floating texts, toasts, tips, the tower preview, the icon flights and the
// talent panels.
#include <string>

#include "battle/hud/EnergyAnimControler.h"
#include "battle/hud/EnergyFollow.h"
#include "battle/hud/SpeicalTalentFocus.h"
#include "battle/hud/UIBattleShow.h"
#include "battle/hud/UIManager.h"
#include "battle/hud/UIStaticInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioController.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UICommonMsg.h"

namespace {

// Folder of the energy, crit and talent-name templates; the toast and the tower preview pass
// folders of their own.
constexpr const char* kGeneral = "ABPrefab/Common/General";
// The layer of the end canvas's camera, on which the toast and the preview are drawn.
constexpr int kEndLayer = 13;

// Walks the whole subtree, parent before children, so that nested graphics end up on the same
// layer as the root.
void SetLayerDeep(lf::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (lf::Transform* child : go.GetTransform().Children())
        SetLayerDeep(child->GetGameObject(), layer);
}

// Names a new pooled item after the pool's count plus one.
void NamePooled(lf::GameObject& go, size_t count) {
    // With two items in the pool, "EnergyFollow(Clone)" becomes "EnergyFollow3". A name without
    // the marker is set back unchanged.
    std::string name = go.Name();
    if (const size_t at = name.find("(Clone)"); at != std::string::npos)
        name.replace(at, 7, std::to_string(count + 1));
    go.SetName(name);
}

}  // namespace

// ---- Energy gains ----

void UIManager::EnegryUIFollow(lf::Vector3 worldPosition, float energy) {
    FollowEnergy(worldPosition, energy, false);
}

void UIManager::EnegryUIFollowBig(lf::Vector3 worldPosition, float energy) {
    FollowEnergy(worldPosition, energy, true);
}

// Both gain sizes share this path and differ only in template and list. The list holds shown and
// hidden items alike, so an item needs no return step: once hidden, it is found again by the
// search below.
void UIManager::FollowEnergy(lf::Vector3 worldPosition, float energy, bool big) {
    // References, so that a template loaded here and an item added here land in the manager's own
    // fields and serve the next call.
    lf::Ref<lf::GameObject>& prefab = big ? eFollowBigPrefab : eFollowPrefab;
    std::vector<lf::Ref<EnergyFollow>>& list = big ? eFollowBigList : eFollowList;
    // Empty references go first, because the search dereferences each entry without a check.
    std::erase_if(list, [](const lf::Ref<EnergyFollow>& item) { return !item; });
    // A free item is the first one not shown.
    EnergyFollow* item = nullptr;
    for (const lf::Ref<EnergyFollow>& candidate : list)
        if (!candidate->GetGameObject().ActiveInHierarchy()) {
            // The test covers the parents too: under a hidden parent each item counts as free, and
            // the first one is taken again.
            item = candidate.Get();
            break;
        }
    if (!item) {
        // Loaded at the first need. After a failed load the field stays empty, so the next gain
        // tries again and this one shows nothing.
        if (!prefab)
            prefab = ABOperation::Load<lf::GameObject>(big ? "EnergyFollowBig" : "EnergyFollow", kGeneral);
        if (!prefab || !EUIParent) return;
        lf::GameObject* go = lf::Instantiate(prefab.Get(), EUIParent.Get());
        NamePooled(*go, list.size());
        item = go->GetComponent<EnergyFollow>();
        if (!item) {
            lf::Debug::LogError("UIManager: the energy text template has no EnergyFollow");
            lf::Destroy(go);
            return;
        }
        // Listed only once the component is known to exist, so a broken copy never enters the
        // pool.
        list.emplace_back(item);
    }
    lf::Vector2 local;
    // The point is converted into the space of the item's own parent, since the local position is
    // measured there. If the parent is no RectTransform or the conversion fails, the item keeps
    // its former position and is still started.
    if (auto* parent = dynamic_cast<lf::RectTransform*>(item->GetTransform().Parent()))
        if (WorldToLocal(cameraAbove ? cameraAbove.Get() : cameraMain.Get(), worldPosition, *parent, local))
            item->GetTransform().SetLocalPosition({local.x, local.y, 0});
    item->Init(energy);
}

// ---- Critical hits ----

void UIManager::DisplayCritDamage(lf::Transform* target, float damage, bool isBarrier) {
    // Unlike the energy lists, this queue holds only items ready for use: one is taken out before
    // it is displayed, so two hits cannot share it while it is out.
    std::erase_if(*critUIQueue, [](const lf::Ref<CritUI>& item) { return !item; });
    CritUI* crit = nullptr;
    if (!critUIQueue->empty()) {
        crit = critUIQueue->front().Get();
        critUIQueue->pop_front();
        crit->GetGameObject().SetActive(true);
    } else {
        if (!critUIPrefab) critUIPrefab = ABOperation::Load<lf::GameObject>("CritUI", kGeneral);
        if (!critUIPrefab || !EUIParent) return;
        lf::GameObject* go = lf::Instantiate(critUIPrefab.Get(), EUIParent.Get());
        NamePooled(*go, critUIQueue->size());
        crit = go->GetComponent<CritUI>();
        if (!crit) {
            lf::Debug::LogError("UIManager: the crit template has no CritUI");
            lf::Destroy(go);
            return;
        }
        // Done once per new item, which receives the shared queue and its camera here; a reused
        // item goes straight to Display.
        crit->Init(critUIQueue, cameraAbove ? cameraAbove.Get() : cameraMain.Get());
    }
    crit->Display(target, isBarrier, damage);
}

// ---- Talent names and statistics ----

void UIManager::DisplayTalentFocus(const std::vector<std::string>& contentList,
                                   const std::vector<TowerTalentRarity>& rarityList, lf::Transform* tower) {
    // Idle items wait in focusList: the front one is taken, and Keep puts it back at the end when
    // its run reports completion.
    std::erase_if(focusList, [](const lf::Ref<SpeicalTalentFocus>& item) { return !item; });
    SpeicalTalentFocus* focus = nullptr;
    if (!focusList.empty()) {
        focus = focusList.front().Get();
        focusList.pop_front();
        focus->GetGameObject().SetActive(true);
    } else {
        if (!talentFocusPrefab) {
            // The parent is looked up only together with the template. If it is not found then,
            // and the template did load, later copies go under EUIParent without another search.
            talentFocusPrefab = ABOperation::Load<lf::GameObject>("SpeicalTalentFocus", kGeneral);
            if (lf::GameObject* parent = lf::GameObject::Find("UnitInfoParent"))
                UnitInfoParent = &parent->GetTransform();
        }
        lf::Transform* parent = UnitInfoParent ? UnitInfoParent.Get() : EUIParent.Get();
        if (!talentFocusPrefab || !parent) return;
        lf::GameObject* go = lf::Instantiate(talentFocusPrefab.Get(), parent);
        focus = go->GetComponent<SpeicalTalentFocus>();
        if (!focus) {
            lf::Debug::LogError("UIManager: the talent-name template has no SpeicalTalentFocus");
            lf::Destroy(go);
            return;
        }
    }
    // The callback holds a checked reference instead of a bare this, as the run may end after the
    // manager is gone; the item is then simply not kept.
    lf::Ref<UIManager> self(this);
    focus->Run(contentList, rarityList, cameraMain.Get(), tower, [self](SpeicalTalentFocus* done) {
        if (self) self->Keep(done);
    });
}

// Null is ignored but duplicates are not filtered, so hand an item back once per run; a second
// entry would let two displays use it at the same time.
void UIManager::Keep(SpeicalTalentFocus* focus) {
    if (focus) focusList.emplace_back(focus);
}

void UIManager::DisplayTalentStatisticalPanel(const TalentStatistical& data) {
    if (mStaticInfo) mStaticInfo->Init(data);
}

// ---- Icon flights ----

EnergyAnimControler* UIManager::EnergyAnim() {
    // Both parts are looked up separately and cached, and a missing one is searched for again at
    // the next call. The target is searched by name in the scene, the controller by path under
    // this object.
    if (!transEnergyTarget)
        if (lf::GameObject* target = lf::GameObject::Find("BgEnergy"))
            transEnergyTarget = &target->GetTransform();
    if (!energyAnim)
        if (lf::Transform* t = GetTransform().Find("AboveCanvas/EnergyAnimControler"))
            energyAnim = t->GetGameObject().GetComponent<EnergyAnimControler>();
    return energyAnim.Get();
}

void UIManager::CreateEnergyAni(std::function<void()> ac, std::function<void()> frameAC, lf::Transform* trans,
                                int count, lf::GameObject* objPrefab, lf::Transform* targetTrans,
                                int Xnegative) {
    (void)targetTrans;
    (void)Xnegative;
    // Must come before transEnergyTarget is read below, since this call also fills it. Without a
    // controller the method leaves early: no sound, and neither callback is run.
    EnergyAnimControler* anim = EnergyAnim();
    if (!anim) return;
    lf::GameObject* prefab = objPrefab ? objPrefab : anim->prefab.Get();
    AudioController::Instance()->SoundPlay(AudioName::I01_click, nullptr, false, 0, true, 1);
    // Always to the energy counter, always to the right, whatever the caller asks.
    anim->Create(std::move(ac), std::move(frameAC), trans, count, prefab, transEnergyTarget.Get(), 1);
}

// ---- Toasts, tips, the preview ----

void UIManager::ShowCommonMsg(std::string_view msg) {
    // One toast object serves all messages; a later message is passed to the same instance through
    // Init.
    if (!uiCommonMsg) {
        lf::Ref<lf::GameObject> prefab =
            ABOperation::Load<lf::GameObject>("UICommonMsg", UICommonMsg::kBundle);
        if (!prefab || !endCanvas) {
            lf::Debug::LogWarning("UIManager.ShowCommonMsg: no toast template; " + std::string(msg));
            return;
        }
        lf::GameObject* go = lf::Instantiate(prefab.Get(), &endCanvas->GetTransform());
        go->GetTransform().SetLocalPosition({0, 0, -300});
        SetLayerDeep(*go, kEndLayer);
        uiCommonMsg = go->GetComponent<UICommonMsg>();
        if (!uiCommonMsg) {
            // Tried again at the next toast, so the copy goes now.
            lf::Debug::LogError("UIManager: the toast template has no UICommonMsg; " + std::string(msg));
            lf::Destroy(go);
            return;
        }
    }
    // The text is copied into a std::string, because a string_view inside the std::any would still
    // point at the caller's buffer. The receiver has to cast to std::string.
    uiCommonMsg->Init(nullptr, {std::any(std::string(msg))});
}

void UIManager::ShowPropTips(lf::Vector3 pos, AwardType awardType, const std::string& rewardThing) {
    // The arguments go by position: place, award type, reward, then the word "battle". That word
    // is wrapped in std::string since a bare literal would be stored as const char*. If no window
    // opens, nothing is shown.
    if (UIBase* window = FUIManager::OpenUI(CommonUI::CommonDesShow, false))
        window->Init(nullptr, {std::any(pos), std::any(awardType), std::any(rewardThing),
                               std::any(std::string("battle"))});
}

// Keeps a single preview, created at the first call and given a new position and tower id at each
// later one.
void UIManager::BattleCommonShow(lf::Vector2 bornPos, const std::string& towerID) {
    if (!uiBattleShow) {
        lf::Ref<lf::GameObject> prefab =
            ABOperation::Load<lf::GameObject>("UIBattleCommonShow", "ABPrefab/ScenePrefab/Common");
        if (!prefab || !aboveCanvas) return;
        lf::GameObject* go = lf::Instantiate(prefab.Get(), &aboveCanvas->GetTransform());
        // The copy hangs under aboveCanvas but is moved, children included, to the end camera's
        // layer.
        SetLayerDeep(*go, kEndLayer);
        uiBattleShow = go->GetComponent<UIBattleShow>();
        if (!uiBattleShow) {
            lf::Debug::LogError("UIManager: the tower preview template has no UIBattleShow");
            lf::Destroy(go);
            return;
        }
    }
    uiBattleShow->Init(bornPos, towerID);
}

void UIManager::CloseBattleCommonShow() {
    // The reference is kept, so the next BattleCommonShow reuses the preview if it still exists
    // and otherwise builds a new one. Closing before any preview was made does nothing.
    if (uiBattleShow) uiBattleShow->Close();
}
