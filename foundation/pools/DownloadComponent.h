#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// The stage download, a service of ComponentMgr. Nothing answers a download, so every download started
// ends as failed after 5 seconds of game time (paused game time delays it).
class DownloadComponent : public lf::Component {
  public:
    static constexpr double kTimeout = 5;
    static constexpr int kWaiting = -1, kSucceeded = 1, kFailed = 2;

    // Stored by DownLoadStage, never called by it.
    std::function<void(int)> endCallBack;
    // The state of the download under way: -1 waiting, 1 done, 2 failed.
    int status = 0;
    // The last stage location formed, "abstage/" + chapter + "/" + stage, two digits each.
    std::string stageLocation;

    // Starts the download routine for a stage; `onEndAction` runs when it succeeds.
    void DownLoadResouce(int chapter, int stageIndex, std::function<void()> onEndAction);
    void DownLoadStage(int chapterIndex, int stageIndex, std::function<void(int)> endCallback);
    // Calls the stored callback with 1 when `obj` is true, else 2.
    void onEnd(bool obj, const std::string& sc);

    DownloadComponent() = default;
    DownloadComponent(const DownloadComponent& other) : lf::Component(other) {}

  private:
    lf::Routine OpenDownload(int chapterIndex, int stageIndex, std::function<void()> onEndAction);
};
