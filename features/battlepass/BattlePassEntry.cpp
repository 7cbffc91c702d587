/*
 * Builds and drives one chapter's pass button. Attach makes the child objects and adds the
 * component; Init then picks the chapter's table, turns points into levels and draws the result.
 * Level and points live in SaveData, so the component itself keeps only the chapter, its table and
 * refs to its parts. Between calls of Init, two global messages redraw the red marks and the level
 * display from the profile.
 */
#include "features/battlepass/BattlePassEntry.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/battlepass/BattlePassConfig.h"
#include "features/battlepass/BattlePassViews.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/ADPoint.h"
#include "profile/RedPotManager.h"
#include "profile/SaveData.h"

namespace {

using Parts = TemplateParts;
using namespace WindowColors;

// The entry's parts over the carousel's 100 x 100 object: its button, its art, the level in a badge, the bar
// with its progress text below, the red dot and the claim marker at the top right, and the "new" label.
void BuildParts(lf::GameObject& object) {
    lf::GameObject* root = &object;
    // The button first, under the art: the menu's page swiper hands taps to buttons named "btn...".
    Parts::ButtonWith(root, "btnChapterBP", {0, 0}, {100, 100}, {1, 1, 1, 0.01f});
    // The names and nesting used here are the paths FindParts looks up. Renaming a part on one
    // side only leaves its ref empty, and the code that draws it then skips it without a message.
    Parts::Picture(root, "imgBg", {0, 0}, {100, 100});
    Parts::Picture(root, "imgPass", {0, 8}, {70, 70});
    Parts::Label(root, "txtPass", {0, 62}, {160, 28}, 20, kInk);
    lf::Image* levelBg = Parts::Picture(root, "imgLevelBg", {-38, -30}, {40, 40});
    Parts::Label(&levelBg->GetGameObject(), "txtTempLevel", {0, 0}, {40, 40}, 22, kInk);
    lf::GameObject* bar = Parts::Child(root, "bar", {10, -44}, {90, 14});
    Parts::Panel(bar, kShade);
    lf::Image* fill = Parts::Picture(bar, "imgFg", {0, 0}, {90, 14}, kGreen);
    // A filled image shows the share of its width given by SetFillAmount, from 0 to 1; it stays at
    // 0 until the entry is first drawn.
    fill->SetType(lf::Image::Type::Filled);
    fill->SetFillMethod(lf::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    Parts::Picture(bar, "imgResources", {-50, 0}, {20, 20});
    Parts::Label(root, "txtProgress", {10, -64}, {120, 24}, 18, kInk);
    lf::Image* red = Parts::Picture(root, "imgRed", {42, 42}, {22, 22}, kRed);
    red->GetGameObject().SetActive(false);
    lf::GameObject* canGet = Parts::Child(root, "objCanGet", {0, 30}, {60, 24});
    // The marker lies over the button's area, so it must not take the taps meant for the button.
    Parts::Panel(canGet, kGold)->SetRaycastTarget(false);
    canGet->SetActive(false);
    Parts::Label(root, "txtNes", {-38, 42}, {60, 24}, 18, kRed);
}

}  // namespace

// A repeated call returns the component already there. An object with a child "imgBg" counts as
// built and keeps its parts. The parts are made before the component is added, so they exist
// whenever Awake runs to hook the button and fill the label.
BattlePassEntry* BattlePassEntry::Attach(lf::GameObject& object) {
    if (BattlePassEntry* entry = object.GetComponent<BattlePassEntry>()) return entry;
    if (!object.GetTransform().Find("imgBg")) BuildParts(object);
    return object.AddComponent<BattlePassEntry>();
}

// Fills only the refs that are still empty, so it can be called repeatedly, and Init does not
// depend on Awake having run first.
void BattlePassEntry::FindParts() {
    lf::Transform& root = GetTransform();
    if (!imgBg) imgBg = Parts::Find<lf::Image>(root, "imgBg");
    if (!imgLevelBg) imgLevelBg = Parts::Find<lf::Image>(root, "imgLevelBg");
    if (!txtPass) txtPass = Parts::Find<lf::Text>(root, "txtPass");
    if (!imgPass) imgPass = Parts::Find<lf::Image>(root, "imgPass");
    if (!txtTempLevel) txtTempLevel = Parts::Find<lf::Text>(root, "imgLevelBg/txtTempLevel");
    if (!imgFg) imgFg = Parts::Find<lf::Image>(root, "bar/imgFg");
    if (!txtProgress) txtProgress = Parts::Find<lf::Text>(root, "txtProgress");
    if (!imgResources) imgResources = Parts::Find<lf::Image>(root, "bar/imgResources");
    if (!imgRed) imgRed = Parts::FindObject(root, "imgRed");
    if (!objCanGet) objCanGet = Parts::FindObject(root, "objCanGet");
    if (!txtNes) txtNes = Parts::Find<lf::Text>(root, "txtNes");
    if (!btnChapterBP) btnChapterBP = Parts::Find<lf::Button>(root, "btnChapterBP");
}

void BattlePassEntry::Awake() {
    FindParts();
    // Both handlers ignore the message's parameters and read the current state again.
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenGetBattlePassReward,
                                      {this, &BattlePassEntry::ShowBPRed});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenBattlePassLevelUp,
                                      {this, &BattlePassEntry::SetBaseShow});
    RVLocalization::GetText(txtNes.Get(), "UICommon_New", false, false);
    if (lf::Button* button = btnChapterBP.Get()) button->OnClick().AddListener(*this, [this] { OnClick(); });
}

