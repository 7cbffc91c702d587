#include "monetisation/rewards/UICommonPrizeNormal.h"

#include <any>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizeContent.h"
#include "profile/SaveData.h"

void UICommonPrizeNormal::OnCreate() {
    InitDataStructure();
    UIBase::OnCreate();
}

void UICommonPrizeNormal::InitDataStructure() {
    lf::Transform& root = GetTransform();
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "bg/btnExit");
    if (!btnGetBoxPrize) btnGetBoxPrize = TemplateParts::Find<lf::Button>(root, "bg/btnGetBoxPrize");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "bg/txtTitle");
    if (!txtOpenBox) txtOpenBox = TemplateParts::Find<lf::Text>(root, "bg/btnGetBoxPrize/txtOpenBox");
    if (!grid) grid = TemplateParts::Find<lf::GridLayoutGroup>(root, "bg/grid");
    if (!rectBg) rectBg = TemplateParts::Find<lf::RectTransform>(root, "bg");
    RVLocalization::GetText(txtOpenBox.Get(), "UI_UICommonPrizeText_OPEN_BOX", false, false);
}

void UICommonPrizeNormal::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnGetBoxPrize)
        btnGetBoxPrize->OnClick().AddListener(*this, [this] {
            GetBoxPrize();
            OnClose();
        });
}

void UICommonPrizeNormal::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    closing_.Kill();
    StopAllCoroutines();
    if (btnExit) btnExit->SetInteractable(true);
    if (btnGetBoxPrize) btnGetBoxPrize->GetGameObject().SetActive(false);
    GetTransform().SetAsLastSibling();
    UIBase::Init(nullptr, {});
    if (rectBg) Helper::UIOpenAni(rectBg.Get(), UIOpenOrCloseEnum::CenterBorn);

    std::vector<Award> awards = Arg<std::vector<Award>>(args, 0).value_or(std::vector<Award>{});
    method.clear();
    boxFrom = BoxFrom::None;
    if (args.size() > 1) {
        method = Arg<std::string>(args, 1).value_or("");
        boxFrom = Arg<BoxFrom>(args, 2).value_or(BoxFrom::None);
    }
    boxAward = Award();

    const int n = static_cast<int>(awards.size());
    const size_t before = rewardObjs.size();
    lf::Ref<lf::GameObject> icon = ABOperation::Load<lf::GameObject>(kIconName, kIconBundle);
    lf::Transform* parent = grid ? &grid->GetTransform() : &GetTransform();
    Helper::CacluteGameobject(static_cast<int>(rewardObjs.size()), n, icon.Get(), parent, rewardObjs);
    for (size_t i = before; i < rewardObjs.size(); ++i) {
        UICommonProp* prop = rewardObjs[i] ? rewardObjs[i]->GetComponent<UICommonProp>() : nullptr;
        if (prop) prop->SetButtonEnable(false);
        boxRewardList.push_back(prop);
    }
    for (int i = 0; i < static_cast<int>(rewardObjs.size()); ++i) {
        lf::GameObject* go = rewardObjs[static_cast<size_t>(i)].Get();
        if (!go) continue;
        go->SetActive(i < n);
        if (i < n)
            if (UICommonProp* prop = boxRewardList[static_cast<size_t>(i)].Get()) {
                prop->Init(awards[static_cast<size_t>(i)], false);
                prop->SetButtonEnable(false);
            }
    }
    StartCoroutine(FitBackground());

    RVLocalization::GetText(txtTitle.Get(), "UI_UICommonPrizeNormalText_GET_REWARD", false, false);
    if (n > 0 && awards[0].awardType == AwardType::Chest) {
        // A chest waits for its button; the window cannot be left without opening it.
        boxAward = awards[0];
        if (btnExit) btnExit->SetInteractable(false);
        if (btnGetBoxPrize) btnGetBoxPrize->GetGameObject().SetActive(true);
        return;
    }
    StartCoroutine(Close());
}

lf::Routine UICommonPrizeNormal::FitBackground() {
    // The grid has laid the icons out by the end of the frame.
    co_await lf::EndOfFrame{};
    if (rectBg && grid) rectBg->SetSizeDelta({rectBg->SizeDelta().x, grid->PreferredHeight()});
}

lf::Routine UICommonPrizeNormal::Close() {
    co_await lf::WaitForSeconds{kCloseDelay};
    OnClose();
}

void UICommonPrizeNormal::GetBoxPrize() {
    const int level = std::atoi(boxAward.rewardThingType.c_str());
    const ChestInfo info = PrizeContent::GetChestContentByChestLevel(level);
    std::vector<Award> granted;
    Helper::SaveResouce(info, granted, method, false);
    SaveData::Write();
    Helper::ShowBox(granted, info, boxFrom);
}

void UICommonPrizeNormal::OnClose() {
    StopAllCoroutines();
    PlayeSound();
    lf::Transform* panel = rectBg ? static_cast<lf::Transform*>(rectBg.Get()) : &GetTransform();
    lf::Ref<lf::GameObject> self = &GetGameObject();
    closing_ = Helper::UICloseAni(panel, UIOpenOrCloseEnum::CenterBorn);
    if (closing_)
        closing_.OnComplete([self] {
            if (self) self->SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
}

void UICommonPrizeNormal::OnBeforeDestroy() {
    for (lf::Ref<lf::GameObject>& go : rewardObjs)
        if (go) lf::Destroy(go.Get());
    rewardObjs.clear();
    boxRewardList.clear();
}
