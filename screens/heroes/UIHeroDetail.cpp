/*
 * Shows one hero, currPageHero, and lets the player select, upgrade, buy or dress it. Init sets
 * the page hero and runs every Show method; after that, messages about unlocking, level and suit
 * rerun the ones they concern. The Show methods keep no state of their own but read SaveData
 * afresh, so a change has to be in SaveData before its message is sent. ButtonFor decides which
 * bottom button is visible, ShowButton applies that, and InitButton then prepares the button for
 * the hero.
 */
#include "screens/heroes/UIHeroDetail.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/buttons/PurchaseButtonPayHero.h"
#include "monetisation/buy/UIBuyHeroBuyDiamond.h"
#include "monetisation/heroes/UISkillBtn.h"
#include "profile/SaveData.h"
#include "screens/heroes/HeroLook.h"
#include "screens/heroes/UIHeroUp.h"
#include "units/hero/Hero.h"

using Parts = TemplateParts;

void UIHeroDetail::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!transBg) transBg = root.Find("transBg");
    lf::Transform& bg = transBg ? *transBg.Get() : root;
    if (!skeleton) skeleton = Parts::Find<lf::SkeletonGraphic>(bg, "skeleton");
    if (!txtName) txtName = Parts::Find<lf::Text>(bg, "txtName");
    if (!txtLevel) txtLevel = Parts::Find<lf::Text>(bg, "txtLevel");
    if (!txtPropAdd) txtPropAdd = Parts::Find<lf::Text>(bg, "txtPropAdd");
    // The order of the children is the order in which the stars light up. A child without an Image
    // still takes a slot, which ShowStars passes over.
    if (imgStars.empty())
        if (lf::Transform* stars = bg.Find("stars"))
            for (lf::Transform* star : stars->Children())
                imgStars.emplace_back(star->GetGameObject().GetComponent<lf::Image>());
    if (!transSkillFolder) transSkillFolder = bg.Find("transSkillFolder");
    if (!btnChangeSuit) btnChangeSuit = Parts::Find<lf::Button>(bg, "btnChangeSuit");
    if (!btnExit) btnExit = Parts::Find<lf::Button>(bg, "btnExit");
    if (!btnBuyHeroBuyDia) btnBuyHeroBuyDia = Parts::Find<UIBuyHeroBuyDiamond>(bg, "btnBuyHeroBuyDia");
    if (!btnBuyHeroBuyMoney)
        btnBuyHeroBuyMoney = Parts::Find<PurchaseButtonPayHero>(bg, "btnBuyHeroBuyMoney");
    // The purchase button's own parts are filled in here, ahead of the Init call it gets from
    // InitButton. Parts already assigned are kept.
    if (PurchaseButtonPayHero* buy = btnBuyHeroBuyMoney.Get()) {
        if (!buy->btnUnlock) buy->btnUnlock = buy->GetGameObject().GetComponent<lf::Button>();
        if (!buy->txtPrice) buy->txtPrice = Parts::Find<lf::Text>(buy->GetTransform(), "txtPrice");
        if (!buy->txtUnlock) buy->txtUnlock = Parts::Find<lf::Text>(buy->GetTransform(), "txtUnlock");
    }
    if (!btnUp) btnUp = Parts::Find<UIHeroUp>(bg, "btnUp");
    if (!btnSelectHero) btnSelectHero = Parts::Find<lf::Button>(bg, "btnSelectHero");
    if (!mTxtDeploy) mTxtDeploy = Parts::Find<lf::Text>(bg, "btnSelectHero/mTxtDeploy");
    if (!mObjOnWar) mObjOnWar = Parts::FindObject(bg, "mObjOnWar");
    if (!mImgHeroBg) mImgHeroBg = Parts::Find<lf::Image>(bg, "mImgHeroBg");
    if (!mTxtTitle) mTxtTitle = Parts::Find<lf::Text>(bg, "mTxtTitle");
    if (!mTxtOnWar) mTxtOnWar = Parts::Find<lf::Text>(bg, "mObjOnWar/mTxtOnWar");
    if (!mTxtSkill) mTxtSkill = Parts::Find<lf::Text>(bg, "mTxtSkill");

    auto text = [](const lf::Ref<lf::Text>& t, const char* key) {
        if (t) RVLocalization::SetText(t.Get(), RVLocalization::GetText(key));
    };
    text(mTxtTitle, "UIHeroDetail_Title");
    text(mTxtOnWar, "UIHeroDetail_OnWar");
    text(mTxtSkill, "UIHeroDetail_SkillTitle");
    text(mTxtDeploy, "UI_UIHeroText_IN_WAR");
    UIBase::OnCreate();
    // Index 0 is the grey star and index 1 the shining one; ShowStars picks by these positions.
    mStarSprites = {Helper::GetHeroDetailAtlas("starGray"), Helper::GetHeroDetailAtlas("starShine")};
    // ShowButton compares positions in this list with the number ButtonFor returns, so the order
    // here must match the button constants. A missing button stays as a null entry, which keeps
    // the later ones at their positions.
    bottomButtons = {btnBuyHeroBuyDia ? &btnBuyHeroBuyDia->GetGameObject() : nullptr,
                     btnBuyHeroBuyMoney ? &btnBuyHeroBuyMoney->GetGameObject() : nullptr,
                     btnUp ? &btnUp->GetGameObject() : nullptr,
                     btnSelectHero ? &btnSelectHero->GetGameObject() : nullptr};
}

