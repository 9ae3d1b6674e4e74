/*
 * Sends real HTTP and HTTPS requests to servers on the loopback address and checks what the client
 * reports back. A test starts a server, keeps the request handle that Get or Post returns, and
 * calls WaitForReplies, which alternates pumping the client with running frames until nothing is
 * in flight. Only then does it read the response through the handle. The routes echo or generate
 * content, so each expected body follows from the request itself.
 */
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

using namespace engine;
using testing_support::SelfSigned;
using testing_support::Silent;

namespace {

void TestRoutes(httplib::Server& server) {
    // The digits captured from the path become the reply's status, so one route serves every code
    // the tests need.
    server.Get("/status/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("status body", "text/plain");
    });
    server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_param_value("text"), "text/plain");
    });
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        // Joins the received type and body with a bar, letting one comparison check both.
        response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(100000, 'z'), "text/plain");
    });
}

/// The shared loopback server with the routes these tests use.
struct Served : testing_support::Served {
    explicit Served(std::unique_ptr<httplib::Server> server) : testing_support::Served(std::move(server), TestRoutes) {}
};

class HttpClientTest : public testing_support::EngineTest {
protected:
    HttpClient& client() { return AppStore<HttpClient>(); }
    /// Runs frames until no request is in flight, for two real seconds at most.
    void WaitForReplies() {
        // A steady clock is not moved by changes to the system time. Reaching the deadline is not
        // reported here, so callers check done() or the response themselves.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (client().inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
            client().Pump(10);
            Frames(1);
        }
        Frames(1);  // awaiting flows resume in the next frame
    }
    static std::string Url(const char* scheme, int port, const char* path) {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
    }
};

TEST_F(HttpClientTest, ReportsStatusCodesAndCutsOversizedBodies) {
    Served server(std::make_unique<httplib::Server>());
    HttpRequest found = client().Get(Url("http", server.port, "/status/200"), 5, 1000);
    HttpRequest missing = client().Get(Url("http", server.port, "/status/404"), 5, 1000);
    HttpRequest failing = client().Get(Url("http", server.port, "/status/503"), 5, 1000);
    // The route sends 100000 bytes against a limit of 4096, while the 11-byte status bodies fit
    // well within their 1000.
    HttpRequest big = client().Get(Url("http", server.port, "/big"), 5, 4096);
    // No frame has run since the four calls, so all of them must still be counted.
    EXPECT_EQ(client().inFlight(), 4);
    EXPECT_FALSE(found.done()) << "a request never completes inside the call that starts it";
    WaitForReplies();
    ASSERT_TRUE(found.done() && missing.done() && failing.done() && big.done());
    EXPECT_TRUE(found.response().ok());
    EXPECT_EQ(found.response().body, "status body");
    // An error status is still a delivered reply: the code is kept and only ok() turns false.
    EXPECT_EQ(missing.response().status, 404);
    EXPECT_FALSE(missing.response().ok());
    EXPECT_EQ(failing.response().status, 503);
    EXPECT_TRUE(big.response().truncated);
    EXPECT_EQ(big.response().body.size(), 4096u);
    // A cut body keeps its first 4096 bytes but also carries an error, so a caller can't mistake
    // it for a complete one.
    EXPECT_FALSE(big.response().error.empty());
}

TEST_F(HttpClientTest, QueryValuesArriveIntact) {
    // An ampersand or equals sign left bare inside a value would split it into another pair, so
    // they become %26 and %3D; a space becomes %20.
    EXPECT_EQ(QueryString({{"kind", "level start"}, {"n", "1&2=3"}}), "kind=level%20start&n=1%262%3D3");
    Served server(std::make_unique<httplib::Server>());
    // Mixes a two-byte UTF-8 character with characters that have a meaning in URLs. The server
    // decodes the value before echoing it, so equality proves the whole round trip.
    const std::string text = "caf\xc3\xa9 & 100% / ok?";
    HttpRequest echo = client().Get(Url("http", server.port, "/echo?") + QueryString({{"text", text}}), 5, 1000);
    WaitForReplies();
    EXPECT_EQ(echo.response().body, text);
}

