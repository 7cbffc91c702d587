/*
 * Builds a gallery of boss figures and counts how many the player has met. OnCreate finds the
 * parts and sets the fixed texts; LoadAndInstantiate then copies one figure prefab per entry of
 * bossIDs under transEnemyParent, reads from the profile whether that boss was met, and sets its
 * look, its tap and the counter from that one answer. Init only plays the opening animation, so it
 * does not read the profile again. Closing hides the object and leaves the figures in place.
 */
#include "screens/heroes/UIEnemy.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/AwardType.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/Material.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

void UIEnemy::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!transAni) transAni = root.Find("transAni");
    lf::Transform& panel = transAni ? *transAni.Get() : root;
    if (!transEnemyParent) transEnemyParent = panel.Find("transEnemyParent");
    if (!btnExit) btnExit = Parts::Find<lf::Button>(panel, "btnExit");
    if (!mTxtBossCount) mTxtBossCount = Parts::Find<lf::Text>(panel, "mTxtBossCount");
    if (!mTxtTitle) mTxtTitle = Parts::Find<lf::Text>(panel, "mTxtTitle");
    if (!mTxtBack) mTxtBack = Parts::Find<lf::Text>(panel, "btnExit/mTxtBack");
    UIBase::OnCreate();
    if (mTxtTitle) RVLocalization::SetText(mTxtTitle.Get(), RVLocalization::GetText("UI_EnemyInfoTitle"));
    if (mTxtBack) RVLocalization::SetText(mTxtBack.Get(), RVLocalization::GetText("UIEnemy_Back"));
}

void UIEnemy::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
}

void UIEnemy::LoadAndInstantiate() {
    lf::Ref<lf::GameObject> figure = ABOperation::Load<lf::GameObject>("EnemyBoss", kBundle);
    // Without the prefab or its parent no figure is made and the counter text is not written
    // either.
    if (!figure || !transEnemyParent) return;
    int met = 0;
    for (const char* id : bossIDs) {
        lf::GameObject* copy = lf::Instantiate(figure.Get(), transEnemyParent.Get());
        copy->SetName(id);
        // The id is copied into a string because the tap handler keeps its own copy beyond this
        // pass of the loop. It is also the last part of the bundle path, such as
        // "ABPrefab/Enemy/101".
        const std::string bossId = id;
        const bool isMet = SaveData::GetEnemyMeet(bossId);
        if (lf::Button* button = copy->GetComponent<lf::Button>()) {
            // The handler holds a Ref and reads the position at the time of the tap, so the
            // description opens where the figure then stands; a figure that is gone is ignored.
            lf::Ref<lf::Transform> at = &copy->GetTransform();
            button->OnClick().AddListener(*this, [isMet, at, bossId] {
                if (!isMet || !at) return;
                if (UIMgr* menu = UIMgr::Instance())
                    if (UIBase* w = menu->OpenUI(CommonUI::CommonDesShow, true))
                        w->Init(nullptr, {at->Position(), AwardType::EnemyBoss, bossId});
            });
        }
        lf::SkeletonGraphic* view = Parts::Find<lf::SkeletonGraphic>(copy->GetTransform(), "Skeleton").Get();
        lf::Ref<lf::GameObject> enemy =
            ABOperation::Load<lf::GameObject>("Enemy", "ABPrefab/Enemy/" + bossId);
        const lf::SkeletonAnimation* art =
            enemy ? Parts::Find<lf::SkeletonAnimation>(enemy->GetTransform(), "Skeleton").Get() : nullptr;
        // A template that is missing or has no "Skeleton" gives null data, which clears whatever
        // art the prefab carried.
        if (view) {
            view->SetSkeletonData(art ? art->GetSkeletonData() : nullptr);
            view->Core().initialSkinName = "2";
        }
        lf::GameObject* lock = Parts::FindObject(copy->GetTransform(), "objLock").Get();
        if (isMet) {
            ++met;
            if (view) {
                view->Core().timeScale = 1;
                view->Core().startingAnimation = "idle";
                view->Core().startingLoop = true;
                view->grey = false;
            }
            if (lock) lock->SetActive(false);
        } else {
            std::shared_ptr<const Material> grey =
                ABOperation::Load<Material>("ImageGreyMaterial", "ABPrefab/Common/General", true);
            // Time scale 0 together with an empty starting animation keeps an unmet boss still. It
            // turns grey only if the material loads and reports itself as grey.
            if (view) {
                view->grey = grey && grey->IsGrey();
                view->Core().timeScale = 0;
                view->Core().startingAnimation.clear();
            }
            if (lock) lock->SetActive(true);
        }
        // Initialize comes last because the skin, the starting animation and the loop flag set
        // above are starting values, which it has to find in place.
        if (view) view->Initialize(true);
    }
    // With three bosses met the text put into the localized pattern is "3/10"; the total follows
    // the size of bossIDs.
    if (mTxtBossCount)
        RVLocalization::SetText(
            mTxtBossCount.Get(),
            lf::TextFormat::Format(RVLocalization::GetText("UIEnemy_UnlockCount"),
                                   std::to_string(met) + "/" + std::to_string(bossIDs.size())));
}

void UIEnemy::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    Helper::UIOpenAni(transAni.Get(), UIOpenOrCloseEnum::CenterBorn);
}

void UIEnemy::OnClose() {
    UIBase::OnClose();
    lf::Ref<UIEnemy> self = this;
    auto finish = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    // If no closing tween is returned, the window is hidden at once instead of waiting for an end
    // that never comes.
    lf::TweenHandle closing = Helper::UICloseAni(transAni.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}
