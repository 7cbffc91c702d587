/*
 * Runs a paged window for choosing the hero to play. Setup finds the window's parts and loads the
 * figure and button templates; each Init then dresses the figures, binds an action to each page
 * and turns to the hero in play. A page's action calls ShowHero, which fills the texts and skill
 * buttons and keeps the hero in tempHero. Confirm copies tempHero into the running game and the
 * save, so what gets confirmed is the hero shown last.
 */
#include "monetisation/heroes/UIChangeHero.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/heroes/UISkillBtn.h"
#include "profile/SaveData.h"
#include "units/hero/Hero.h"

// A part is looked up by its path only while its reference is empty, so one set beforehand is
// kept. The lookups come before UIBase::OnCreate, so whatever the base runs from there already
// finds the parts filled.
void UIChangeHero::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!topTrans) topTrans = root.Find("topTrans");
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "topTrans/btnExit");
    if (!transCenter) transCenter = root.Find("transCenter");
    if (!btnSure) btnSure = TemplateParts::Find<lf::Button>(root, "transCenter/btnSure");
    if (!heroFolder) heroFolder = root.Find("transCenter/heroFolder");
    if (!pageControl) pageControl = TemplateParts::Find<PageControl>(root, "transCenter/heroFolder");
    if (pageControl && heroFolder) pageControl->rect = dynamic_cast<lf::RectTransform*>(heroFolder.Get());
    if (!txtName) txtName = TemplateParts::Find<lf::Text>(root, "transCenter/txtName");
    if (!txtLevel) txtLevel = TemplateParts::Find<lf::Text>(root, "transCenter/txtLevel");
    if (!txtExp) txtExp = TemplateParts::Find<lf::Text>(root, "transCenter/txtExp");
    if (!txtHeroAddProp) txtHeroAddProp = TemplateParts::Find<lf::Text>(root, "transCenter/txtHeroAddProp");
    if (!imgExp) imgExp = TemplateParts::Find<lf::Image>(root, "transCenter/imgExp");
    if (!transBtnParent) transBtnParent = root.Find("transCenter/transBtnParent");
    UIBase::OnCreate();
    if (const ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent()) {
        fit->TopFit(topTrans.Get());
        fit->CenterLess(transCenter.Get(), 0.8f);
    }
}

// The two lists are cleared together because they run in parallel: graphics[i] is the skeleton of
// objHeroList[i]. An empty objHeroList is also what Init takes as its first run.
void UIChangeHero::InitDataStructure() {
    objHeroList.clear();
    graphics.clear();
}

void UIChangeHero::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnSure) btnSure->OnClick().AddListener(*this, [this] { Confirm(); });
}

void UIChangeHero::LoadAndInstantiate() {
    heroPrefab = ABOperation::Load<lf::GameObject>("HeroAni", kBundle);
    btnPrefab = ABOperation::Load<lf::GameObject>("btnSkillOne", kBundle);
    Helper::CacluteGameobject(static_cast<int>(skillBtnList.size()), 4, btnPrefab.Get(), transBtnParent.Get(),
                              skillBtnList);
    // Spaces the buttons 166 apart and centred on their parent: x is -249, -83, 83 and 249 for i =
    // 0 to 3. The second bound keeps a longer list from writing past the fixed array of four.
    for (size_t i = 0; i < skillBtnList.size() && i < skillBtns.size(); ++i) {
        if (!skillBtnList[i]) continue;
        skillBtnList[i]->GetTransform().SetLocalPosition({-249 + 166 * static_cast<float>(i), 0, 0});
        skillBtns[i] = skillBtnList[i]->GetComponent<UISkillBtn>();
    }
}