TEST_F(HttpClientTest, PostsABodyWithItsContentType) {
    Served server(std::make_unique<httplib::Server>());
    // The literal is split after \x1e because a hex escape takes in every hex digit that follows,
    // and the 2 would become part of it.
    HttpRequest post = client().Post(Url("http", server.port, "/echo"),
                                     "4hello\x1e"
                                     "2",
                                     "text/plain;charset=UTF-8", 5, 1000);
    WaitForReplies();
    EXPECT_EQ(post.response().body,
              "text/plain;charset=UTF-8|4hello\x1e"
              "2");
}

TEST_F(HttpClientTest, AFlowAwaitsTheReply) {
    Served server(std::make_unique<httplib::Server>());
    struct Caller : Component {
        // The url is taken by value so that the coroutine owns it while suspended; out is a bare
        // pointer, so its target must outlive the flow.
        Task<> Fetch(std::string url, HttpResponse* out) { *out = co_await AppStore<HttpClient>().Get(url, 5, 1000); }
    };
    Caller& caller = GameObject::Create("caller").Add<Caller>();
    HttpResponse response;
    Task<> flow = caller.Fetch(Url("http", server.port, "/status/201"), &response);
    WaitForReplies();
    // Holds without a further frame because WaitForReplies runs one after the last reply, in which
    // the flow resumes.
    EXPECT_TRUE(flow.IsDone());
    EXPECT_EQ(response.status, 201);
}

TEST_F(HttpClientTest, TimesOutOnASilentServerAndRefusesOtherSchemes) {
    Silent silent;
    // The 0.3 s limit is far below the 2 s WaitForReplies allows, so the client's own timeout has
    // to end this request.
    HttpRequest hung = client().Get(Url("http", silent.port, "/"), 0.3f, 1000);
    HttpRequest file = client().Get("file:///etc/passwd", 5, 1000);
    // Upper case, so the refusal is also tried on a scheme not written in lower case.
    HttpRequest ftp = client().Get("FTP://127.0.0.1/", 5, 1000);
    // Refused requests are finished as soon as Get returns, with no frame run, and do not count as
    // in flight.
    EXPECT_TRUE(file.done());
    EXPECT_NE(file.response().error.find("refused"), std::string::npos);
    EXPECT_TRUE(ftp.done());
    EXPECT_EQ(client().inFlight(), 1);
    const auto began = std::chrono::steady_clock::now();
    WaitForReplies();
    ASSERT_TRUE(hung.done());
    EXPECT_EQ(hung.response().status, 0);
    // Leaves out the first letter so that both "Timed out" and "timed out" match.
    EXPECT_NE(hung.response().error.find("imed out"), std::string::npos) << hung.response().error;
    // Below the 2 s deadline, so passing shows that the request ended by itself and not that the
    // wait gave up.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(1500));
}

TEST_F(HttpClientTest, ChecksCertificates) {
    SelfSigned identity;
    Served server(std::make_unique<httplib::SSLServer>(identity.cert, identity.key));
    HttpRequest untrusted = client().Get(Url("https", server.port, "/status/200"), 5, 1000);
    WaitForReplies();
    ASSERT_TRUE(untrusted.done());
    // Status 0 means no HTTP reply was accepted: the connection failed at the certificate, before
    // any status could arrive.
    EXPECT_EQ(untrusted.response().status, 0);
    EXPECT_NE(untrusted.response().error.find("certificate"), std::string::npos) << untrusted.response().error;

    const auto caFile = dataDir() / "test-ca.pem";
    identity.WritePem(caFile);
    // Server and path stay the same for the second request, so this added authority file is what
    // turns the failure into a success.
    client().SetExtraCaFile(caFile);
    HttpRequest trusted = client().Get(Url("https", server.port, "/status/200"), 5, 1000);
    WaitForReplies();
    EXPECT_TRUE(trusted.response().ok()) << trusted.response().error;
    EXPECT_EQ(trusted.response().body, "status body");
}

}  // namespace
