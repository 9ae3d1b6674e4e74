#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// Opens a web address outside the game. A phone build hands it to the platform; here the desktop
/// browser takes it.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    /// False when the address was refused (not http or https) or could not be handed over.
    virtual bool Open(std::string_view url) = 0;
};

/// Whether an address is one a browser may be given: http or https, with a host.
[[nodiscard]] bool IsWebAddress(std::string_view url);

/// Hands http(s) addresses to the desktop's browser, without waiting for it: the frames go on, and
/// each of them reaps an opener process that has ended. True once the opener was started.
class SystemBrowserOpener final : public IUrlOpener {
public:
    bool Open(std::string_view url) override;
};

/// Keeps what it was asked to open; the opener of tests and of runs without a desktop.
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool Open(std::string_view url) override;
    [[nodiscard]] const std::vector<std::string>& opened() const noexcept { return _opened; }

private:
    std::vector<std::string> _opened;
};

/// The launch's opener. It records until start-up installs the browser, so tests, and anything
/// that runs the game without its start-up, never launch one.
[[nodiscard]] IUrlOpener& UrlOpener();
void SetUrlOpener(std::unique_ptr<IUrlOpener> opener);

}  // namespace services
