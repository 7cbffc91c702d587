#pragma once

#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
}

// The daily mode's entry: hidden, with a log line, while the daily system is locked; its fight button
// ("btnFight") loads "DailyStage" on the day's map. It has no window id: its template "UIDaily" of
// "ABPrefab/UI/UIGame" is placed by whoever shows it.
class UIDaily : public UIBase {
  public:
    lf::Ref<lf::Button> btnFight;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnFightClick();

    UIDaily() = default;
    UIDaily(const UIDaily& other) : UIBase(other) {}

  protected:
    void RegisterClickEvents() override;
};