// The upgrade button and the two purchase buttons get no listener here; InitButton sets them up
// through their own Init.
void UIHeroDetail::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnChangeSuit) btnChangeSuit->OnClick().AddListener(*this, [this] { OnChangeSuitClick(); });
    if (btnSelectHero) btnSelectHero->OnClick().AddListener(*this, [this] { OnSelectHeroClick(); });
}

void UIHeroDetail::RegisterMsgEvents() {
    lf::Ref<UIHeroDetail> self = this;
    // Each handler is a lambda without captures, passed as a plain function that receives the
    // window. The Ref is tested on delivery, so a message that arrives after the window is gone
    // does nothing. The subscriptions are kept in messages_.
    auto on = [this, self](MsgName name, void (*handler)(UIHeroDetail&)) {
        messages_.push_back(
            QMsgDispatcher::Subscribe(name, [self, handler](const QMsgDispatcher::ParamList&) {
                if (self) handler(*self.Get());
            }));
    };
    // Unlocking changes which button is shown, so ShowButton and InitButton run here too; the
    // figure and the background are left as they are.
    on(MsgName::WhenHeroUnlock, [](UIHeroDetail& w) {
        w.ShowName();
        w.ShowPropAdd();
        w.ShowStars();
        w.ShowButton();
        w.InitButton();
        w.ShowSkills();
    });
    on(MsgName::WhenHeroLevelChanged, [](UIHeroDetail& w) {
        w.ShowName();
        w.ShowPropAdd();
        w.ShowStars();
    });
    // The figure, the name and the attack bonus all depend on the worn skin, so all of them are
    // redrawn.
    on(MsgName::WhenHeroSuitChanged, [](UIHeroDetail& w) {
        w.ShowSkeleton();
        w.ShowName();
        w.ShowPropAdd();
        w.ShowStars();
    });
}

void UIHeroDetail::LoadAndInstantiate() {
    lf::GameObject* prefab = ABOperation::Load<lf::GameObject>("btnSkillOne", kBundle).Get();
    Helper::CacluteGameobject(static_cast<int>(skillObjects_.size()), 4, prefab, transSkillFolder.Get(),
                              skillObjects_);
    // Both sizes bound the loop, as skillBtns has a fixed number of slots while the list of
    // objects may turn out shorter.
    for (size_t i = 0; i < skillObjects_.size() && i < skillBtns.size(); ++i) {
        if (!skillObjects_[i]) continue;
        // The buttons stand 166 apart and centred: positions 0 to 3 give x = -249, -83, 83 and
        // 249.
        skillObjects_[i]->GetTransform().SetLocalPosition({-249 + 166 * static_cast<float>(i), 0, 0});
        skillBtns[i] = skillObjects_[i]->GetComponent<UISkillBtn>();
    }
}

void UIHeroDetail::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), args);
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    // This has to be set before the calls below, which all read currPageHero. A missing or wrongly
    // typed argument falls back to Girl.
    currPageHero = Arg<HeroClass>(args, 0).value_or(HeroClass::Girl);
    ShowName();
    ShowStars();
    ShowPropAdd();
    ShowSkeleton();
    ShowSkills();
    ShowButton();
    InitButton();
    ShowBackground();
}

