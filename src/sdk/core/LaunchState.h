#pragma once

#include <cstdint>

namespace Quoril {

/// What the SDK knows of this launch: the stored first-open time and counters, whether the
/// start-up has finished, and the throttle stamps of the reports. The front door fills it at
/// start-up; the other areas only read it. It lives in the application's store, so that each
/// launch (and each test) starts from the values below.
struct LaunchState {
    std::int64_t timeFirstOpen = 0;
    bool isInitialized = false;
    int abTestId = -1;
    int session = 1;
    int countPlay = 0;
    float lastTimeLogAds = 0.0f;
    float lastTimeLogPlay = 0.0f;
    bool inSplash = true;  // a launch begins on the splash

    static constexpr const char* kPrefTimeFirstOpen = "pref_time_first_open";
    static constexpr const char* kPrefSession = "pref_session";
    static constexpr const char* kPrefCountPlay = "pref_count_play";

    [[nodiscard]] static LaunchState& Current();
};

}  // namespace Quoril
