/*
 * Turns one JSON object into a registry record; winName is the only field read without the
 * required flag.
 */
#include "foundation/windows/WindBaseMsg.h"

#include "engine/json/JsonReader.h"

WindBaseMsg WindBaseMsg::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    WindBaseMsg msg;
    msg.winID = r.Int("winID", -1, kNeed);
    msg.winName = r.String("winName");
    msg.prefabName = r.String("prefabName", {}, kNeed);
    msg.prefabPath = r.String("prefabPath", {}, kNeed);
    return msg;
}
