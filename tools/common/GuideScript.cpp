#include "tools/common/GuideScript.h"

#include <cstdio>
#include <sstream>

#include "battle/stage/BattleScene.h"
#include "features/guide/GuideData.h"

void GuideScript::CellToReference(int x, int y, double& px, double& py) {
    // The battle's camera shows kCameraSize world units above and below the board's centre (-0.5, 0), on
    // the 1280 reference pixels of the screen's height; a cell (x, y) is centred on the world point (x, y).
    const double perUnit = 1280.0 / (2.0 * BattleScene::kCameraSize);
    px = 360.0 + (x + 0.5) * perUnit;
    py = 640.0 - y * perUnit;
}

std::string GuideScript::Write(const GuideData& guide) {
    std::ostringstream out;
    char line[160];
    auto at = [&](double time, const std::string& action) {
        std::snprintf(line, sizeof line, "time %.2f %s\n", time, action.c_str());
        out << line;
    };
    out << "# " << guide.name << ": the comic, then each waiting step of the guide\n";
    at(kComicTap, "tap 360 640");
    at(kComicSkip, "tap-object btnSkip");
    double time = kGuideStarted;
    for (const GuideStep& step : guide.StepList) {
        switch (step.type) {
            case StepOperationType::Wait:
                time += step.wait;
                break;
            case StepOperationType::WatchTo:
                time += kTapGap;
                at(time, "tap 360 1100");
                break;
            case StepOperationType::ClickSeat:
            case StepOperationType::ClickBarrier: {
                double px = 0, py = 0;
                CellToReference(step.targetSeat.x, step.targetSeat.y, px, py);
                time += kTapGap;
                std::snprintf(line, sizeof line, "tap %.2f %.2f", px, py);
                at(time, line);
                break;
            }
            case StepOperationType::ClickUI:
            case StepOperationType::ClickToucher:
                time += kTapGap;
                // A step without a target goes on at any tap.
                at(time,
                   step.targetName.empty() ? std::string("tap 360 1100") : "tap-object " + step.targetName);
                break;
            default:
                break;
        }
    }
    return out.str();
}
