#pragma once

#include <cstdint>
#include <string>

namespace Quoril {

/// The clock and the version code, as the SDK reads them.
namespace AppUtils {

/// Milliseconds since 1970-01-01 UTC, on the application's calendar clock.
[[nodiscard]] std::int64_t CurrentTimeMiliseconds();
[[nodiscard]] std::int64_t CurrentTimeSeconds();

/// The version code: the minor number of a "1.N" (or "N.M") store version, folded with the A/B
/// variant when one is set. A malformed version logs an error and gives 1, not cached.
[[nodiscard]] int GetAppVersion();
/// The same rule, without the cache; `versionName` is the store version. -1 (logged) when malformed.
[[nodiscard]] int ComputeAppVersion(const std::string& versionName, int abTestId);

}  // namespace AppUtils
}  // namespace Quoril
