// The bridge's callback entry: a whole number, a comma and the message, handed to its receiver.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/bridge/NativeBridge.h"
#include "tests/support/EngineTest.h"

namespace {

using NativeBridgeTest = lf::test::EngineTest;

// The two-argument override hides the base's one-string overload of the same name; the using line
// brings it back and lets the test call it. A text goes in through that overload, and what the
// base cuts from it lands in received.
class RecordingBridge : public NativeBridge {
  public:
    using NativeBridge::invokeMetaCallback;
    std::vector<std::pair<int, std::string>> received;

  protected:
    void invokeMetaCallback(int type, const std::string& msg) override { received.emplace_back(type, msg); }
};

TEST_F(NativeBridgeTest, TheTextIsCutAtItsFirstCommaAndBothPartsReachTheReceiver) {
    struct Case {
        const char* text;
        bool handed;
        int type;
        const char* msg;
    };
    // Only the first comma cuts, so "3,a,b" keeps "a,b" as its message, and an empty message is
    // still handed over. The number may be negative or have spaces round it, but it may not be
    // missing or spelled out.
    const Case cases[] = {
        {"3,done", true, 3, "done"}, {"3,a,b", true, 3, "a,b"}, {"3,", true, 3, ""},
        {"-2,x", true, -2, "x"},     {" 7 ,ok", true, 7, "ok"}, {"done", false, 0, ""},
        {"seven,x", false, 0, ""},   {",x", false, 0, ""},      {"", false, 0, ""},
    };
    auto* bridge = lf::GameObject::Create("SDKInterface")->AddComponent<RecordingBridge>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bridge->received.clear();
        log.Clear();
        bridge->invokeMetaCallback(std::string(c.text));
        if (c.handed) {
            ASSERT_EQ(bridge->received.size(), 1u);
            EXPECT_EQ(bridge->received[0].first, c.type);
            EXPECT_EQ(bridge->received[0].second, c.msg);
            EXPECT_EQ(log.Lines().size(), 0u);
        } else {
            EXPECT_TRUE(bridge->received.empty());
            // Both the log and received are emptied per case, so this counts one warning for this
            // text alone.
            EXPECT_EQ(log.Count("is not a number, a comma and a message", lf::LogType::Warning), 1);
        }
    }
}

}  // namespace
