/*
 * Runs the log client against small TLS servers on loopback and checks both sides: the request
 * lines that reach the server, and the state the client is left in. A test gives the server a
 * script of replies, starts the client with StartAgainst, and then alternates Settle, which lets
 * requests finish, with Run, which moves the client's clock past its retry delays. Relaunch ends
 * one launch and begins the next, with stored preferences kept, so several launches fit in one
 * test. The server answers on its own threads, so its record of request lines is guarded by a
 * mutex.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/storage/Preferences.h"
#include "sdk/QuorilSdk.h"
#include "sdk/SdkFixture.h"
#include "sdk/log/QuorilLog.h"
#include "support/LoopbackServer.h"

using namespace Quoril;
using testing_support::SelfSigned;

namespace {

/// A log server on loopback over TLS: it records every request line and answers with what the
/// test's script says for it.
class LogServer {
public:
    using Script = std::function<void(const std::string& target, httplib::Response&)>;
    // The handler reads _script, _mutex and _targets, so _served is declared last: it is built
    // after them and destroyed before them. Moving it up would let a request reach members that do
    // not exist yet or any more.
    LogServer(const SelfSigned& identity, Script script)
        : _script(std::move(script)),
          _served(std::make_unique<httplib::SSLServer>(identity.cert, identity.key), [this](httplib::Server& server) {
              server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
                  {
                      // The lock covers the recording alone and is released before the script
                      // runs, so a script may call targets() or Count() on its own server without
                      // a deadlock.
                      std::lock_guard lock(_mutex);
                      // The target is the raw path with its query, still percent-encoded, which
                      // lets the tests check the escaping itself.
                      _targets.push_back(request.target);
                  }
                  _script(request.target, response);
              });
          }) {}
    [[nodiscard]] std::vector<std::string> targets() const {
        // The copy is made while the lock is held, so the caller can walk it while further
        // requests arrive.
        std::lock_guard lock(_mutex);
        return _targets;
    }
    [[nodiscard]] int Count(const std::string& part) const {
        int n = 0;
        // The comparison binds tighter than +=, so each request line adds 1 or 0, however often
        // the part occurs in it.
        for (const auto& t : targets()) n += t.find(part) != std::string::npos;
        return n;
    }
    [[nodiscard]] std::string base() const { return "https://127.0.0.1:" + std::to_string(_served.port) + "/log/v2"; }

private:
    Script _script;
    mutable std::mutex _mutex;
    std::vector<std::string> _targets;
    testing_support::Served _served;
};

void Json(httplib::Response& response, const nlohmann::json& body) {
    response.set_content(body.dump(), "application/json");
}

/// Session granted with the given status; logs accepted.
LogServer::Script Granting(int status = 0, std::string dateInstall = "2026-01-02") {
    // Both values are captured by copy, because the script is called long after Granting has
    // returned.
    return [status, dateInstall](const std::string& target, httplib::Response& response) {
        // The session id and the configuration are sent whatever the status is. A test that passes
        // 2 or 7 therefore shows that the status decides, not the presence of an id.
        if (target.find("/session_start/") != std::string::npos)
            Json(response, {{"status", status},
                            {"sessionId", "s-1"},
                            {"dateInstall", dateInstall},
                            {"configId", "cfg-7"},
                            {"data", R"({"testInt":5})"}});
        else
            Json(response, {{"status", 0}});
    };
}

class QuorilLogTest : public sdk_testing::SdkTest {
protected:
    // Everything the client needs has to be in place before Init: the settings name the server and
    // the CA file, and Configure installs them. With trust false no CA file is named, and the
    // server's certificate has nothing to vouch for it.
    void StartAgainst(const LogServer& server, bool trust = true) {
        Quoril::SdkSettings settings = BaseSettings();
        settings.logServerUrl = server.base();
        if (trust) {
            // The certificate is self-signed, so it serves as its own authority: the same identity
            // that the servers present is written out as the CA file.
            identity.WritePem(dataDir() / "ca.pem");
            settings.caFile = (dataDir() / "ca.pem").string();
        }
        Configure(settings);
        QuorilLog::Init();
    }
    // The instance is looked up on every call, so no test holds on to a client from before a
    // Relaunch.
    QuorilLog& log() { return *QuorilLog::Instance(); }
    SelfSigned identity;
};

TEST_F(QuorilLogTest, QueuesBeforeTheSessionThenSendsExactTypedRequestLines) {
    LogServer server(identity, Granting());
    int configLoads = 0;
    // The listener is added before the client starts, so the load that comes with the first
    // session cannot be missed.
    ServerConfig::eventLoadConfigComplete().Add([&] { ++configLoads; });
    StartAgainst(server);
    const std::string client = log().clientId();
    EXPECT_EQ(client.size(), 24u);
    EXPECT_TRUE(std::all_of(client.begin(), client.end(), [](char c) { return std::islower(c) || std::isdigit(c); }))
        << client;
    EXPECT_EQ(engine::AppStore<engine::Preferences>().GetString(QuorilLog::CLIENT_ID), client);

    QuorilLog::Log("log_evt", {"minigame_title", "BladeBall", "eventName", "enter_minigame"});
    // Names and values alternate in one flat list. "level" appears twice: it keeps its first place
    // and takes its last value, so the line begins with level=_i2. The shift 1 << 40 needs the
    // 64-bit type and gives 1099511627776, sent with the _l mark instead of _i.
    QuorilLog::Log("log_evt",
                   {"level", 1, "f", 1.5f, "ok", true, "big", std::int64_t{1} << 40, "d", 0.25, "level", 2, "ints",
                    std::vector<int>{1, 2}, "names", std::vector<std::string>{"a b", "c&d"}, "text", "x y/z"});
    ASSERT_EQ(log().pendingRequests().size(), 2u) << "no session yet: both wait";
    EXPECT_EQ(log().pendingRequests()[0].retryCount, 0);
    Settle();

    const std::string prefix = "/log/v2/log/hpyd/" + client + "/log_evt?";
    // ElementsAre also fixes the order: the session start comes first, then the two waiting logs
    // as they were queued. In the values a space becomes +, & becomes %26 and / becomes %2F, while
    // the ; between list items stays bare.
    EXPECT_THAT(
        server.targets(),
        testing::ElementsAre(
            "/log/v2/session_start/hpyd/" + client + "?version=_i25&platform=_i4&sessionCount=_i1&configId=default",
            prefix + "minigame_title=BladeBall&eventName=enter_minigame",
            prefix + "level=_i2&f=_f1.5&ok=_bTrue&big=_l1099511627776&d=_d0.25&ints=_I1;2&names=_Sa+b;c%26d"
                     "&text=x+y%2Fz"));
    EXPECT_EQ(log().sessionId(), "s-1");
    EXPECT_TRUE(log().pendingRequests().empty());
    EXPECT_EQ(ServerConfig::CONFIG().testInt, 5);
    // The configuration text as the caller's own type, or its default when it is not one.
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(QuorilSdk::GetData<Counts>({}), (Counts{{"testInt", 5}}));
    EXPECT_EQ(QuorilSdk::GetData<std::string>("none"), "none");
    EXPECT_EQ(configLoads, 1) << "the granted session brought the configuration";
    auto& prefs = engine::AppStore<engine::Preferences>();
    EXPECT_EQ(prefs.GetString(QuorilLog::DATE_INSTALL), "2026-01-02");
    EXPECT_EQ(prefs.GetString(QuorilLog::CONFIG_ID), "cfg-7");

    // Once the session exists, a log goes out at once.
    QuorilLog::Log("log_ads", {"type", "SHOW"});
    // No frame has run since the call, so the empty queue shows that the log was never put there.
    EXPECT_TRUE(log().pendingRequests().empty());
    Settle();
    EXPECT_EQ(server.Count("/log_ads?type=SHOW"), 1);
}

TEST_F(QuorilLogTest, ServerTextsCannotReshapeTheNextSessionStart) {
    // The install date in the reply carries an extra "&sessionCount=_i99". Sent back unescaped, it
    // would add a second sessionCount to the next query.
    LogServer server(identity, Granting(0, "2026-01-02&sessionCount=_i99"));
    StartAgainst(server);
    Settle();
    // The date and the configuration id outlive the launch in the preferences, which is how text
    // from the first reply gets into the second session start.
    Relaunch();
    StartAgainst(server);
    Settle();
    const auto targets = server.targets();
    // One request per launch is expected, so targets[1] is the second launch's session start; the
    // assertion also guards that index.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_THAT(targets[1], testing::EndsWith("&dateInstall=2026-01-02%26sessionCount%3D_i99&configId=cfg-7"));
}

TEST_F(QuorilLogTest, StatusesOfTheSessionReply) {
    struct Case {
        int status;
        bool session, disabled, flushed;
    };
    // Status 0 grants a session and sends the queue. Status 2 gives no session and turns logging
    // off. Status 3 gives a session but turns logging off, so the queued entry is not sent. Status
    // 7 stands for a value the client does not know: no session, logging still on, and a later
    // retry.
    for (const Case c : {Case{0, true, false, true}, Case{2, false, true, false}, Case{3, true, true, false},
                         Case{7, false, false, false}}) {
        SCOPED_TRACE(c.status);
        LogServer server(identity, Granting(c.status));
        // A listener of the configuration finds logging as the reply left it.
        std::vector<bool> disabledWhenLoaded;
        ServerConfig::eventLoadConfigComplete().Add(
            [&] { disabledWhenLoaded.push_back(QuorilLog::Instance()->disableLog()); });
        StartAgainst(server);
        QuorilLog::Log("log_evt", {"eventName", "queued"});
        Settle();
        if (c.session) {
            // The one-element vector checks two things at once: the event came exactly once, and
            // the disabled flag was already set when it came.
            EXPECT_EQ(disabledWhenLoaded, std::vector<bool>{c.disabled});
        }
        EXPECT_EQ(log().sessionId().has_value(), c.session);
        EXPECT_EQ(log().disableLog(), c.disabled);
        EXPECT_EQ(server.Count("queued"), c.flushed ? 1 : 0);
        if (c.status == 7) {
            EXPECT_EQ(server.Count("session_start"), 1);
            // 29.5 s plus the few frames of the settles stays under the 30 s delay, so the count
            // is still 1; the further 0.5 s crosses it and brings the second request.
            Run(29.5);  // the settles around it add a few frames
            Settle();
            EXPECT_EQ(server.Count("session_start"), 1);
            Run(0.5);
            Settle();
            EXPECT_EQ(server.Count("session_start"), 2) << "an unknown status retries after 30 s";
        }
        if (c.disabled) {
            QuorilLog::Log("log_evt", {"eventName", "later"});
            // The entry queued earlier may or may not still be there, so up to one is accepted.
            // Two would mean that "later" was queued although logging is off.
            EXPECT_TRUE(log().pendingRequests().size() <= 1u);
        }
        Relaunch();
    }
}

TEST_F(QuorilLogTest, RedirectsAreBoundedAndNeverLeaveTheWebOrHttps) {
    LogServer target(identity, Granting());
    const std::string next = target.base();
    // Redirected once to a good server: the new base holds for the session and the logs.
    LogServer once(identity, [next](const std::string&, httplib::Response& r) {
        Json(r, {{"status", 1}, {"baseUrl", next}});
    });
    StartAgainst(once);
    Settle();
    // The client takes over the address from the reply, and the session id can only have come from
    // the second server, as the first one never sends any.
    EXPECT_EQ(log().baseUrl(), next);
    EXPECT_EQ(log().sessionId(), "s-1");
    Relaunch();

    // A server that redirects to itself for ever is followed five times, then waits 30 s.
    LogServer* selfPtr = nullptr;
    // The script needs the address of the server that is still being built, so it captures a
    // reference to the pointer. The pointer is set before StartAgainst, and no request arrives
    // before that.
    LogServer self(identity, [&selfPtr](const std::string&, httplib::Response& r) {
        Json(r, {{"status", 1}, {"baseUrl", selfPtr->base()}});
    });
    selfPtr = &self;
    StartAgainst(self);
    Settle();
    EXPECT_EQ(self.Count("session_start"), 6);
    Run(30.1);
    Settle();
    // After the wait the count of redirects begins again: one request and five followed redirects
    // make 6, and the second round makes 12.
    EXPECT_EQ(self.Count("session_start"), 12);
    Relaunch();

    // The first address would drop from https to http, the second is not a web address at all. In
    // both cases the client keeps its base and sends nothing more at once, hence exactly one
    // session start.
    for (const std::string& bad : {std::string("http://127.0.0.1:1/down"), std::string("file:///etc/passwd")}) {
        LogServer refusing(identity, [bad](const std::string&, httplib::Response& r) {
            Json(r, {{"status", 1}, {"baseUrl", bad}});
        });
        StartAgainst(refusing);
        Settle();
        EXPECT_EQ(log().baseUrl(), refusing.base()) << bad;
        EXPECT_EQ(refusing.Count("session_start"), 1);
        Relaunch();
    }
}

TEST_F(QuorilLogTest, AFailingLogIsRetriedFromTheQueueThenDropped) {
    // The session is granted, so logs are sent directly, and every other request then fails with
    // 500.
    LogServer server(identity, [](const std::string& target, httplib::Response& r) {
        if (target.find("session_start") != std::string::npos)
            Json(r, {{"status", 0}, {"sessionId", "s"}});
        else
            r.status = 500;
    });
    StartAgainst(server);
    Settle();
    QuorilLog::Log("log_evt", {"eventName", "doomed"});
    Settle();
    EXPECT_EQ(server.Count("doomed"), 2) << "the immediate send and the first from the queue";
    EXPECT_EQ(log().pendingRequests().size(), 1u);
    QuorilLog::Log("log_evt", {"eventName", "second"});  // fails too, and waits behind it
    Settle();
    // One second at a time, each request finished before time goes on: how long the loopback takes
    // to answer then changes nothing in what the queue does.
    for (int i = 0; i < 60 && server.Count("doomed") < 6; ++i) {
        Run(1.0);
        Settle();
    }
    EXPECT_EQ(server.Count("doomed"), 6) << "one send and five more from the queue";
    EXPECT_EQ(log().pendingRequests().size(), 1u) << "the first was dropped; the second still waits";
    EXPECT_GE(server.Count("second"), 2) << "the next entry is tried after the drop";
}

TEST_F(QuorilLogTest, GarbageOversizedSilentAndUntrustedRepliesCountAsNoReply) {
    // Each prefix is followed by a valid granting reply. After "<html>not json" the whole no
    // longer parses. The 102400 spaces are legal before JSON, so that body would parse, and its
    // size alone has to get it refused.
    for (const std::string& body : {std::string("<html>not json"), std::string(100 * 1024, ' ')}) {
        LogServer server(identity, [body](const std::string&, httplib::Response& r) {
            r.set_content(body + R"({"status":0,"sessionId":"s"})", "application/json");
        });
        StartAgainst(server);
        Settle();
        EXPECT_FALSE(log().sessionId());
        Relaunch();
    }
    {
        testing_support::Silent silent;
        Quoril::SdkSettings settings = BaseSettings();
        settings.logServerUrl = "https://127.0.0.1:" + std::to_string(silent.port) + "/log/v2";
        // Long enough that three frames on a busy machine never outlast it: the hang must be seen.
        Configure(settings, 3.0f);
        QuorilLog::Init();
        Frames(3);
        EXPECT_EQ(engine::AppStore<engine::HttpClient>().inFlight(), 1) << "frames go on while the request hangs";
        // The request ends when the 3 s timeout runs out, after which nothing is in flight and
        // there is still no session.
        Settle();
        EXPECT_FALSE(log().sessionId());
        EXPECT_EQ(engine::AppStore<engine::HttpClient>().inFlight(), 0);
        Relaunch();
    }
    LogServer server(identity, Granting());
    StartAgainst(server, /*trust=*/false);
    Settle();
    EXPECT_FALSE(log().sessionId()) << "an untrusted certificate gives no session";
    // The handshake fails before any HTTP is spoken, so the server has not recorded even a session
    // start.
    EXPECT_TRUE(server.targets().empty());
}

