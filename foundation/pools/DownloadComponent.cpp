/*
 * Runs a stage download as a coroutine behind a mask window. DownLoadStage records the location
 * and a callback, and the routine then waits until `status` leaves kWaiting or time runs out.
 * onEnd reports an outcome through that callback, which writes `status` and so ends the wait. The
 * component has a single status and callback, so a newer download replaces the earlier callback.
 */
#include "foundation/pools/DownloadComponent.h"

#include "engine/core/Time.h"
#include "engine/text/TextFormat.h"
#include "foundation/log/LogHelper.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"

void DownloadComponent::DownLoadResouce(int chapter, int stageIndex, std::function<void()> onEndAction) {
    StartCoroutine(OpenDownload(chapter, stageIndex, std::move(onEndAction)));
}

void DownloadComponent::DownLoadStage(int chapterIndex, int stageIndex,
                                      std::function<void(int)> endCallback) {
    endCallBack = std::move(endCallback);
    // Chapter 3, stage 12 gives "abstage/03/12".
    stageLocation = "abstage/" + lf::TextFormat::Format("{0:D2}/{1:D2}", chapterIndex, stageIndex);
}

void DownloadComponent::onEnd(bool obj, const std::string& sc) {
    (void)sc;
    if (endCallBack) endCallBack(obj ? kSucceeded : kFailed);
}

lf::Routine DownloadComponent::OpenDownload(int chapterIndex, int stageIndex,
                                            std::function<void()> onEndAction) {
    // The mask covers the menu while the download runs.
    UIMgr* menu = UIMgr::Instance();
    lf::Ref<UIBase> mask = menu ? menu->OpenUI(CommonUI::DownloadMask, true) : nullptr;
    if (UIBase* shown = mask.Get()) shown->Init(nullptr, {});
    // Set before DownLoadStage, so a result reported from then on is not overwritten.
    status = kWaiting;
    lf::Ref<DownloadComponent> self(this);
    DownLoadStage(chapterIndex, stageIndex, [self](int result) {
        if (self) self->status = result;
    });
    double waited = 0;
    while (status == kWaiting) {
        co_await lf::NextFrame{};
        waited += lf::Time::DeltaTime();
        // The limit must be exceeded: with frames of 0.5 s, the tenth reaches exactly 5 and still
        // waits, the eleventh fails.
        if (waited > kTimeout) status = kFailed;
    }
    // The result in the common toast, and in the log.
    const std::string result =
        RVLocalization::GetText(status == kSucceeded ? "UI_DownloadComponentsText_LOADSUCCESS"
                                                     : "UI_DownloadComponentsText_LOADFAILER");
    LogHelper::Log(result);
    Helper::ShowCommonMsg(result);
    if (status == kSucceeded && onEndAction) onEndAction();
    // The mask is looked up again because it may have been destroyed during the wait.
    if (UIBase* shown = mask.Get()) shown->OnClose();
}
