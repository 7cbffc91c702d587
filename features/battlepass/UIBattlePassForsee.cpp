/*
 * Adds up the paid rewards of one chapter's pass and shows one pooled icon for each total. Init
 * picks the chapter through the virtual ChapterOf and the animation through OpenKind, fills
 * cacluteAward, then takes icons from the pool into propList. OnClose gives those icons back once
 * the closing is over, so a window has to be closed before Init clears propList for the next
 * showing. The battle variant reuses this whole path and replaces the chapter source, the
 * animation kind and the creation step.
 */
#include "features/battlepass/UIBattlePassForsee.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "features/battlepass/BattlePassConfig.h"
#include "features/battlepass/BattlePassViews.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"

namespace {

using Parts = TemplateParts;

}  // namespace

void UIBattlePassForsee::FindParts() {
    lf::Transform& root = GetTransform();
    if (!transAni) transAni = root.Find("transAni");
    if (!btnExit) btnExit = Parts::Find<lf::Button>(root, "transAni/btnExit");
    if (!transParent) transParent = root.Find("transAni/transParent");
    if (!gridGroup) gridGroup = Parts::Find<lf::GridLayoutGroup>(root, "transAni/transParent");
    if (!txtTitle) txtTitle = Parts::Find<lf::Text>(root, "transAni/txtTitle");
    if (!txtDescribe) txtDescribe = Parts::Find<lf::Text>(root, "transAni/txtDescribe");
    if (txtPrivilege.empty())
        for (int i = 0; i < 3; ++i)
            txtPrivilege.push_back(Parts::Find<lf::Text>(root, "transAni/txtPrivilege" + std::to_string(i)));
}

void UIBattlePassForsee::SetPrivilegeTexts() {
    // Keys count from 0, so the three texts read UIBPDetail_Privelege_0 to UIBPDetail_Privelege_2.
    for (size_t i = 0; i < txtPrivilege.size(); ++i)
        RVLocalization::GetText(txtPrivilege[i].Get(), "UIBPDetail_Privelege_" + std::to_string(i), false,
                                false);
}

void UIBattlePassForsee::OnCreate() {
    FindParts();
    UIBase::OnCreate();
    SetPrivilegeTexts();
}

void UIBattlePassForsee::RegisterClickEvents() {
    // Finding the parts here as well means the listener does not depend on OnCreate having bound
    // btnExit first.
    FindParts();
    if (lf::Button* b = btnExit.Get()) b->OnClick().AddListener(*this, [this] { OnClose(); });
}

int UIBattlePassForsee::ChapterOf(const std::vector<std::any>& args) const {
    // Chapter 1 is used when there is no int as the first argument.
    return Arg<int>(args, 0).value_or(1);
}

void UIBattlePassForsee::Init(Callback callback, std::vector<std::any> args) {
    // The arguments are copied to the base and not moved, because ChapterOf still reads them
    // below.
    UIBase::Init(std::move(callback), args);
    GetTransform().SetAsLastSibling();
    Helper::UIOpenAni(transAni.Get(), OpenKind(), BattlePassViews::IsPad());
    currentChapter = ChapterOf(args);
    if (lf::Text* t = txtTitle.Get())
        t->SetText(RVLocalization::GetText("UIBattlePass_Name") + std::to_string(currentChapter) + "Content");
    if (lf::Text* t = txtDescribe.Get())
        t->SetText(RVLocalization::GetText("UIBPDetail_Describe") + std::to_string(currentChapter));
    CacluteCurrentBpResources();
    // This drops only the references; the icons themselves go back to the pool in OnClose.
    propList.clear();
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    for (const Award& award : cacluteAward) {
        auto* icon = dynamic_cast<UICommonProp*>(pools->GetObjectFromPool(kIconPool));
        if (!icon) continue;
        icon->Init(award, false);
        icon->GetTransform().SetParent(transParent.Get(), false);
        // A pooled icon may carry the scale and active state of its last use, so both are set
        // again.
        icon->GetTransform().SetLocalScale({1, 1, 1});
        icon->GetGameObject().SetActive(true);
        propList.push_back(icon);
    }
}

// Paid rewards of 100 of one kind, 5 of another and 50 of the first give two entries, 150 and 5,
// in the order the kinds first appear. The list is emptied first, so a second opening does not add
// to the old sums.
void UIBattlePassForsee::CacluteCurrentBpResources() {
    cacluteAward.clear();
    std::shared_ptr<const BattlePassConfig> table = BPCCenter::GetBPC(currentChapter);
    for (const BattlePassReward& row : table->GetPassReward()) {
        const Award& paid = row.superAward;
        // Both the type and the item key must match, so two items of the same award type keep
        // separate totals and icons.
        const int found = GetIndex(paid.awardType, paid.rewardThingType);
        if (found < 0)
            cacluteAward.emplace_back(paid.awardType, paid.addValue, paid.rewardThingType);
        else
            cacluteAward[static_cast<size_t>(found)].addValue += paid.addValue;
    }
}

int UIBattlePassForsee::GetIndex(AwardType type, std::string_view thingType) const {
    for (size_t i = 0; i < cacluteAward.size(); ++i)
        if (cacluteAward[i].awardType == type && cacluteAward[i].rewardThingType == thingType)
            return static_cast<int>(i);
    return -1;
}

void UIBattlePassForsee::OnClose() {
    UIBase::OnClose();
    lf::Ref<UIBattlePassForsee> self = this;
    // Runs when the closing has ended, perhaps after the window is gone, hence the test of self.
    // The icons are returned before the window is hidden.
    auto done = [self] {
        if (!self) return;
        if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
            for (const lf::Ref<UICommonProp>& icon : self->propList)
                if (UICommonProp* p = icon.Get()) pools->ReturnObjToPool(p);
        self->GetGameObject().SetActive(false);
    };
    // The instant kind has scaled to 0 already; the centre-born kind ends after its animation.
    lf::TweenHandle close = Helper::UICloseAni(transAni.Get(), OpenKind());
    // Without a running tween there is no completion to wait for, so the icons are returned and
    // the window hidden directly.
    if (OpenKind() == UIOpenOrCloseEnum::None || !close.IsActive())
        done();
    else
        close.OnComplete(done);
}

void UIBattlePassForseeInGame::OnCreate() {
    // The battle's preview binds only its texts and its close button.
    FindParts();
    SetPrivilegeTexts();
    // UIBase::OnCreate is not called in this override, so the close listener is added by this
    // direct call.
    RegisterClickEvents();
}

// The arguments are ignored, so a chapter passed to Init has no effect here.
int UIBattlePassForseeInGame::ChapterOf(const std::vector<std::any>&) const {
    return Global::currChapter;
}
