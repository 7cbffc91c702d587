/*
 * Binds a tower's detail window to its widgets, fills it for one tower and runs the two talent
 * purchases. Level, progress, pieces and currency are read from SaveData on each use, while the
 * window keeps just the ids and the records loaded for them. Opening resolves tower, then talent,
 * then draws; a purchase checks price and balances, changes the profile and draws again through
 * the same FreshPage. Widgets must therefore be bound before the first draw, and a change made to
 * the profile elsewhere appears here only after another FreshPage.
 */
#include "screens/talents/UITowerDetail.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/AssetRef.h"
#include "foundation/records/TowerData.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/RedPotManager.h"
#include "profile/SaveData.h"
#include "towers/talents/TowerTalentCollection.h"

using Parts = TemplateParts;

namespace {

// This and the three helpers below skip a null reference, so a widget the layout lacks costs its
// own display and nothing else.
void Show(const lf::Ref<lf::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void ShowButton(const lf::Ref<lf::Button>& button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}
void Fill(const lf::Ref<lf::Image>& image, float value) {
    if (image) image->SetFillAmount(value);
}
void Say(const lf::Ref<lf::Text>& text, const std::string& value) {
    if (text) RVLocalization::SetText(text.Get(), value);
}

}  // namespace

void UITowerDetail::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!transBgParent) transBgParent = root.Find("transBgParent");
    // The paths below are relative to this node, so transBgParent has to be resolved first;
    // without it the search starts at the window's own root.
    lf::Transform& bg = transBgParent ? *transBgParent.Get() : root;
    auto text = [&bg](const char* path) { return Parts::Find<lf::Text>(bg, path); };
    auto image = [&bg](const char* path) { return Parts::Find<lf::Image>(bg, path); };
    btnExit = Parts::Find<lf::Button>(bg, "btnExit");
    txtName = text("txtName");
    aniLv1 = Parts::Find<lf::SkeletonGraphic>(bg, "aniLv1");
    sliAtk = image("bars/sliAtk");
    sliAtsp = image("bars/sliAtsp");
    sliRange = image("bars/sliRange");
    sliCost = image("bars/sliCost");
    sliAtk_1 = image("bars/sliAtk_1");
    sliAtsp_1 = image("bars/sliAtsp_1");
    sliRange_1 = image("bars/sliRange_1");
    // Looks up star0 to star4, one for each slot of the array; a slot left null is skipped when
    // drawing.
    for (size_t i = 0; i < imgStars.size(); ++i)
        imgStars[i] = image(("imgStars/star" + std::to_string(i)).c_str());
    objUpProgressSli = Parts::FindObject(bg, "objUpProgressSli");
    imgSliFg = image("objUpProgressSli/imgSliFg");
    mTxtSliProgress = text("objUpProgressSli/mTxtSliProgress");
    txtTitle_1 = text("txtTitle_1");
    txtDes_1 = text("txtDes_1");
    txtTitle_2 = text("txtTitle_2");
    txtDes_2 = text("txtDes_2");
    txtDamage = text("bars/txtDamage");
    txtSpeed = text("bars/txtSpeed");
    txtRange = text("bars/txtRange");
    txtPrice = text("bars/txtPrice");
    txtUnlockCondition = text("txtUnlockCondition");
    upStarPin = Parts::FindObject(bg, "upStarPin");
    imgTalentPiece = image("upStarPin/imgTalentPiece");
    txtTalentPiece = text("upStarPin/txtTalentPiece");
    btnUpStar = Parts::Find<lf::Button>(bg, "upStarPin/btnUpStar");
    imgUpStarRes = image("upStarPin/btnUpStar/imgUpStarRes");
    txtUpStarRes = text("upStarPin/btnUpStar/txtUpStarRes");
    btnUpProgress = Parts::Find<lf::Button>(bg, "btnUpProgress");
    imgRes = image("btnUpProgress/imgRes");
    txtRes = text("btnUpProgress/txtRes");
    Say(txtDamage, RVLocalization::GetText("UI_UITowerDetailText_DAMAGE"));
    Say(txtSpeed, RVLocalization::GetText("UI_UITowerDetailText_SPEED"));
    Say(txtRange, RVLocalization::GetText("UI_UITowerDetailText_ATTACK_RANGE"));
    Say(txtPrice, RVLocalization::GetText("UI_UITowerDetailText_PRICE"));
    // The order matters: FreshPage picks index 0 for an unlit star and 1 for a lit one.
    mSpriteStars = {Helper::GetTowerDetaiIcon("starGray"), Helper::GetTowerDetaiIcon("starShine")};
    UIBase::OnCreate();
}

