#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Percent-encodes everything but the unreserved characters of RFC 3986, so that any text is safe
/// as one query value or path segment.
[[nodiscard]] std::string UrlEncode(std::string_view text);

/// `a=1&b=two%20words`, in the order given.
[[nodiscard]] std::string QueryString(const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace engine
