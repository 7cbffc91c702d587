#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "foundation/bridge/SDKInterface.h"
#include "tests/support/EngineTest.h"

namespace lf::test {

// A clean engine with a scripted native side installed and the bridge looked up on demand.
class BridgeTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
    }

    SDKInterface* Bridge() { return SDKInterface::Instance(); }

    // A callback from the native side, with the bridge there to receive it (without one it is dropped).
    void Send(std::string callback, std::string text) {
        Bridge();
        side->Send(std::move(callback), std::move(text));
    }

    // The argument of the last call of `method`; none when it was never made.
    std::optional<std::optional<std::string>> LastArgument(const std::string& method) const {
        std::optional<std::optional<std::string>> found;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            if (r.method == method) found = r.argument;
        return found;
    }

    ScriptedNativeSide* side = nullptr;  // owned by the engine, valid for the test
};

}  // namespace lf::test
