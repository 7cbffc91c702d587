/*
 * Carries the steps shared by the prize windows: it turns their loose argument list into typed
 * values, opens a held chest and closes the window. Closing hides the window object and leaves it
 * alive, so a later Init can show it again.
 */
#include "monetisation/rewards/PrizePopup.h"

#include <cstdlib>

#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/windows/UIBase.h"
#include "monetisation/rewards/PrizeContent.h"
#include "profile/SaveData.h"

PrizePopup::Args PrizePopup::Read(const UIBase& window, const std::vector<std::any>& args) {
    Args read;
    read.awards = window.Arg<std::vector<Award>>(args, 0).value_or(std::vector<Award>{});
    if (args.size() > 1) {
        read.method = window.Arg<std::string>(args, 1).value_or("");
        read.boxFrom = window.Arg<BoxFrom>(args, 2).value_or(BoxFrom::None);
    }
    return read;
}

void PrizePopup::OpenChest(const Award& box, const std::string& method, BoxFrom boxFrom,
                           bool announceTalents) {
    // atoi reports no error, so an item text without a leading number asks for level 0.
    const ChestInfo info = PrizeContent::GetChestContentByChestLevel(std::atoi(box.rewardThingType.c_str()));
    std::vector<Award> granted;
    Helper::SaveResouce(info, granted, method, false);
    if (announceTalents) QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGetTalent, {});
    SaveData::Write();
    Helper::ShowBox(granted, info, boxFrom);
}

lf::TweenHandle PrizePopup::Close(UIBase& window, lf::Transform* panel) {
    window.StopAllCoroutines();
    window.PlayeSound();
    // The tween may outlive the window, so the callback holds a checked reference and skips a
    // destroyed object.
    lf::Ref<lf::GameObject> self = &window.GetGameObject();
    lf::TweenHandle closing =
        Helper::UICloseAni(panel ? panel : &window.GetTransform(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete([self] {
            if (self) self->SetActive(false);
        });
    else
        window.GetGameObject().SetActive(false);
    // Callers keep this handle so that reopening can kill a close still running.
    return closing;
}
