/*
 * Shows how far the player is towards the next chapter pass level and previews one paid reward.
 * Init picks the pass, its icons and its config, and GetSlideShow then fills the level number,
 * points and bar; the level-up message repeats that last step for the same pass. Show and
 * ContentDisppear control just the preview part, and the index stored by Show is the row that the
 * skip button scrolls to.
 */
#include "features/battlepass/uiBattlePassShowChapter.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/battlepass/BattlePassViews.h"
#include "features/battlepass/UIChapterBP.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

namespace {

using Parts = TemplateParts;

}  // namespace

// Runs from Awake and from Init, so Init works on a panel that has not been awakened yet.
void uiBattlePassShowChapter::FindParts() {
    lf::Transform& root = GetTransform();
    if (!objContent) objContent = Parts::FindObject(root, "objContent");
    if (!commonProp) commonProp = Parts::Find<UICommonProp>(root, "objContent/uiCommonProp");
    if (!txtShow) txtShow = Parts::Find<lf::Text>(root, "objContent/txtShow");
    if (!btnSkipTo) btnSkipTo = Parts::Find<lf::Button>(root, "objContent/btnSkipTo");
    if (!txtProgress) txtProgress = Parts::Find<lf::Text>(root, "txtProgress");
    if (!txtLv) txtLv = Parts::Find<lf::Text>(root, "imgCollect/txtLv");
    if (!imgCollect) imgCollect = Parts::Find<lf::Image>(root, "imgCollect");
    if (!imgSliFg) imgSliFg = Parts::Find<lf::Image>(root, "bar/imgSliFg");
    if (!imgResource) imgResource = Parts::Find<lf::Image>(root, "imgResource");
}

void uiBattlePassShowChapter::Awake() {
    FindParts();
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenBattlePassLevelUp,
                                      {this, &uiBattlePassShowChapter::ShowLv});
    if (lf::Button* b = btnSkipTo.Get()) b->OnClick().AddListener(*this, [this] { OnSkipClick(); });
}

void uiBattlePassShowChapter::OnDestroy() {
    QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::WhenBattlePassLevelUp);
}

void uiBattlePassShowChapter::Init(BattlePassType bpt) {
    FindParts();
    tempBpt = bpt;
    // The config has to be set before GetSlideShow, which takes the row count and the needed
    // points from it.
    battlePassConfig = BPCCenter::GetBPC(bpt);
    const std::string type = BattlePassViews::TypeText(bpt);
    if (lf::Image* image = imgCollect.Get()) image->SetSprite(Helper::GetBattlePassIcon(type + "Collect"));
    if (lf::Image* image = imgResource.Get()) image->SetSprite(Helper::GetBattlePassIcon(type + "Resource"));
    GetSlideShow(bpt);
}

// With 30 rows, level 0 gives 1, level 12 gives 13 and level 30 stays at 30. Without a config the
// count is 0, and the outer max still returns 1.
int uiBattlePassShowChapter::GetNextLevel() const {
    const int count = battlePassConfig ? battlePassConfig->GetPassCount() : 0;
    const int next = SaveData::GetCurrBPLevel(tempBpt) + 1;
    return std::max(1, std::min(next, count));
}

void uiBattlePassShowChapter::GetSlideShow(BattlePassType bpt) {
    const int level = SaveData::GetCurrBPLevel(bpt);
    const int count = battlePassConfig ? battlePassConfig->GetPassCount() : 0;
    if (lf::Text* t = txtLv.Get()) t->SetText(std::to_string(GetNextLevel()));
    if (level < count) {
        const int points = SaveData::GetChapterPassResource(bpt);
        // The current level doubles as the index of the next row: at level 4 the points needed are
        // those of rewardList[4], the fifth row. The test above keeps the index below the count.
        const int need = battlePassConfig->rewardList[static_cast<size_t>(level)].bpr.addValue;
        if (lf::Text* t = txtProgress.Get()) {
            // Switched on again because a full pass hides this text.
            t->GetGameObject().SetActive(true);
            t->SetText(std::to_string(points) + "/" + std::to_string(need));
        }
        // 30 points of 120 fill a quarter of the bar. A need of 0 shows a full bar and avoids the
        // division.
        if (lf::Image* bar = imgSliFg.Get())
            bar->SetFillAmount(need > 0 ? static_cast<float>(points) / static_cast<float>(need) : 1.f);
        return;
    }
    // Reached at the full level, and also without a config, since the count is then 0.
    if (lf::Image* bar = imgSliFg.Get()) bar->SetFillAmount(1);
    if (lf::Text* t = txtProgress.Get()) t->GetGameObject().SetActive(false);
}

void uiBattlePassShowChapter::ShowLv(const QMsgDispatcher::ParamList&) {
    GetSlideShow(tempBpt);
}

// Also brings back content that ContentDisppear has hidden.
void uiBattlePassShowChapter::Show(const BattlePassReward& reward) {
    if (lf::GameObject* content = objContent.Get()) content->SetActive(true);
    index = reward.index;
    if (UICommonProp* icon = commonProp.Get()) icon->Init(reward.superAward, false);
    RVLocalization::GetText(txtShow.Get(), "UIBattlePass_NextReward", false, false);
}

// The level number, points and bar lie outside objContent and stay visible.
void uiBattlePassShowChapter::ContentDisppear() {
    if (lf::GameObject* content = objContent.Get()) content->SetActive(false);
}

void uiBattlePassShowChapter::OnSkipClick() {
    if (index < 0) return;
    const double now = lf::Time::UnscaledTimeAsDouble();
    // After a skip at 10.0 s, a tap at 10.3 s is ignored and one at 10.5 s is accepted. An ignored
    // tap leaves lastTime alone, so rapid tapping does not lengthen the wait.
    if (now - lastTime < kSkipGap) return;
    if (UIChapterBP* window = UIChapterBP::Instance()) window->SkipToTarget(index);
    lastTime = now;
    const int count = battlePassConfig ? battlePassConfig->GetPassCount() : 0;
    // After a skip to the last row, the preview goes away.
    if (index + 1 == count) StartCoroutine(Disappear());
}

// Waits in real time, so a paused or slowed game does not delay it. The length is separate from
// kSkipGap; changing one leaves the other as it is.
lf::Routine uiBattlePassShowChapter::Disappear() {
    co_await lf::WaitForSecondsRealtime{0.5f};
    ContentDisppear();
}
