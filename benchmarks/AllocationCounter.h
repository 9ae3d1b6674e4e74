#pragma once

/// Every allocation of a benchmark binary that links AllocationCounter.cpp is counted, so a
/// benchmark can show that its hot path makes none.
namespace bench {
[[nodiscard]] long long Allocations() noexcept;
}  // namespace bench
