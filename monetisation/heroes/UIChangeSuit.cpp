/*
 * Runs a paged window that shows one hero's skins and lets the player wear or buy them. Init reads
 * the hero and skin from its arguments, sizes the page range from the skin table, makes figures
 * and markers to match and turns to the requested page. The page action ShowSkin records the skin
 * in tempSuit and has SetButtons choose between wearing, buying and a note. The confirm button
 * saves tempSuit, and a finished purchase runs SetButtons again for it. A coroutine started at
 * creation replaces the configured pack price once the store is ready.
 */
#include "monetisation/heroes/UIChangeSuit.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/HeroSuitPriceConfig.h"
#include "monetisation/buttons/PurchaseButtonBuySkin.h"
#include "profile/SaveData.h"

namespace {

// Accepts an empty reference, so callers need not check whether the window has that button.
void Show(const lf::Ref<lf::Button>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

}  // namespace

void UIChangeSuit::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!transCenter) transCenter = root.Find("transCenter");
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "transCenter/btnExit");
    if (!trans) trans = root.Find("transCenter/trans");
    if (!pageControl) pageControl = TemplateParts::Find<PageControl>(root, "transCenter/trans");
    // The page control works on the strip that holds the figures; rect becomes null if that
    // transform is not a RectTransform.
    if (pageControl && trans) pageControl->rect = dynamic_cast<lf::RectTransform*>(trans.Get());
    if (!btnSkipToShop) btnSkipToShop = TemplateParts::Find<lf::Button>(root, "transCenter/btnSkipToShop");
    if (!txtPrice) txtPrice = TemplateParts::Find<lf::Text>(root, "transCenter/btnSkipToShop/txtPrice");
    if (!txtSkinShow)
        txtSkinShow = TemplateParts::Find<lf::Text>(root, "transCenter/btnSkipToShop/txtSkinShow");
    if (!btnBuySkinByMoney) {
        btnBuySkinByMoney = TemplateParts::Find<PurchaseButtonBuySkin>(root, "transCenter/btnBuySkinByMoney");
        if (btnBuySkinByMoney) {
            // The purchase button's own references are filled only when the component was found
            // here. One assigned beforehand keeps the parts it came with.
            btnBuySkinByMoney->btnUnlock =
                TemplateParts::Find<lf::Button>(root, "transCenter/btnBuySkinByMoney");
            btnBuySkinByMoney->txtPrice =
                TemplateParts::Find<lf::Text>(root, "transCenter/btnBuySkinByMoney/txtPrice");
        }
    }
    if (!btnSure) btnSure = TemplateParts::Find<lf::Button>(root, "transCenter/btnSure");
    if (!txtName) txtName = TemplateParts::Find<lf::Text>(root, "transCenter/txtName");
    if (!txtPropAdd) txtPropAdd = TemplateParts::Find<lf::Text>(root, "transCenter/txtPropAdd");
    if (!txtDes) txtDes = TemplateParts::Find<lf::Text>(root, "transCenter/txtDes");
    if (!txtExit) txtExit = TemplateParts::Find<lf::Text>(root, "transCenter/btnExit/txtExit");
    if (!txtSure) txtSure = TemplateParts::Find<lf::Text>(root, "transCenter/btnSure/txtSure");
    if (!btnLeft) btnLeft = TemplateParts::Find<lf::Button>(root, "transCenter/btnLeft");
    if (!btnRight) btnRight = TemplateParts::Find<lf::Button>(root, "transCenter/btnRight");
    UIBase::OnCreate();
    RVLocalization::GetText(txtSkinShow.Get(), "UIChangeSuit_GetSkinPack", false, false);
    RVLocalization::GetText(txtExit.Get(), "UI_UITowerText_EXIT", false, false);
    RVLocalization::GetText(txtSure.Get(), "UI_FeelBack_Accept", false, false);
    imgBg = TemplateParts::Find<lf::Image>(root, "Image");
    if (const ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent()) {
        fit->CenterLess(transCenter.Get(), 0.9f);
        if (fit->IsIpad() && transCenter) {
            // On an iPad the centre is moved 20 units down from wherever it stands, keeping x and
            // z.
            const lf::Vector3 at = transCenter->LocalPosition();
            transCenter->SetLocalPosition({at.x, at.y - 20, at.z});
        }
    }
    const GlobalConfig* g = Global::GetGlobalConfig();
    // A provisional price from the configuration, or 0 without one, so the label is not blank
    // while the store is still starting.
    if (txtPrice)
        RVLocalization::SetText(txtPrice.Get(), "$" + lf::TextFormat::ToText(g ? g->heroSinPack_2Price : 0));
    // Any earlier wait is stopped first, so that only one routine polls the store for this window.
    getPrice.Stop();
    getPrice = StartCoroutine(PriceRoutine());
}

