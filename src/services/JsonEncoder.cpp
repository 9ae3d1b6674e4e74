/*
 * Converts between a JSON array and a list of values; malformed text parses to a discarded value,
 * which fails the array check.
 */
#include "services/JsonEncoder.h"

namespace services {

std::optional<std::vector<nlohmann::json>> JsonEncoder::Decode(const std::string& json) {
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array()) return std::nullopt;
    return parsed.get<std::vector<nlohmann::json>>();
}

std::string JsonEncoder::Encode(const std::vector<nlohmann::json>& list) { return nlohmann::json(list).dump(); }

}  // namespace services