void UIChangeHero::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    Helper::UIOpenAni(&GetTransform(), UIOpenOrCloseEnum::CenterBorn);
    unLockHero.clear();
    SaveData::GetUnlockHero(unLockHero);
    // Taken before the figures are made, since the list is no longer empty afterwards. Without it
    // a second opening would append the same skeletons to graphics again.
    const bool firstRun = objHeroList.empty();
    Helper::CacluteGameobject(static_cast<int>(objHeroList.size()), Global::HeroClassCount, heroPrefab.Get(),
                              heroFolder.Get(), objHeroList);
    if (firstRun)
        for (const lf::Ref<lf::GameObject>& figure : objHeroList)
            graphics.emplace_back(figure ? figure->GetComponent<lf::SkeletonGraphic>() : nullptr);
    for (size_t i = 0; i < graphics.size(); ++i) {
        lf::SkeletonGraphic* figure = graphics[i].Get();
        if (!figure) continue;
        const HeroClass hero = static_cast<HeroClass>(i + 1);
        // The worn suit is read again at each opening, so a skin changed since the last one shows
        // here.
        figure->SetSkeletonData(Helper::GetHeroAni(hero, SaveData::GetHeroWearSuit(hero)));
        figure->Initialize(true);
        const bool unlocked = std::find(unLockHero.begin(), unLockHero.end(), hero) != unLockHero.end();
        // Locked and unlocked figures both get a colour, so one dimmed earlier returns to full
        // brightness once its hero is unlocked. Alpha is left as it was.
        const float c = unlocked ? 1 : kLockedShade;
        figure->SetColor({c, c, c, figure->GetColor().a});
    }
    if (!pageControl) return;
    // The actions of the previous opening are dropped before new ones are bound.
    pageControl->UIInits.clear();
    const auto [first, last] = pageControl->GetPageMaxAndMinIndex();
    if (first == last) {
        pageControl->SetActions(0, [this] { ShowHero(HeroClass::Girl); });
    } else {
        // Pages follow the numeric order of HeroClass, starting at value 1. If the first page is
        // -2, page -2 shows hero 1, page 0 shows hero 3 and page 2 shows hero 5.
        for (int i = 0; first + i <= last; ++i) {
            const HeroClass hero = static_cast<HeroClass>(i + 1);
            pageControl->SetActions(first + i, [this, hero] { ShowHero(hero); });
        }
    }
    pageControl->SetBaseData(kPageWidth);
    pageControl->SetOriginalStatus();
    // The inverse of the mapping above: with a first page of -2, a current hero of value 4 gives
    // -2 + 4 - 1 = 1. It comes last because the page actions must be bound before a page is turned
    // to.
    pageControl->SetPage(first + static_cast<int>(Hero::currHero) - 1);
}

void UIChangeHero::ShowHero(HeroClass hero) {
    tempHero = hero;
    if (ConfigComponent* config = ComponentMgr::GetConfigComponent()) {
        const auto& skills = config->LoadHeroConfig(hero);
        for (size_t i = 0; i < skillBtns.size(); ++i)
            if (skillBtns[i]) skillBtns[i]->Init(skills[i], static_cast<int>(i), hero, static_cast<int>(i));
        if (txtName) RVLocalization::SetText(txtName.Get(), config->GetHeroName(hero));
    }
    int level = 0, exp = 0, need = 0;
    float rate = 0;
    Helper::GetExpRate(hero, level, exp, need, rate);
    const bool unlocked = SaveData::CheckHeroUnlock(hero);
    // A locked hero can be looked at but not confirmed, as its page has no confirm button.
    if (btnSure) btnSure->GetGameObject().SetActive(unlocked);
    if (txtLevel)
        RVLocalization::SetText(txtLevel.Get(), unlocked
                                                    ? "Lv." + std::to_string(level)
                                                    : RVLocalization::GetText("UI_UIChangeHeroText_LOCKED"));
    // At the highest level the bar is full and a fixed text replaces the experience numbers, so
    // exp, need and rate go unused.
    if (level < Global::MaxHeroLevel) {
        if (imgExp) imgExp->SetFillAmount(rate);
        if (txtExp) RVLocalization::SetText(txtExp.Get(), std::to_string(exp) + "/" + std::to_string(need));
    } else {
        if (txtExp)
            RVLocalization::SetText(txtExp.Get(), RVLocalization::GetText("UI_UIChangeHeroText_FULLLEVEL"));
        if (imgExp) imgExp->SetFillAmount(1);
    }
    const HeroDataCollection* table = Hero::HeroConfig();
    const int saved = SaveData::GetHeroLevel(hero);
    float bonus = 0;
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. A level outside the list,
    // or a missing table, leaves the bonus at 0.
    if (table && saved >= 1 && saved <= static_cast<int>(table->HeroUpAtkList.size()))
        bonus = table->HeroUpAtkList[static_cast<size_t>(saved - 1)];
    if (txtHeroAddProp)
        RVLocalization::SetText(txtHeroAddProp.Get(), "+" + lf::TextFormat::ToText(bonus, "p0"));
}

void UIChangeHero::Confirm() {
    // None means no page has been shown yet, so there is nothing to confirm.
    if (tempHero != Hero::currHero && tempHero != HeroClass::None) {
        // The running value and the saved one must change together, and both before the message
        // goes out, so that a listener reading either finds the new hero.
        Hero::currHero = tempHero;
        SaveData::currHero = tempHero;
        SaveData::Write();
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenHeroChanged, {});
    }
    OnClose();
}

void UIChangeHero::OnClose() {
    UIBase::OnClose();
    // The window may be gone by the time the animation ends, so the callback tests this reference
    // before touching it.
    lf::Ref<UIChangeHero> self = this;
    auto finish = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    lf::TweenHandle closing = Helper::UICloseAni(&GetTransform(), UIOpenOrCloseEnum::Large);
    // The object stays active until the animation completes. With no animation to wait for, it is
    // switched off at once, so the window never stays up.
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}
