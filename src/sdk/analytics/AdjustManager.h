#pragma once

namespace Quoril {

/// Starts the attribution service with the configured token.
class AdjustManager {
public:
    /// Throws `std::runtime_error` when the token is empty: a build must carry it.
    static void Init();
};

}  // namespace Quoril