// Asks the store once a second, beginning at once, and leaves the loop only when it is ready. The
// price text is touched after that, so until then the configured price stays.
lf::Routine UIChangeSuit::PriceRoutine() {
    while (true) {
        const bool ready = SDKInterface::Instance()->IAPIsReady();
        LogHelper::Log(std::string("支付SDK准备状态：") + (ready ? "True" : "False"));
        if (ready) break;
        co_await lf::WaitForSeconds{1};
    }
    if (txtPrice)
        RVLocalization::SetText(
            txtPrice.Get(), SDKInterface::Instance()->GetPurchasePrice(PurchaseToken::NewSkinAndHeroPack));
}

void UIChangeSuit::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnSure)
        btnSure->OnClick().AddListener(*this, [this] {
            // Saved and written before OnClose, because closing sends WhenHeroSuitChanged and its
            // listeners should read the new suit. The suit stored is the one ShowSkin last
            // recorded.
            SaveData::SaveHeroWearSuit(currShowHero, tempSuit);
            SaveData::Write();
            OnClose();
        });
    if (btnSkipToShop)
        btnSkipToShop->OnClick().AddListener(*this, [] {
            if (UIMgr* menu = UIMgr::Instance()) {
                // The open windows, this one included, are closed before the shop is shown on the
                // same menu.
                menu->CloseAllUI();
                GameHooks::Get().ShowShopSkinPack(*menu);
            }
        });
    if (btnLeft) btnLeft->OnClick().AddListener(*this, [this] { Step(-1); });
    if (btnRight) btnRight->OnClick().AddListener(*this, [this] { Step(1); });
}

void UIChangeSuit::Step(int by) {
    // The index stops at either end instead of wrapping: with pages -1 to 1, a step right from
    // page 1 stays on 1.
    tempIndex = std::clamp(tempIndex + by, minindex, maxIndex);
    if (pageControl) pageControl->SetPage(tempIndex);
}

// One figure and one page marker per skin of the hero: the strip's children are its pages.
void UIChangeSuit::EnsurePages() {
    lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(kFigureName, kFigureBundle);
    // The length of graphicList stands for the number of figures, so a reopened window adds only
    // what is lacking. An entry is added even when the figure has no skeleton component, which
    // keeps the count moving and the loop finite.
    while (trans && prefab && static_cast<int>(graphicList.size()) < skinCount) {
        lf::GameObject* figure = lf::Instantiate(prefab.Get(), trans.Get());
        if (!figure) break;
        figure->GetTransform().SetLocalScale({0.45f, 0.45f, 0.45f});
        graphicList.emplace_back(figure->GetComponent<lf::SkeletonGraphic>());
    }
    // A hero with fewer skins than the one before has its surplus figures taken from the end. They
    // are destroyed immediately so that the strip's child count is right before the page control
    // is set up.
    while (static_cast<int>(graphicList.size()) > skinCount) {
        if (graphicList.back()) lf::DestroyImmediate(&graphicList.back()->GetGameObject());
        graphicList.pop_back();
    }
    lf::Transform* points = GetTransform().Find("transCenter/points");
    if (!points) return;
    // The marker list is rebuilt from the children each time, so copies made at an earlier opening
    // are found and reused.
    transPoints.clear();
    for (int i = 0; i < points->ChildCount(); ++i)
        transPoints.emplace_back(points->GetChild(i));
    // New markers are copies of the first one, so at least one must exist in the window; with
    // none, the pages simply have no markers.
    while (static_cast<int>(transPoints.size()) < skinCount && !transPoints.empty() && transPoints[0]) {
        lf::GameObject* copy = lf::Instantiate(&transPoints[0]->GetGameObject(), points);
        if (!copy) break;
        transPoints.emplace_back(&copy->GetTransform());
    }
    for (size_t i = 0; i < transPoints.size(); ++i)
        if (transPoints[i]) {
            // Surplus markers are hidden rather than destroyed, ready for a hero with more skins.
            transPoints[i]->GetGameObject().SetActive(static_cast<int>(i) < skinCount);
            // Centres the visible markers 40 apart: three skins give -40, 0 and 40, four give -60,
            // -20, 20 and 60.
            transPoints[i]->SetLocalPosition({(static_cast<float>(i) - (skinCount - 1) / 2.0f) * 40, 0, 0});
            // ShowSkin leaves the last marker enlarged, so the scale is reset for the new opening.
            transPoints[i]->SetLocalScale({1, 1, 1});
        }
}

