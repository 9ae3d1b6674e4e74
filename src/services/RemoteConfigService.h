#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace services {

/// The remote configuration service of a desktop build: it hands out the values it was given (the
/// settings' `remoteConfig`) a few frames after it is asked, on the main thread, as a phone
/// service answers some time after start-up.
///
/// One per application: `AppStore<RemoteConfigService>()`.
class RemoteConfigService {
public:
    static constexpr int kReplyFrames = 3;

    RemoteConfigService();
    void SetValues(std::map<std::string, std::string> values) { _values = std::move(values); }
    /// Says, some frames later, whether the service can be used (always, here).
    void CheckDependencies(std::function<void(bool available)> done);
    /// Makes the given values the active ones, some frames later; `done` runs either way.
    void FetchAndActivate(std::function<void()> done);
    [[nodiscard]] const std::map<std::string, std::string>& activeValues() const noexcept { return _active; }
    [[nodiscard]] bool fetched() const noexcept { return _fetched; }

private:
    struct Pending {
        int frames;
        std::function<void()> run;
    };
    void Tick();

    std::map<std::string, std::string> _values;
    std::map<std::string, std::string> _active;
    std::vector<Pending> _pending;
    bool _fetched = false;
};

}  // namespace services
