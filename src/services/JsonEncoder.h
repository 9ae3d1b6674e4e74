#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace services {

/// The socket client's JSON adapter: an event travels as one JSON array of its name and arguments.
struct JsonEncoder {
    /// The items of a JSON array; none when the text is not one.
    [[nodiscard]] static std::optional<std::vector<nlohmann::json>> Decode(const std::string& json);
    [[nodiscard]] static std::string Encode(const std::vector<nlohmann::json>& list);
};

}  // namespace services
