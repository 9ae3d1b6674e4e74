/*
 * Builds query strings by encoding text byte by byte, with QueryString passing both keys and
 * values through UrlEncode so that a '&' or '=' inside them can't split a pair.
 */
#include "engine/net/Url.h"

namespace engine {

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so bytes above 127 index the table correctly: a UTF-8 "é" becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        }
    }
    return out;
}

std::string QueryString(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) {
        // Even an empty key and value leave an "=", so a non-empty result means a pair came
        // before.
        if (!out.empty()) out.push_back('&');
        out += UrlEncode(key);
        out.push_back('=');
        out += UrlEncode(value);
    }
    return out;
}

}  // namespace engine
