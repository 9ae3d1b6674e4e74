#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

/// What came back from a request. `status` is 0 when no reply arrived; `error` says why not, or
/// that the body was cut at the size bound (the part that fits is kept).
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;
    bool truncated = false;

    /// A whole 2xx reply.
    [[nodiscard]] bool ok() const noexcept { return error.empty() && status >= 200 && status < 300; }
};

namespace detail {
struct HttpTransfer;
}

/// A request in flight. A flow awaits it (`HttpResponse r = co_await request;`) and resumes in the
/// first frame after the reply or the failure was taken in; others may poll `done()`.
class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<detail::HttpTransfer> transfer) : _transfer(std::move(transfer)) {}

    [[nodiscard]] bool done() const noexcept;
    /// The reply; meaningful once `done()`.
    [[nodiscard]] const HttpResponse& response() const;

    struct Awaiter : WaitAwaiter {
        std::shared_ptr<detail::HttpTransfer> transfer;
        [[nodiscard]] bool await_ready() const noexcept;
        [[nodiscard]] HttpResponse await_resume() const;
    };
    [[nodiscard]] Awaiter operator co_await() const;

private:
    std::shared_ptr<detail::HttpTransfer> _transfer;
};

/// HTTP(S) GET requests that never block a frame. Transfers run on one multi handle that the main
/// thread pumps, without waiting, at `Stage::Update`; replies are taken in there, so everything the
/// game sees happens on the main thread and no worker thread is needed. Certificates are checked
/// (against the system's authorities and an optional extra one), only http and https are spoken,
/// and every request is bounded in time and size. Redirects are not followed: a 3xx comes back
/// as it is, for the caller to judge.
///
/// One per application: `AppStore<HttpClient>()`.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a GET. A URL whose scheme is not http or https fails at once.
    HttpRequest Get(const std::string& url, float timeoutSeconds, std::size_t maxBytes);
    /// Starts a POST of `body` with the given content type, under the same rules.
    HttpRequest Post(const std::string& url, std::string body, const std::string& contentType, float timeoutSeconds,
                     std::size_t maxBytes);

    /// Trusts this authority as well as the system's (a test server's or a staging server's).
    void SetExtraCaFile(std::filesystem::path path) { _extraCaFile = std::move(path); }
    [[nodiscard]] int inFlight() const noexcept { return static_cast<int>(_active.size()); }

    /// Moves transfers along and takes in finished ones, waiting up to `waitMilliseconds` for
    /// network activity (0 in a frame; a test driver waiting for replies may pass more).
    void Pump(int waitMilliseconds = 0);

private:
    HttpRequest Send(const std::string& url, std::string* body, const std::string& contentType, float timeoutSeconds,
                     std::size_t maxBytes);
    void Start(const std::shared_ptr<detail::HttpTransfer>& transfer, float timeoutSeconds);
    void TakeFinished();

    void* _multi = nullptr;  // CURLM*, kept opaque so that curl stays out of this header
    std::filesystem::path _extraCaFile;
    std::vector<std::shared_ptr<detail::HttpTransfer>> _active;
};

}  // namespace engine
