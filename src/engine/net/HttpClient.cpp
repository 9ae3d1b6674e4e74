/*
 * Carries requests from Send to a finished response through curl's multi interface. Send prepares
 * an easy handle, Start hands it to the multi handle, and Pump drives it while OnBody collects the
 * reply. TakeFinished then fills in status and error and sets done, which is what polling and
 * awaiting callers look at. Client and requests share ownership of each transfer, so a reply stays
 * readable after the client has dropped it.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <fmt/format.h>
#include <algorithm>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {

/// One transfer: its easy handle and what has arrived so far.
struct HttpTransfer {
    // Stays null for a refused URL, which never reaches curl.
    CURL* easy = nullptr;
    std::size_t maxBytes = 0;
    HttpResponse response;
    // Curl writes here through a raw pointer, so the buffer has to live as long as the handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool done = false;
    std::string requestBody;  // a POST's body, kept for as long as curl reads it
    curl_slist* headers = nullptr;

    ~HttpTransfer() {
        // The handle goes before the header list, because it still refers to that list.
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

}  // namespace detail

namespace {

/// The system's authorities, kept beside an extra file because naming a CA file replaces the
/// default bundle.
constexpr const char* kSystemCaFolder = "/etc/ssl/certs";

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

void GlobalInit() {
    static std::once_flag once;
    // Several clients may be made, but curl's global setup has to run once, before any handle
    // exists.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool SpeaksHttp(const std::string& url) {
    auto starts = [&](std::string_view prefix) {
        return url.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return starts("http://") || starts("https://");
}

/// Keeps at most `maxBytes`; returning short of the size given makes curl stop the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<detail::HttpTransfer*>(user);
    const std::size_t bytes = size * count;
    std::string& body = transfer.response.body;
    // The inner min keeps the unsigned subtraction from wrapping. With a bound of 1000 and 900
    // held, a chunk of 300 finds room for 100: those are kept and the transfer is cut. A chunk of
    // exactly 100 would fit and pass as whole.
    const std::size_t room = transfer.maxBytes - std::min(transfer.maxBytes, body.size());
    body.append(data, std::min(bytes, room));
    if (bytes > room) {
        transfer.response.truncated = true;
        return 0;
    }
    return bytes;
}

}  // namespace

bool HttpRequest::done() const noexcept { return _transfer && _transfer->done; }

// Needs a request that holds a transfer; done() returning true proves that it does.
const HttpResponse& HttpRequest::response() const { return _transfer->response; }

HttpRequest::Awaiter HttpRequest::operator co_await() const {
    Awaiter awaiter;
    // The awaiter and its condition each hold a share, so the reply outlives a temporary request.
    awaiter.transfer = _transfer;
    awaiter.condition = WaitUntil([transfer = _transfer] { return !transfer || transfer->done; }).condition;
    return awaiter;
}

// A refused URL is already done, so awaiting it goes on without suspending.
bool HttpRequest::Awaiter::await_ready() const noexcept { return !transfer || transfer->done; }

HttpResponse HttpRequest::Awaiter::await_resume() const {
    return transfer ? transfer->response : HttpResponse{0, {}, "no request", false};
}

HttpClient::HttpClient() {
    GlobalInit();
    _multi = curl_multi_init();
    Application::Current().OnStage(Stage::Update, [this] { Pump(0); });
}

HttpClient::~HttpClient() {
    for (const auto& transfer : _active) {
        // A request held elsewhere keeps its easy handle alive beyond this client, so each handle
        // is detached before the multi handle is cleaned up.
        curl_multi_remove_handle(Multi(_multi), transfer->easy);
        transfer->response.error = "the application closed before the reply";
        transfer->done = true;  // whoever still holds the request sees an ending
    }
    _active.clear();
    curl_multi_cleanup(Multi(_multi));
}

HttpRequest HttpClient::Get(const std::string& url, float timeoutSeconds, std::size_t maxBytes) {
    // A null body is what makes Send leave curl at its default, a GET.
    return Send(url, nullptr, {}, timeoutSeconds, maxBytes);
}

HttpRequest HttpClient::Post(const std::string& url, std::string body, const std::string& contentType,
                             float timeoutSeconds, std::size_t maxBytes) {
    return Send(url, &body, contentType, timeoutSeconds, maxBytes);
}

HttpRequest HttpClient::Send(const std::string& url, std::string* body, const std::string& contentType,
                             float timeoutSeconds, std::size_t maxBytes) {
    auto transfer = std::make_shared<detail::HttpTransfer>();
    transfer->maxBytes = maxBytes;
    // Refused before any handle is made: the request comes back done and never enters the active
    // list.
    if (!SpeaksHttp(url)) {
        transfer->response.error = fmt::format("refused: only http and https are spoken ({})", url);
        transfer->done = true;
        return HttpRequest(transfer);
    }
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");  // should anyone turn it on
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);                       // no SIGALRM from resolver timeouts in a game
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate's name match the host, besides the chain check
    // above.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    // Lets TakeFinished get from curl's handle back to its transfer. The raw pointer holds because
    // the active list keeps a share until then.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (!_extraCaFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, _extraCaFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, kSystemCaFolder);
    }
    if (body) {
        // Curl copies the URL but not POSTFIELDS, so the body moves into the transfer before its
        // address is given.
        transfer->requestBody = std::move(*body);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
        // With an explicit size, a body containing zero bytes is sent whole instead of ending at
        // the first one.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->requestBody.size()));
        transfer->headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    Start(transfer, timeoutSeconds);
    return HttpRequest(transfer);
}

void HttpClient::Start(const std::shared_ptr<detail::HttpTransfer>& transfer, float timeoutSeconds) {
    // Curl takes 0 as no limit for the whole transfer, so the floor is 1 ms: 2.5 s gives 2500,
    // while zero or less gives 1.
    const auto timeout = static_cast<long>(std::max(1.0f, timeoutSeconds * 1000.0f));
    curl_easy_setopt(transfer->easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(transfer->easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_multi_add_handle(Multi(_multi), transfer->easy);
    // Listed before the first perform, so that even a transfer ending right there is found by the
    // next Pump, which returns early on an empty list.
    _active.push_back(transfer);
    int running = 0;
    curl_multi_perform(Multi(_multi), &running);  // sends the request now rather than next frame
}

void HttpClient::Pump(int waitMilliseconds) {
    if (_active.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(_multi), &running);
    // Waiting makes sense only while something still runs; finished transfers are taken in at
    // once.
    if (waitMilliseconds > 0 && running > 0) {
        curl_multi_poll(Multi(_multi), nullptr, 0, waitMilliseconds, nullptr);
        curl_multi_perform(Multi(_multi), &running);
    }
    TakeFinished();
}

void HttpClient::TakeFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        detail::HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Copied now, since removing the handle further down invalidates the message.
        const CURLcode code = message->data.result;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->response.status);
        // Tested before the code, because a cut body also ends in a curl write error, whose text
        // would hide the real reason.
        if (transfer->response.truncated) {
            transfer->response.truncated = true;
            transfer->response.error = fmt::format("reply larger than {} bytes", transfer->maxBytes);
        } else if (code != CURLE_OK) {
            // The buffer holds details of this very failure; the general text serves when curl
            // left it empty.
            const char* detail = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(code);
            transfer->response.error = detail;
        }
        curl_multi_remove_handle(Multi(_multi), transfer->easy);
        transfer->done = true;
        // This may drop the last share and destroy the transfer, so it comes after every other use
        // of the pointer and after the handle has left the multi handle.
        std::erase_if(_active, [&](const auto& t) { return t.get() == transfer; });
    }
}

}  // namespace engine
