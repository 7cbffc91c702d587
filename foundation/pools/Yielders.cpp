/*
 * Hands out wait objects for coroutines and counts each request for one. Waits by length are made
 * on first demand and kept in a map until ClearWaitForSeconds.
 */
#include "foundation/pools/Yielders.h"

std::shared_ptr<const lf::EndOfFrame> Yielders::EndOfFrame() {
    ++_internalCounter;
    return Enabled ? _endOfFrame : std::make_shared<lf::EndOfFrame>();
}

std::shared_ptr<const lf::NextFixedStep> Yielders::FixedUpdate() {
    ++_internalCounter;
    return Enabled ? _fixedUpdate : std::make_shared<lf::NextFixedStep>();
}

std::shared_ptr<const lf::WaitForSeconds> Yielders::GetWaitForSeconds(float seconds) {
    ++_internalCounter;
    if (!Enabled) return std::make_shared<lf::WaitForSeconds>(lf::WaitForSeconds{seconds});
    // The map's ordering has a tolerance: after a request for 0.25, one for 0.250001 finds the
    // same entry and gets the 0.25 wait.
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