// Null buttons are passed over silently, so this has to run after OnCreate has looked them up.
void UITowerDetail::RegisterClickEvents() {
    if (btnUpStar) btnUpStar->OnClick().AddListener(*this, [this] { UpStar(); });
    if (btnUpProgress) btnUpProgress->OnClick().AddListener(*this, [this] { UpProgress(); });
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
}

// The lookups form a chain: the tower id gives the talent id, which gives the talent record.
// FreshPage reads all three, so it can't move above them. Tower and talent may each come out null,
// and later uses test for that.
void UITowerDetail::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(callback, args);
    Helper::UIOpenAni(transBgParent.Get(), UIOpenOrCloseEnum::CenterBorn);
    towerID = Arg<std::string>(args, 0).value_or("");
    // The configuration service caches tower data where it runs; without it the bundle is read directly.
    ConfigComponent* config = ComponentMgr::GetConfigComponent();
    towerData = config ? config->GetTowerData(towerID)
                       : ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/" + towerID, true);
    std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
    talentID = catalogue ? catalogue->GetSpTalentID(towerID) : std::string();
    currTowerTalent = TowerTalentCollection::GetAssetFormID(talentID);
    FreshPage();
    if (aniLv1 && towerData) {
        AssetRef at;
        std::shared_ptr<const lf::SkeletonData> art;
        // When the reference can't be split, art stays null and is still assigned, which replaces
        // whatever figure the widget had before.
        if (AssetRef::Split(towerData->puppetRightDown, at))
            art = lf::AssetStore::Load<lf::SkeletonData>(at.bundle, at.name, true);
        aniLv1->SetSkeletonData(art);
        // Skin and skeleton data are set ahead of Initialize(true), so that the figure is built
        // from them.
        aniLv1->Core().initialSkinName = "3";
        aniLv1->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
        aniLv1->Initialize(true);
    }
    if (towerData) {
        Say(txtName, towerData->GetTowerName());
        // The three stats are drawn on a scale of 150 and the cost on 100, so showAtk 75 fills
        // half its bar. FreshPage divides the bonus bars by the same 150; change both together or
        // the two bars of a stat no longer compare.
        Fill(sliAtk, static_cast<float>(towerData->showAtk) / 150.0f);
        Fill(sliAtsp, static_cast<float>(towerData->showAts) / 150.0f);
        Fill(sliRange, static_cast<float>(towerData->showRange) / 150.0f);
        Fill(sliCost, static_cast<float>(towerData->showCost) / 100.0f);
    }
    SetUnlockCondition();
}

// Counts the steps of all finished cycles plus the current one: wall level 2 at progress 4 gives
// 20 - 10 + 4 = 14. A star-up leaves the sum unchanged, as level 2 at 10 and level 3 at 0 both
// give 20.
int UITowerDetail::BonusSteps(int wallLevel, int progress) {
    // Wall level 0 would give negative steps, bars shorter than the tower's own: they count as none.
    return std::max(0, wallLevel * kProgressSteps - kProgressSteps + progress);
}

// Clamping lets callers pass a raw level: 0 reads as level 1, and a level past the maximum reads
// as the maximum. Without a talent record the text is empty.
std::string UITowerDetail::Descr(int level) {
    return currTowerTalent ? currTowerTalent->GetMainDescr(std::clamp(level, 1, Global::MaxTalentWallLevel),
                                                           Global::MaxTalentWallLevel, true)
                           : std::string();
}

