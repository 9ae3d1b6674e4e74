#pragma once

namespace services {

/// Whether the device can reach the internet. A desktop build has no cheap honest answer, so it
/// reports reachable unless told otherwise (the debug menu and tests switch it).
///
/// One per application: `AppStore<Reachability>()`.
class Reachability {
public:
    [[nodiscard]] bool reachable() const noexcept { return _reachable; }
    void SetReachable(bool reachable) noexcept { _reachable = reachable; }

private:
    bool _reachable = true;
};

}  // namespace services