void BattlePassEntry::OnDestroy() {
    // Mirrors the registrations in Awake; a message added there needs its line here.
    lf::Ref<IMsgReceiver> self(this);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::WhenGetBattlePassReward);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::WhenBattlePassLevelUp);
}

void BattlePassEntry::Init(int currentChapter) {
    FindParts();
    // The order matters: Pass() is derived from currChapter, the level rule needs the table, and
    // the red marks and the level display come last so that they show the levels just gained.
    currChapter = currentChapter;
    currentConfig = BPCCenter::GetBPC(currChapter);
    ChangeBG();
    RunUpLevel();
    ShowBPRed();
    SetBaseShow();
}

void BattlePassEntry::CaculateBPLevel() {
    RunUpLevel();
    ShowBPRed();
}

void BattlePassEntry::ChangeBG() {
    // The type text is the prefix of the badge and pass sprites, while the background goes by
    // chapter number: chapter 3 uses "bp_53".
    const std::string type = BattlePassViews::TypeText(Pass());
    if (lf::Image* image = imgBg.Get())
        image->SetSprite(Helper::GetBattlePassIcon("bp_5" + std::to_string(currChapter)));
    if (lf::Image* image = imgLevelBg.Get()) image->SetSprite(Helper::GetBattlePassIcon(type + "Resource"));
    if (lf::Image* image = imgPass.Get()) image->SetSprite(Helper::GetBattlePassIcon(type + "Bp"));
    if (lf::Text* text = txtPass.Get())
        text->SetText(RVLocalization::GetText("UIBattlePass_Name") + std::to_string(currChapter));
}

// Points left over carry on to the next row. With thresholds 10 and 20, level 0 and 35 points, the
// loop spends 10, then 20, and ends at level 2 with 5 points, which stay in the profile because no
// row is left.
int BattlePassEntry::UpLevel(BattlePassType pass, const BattlePassConfig& table) {
    int gained = 0;
    while (true) {
        const int level = SaveData::GetCurrBPLevel(pass);
        // The level is also the index of the next row to reach, so a level equal to the row count
        // means a finished pass. This check keeps the row access below in range and ends at once
        // on an empty table.
        if (level < 0 || level >= table.GetPassCount()) break;
        const int points = SaveData::GetChapterPassResource(pass);
        const int need = table.rewardList[static_cast<size_t>(level)].bpr.addValue;
        if (points < need) break;
        SaveData::SaveChapterPassResource(pass, points - need);
        SaveData::SavePassLevel(pass, level + 1);
        ++gained;
    }
    // Written after the loop, so several levels gained together cost one write, with points and
    // level stored together.
    if (gained > 0) SaveData::Write();
    // Whether or not a level was gained: the first pass's milestones and its progress event.
    ADPoint::BPProgressInDay1();
    SDKInterface::Instance()->BPProgressInOneDay();
    return gained;
}

