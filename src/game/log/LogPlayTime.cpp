/*
 * Measures real time from Init and checks it on each update until the play-time milestone has been
 * sent, then stops listening. The start time and the listener's id live in one application-wide
 * state, which Init must fill before OnUpdate can use it.
 */
#include "game/log/LogPlayTime.h"

#include "engine/core/Application.h"
#include "framework/core/MonoCallback.h"
#include "game/log/LogDataBlock.h"
#include "game/log/LogHelper.h"

namespace Game {
namespace {

struct PlayTimeState {
    bool s_initialized = false;
    double s_startRealtime = 0.0;
    engine::ListenerId listener = 0;
};

PlayTimeState& State() { return engine::AppStore<PlayTimeState>(); }

}  // namespace

void LogPlayTime::Init() {
    PlayTimeState& state = State();
    // A second call would restart the clock and add a second listener.
    if (state.s_initialized) return;
    state.s_initialized = true;
    if (LogDataBlock::PlayMore3Min()) return;
    state.s_startRealtime = engine::GetTime().realtimeSinceStartup();
    if (auto* callback = LFramework::MonoCallback::Instance())
        state.listener = callback->EventUpdate.Add(&LogPlayTime::OnUpdate);
}

void LogPlayTime::OnUpdate() {
    const double elapsed = engine::GetTime().realtimeSinceStartup() - State().s_startRealtime;
    // At 299.9 seconds this returns, at 300 it goes on. A milestone that is already sent also goes
    // on, so that the listener is removed below.
    if (!LogDataBlock::PlayMore3Min() && elapsed < PlayTimeThresholdSeconds) return;
    if (!LogDataBlock::PlayMore3Min()) LogHelper::PlayMore3Min();
    if (auto* callback = LFramework::MonoCallback::Instance()) callback->EventUpdate.Remove(State().listener);
}

}  // namespace Game