void UIChangeSuit::Init(Callback callback, std::vector<std::any> args) {
    // The base gets an empty argument list; args itself is not moved from, as the hero and skin
    // are read from it below.
    UIBase::Init(std::move(callback), {});
    if (imgBg) imgBg->SetSprite(ABOperation::Load<lf::Sprite>("suit_01", "ABAtlas/Texture", true));
    currShowHero = Arg<HeroClass>(args, 0).value_or(HeroClass::None);
    skinIndex = Arg<int>(args, 1).value_or(0);
    // The hero's skins as the skin table lists them, so that every listed skin has its page.
    std::shared_ptr<const HeroSuitPriceConfig> table = HeroSuitPriceConfig::HeroSuitConfig();
    const std::vector<HeroSuitMsg>* suits = table ? table->Suits(currShowHero) : nullptr;
    // Never below one, so a hero without a list still has a page and the range stays valid.
    skinCount = suits ? std::max(1, static_cast<int>(suits->size())) : 1;
    // Three skins give pages -1 to 1, four give -2 to 1, and a single skin gives just page 0. An
    // even count has its extra page on the left.
    minindex = MinPage(skinCount);
    maxIndex = MaxPage(skinCount);
    // Marks that no skin is shown yet, so the first ShowSkin has no previous marker to shrink.
    tempSuit = INT_MIN;
    Helper::UIOpenAni(transCenter.Get(), UIOpenOrCloseEnum::CenterBorn);
    EnsurePages();
    for (size_t i = 0; i < graphicList.size(); ++i)
        if (lf::SkeletonGraphic* figure = graphicList[i].Get()) {
            // The position in graphicList is the suit number, which is why figure i must stay on
            // the page of skin i.
            figure->SetSkeletonData(Helper::GetHeroAni(currShowHero, static_cast<int>(i)));
            figure->Initialize(true);
        }
    if (pageControl) {
        pageControl->UIInits.clear();
        // k is captured by value, so each page keeps its own skin: with three skins, page -1 shows
        // skin 0 and page 1 shows skin 2.
        for (int k = 0; k < skinCount; ++k)
            pageControl->SetActions(minindex + k, [this, k] { ShowSkin(k); });
        pageControl->SetBaseData(kPageWidth);
        pageControl->SetOriginalStatus();
        pageControl->SetMinAndMaxPage(minindex, maxIndex);
    }
    // The page of the skin asked for, whatever the hero's count (a skin outside the list: the nearest).
    tempIndex = std::clamp(minindex + skinIndex, minindex, maxIndex);
    // Turned to only after the actions and limits are in place. With four skins, skin 3 is page -2
    // + 3 = 1; a request for skin 5 gives 3 and is clamped to 1.
    if (pageControl) pageControl->SetPage(tempIndex);
    Show(btnSkipToShop, !Helper::CheckAllHeroAndPurchaseSkin());
}

void UIChangeSuit::ShowSkin(int k) {
    // The marker of the skin being left shrinks back to normal size. The lower bound is what
    // filters out the INT_MIN set by Init.
    if (tempSuit >= 0 && tempSuit < static_cast<int>(transPoints.size()) &&
        transPoints[static_cast<size_t>(tempSuit)])
        lf::Tweens::Scale(transPoints[static_cast<size_t>(tempSuit)].Get(), 1, 0.5f).SetUpdate(true);
    if (k < static_cast<int>(transPoints.size()) && transPoints[static_cast<size_t>(k)])
        lf::Tweens::Scale(transPoints[static_cast<size_t>(k)].Get(), 1.2f, 0.5f).SetUpdate(true);
    // Updated after the old marker was handled and before any return, so the confirm button always
    // acts on the page being shown.
    tempSuit = k;
    std::shared_ptr<const HeroSuitPriceConfig> table = HeroSuitPriceConfig::HeroSuitConfig();
    const HeroSuitMsg* msg = table ? table->GetSuitMsg(currShowHero, k) : nullptr;
    // Without a record for this skin, the buttons and texts stay as they were.
    if (!msg) return;
    SetButtons(k);
    // The bonus is stored as a fraction and shown as a percentage with one decimal: 0.05 reads as
    // 5.0 percent.
    if (txtPropAdd)
        RVLocalization::SetText(txtPropAdd.Get(),
                                RVLocalization::GetText("UI_UIHeroText_TOWER_ATTACK") + " <color=#FFBD00>+" +
                                    lf::TextFormat::ToText(msg->propertyAddValue, "p1") + "</color>");
    if (txtName) RVLocalization::SetText(txtName.Get(), RVLocalization::GetText(msg->skinNameKey));
}

