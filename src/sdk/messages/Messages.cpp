/*
 * Turns a user's string properties into typed values, giving back the caller's default when a key
 * is missing or its text doesn't convert. The numeric getters share one parser; the boolean getter
 * compares the text itself.
 */
#include "sdk/messages/Messages.h"

#include <charconv>

namespace Quoril {
namespace {

template <class T>
T Parse(const std::map<std::string, std::string>& properties, const std::string& key, T def) {
    const auto found = properties.find(key);
    if (found == properties.end()) return def;
    T value{};
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "42" as an int gives 42, while "42.5" stops at the dot and
    // yields def, as does a number outside T's range.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : def;
}

}  // namespace

std::string UserInfo::GetProperty(const std::string& key, const std::string& def) const {
    const auto found = properties.find(key);
    return found == properties.end() ? def : found->second;
}
int UserInfo::GetIntProperty(const std::string& key, int def) const { return Parse(properties, key, def); }
float UserInfo::GetFloatProperty(const std::string& key, float def) const { return Parse(properties, key, def); }
double UserInfo::GetDoubleProperty(const std::string& key, double def) const { return Parse(properties, key, def); }
bool UserInfo::GetBooleanProperty(const std::string& key, bool def) const {
    const std::string text = GetProperty(key, "");
    // Exact spellings only: "TRUE" or "1" yields def.
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    return def;
}

}  // namespace Quoril
