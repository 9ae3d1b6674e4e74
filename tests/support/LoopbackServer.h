#pragma once

// Servers on loopback for tests that speak HTTP(S): a fresh self-signed identity, a server run on
// its own thread, and a socket that never answers. Tests that include this link cpp-httplib and
// OpenSSL.

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A self-signed certificate for 127.0.0.1 and localhost, made fresh for the test.
struct SelfSigned {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();

    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(cert, extension, -1);
            X509_EXTENSION_free(extension);
        }
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    SelfSigned(const SelfSigned&) = delete;
    SelfSigned& operator=(const SelfSigned&) = delete;
    void WritePem(const std::filesystem::path& path) const {
        FILE* file = std::fopen(path.c_str(), "w");
        PEM_write_X509(file, cert);
        std::fclose(file);
    }
};

/// A server on a loopback port, run on its own thread for the length of a test.
class Served {
public:
    Served(std::unique_ptr<httplib::Server> server, const std::function<void(httplib::Server&)>& routes)
        : _server(std::move(server)) {
        routes(*_server);
        _server->set_keep_alive_max_count(1);  // close after each reply, so stopping never waits
        port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }
    ~Served() {
        _server->stop();
        _thread.join();
    }
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;
    int port = 0;

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
};

/// A socket that takes connections (the kernel completes them) but never reads or answers.
struct Silent {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    Silent() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, 4);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~Silent() { ::close(fd); }
    Silent(const Silent&) = delete;
    Silent& operator=(const Silent&) = delete;
};

/// A log server on loopback over TLS that grants the session and records every request line.
class LogServer {
public:
    explicit LogServer(const SelfSigned& identity)
        : _served(std::make_unique<httplib::SSLServer>(identity.cert, identity.key), [this](httplib::Server& server) {
              server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
                  {
                      std::lock_guard lock(_mutex);
                      _targets.push_back(request.target);
                  }
                  const bool session = request.target.find("/session_start/") != std::string::npos;
                  response.set_content(
                      session ? R"({"status":0,"sessionId":"s-1","dateInstall":"2026-01-02","configId":"c"})"
                              : R"({"status":0})",
                      "application/json");
              });
          }) {}
    /// The game's event requests, without the session start and the client's prefix.
    [[nodiscard]] std::vector<std::string> events() const { return Queries("/log_evt?"); }
    /// The ad reports, in the same form.
    [[nodiscard]] std::vector<std::string> ads() const { return Queries("/log_ads?"); }
    [[nodiscard]] std::string base() const { return "https://127.0.0.1:" + std::to_string(_served.port) + "/log/v2"; }

private:
    [[nodiscard]] std::vector<std::string> Queries(const std::string& kind) const {
        std::lock_guard lock(_mutex);
        std::vector<std::string> found;
        for (const auto& t : _targets)
            if (auto at = t.find(kind); at != std::string::npos) found.push_back(t.substr(at + kind.size()));
        return found;
    }

    mutable std::mutex _mutex;
    std::vector<std::string> _targets;
    Served _served;
};

}  // namespace testing_support
