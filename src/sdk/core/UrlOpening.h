#pragma once

#include <functional>
#include <string>

namespace Quoril {

/// Opening a web page is the application's business (the system browser, never under test); the
/// game hands the SDK its opener. Without one, the request is only logged.
void SetUrlOpener(std::function<void(const std::string&)> opener);
void OpenUrl(const std::string& url);

}  // namespace Quoril
