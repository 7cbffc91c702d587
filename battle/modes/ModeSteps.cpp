/*
 * Links the three analytics hooks to the SDK bridge, passing each event's arguments on unchanged.
 * The lambdas capture nothing and ask for the bridge only when an event fires, so wiring can come
 * before the bridge is first used.
 */
#include "battle/modes/ModeSteps.h"

#include "foundation/bridge/SDKInterface.h"

void ModeSteps::WireAnalytics() {
    PointClimbStart.Register([](const std::string& playType, int floor) {
        SDKInterface::Instance()->PointClimbStart(playType, floor);
    });
    PointClimbEnd.Register([](const std::string& playType, int floor, bool isPassed) {
        SDKInterface::Instance()->PointClimbEnd(playType, floor, isPassed);
    });
    PointSystemJoin.Register([](int systemId, const std::string& systemName, int childId,
                                const std::string& childName, const std::string& result,
                                const std::string& resultText) {
        SDKInterface::Instance()->PointSystemJoin(systemId, systemName, childId, childName, result,
                                                  resultText);
    });
}