void UIChangeSuit::SetButtons(int k) {
    std::shared_ptr<const HeroSuitPriceConfig> table = HeroSuitPriceConfig::HeroSuitConfig();
    const HeroSuitMsg* msg = table ? table->GetSuitMsg(currShowHero, k) : nullptr;
    lf::GameObject* buy = btnBuySkinByMoney ? &btnBuySkinByMoney->GetGameObject() : nullptr;
    // Skin 0 comes with the hero, so it counts as owned when the hero is unlocked. Other skins
    // have an unlock record of their own.
    const bool owned =
        k == 0 ? SaveData::CheckHeroUnlock(currShowHero) : SaveData::CheckSKinUnlock(currShowHero, k);
    // The note is hidden on every path first, since the previous page may have shown it; only the
    // battle-pass case brings it back.
    if (txtDes) txtDes->GetGameObject().SetActive(false);
    if (owned) {
        Show(btnSure, true);
        if (buy) buy->SetActive(false);
        return;
    }
    Show(btnSure, false);
    if (buy) buy->SetActive(false);
    if (!msg) return;
    if (msg->unlockType == SkinUnlockType::BattlePass) {
        if (txtDes) {
            txtDes->GetGameObject().SetActive(true);
            RVLocalization::GetText(txtDes.Get(), "UIChangeSuit_UnlockByBattlePass", false, false);
        }
    } else if (msg->unlockType == SkinUnlockType::Money) {
        // Skin 0 is not sold separately, so it gets the wear button here even though the hero is
        // not unlocked.
        if (k == 0) {
            Show(btnSure, true);
        } else if (buy) {
            buy->SetActive(true);
            lf::Ref<UIChangeSuit> self = this;
            // The callback can arrive after the window is gone, so it goes through a reference
            // that is tested first.
            btnBuySkinByMoney->Init(GetToken(currShowHero), [self] {
                if (self) self->AfterPurchase();
            });
        }
    }
}

// Ownership is read afresh, so the buy button gives way to the wear button once the save records
// the skin. tempSuit is the skin on display when the purchase ends, even if the player has turned
// the page meanwhile.
void UIChangeSuit::AfterPurchase() {
    SetButtons(tempSuit);
    Show(btnSkipToShop, !Helper::CheckAllHeroAndPurchaseSkin());
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SkinUnlock, {});
}

// The product depends on the hero alone: Hero4 maps to its second skin, the other four to their
// first.
PurchaseToken UIChangeSuit::GetToken(HeroClass hero) {
    switch (hero) {
        case HeroClass::Girl:
            return PurchaseToken::GirlSkinOne;
        case HeroClass::Hero2:
            return PurchaseToken::Hero2SkinOne;
        case HeroClass::Hero3:
            return PurchaseToken::Hero3SkinOne;
        case HeroClass::Hero4:
            return PurchaseToken::Hero4SkinTwo;
        case HeroClass::Hero5:
            return PurchaseToken::Hero5SkinOne;
        default:
            lf::Debug::LogError("未知错误");
            return PurchaseToken::None;
    }
}

void UIChangeSuit::OnClose() {
    UIBase::OnClose();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenHeroSuitChanged, {});
    // Ends the price routine if the store never became ready; it would otherwise go on polling
    // behind a closed window.
    StopAllCoroutines();
    lf::Ref<UIChangeSuit> self = this;
    auto finish = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    // Only the centre is animated, as in Init, while the whole window object is switched off
    // afterwards, or at once if no animation was started.
    lf::TweenHandle closing = Helper::UICloseAni(transCenter.Get(), UIOpenOrCloseEnum::Large);
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}
