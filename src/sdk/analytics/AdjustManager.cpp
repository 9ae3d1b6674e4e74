/*
 * Starts attribution with the token of the installed configuration.
 */
#include "sdk/analytics/AdjustManager.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "sdk/core/QuorilConfig.h"
#include "services/Analytics.h"

namespace Quoril {

void AdjustManager::Init() {
    engine::Log::Info("AdjustManager Init");
    const QuorilConfig* config = QuorilConfig::CONFIG();
    // A launch with no installed configuration goes on without attribution; an installed one with
    // an empty token throws.
    if (!config) return;
    if (config->adjustAppToken.empty()) throw std::runtime_error("You must config Adjust in QuorilConfig file!");
    engine::AppStore<services::Attribution>().Start(config->adjustAppToken);
}

}  // namespace Quoril
