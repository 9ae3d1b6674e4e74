/*
 * Gives every caller the same record within one application store.
 */
#include "sdk/core/LaunchState.h"

#include "engine/core/Application.h"

namespace Quoril {

LaunchState& LaunchState::Current() { return engine::AppStore<LaunchState>(); }

}  // namespace Quoril