// ---- rules ----

std::string UIHeroDetail::LevelText(int level) {
    // The limit is tested first, so any level at or above it reads "Max". Level 3 below the limit
    // gives "LV.3" with two spaces, which separate it from the skin name that ShowName appends;
    // level 0 adds nothing.
    if (level >= Global::MaxHeroLevel) return "Max  ";
    if (level == 0) return "";
    return "LV." + std::to_string(level) + "  ";
}

float UIHeroDetail::AttackBonus(HeroClass hero) {
    const HeroDataCollection* table = Hero::HeroConfig();
    const int level = SaveData::GetHeroLevel(hero);
    // The table starts at level 1: level 3 reads entry 2, and level 0 reads entry 0 just as level
    // 1 does. A level beyond the table, or no table at all, leaves only the worn skin's attack.
    const int index = level > 0 ? level - 1 : 0;
    float value = HeroLook::WornSkinAttack(hero);
    if (table && index < static_cast<int>(table->HeroUpAtkList.size()))
        value += table->HeroUpAtkList[static_cast<size_t>(index)];
    return value;
}

int UIHeroDetail::ButtonFor(HeroClass hero) {
    // An unlocked hero has to be selected before it can be upgraded: one not in use gets kSelect,
    // the one in use gets kUp below the level limit and no button at the limit. A locked hero gets
    // the purchase button of its currency, and a locked Girl gets none.
    if (SaveData::CheckHeroUnlock(hero)) {
        if (hero != SaveData::currHero) return kSelect;
        return SaveData::GetHeroLevel(hero) < Global::MaxHeroLevel ? kUp : kNone;
    }
    if (hero == HeroClass::Hero4 || hero == HeroClass::Hero5) return kBuyMoney;
    if (hero == HeroClass::Hero2 || hero == HeroClass::Hero3) return kBuyDiamond;
    return kNone;
}

// ---- refreshes ----

void UIHeroDetail::ShowName() {
    if (!txtName) return;
    // Only the level part, {0}, is coloured; the skin name, {1}, keeps the text's own colour.
    RVLocalization::SetText(txtName.Get(),
                            lf::TextFormat::Format("<color=#FFBD00>{0}</color>{1}",
                                                   LevelText(SaveData::GetHeroLevel(currPageHero)),
                                                   HeroLook::WornSkinName(currPageHero)));
}

void UIHeroDetail::ShowStars() {
    const int stars = SaveData::GetHeroStar(currPageHero);
    for (size_t i = 0; i < imgStars.size(); ++i) {
        lf::Image* star = imgStars[i].Get();
        if (!star) continue;
        // With 2 stars, images 0 and 1 shine and the rest are grey. The native size is taken after
        // the sprite is set, because it comes from the new sprite.
        star->SetSprite(mStarSprites[static_cast<int>(i) < stars ? 1 : 0]);
        star->SetNativeSize();
    }
}

void UIHeroDetail::ShowPropAdd() {
    if (!txtPropAdd) return;
    RVLocalization::SetText(txtPropAdd.Get(),
                            RVLocalization::GetText("UI_UIHeroText_TOWER_ATTACK") + " <color=#ffbd00>+" +
                                lf::TextFormat::ToText(AttackBonus(currPageHero), "p1") + "</color>");
}

void UIHeroDetail::ShowSkeleton() {
    if (!skeleton) return;
    skeleton->SetSkeletonData(Helper::GetHeroAni(currPageHero, SaveData::GetHeroWearSuit(currPageHero)));
    skeleton->Initialize(true);
}

void UIHeroDetail::ShowSkills() {
    // The list is indexed by button slot without a check, so HeroLook::Skills has to return at
    // least as many entries as skillBtns has.
    const auto skills = HeroLook::Skills(currPageHero);
    for (size_t k = 0; k < skillBtns.size(); ++k)
        if (UISkillBtn* button = skillBtns[k].Get())
            button->Init(skills[k], static_cast<int>(k), currPageHero, static_cast<int>(k));
}

