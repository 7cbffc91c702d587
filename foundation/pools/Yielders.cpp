#include "foundation/pools/Yielders.h"

#include "engine/core/Engine.h"

bool Yielders::Enabled = true;
int Yielders::_internalCounter = 0;
std::shared_ptr<const lf::EndOfFrame> Yielders::_endOfFrame = std::make_shared<lf::EndOfFrame>();
std::shared_ptr<const lf::NextFixedStep> Yielders::_fixedUpdate = std::make_shared<lf::NextFixedStep>();
std::map<float, std::shared_ptr<const lf::WaitForSeconds>, Yielders::Lengths>
    Yielders::_waitForSecondsYielders;

void Yielders::HookReset() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    lf::Engine::AddResetHandler([] {
        Enabled = true;
        _internalCounter = 0;
        _waitForSecondsYielders.clear();
    });
}

std::shared_ptr<const lf::EndOfFrame> Yielders::EndOfFrame() {
    HookReset();
    ++_internalCounter;
    return Enabled ? _endOfFrame : std::make_shared<lf::EndOfFrame>();
}

std::shared_ptr<const lf::NextFixedStep> Yielders::FixedUpdate() {
    HookReset();
    ++_internalCounter;
    return Enabled ? _fixedUpdate : std::make_shared<lf::NextFixedStep>();
}

std::shared_ptr<const lf::WaitForSeconds> Yielders::GetWaitForSeconds(float seconds) {
    HookReset();
    ++_internalCounter;
    if (!Enabled) return std::make_shared<lf::WaitForSeconds>(lf::WaitForSeconds{seconds});
    auto it = _waitForSecondsYielders.find(seconds);
    if (it == _waitForSecondsYielders.end())
        it = _waitForSecondsYielders
                 .emplace(seconds, std::make_shared<lf::WaitForSeconds>(lf::WaitForSeconds{seconds}))
                 .first;
    return it->second;
}

void Yielders::ClearWaitForSeconds() {
    _waitForSecondsYielders.clear();
}

int Yielders::CachedWaitCount() {
    return static_cast<int>(_waitForSecondsYielders.size());
}
