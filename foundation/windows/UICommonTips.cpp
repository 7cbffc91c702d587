/*
 * Tells the player which currency is lacking and offers a way to the shop. OnCreate finds the
 * parts and sets the fixed texts; Init checks its arguments, starts the opening animation and
 * fills in the texts and icons for the kind of lack. Init also stores comeFrom and resType, which
 * OnGetClick reads later to report why the shop was entered. Closing runs an animation and hides
 * the object at its end.
 */
#include "foundation/windows/UICommonTips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/GameHooks.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIMgr.h"

namespace {
// Finds a component by child path. A missing root or child gives an empty reference, which the
// users of the parts test before access.
template <class T>
lf::Ref<T> Part(lf::Transform* root, std::string_view path) {
    lf::Transform* t = root ? root->Find(path) : nullptr;
    return t ? lf::Ref<T>(t->GetGameObject().GetComponent<T>()) : lf::Ref<T>();
}
}  // namespace

void UICommonTips::FindParts() {
    // The other parts are looked up below this one, so without it they all stay empty.
    transBg = GetTransform().Find("transBg");
    lf::Transform* bg = transBg.Get();
    btnExit = Part<lf::Button>(bg, "btnExit");
    btnGet = Part<lf::Button>(bg, "btnGet");
    txtGet = Part<lf::Text>(bg, "btnGet/txtGet");
    txtTitle = Part<lf::Text>(bg, "txtTitle");
    txtContent = Part<lf::Text>(bg, "txtContent");
    txtGetPath = Part<lf::Text>(bg, "txtGetPath");
    imgTitle = Part<lf::Image>(bg, "imgTitle");
    imgResourceSmall = Part<lf::Image>(bg, "imgResourceSmall");
    imgResourceBig = Part<lf::Image>(bg, "imgResourceBig");
}

void UICommonTips::OnCreate() {
    // The parts must be found first, as the two texts set next are among them.
    FindParts();
    RVLocalization::GetText(txtGetPath.Get(), "UI_UICommonTipsText_GET_PATH", false, false);
    RVLocalization::GetText(txtGet.Get(), "UI_CommonADButtonText_ADREADY", false, false);
    UIBase::OnCreate();
}

void UICommonTips::RegisterClickEvents() {
    if (lf::Button* exit = btnExit.Get()) exit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (lf::Button* get = btnGet.Get()) get->OnClick().AddListener(*this, [this] { OnGetClick(); });
}

void UICommonTips::Init(Callback callback, std::vector<std::any> args) {
    // The arguments are [TipsEnum, place text]; a wrong one is logged by Arg and opens nothing.
    const std::optional<TipsEnum> kind = Arg<TipsEnum>(args, 0);
    const std::optional<std::string> place = Arg<std::string>(args, 1);
    // Leaves before the animation, the base Init and the report, so bad arguments change nothing
    // in the window.
    if (!kind || !place) return;
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    UIBase::Init(std::move(callback), args);
    comeFrom = *place;
    // Set before the report below and kept for OnGetClick: LackCoin gives Gold, LackDiamond gives
    // Diamond.
    resType = *kind == TipsEnum::LackCoin ? ResourceType::Gold : ResourceType::Diamond;
    if (SDKInterface* sdk = SDKInterface::Instance()) sdk->PointLessResourceFrom(comeFrom, resType);

    const char* content = nullptr;
    const char* title = nullptr;
    const char* small = nullptr;
    const char* big = nullptr;
    // A case either sets all four names or returns, because the code after the switch uses them
    // unchecked. LackCoin, for example, ends with the small icon lack_05 and the big icon lack_07.
    switch (*kind) {
        case TipsEnum::LackCoin:
            content = "UI_UICommonTipsText_COIN_FROM";
            title = "UI_UICommonTipsText_COIN_TITLE";
            small = "lack_05";
            big = "lack_07";
            break;
        case TipsEnum::LackDiamond:
            content = "UI_UICommonTipsText_DIAMOND_FROM";
            title = "UI_UICommonTipsText_DIAMOND_TITLE";
            small = "lack_06";
            big = "lack_08";
            break;
        case TipsEnum::LackTalentPiece:
            // What the tip shows for talent pieces is not settled: it keeps its last texts and icons.
            return;
    }
    RVLocalization::GetText(txtContent.Get(), content, false, false);
    RVLocalization::GetText(txtTitle.Get(), title, false, false);
    if (lf::Image* image = imgResourceSmall.Get()) image->SetSprite(Helper::GetMainIcon(small));
    if (lf::Image* image = imgResourceBig.Get()) image->SetSprite(Helper::GetMainIcon(big));
}

void UICommonTips::OnGetClick() {
    UIMgr* manager = UIMgr::Instance();
    if (!manager) {
        lf::Debug::LogWarning("UICommonTips: no menu window manager");
        return;
    }
    // The stack is emptied before the shop is shown, so the shop's display is not among the
    // windows closed here. This window's own OnClose hides its object, and comeFrom and resType
    // are still read below.
    manager->CloseAllUI();
    if (manager->UIMainPanel) GameHooks::Get().ShowShopDiamonds(*manager);
    if (SDKInterface* sdk = SDKInterface::Instance()) sdk->PointSkipToShopReason(comeFrom, resType);
    GameHooks::Get().SetShopComeFrom(comeFrom);
}

void UICommonTips::OnClose() {
    UIBase::OnClose();
    Helper::SoundCommonDown();
    // The animation can outlast the object, so the callback holds a reference it can test rather
    // than the window itself.
    lf::Ref<lf::GameObject> object = &GetGameObject();
    lf::TweenHandle close = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    // Without a running tween no completion would come and the window would stay visible, so it is
    // hidden at once.
    if (close.IsActive())
        close.OnComplete([object] {
            if (object) object->SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
}