// Redraws what depends on the saved profile and chooses between three states: level-up, star-up,
// or no upgrade at all. It hides as well as shows widgets in each state, so it can be called again
// after any change.
void UITowerDetail::FreshPage() {
    const bool unlocked = SaveData::CheckTowerUnlock(towerID);
    const int level = SaveData::GetTalentWallLevel(talentID);
    const int p = SaveData::GetTalentUpProgress(talentID);
    for (size_t i = 0; i < imgStars.size(); ++i) {
        lf::Image* star = imgStars[i].Get();
        if (!star) continue;
        // Star i is lit when i is below the wall level, so level 3 lights stars 0, 1 and 2. A
        // locked tower shows them all unlit, whatever level is saved.
        star->SetSprite(mSpriteStars[unlocked && static_cast<int>(i) < level ? 1 : 0]);
        // The native size comes from the sprite, so it is applied after the sprite is set.
        star->SetNativeSize();
    }
    Fill(imgSliFg, static_cast<float>(p) / kProgressSteps);
    Say(mTxtSliProgress, lf::TextFormat::ToText(static_cast<double>(p) / kProgressSteps, "p0"));
    if (towerData) {
        const int steps = BonusSteps(level, p);
        // Steps are dealt out in turn to attack, speed and range, so the three shares add up to
        // the total. For 14 steps each gets 4 and the remainder of 2 goes to attack and speed: 5,
        // 5 and 4. For 13 only attack gets the extra one: 5, 4 and 4.
        Fill(sliAtk_1, static_cast<float>(towerData->showAtk + steps / 3 + (steps % 3 > 0 ? 1 : 0)) / 150.0f);
        Fill(sliAtsp_1,
             static_cast<float>(towerData->showAts + steps / 3 + (steps % 3 == 2 ? 1 : 0)) / 150.0f);
        Fill(sliRange_1, static_cast<float>(towerData->showRange + steps / 3) / 150.0f);
    }
    const std::optional<TalentUpCost> cost = RedPotManager::GetTalentUpCost(talentID);
    if (unlocked && level < Global::MaxTalentWallLevel) {
        Show(objUpProgressSli, true);
        if (txtUnlockCondition) txtUnlockCondition->GetGameObject().SetActive(false);
        // Progress grows by one per level-up and returns to 0 on a star-up, so a cycle lands
        // exactly on 10. UpProgress doesn't test this limit itself; swapping the buttons here is
        // what ends the level-ups.
        isUpStar = p == kProgressSteps;
        Show(upStarPin, isUpStar);
        ShowButton(btnUpProgress, !isUpStar);
        if (isUpStar)
            SetUpStarTexts(cost);
        else
            SetLevelUpTexts(cost);
        return;
    }
    // Reached by a locked tower and by one at the highest wall level. The latter shows the
    // condition label too, but UnlockCondition gives an unlocked tower an empty text.
    if (txtUnlockCondition) txtUnlockCondition->GetGameObject().SetActive(true);
    Show(upStarPin, false);
    ShowButton(btnUpProgress, false);
    Show(objUpProgressSli, false);
    // The descriptions are still wanted here; the price goes into children of the button just
    // hidden.
    SetLevelUpTexts(cost);
}

// The first block describes the tower itself and the second its talent at the current level. With
// no price, the values of a default TalentUpCost are written.
void UITowerDetail::SetLevelUpTexts(const std::optional<TalentUpCost>& cost) {
    const int level = SaveData::GetTalentWallLevel(talentID);
    Say(txtTitle_1, RVLocalization::GetText("UITowerDetail_TowerSkill"));
    Say(txtDes_1, towerData ? towerData->GetDescr() : std::string());
    Say(txtTitle_2, currTowerTalent ? currTowerTalent->GetTalentName() : std::string());
    Say(txtDes_2, Descr(level));
    const TalentUpCost shown = cost.value_or(TalentUpCost{});
    if (imgRes) imgRes->SetSprite(Helper::GetResourceIcon(shown.upLevelCostType));
    Say(txtRes, std::to_string(shown.upLevelCostNum));
}

// Reuses the same two blocks to compare the talent now with the talent one level up. It is called
// only below the highest wall level, so level + 1 is a real level.
void UITowerDetail::SetUpStarTexts(const std::optional<TalentUpCost>& cost) {
    const int level = SaveData::GetTalentWallLevel(talentID);
    Say(txtTitle_1, currTowerTalent ? currTowerTalent->GetTalentName() : std::string());
    Say(txtDes_1, Descr(level));
    Say(txtTitle_2, RVLocalization::GetText("UITowerDetail_NextLevelShow"));
    Say(txtDes_2, Descr(level + 1));
    const TalentUpCost shown = cost.value_or(TalentUpCost{});
    if (imgUpStarRes) imgUpStarRes->SetSprite(Helper::GetResourceIcon(shown.upStarCostType));
    Say(txtUpStarRes, std::to_string(shown.upStarCostNum));
    if (imgTalentPiece && currTowerTalent)
        imgTalentPiece->SetSprite(Helper::GetTalentIcon(currTowerTalent->GetScrName()));
    // Owned over needed, such as "12/20".
    Say(txtTalentPiece, std::to_string(SaveData::GetTowerTalentPieceCount(talentID)) + "/" +
                            std::to_string(shown.upStarCostPiece));
}

