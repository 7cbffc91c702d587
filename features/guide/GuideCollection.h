#pragma once

#include <memory>
#include <string>

#include "engine/containers/OrderedDictionary.h"
#include "engine/core/ModuleState.h"
#include "foundation/bridge/GuidePoint.h"

// The guide-point catalogue, the asset "GuideCollection" of "ABConfig/Guide": each analytics point's fixed
// label (filled by the constructor; the asset's own data adds nothing) and the text key of a step's
// description.
class GuideCollection {
  public:
    GuideCollection();

    lf::OrderedDictionary<GuidePoint, std::string> guidePointDict;

    // The catalogue, loaded on first use and kept for the run (a missing asset is logged once and the
    // labels come from the constructor all the same).
    static const GuideCollection& gCol();
    // The localised description of a step's point: empty for None, else the text of
    // "Asset_Guide_" + the member's name ("[N]" + the key when the table has none).
    static void TryGetDescr(GuidePoint gp, std::string& result);
    // Whether a point has a label: every member but None.
    static bool HasLabel(GuidePoint gp);
    // The label of a point; empty without one.
    static std::string Label(GuidePoint gp);

  private:
    struct RunState {
        std::shared_ptr<const GuideCollection> gcol;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
};