TEST_F(QuorilLogTest, KeyListsAndValuesThatCannotBeSentAreCaughtAndLost) {
    LogServer server(identity, Granting());
    StartAgainst(server);
    // A name without a value, then a value that has no typed form. Neither call may throw into the
    // game. There is no session yet, so a valid log would be waiting in the queue, and the empty
    // queue shows that both were dropped.
    QuorilLog::Log("log_evt", {"odd"});
    QuorilLog::Log("log_evt", {"k", nullptr});
    EXPECT_TRUE(log().pendingRequests().empty());
    EXPECT_EQ(ConvertToString(1.5f), "1.5");
    EXPECT_EQ(ConvertToString(nullptr), "");
}

TEST_F(QuorilLogTest, PropertyUpdatesAndQueries) {
    // The second reply serves the session start as well as the set requests; the query is told
    // apart by "/get/" in its path.
    LogServer server(identity, [](const std::string& target, httplib::Response& r) {
        if (target.find("/get/") != std::string::npos)
            Json(r, {{"status", 0}, {"clientData", {{"coins", 12}}}});
        else
            Json(r, {{"status", 0}, {"sessionId", "s"}});
    });
    StartAgainst(server);
    int status = 0;
    std::string message;
    // Without a session the callback runs inside the call, before any frame, so status and message
    // can be checked on the next lines.
    QuorilLog::GetProperties(
        [&](const GetPropertiesResponse<nlohmann::json>& reply) { status = reply.status, message = reply.message; },
        {"coins"});
    EXPECT_EQ(status, 1);
    EXPECT_EQ(message, "Session null. Call Start first");
    Settle();
    nlohmann::json data;
    // Here a session exists, and the answer arrives during the Settle below. The callback writes
    // into data, which therefore has to live until then.
    QuorilLog::GetProperties([&](const GetPropertiesResponse<nlohmann::json>& reply) { data = reply.clientData; },
                             {"coins", "a b"});
    QuorilLog::SetProperties({"coins", 5});
    QuorilLog::SetProperties({"coins", 1, "gems", 2, "coins", 3});  // as a log: one key, its last value
    Settle();
    EXPECT_EQ(server.Count("?coins=_i3&gems=_i2"), 1);
    EXPECT_EQ(data, (nlohmann::json{{"coins", 12}}));
    const std::string client = log().clientId();
    // The names travel as one list value: the _S mark, then the items joined by ;, with the space
    // in "a b" sent as +.
    EXPECT_EQ(server.Count("/log/v2/get/hpyd/" + client + "?keys=_Scoins;a+b"), 1);
    EXPECT_EQ(server.Count("/log/v2/set/hpyd/" + client + "?coins=_i5"), 1);
}

}  // namespace