void BattlePassEntry::RunUpLevel() {
    // Stands in while no table has been set; with no rows, level 0 already counts as full.
    const BattlePassConfig empty;
    const BattlePassConfig& table = currentConfig ? *currentConfig : empty;
    UpLevel(Pass(), table);
    if (SaveData::GetCurrBPLevel(Pass()) >= table.GetPassCount()) SetFullLevelStatus();
}

void BattlePassEntry::SetFullLevelStatus() {
    // With no next row there is no threshold to show, so the bar is full and the progress text
    // empty.
    if (lf::Image* bar = imgFg.Get()) bar->SetFillAmount(1);
    if (lf::Text* text = txtProgress.Get()) text->SetText("");
}

void BattlePassEntry::ShowBPRed(const QMsgDispatcher::ParamList&) {
    const bool red = RedPotManager::CheckChapterBp(Pass());
    if (lf::GameObject* dot = imgRed.Get()) dot->SetActive(red);
    if (lf::GameObject* mark = objCanGet.Get()) mark->SetActive(red);
}

void BattlePassEntry::SetBaseShow(const QMsgDispatcher::ParamList&) {
    const int level = SaveData::GetCurrBPLevel(Pass());
    if (lf::Text* text = txtTempLevel.Get()) text->SetText(std::to_string(level));
    const int count = currentConfig ? currentConfig->GetPassCount() : 0;
    // Without a table the count is 0, so level 0 or higher leaves here before currentConfig is
    // followed below.
    if (level >= count) {
        SetFullLevelStatus();
        return;
    }
    const int points = SaveData::GetChapterPassResource(Pass());
    const int need = currentConfig->rewardList[static_cast<size_t>(level)].bpr.addValue;
    if (lf::Text* text = txtProgress.Get())
        text->SetText(std::to_string(points) + "/" + std::to_string(need));
    // An empty bar shows one tenth.
    const float share = need > 0 ? static_cast<float>(points) / static_cast<float>(need) : 1.f;
    // 30 of 60 points give 0.5 * 0.9 + 0.1 = 0.55, and a full share gives 1. A threshold of 0
    // counts as a full share, which also avoids dividing by zero.
    if (lf::Image* bar = imgFg.Get()) bar->SetFillAmount(share * 0.9f + 0.1f);
}

bool BattlePassEntry::GetChapterLimit(int realChapter) {
    // With maxChapter 2, chapters 1 and 2 are open; chapter 3 opens once maxStage is 50, and
    // chapter 4 only in test mode.
    if (realChapter <= SaveData::maxChapter) return true;
    if (realChapter == SaveData::maxChapter + 1 && SaveData::maxStage == 50) return true;
    return Global::testMode;
}

void BattlePassEntry::OnClick() {
    if (GetChapterLimit(currChapter)) {
        // The chapter travels as an int inside std::any, so the window must take it out as exactly
        // that type. The tap sound plays even when no window was opened.
        if (UIMgr* menu = UIMgr::Instance())
            if (UIBase* window = menu->OpenUI(CommonUI::UIChapterBP, false))
                window->Init(nullptr, {currChapter});
        Helper::SoundCommonDown();
        return;
    }
    // The chapter's name as the player sees it: real chapter c from 2 on is shown as chapter c + 1.
    const int shown = currChapter >= 2 ? currChapter + 1 : 1;
    // The chapter's name is localized first and then put into the localized unlock message.
    Helper::ShowCommonMsg(lf::TextFormat::Format(RVLocalization::GetText("UIBattlePass_NeedsUnlock"),
                                                 RVLocalization::GetText(Helper::GetShowChapterName(shown))));
    Helper::SoundLackMoney();
}