// The key's position in towerUnlockDictKey also indexes the chapter and stage lists. Missing
// configuration, an unknown tower or a list too short for that position gives an empty text.
std::string UITowerDetail::UnlockCondition(const std::string& towerID) {
    if (SaveData::CheckTowerUnlock(towerID)) return "";
    const GlobalConfig* tuning = Global::GetGlobalConfig();
    if (!tuning) return "";
    const auto& keys = tuning->towerUnlockDictKey;
    const auto it = std::find(keys.begin(), keys.end(), towerID);
    // For an unknown tower this equals keys.size(); the test below returns before it is used as an
    // index.
    const size_t k = static_cast<size_t>(it - keys.begin());
    if (it == keys.end() || k >= tuning->towerUnlockChapterDictValue.size() ||
        k >= tuning->towerUnlockStageDictValue.size())
        return "";
    int showChapter = 0;
    int showStage = 0;
    // The stage is passed one higher than stored, so a stored 4 goes in as 5, and the helper
    // writes the numbers to display into the last two arguments.
    Helper::GetShowChapterAndStage(tuning->towerUnlockChapterDictValue[k],
                                   tuning->towerUnlockStageDictValue[k] + 1, showChapter, showStage);
    return lf::TextFormat::Format(RVLocalization::GetText("UI_TowerDetailUnlock"), showChapter, showStage);
}

void UITowerDetail::SetUnlockCondition() {
    Say(txtUnlockCondition, UnlockCondition(towerID));
}

void UITowerDetail::UpProgress() {
    const std::optional<TalentUpCost> cost = RedPotManager::GetTalentUpCost(talentID);
    if (!cost) {
        LogHelper::LogError("天赋升级: " + talentID + " has no price for its next level");
        return;
    }
    // A balance equal to the price is enough. Both refusals return before anything is saved, so a
    // failed attempt leaves the profile as it was.
    if (SaveData::GetResourceCount(cost->upLevelCostType) < cost->upLevelCostNum) {
        Helper::ShowCommonTips(cost->upLevelCostType, "天赋升级");
        return;
    }
    // The price was copied into cost beforehand, so the amount taken is the amount checked even
    // though progress has moved on.
    SaveData::SaveTalentUpProgress(talentID, SaveData::GetTalentUpProgress(talentID) + 1);
    Helper::SaveDiamondOrGold(cost->upLevelCostType, -cost->upLevelCostNum, "天赋升级消耗", false, true);
    SaveData::Write();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::OnNormalTalentUpSuccess, {});
    FreshPage();
}

void UITowerDetail::UpStar() {
    const std::optional<TalentUpCost> cost = RedPotManager::GetTalentUpCost(talentID);
    if (!cost) {
        LogHelper::LogError("天赋升星: " + talentID + " has no price for its next level");
        return;
    }
    // Pieces are tested before currency, so a player short of both is told about the pieces. Both
    // tests precede the first deduction, which keeps a refusal from taking one half of the price.
    if (SaveData::GetTowerTalentPieceCount(talentID) < cost->upStarCostPiece) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UITowerDetail_lackPiece"));
        return;
    }
    if (SaveData::GetResourceCount(cost->upStarCostType) < cost->upStarCostNum) {
        Helper::ShowCommonTips(cost->upStarCostType, "天赋升星");
        return;
    }
    Helper::SaveDiamondOrGold(cost->upStarCostType, -cost->upStarCostNum, "天赋升星", false, true);
    Helper::SaveNewTalent(talentID, talentID, 1);
    Helper::SaveTalentPiece(talentID, "天赋升星", -cost->upStarCostPiece);
    // Starts the next cycle; with progress at 0, FreshPage swaps the star-up panel for the
    // level-up button.
    SaveData::SaveTalentUpProgress(talentID, 0);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::OnNormalTalentUpSuccess, {});
    SaveData::Write();
    FreshPage();
}

void UITowerDetail::OnClose() {
    UIBase::OnClose();
    // Sent on every close, even when nothing was bought, so listeners can take it as a cue to
    // refresh but not as a count of upgrades.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::OnNormalTalentUpSuccess, {});
    lf::Ref<UITowerDetail> self = this;
    // May run after OnClose has returned, so it holds a Ref and tests it before touching the
    // window.
    auto finish = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    lf::TweenHandle closing = Helper::UICloseAni(transBgParent.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}
