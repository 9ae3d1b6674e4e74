#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace app {

/// A settings file that cannot be used; the message is one line that names the file and the fault.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The deployment settings: the defaults file, with any top-level key replaced by the same key of
/// the override file, and the values of `remoteConfig` replaced one by one. An unreadable file, an
/// unknown key or a value of the wrong type is refused.
[[nodiscard]] nlohmann::json LoadSettings(const std::filesystem::path& defaults,
                                          const std::filesystem::path& overrides = {});

}  // namespace app