void UIHeroDetail::ShowButton() {
    // The badge is hidden first, so the early return below also leaves it off; only the last line,
    // for an unlocked hero in use, turns it on.
    if (mObjOnWar) mObjOnWar->SetActive(false);
    const bool unlocked = SaveData::CheckHeroUnlock(currPageHero);
    // A locked Girl cannot be bought: the buttons stay as they were.
    if (!unlocked && currPageHero == HeroClass::Girl) return;
    const int shown = ButtonFor(currPageHero);
    for (size_t i = 0; i < bottomButtons.size(); ++i)
        if (lf::GameObject* button = bottomButtons[i].Get()) button->SetActive(static_cast<int>(i) == shown);
    if (unlocked && currPageHero == SaveData::currHero && mObjOnWar) mObjOnWar->SetActive(true);
}

// Follows the same split by hero as ButtonFor, and a change to one needs the same change in the
// other. The upgrade button is prepared only when it is the one to show, so a hero that has just
// been selected needs this call again.
void UIHeroDetail::InitButton() {
    if (SaveData::CheckHeroUnlock(currPageHero)) {
        if (btnUp && ButtonFor(currPageHero) == kUp) btnUp->Init(currPageHero);
        return;
    }
    if (currPageHero == HeroClass::Hero2 || currPageHero == HeroClass::Hero3) {
        if (btnBuyHeroBuyDia) btnBuyHeroBuyDia->Init(currPageHero);
    } else if (currPageHero == HeroClass::Hero4 || currPageHero == HeroClass::Hero5) {
        // The purchase may finish long after this call, so the callback holds a Ref and does
        // nothing if the window is gone.
        lf::Ref<UIHeroDetail> self = this;
        if (btnBuyHeroBuyMoney)
            btnBuyHeroBuyMoney->Init(
                currPageHero == HeroClass::Hero4 ? PurchaseToken::PayHero : PurchaseToken::PayHero_5, [self] {
                    if (self) self->AfterHeroUnlock();
                });
    }
}

void UIHeroDetail::ShowBackground() {
    // The sprite carries the name of the enum value, such as "Hero2"; a value without a name asks
    // for "".
    if (mImgHeroBg)
        mImgHeroBg->SetSprite(Helper::GetHeroDetailAtlas(lf::EnumNames::NameOf(currPageHero).value_or("")));
}

// ---- actions ----

void UIHeroDetail::OnSelectHeroClick() {
    Helper::SoundCommonDown();
    // Both holders of the hero in use change before the write and the message, so listeners
    // already read the new hero. The button is then chosen again: the page moves from kSelect to
    // kUp, or to no button at the level limit, and InitButton prepares the upgrade button that was
    // passed over while kSelect was showing.
    SaveData::currHero = currPageHero;
    Hero::currHero = currPageHero;
    SaveData::Write();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenHeroChanged, {});
    ShowButton();
    InitButton();
}

void UIHeroDetail::OnChangeSuitClick() {
    // The suit window gets the hero on this page, who need not be the one in use, and the suit
    // worn now. This page redraws when WhenHeroSuitChanged arrives.
    if (UIMgr* menu = UIMgr::Instance())
        if (UIBase* w = menu->OpenUI(CommonUI::ChangeSuit, true))
            w->Init(nullptr, {std::any(currPageHero), std::any(SaveData::GetHeroWearSuit(currPageHero))});
    Helper::SoundCommonDown();
    if (SDKInterface* sdk = SDKInterface::Instance()) sdk->PointButtonClick(2, 2101, "打开切换时装界面");
}

// Nothing here records the unlocking. The refresh that follows WhenHeroUnlock reads it from
// SaveData, so it has to be stored there before this runs.
void UIHeroDetail::AfterHeroUnlock() {
    if (UIMgr* menu = UIMgr::Instance())
        if (UIBase* w = menu->OpenUI(CommonUI::UIHeroUnlock, true)) w->Init(nullptr, {});
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenHeroUnlock, {});
}

void UIHeroDetail::OnClose() {
    UIBase::OnClose();
    // Sent at each close, even if no level changed, so listeners should take it as a call to
    // redraw and not as proof of a new level.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenHeroLevelChanged, {});
    lf::Ref<UIHeroDetail> self = this;
    auto finish = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    // The object stays active until the closing animation ends; with no tween it is deactivated at
    // once.
    lf::TweenHandle closing = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}
