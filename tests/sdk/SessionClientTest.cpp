/*
 * Tests the session client in two ways. One test talks to a real Socket.IO server, which
 * NodeServer runs as a child process, and waits in real time with Until. The others leave
 * autoConnect off or create no client at all: they feed packets straight into Receive, or look at
 * the record that RemotePref stores. Relaunch separates what is kept in the preferences from what
 * lives in memory, and Configure has to follow it before the record is read again.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "sdk/SdkFixture.h"
#include "sdk/pref/RemotePref.h"
#include "sdk/session/ServerLogger.h"
#include "services/SocketIoClient.h"

using namespace Quoril;

namespace {

const std::filesystem::path kServerDir = HOPYARD_SESSION_SERVER_DIR;

// The shell returns 0 only if node was found and ran; its output is thrown away.
bool HaveNode() { return std::system("node --version > /dev/null 2>&1") == 0; }

/// The pinned Socket.IO server from npm, run with node on a loopback port for one test. It exits
/// when its standard input closes.
class NodeServer {
public:
    // Leaves port at 0 if the server could not be started, which the test checks before it goes
    // on. The packages are installed on the first run alone, when their directory is missing. A
    // constructor cannot use gtest's fatal ASSERT macros, so a failed install is reported with
    // EXPECT.
    NodeServer() {
        if (!std::filesystem::exists(kServerDir / "node_modules" / "socket.io")) {
            const std::string install =
                "cd '" + kServerDir.string() + "' && npm ci --no-audit --no-fund >/dev/null 2>&1";
            EXPECT_EQ(std::system(install.c_str()), 0) << "npm ci in " << kServerDir;
        }
        // The first pipe leads from the test to the server's standard input, the second from the
        // server's standard output back to the test.
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // The child has to give up its copy of this write end: while it held one, its standard
            // input would never reach its end, and closing the pipe in the test would not stop it.
            close(in[1]);
            close(out[0]);
            if (chdir(kServerDir.c_str()) != 0) _exit(127);
            execlp("node", "node", "server.js", static_cast<char*>(nullptr));
            // Reached only when execlp fails. _exit ends the child at once, so the copied test
            // program neither runs on nor performs its normal exit work a second time.
            _exit(127);
        }
        close(in[0]);
        // With the parent's copy closed, the child's side holds the only write end. If the child
        // dies early, the read below meets the end of the pipe and does not hang.
        close(out[1]);
        _stdin = in[1];
        FILE* output = fdopen(out[0], "r");
        // Blocks until the server prints its port, which also tells the test that it is up.
        // Anything but a number sets the port back to 0.
        if (output && std::fscanf(output, "%d", &port) != 1) port = 0;
        if (output) std::fclose(output);
    }
    ~NodeServer() {
        // Closing the input asks the server to leave, the signal makes sure of it, and waitpid
        // collects the process so that no zombie stays behind.
        if (_stdin >= 0) close(_stdin);
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    // A copy would close the same descriptor and signal the same process a second time.
    NodeServer(const NodeServer&) = delete;
    NodeServer& operator=(const NodeServer&) = delete;
    int port = 0;

private:
    // The value -1 marks what was never started or opened; the destructor skips it.
    pid_t _pid = -1;
    int _stdin = -1;
};

class SessionClientTest : public sdk_testing::SdkTest {
protected:
    /// Frames until `done` holds, for `seconds` of real time at most (the server runs on the wall clock).
    bool Until(const std::function<bool()>& done, double seconds = 5.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            engine::AppStore<engine::HttpClient>().Pump(15);
            Frames(1);
        }
        // A last look after the deadline, for a condition that the final frame has just fulfilled.
        return done();
    }
};

TEST_F(SessionClientTest, HandshakeMessagesPingsAndReconnectAgainstTheRealServer) {
    if (!HaveNode()) GTEST_SKIP() << "node is not installed: the Socket.IO server cannot run";
    NodeServer server;
    ASSERT_GT(server.port, 0);
    Configure(BaseSettings());
    std::vector<std::string> lines;
    // The sink is added before the client exists, so that the lines of the first handshake are
    // caught too.
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ServerLogger& client = engine::GameObject::Create("ServerLogger")
                               .Add<ServerLogger>(SocketConnectionFields{
                                   .headers = {},
                                   .serverAddress = "http://127.0.0.1:" + std::to_string(server.port) + "/socket.io/",
                                   .autoConnect = true});
    // Each finished exchange logs one such line, so the count tells a new session announcement
    // from a connection that simply stayed up.
    auto initSessions = [&] {
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("OnInitSession: "); });
    };
    ASSERT_TRUE(Until([&] { return initSessions() == 1; })) << "handshake, connect and the init_session exchange";
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(RemotePref::Instance().AccessToken, "token-1");
    EXPECT_EQ(RemotePref::Instance().userInfo.GetIntProperty("level", 0), 7);
    for (const auto& l : lines) EXPECT_EQ(l.find("token-1"), std::string::npos) << "the token is masked: " << l;

    // The server pings every 0.3 s and gives up after 0.4 s more without an answer.
    Until([] { return false; }, 1.5);
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(initSessions(), 1) << "no reconnection while pings are answered";

    int boardId = 0;
    client.OnLeaderBoard.Add([&](const SCLeaderBoard& board) { boardId = board.leaderBoardId; });
    client.GetLeaderBoard(5, 0, 10, {"name"});
    ASSERT_TRUE(Until([&] { return boardId == 5; }));
    std::string resent;
    // The address of resent serves as the owner of the registration. The server's log_seen message
    // names the event it received, which proves that the log arrived and was not merely sent.
    client.AddCallback(&resent, "log_seen", [&](const nlohmann::json& m) { resent = m.value("event", ""); });
    // The entry is put straight into the offline list, as if it had been logged without a session,
    // before the test waits for the session id.
    client.listEventLogOffline.push_back({"kept_while_offline", {"level", 3}});
    app().SetPaused(true);
    ASSERT_TRUE(Until([&] { return !client.sessionId().empty(); }));
    EXPECT_TRUE(client.sessionId().starts_with("gs-"));
    EXPECT_TRUE(Until([&] { return resent == "kept_while_offline"; })) << "kept logs go out once a session is granted";

    client.Send("drop_me", nlohmann::json::object());
    ASSERT_TRUE(Until([&] { return !client.IsConnected(); }, 3));
    // Being connected again is not enough: the count of 2 shows that the client also repeated its
    // init_session exchange on the new connection.
    ASSERT_TRUE(Until([&] { return client.IsConnected() && initSessions() == 2; }, 5))
        << "reconnects and announces again";
    // The sink writes into the local vector, so it has to be removed before the vector goes.
    engine::Log::RemoveSink(sink);
}

TEST_F(SessionClientTest, EverySubscriberOfAnEventHearsItUntilItsOwnRegistrationGoes) {
    Configure(BaseSettings());
    // With no address and autoConnect off nothing goes over the network; the test plays the server
    // by handing packets to Receive.
    ServerLogger& client =
        engine::GameObject::Create("ServerLogger")
            .Add<ServerLogger>(SocketConnectionFields{.headers = {}, .serverAddress = {}, .autoConnect = false});
    std::vector<std::string> heard;
    int first = 0, second = 0;
    client.AddCallback(&first, "leader_board", [&](const nlohmann::json&) { heard.emplace_back("first"); });
    client.AddCallback(&second, "leader_board", [&](const nlohmann::json&) { heard.emplace_back("second"); });
    int boards = 0;
    client.OnLeaderBoard.Add([&](const SCLeaderBoard&) { ++boards; });  // the client's own subscription
    // A Socket.IO event as it comes over the wire: 4 marks a message, 2 an event, and the array
    // holds the event's name and its data.
    const std::string board = R"(42["leader_board",{"userInfos":[],"leaderBoardId":5}])";
    client.SocketManager().Receive(board);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(boards, 1);
    // Registrations are removed by owner. The second packet therefore adds just one more "second",
    // and the client's own subscription still counts it.
    client.UnRegister(&first);
    client.SocketManager().Receive(board);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_EQ(boards, 2) << "another's registration going leaves the client's own";

    // The client's own events and an object's receivers, registered once however often asked.
    struct Listener {
        int boards = 0;
        void OnBoard(const SCLeaderBoard&) { ++boards; }
    } listener;
    client.Register(listener, &Listener::OnBoard);
    // The same object and method again: one packet must still raise the count by one, not by two.
    client.Register(listener, &Listener::OnBoard);
    int connects = 0;
    client.AddCallback(&second, EventType::Connect, [&](const nlohmann::json&) { ++connects; });
    // The packet that confirms a connect. Both the added callback and the connection's own handler
    // have to see it, or IsConnected would stay false.
    client.SocketManager().Receive(R"(40{"sid":"x"})");
    client.SocketManager().Receive(board);
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(client.IsConnected()) << "the connection's own handler of the connect";
    EXPECT_EQ(listener.boards, 1);
    client.UnRegister(&listener);
    client.SocketManager().Receive(board);
    EXPECT_EQ(listener.boards, 1);
}

TEST_F(SessionClientTest, TheRecordIsStoredEncipheredAndADamagedOneReadsEmpty) {
    Configure(BaseSettings());
    RemotePref& pref = RemotePref::Instance();
    pref.AccessToken = "abc";
    pref.LaunchCount = 4;
    pref.Save();
    auto& prefs = engine::AppStore<engine::Preferences>();
    ASSERT_TRUE(prefs.HasKey("CFKA37LI8B+qLpOUBhRImw==")) << "the record's name, enciphered";
    // The stored value must not contain the token in plain text either.
    EXPECT_EQ(prefs.GetString("CFKA37LI8B+qLpOUBhRImw==").find("abc"), std::string::npos);
    Relaunch();
    Configure(BaseSettings());
    // The count comes back after a new launch with the same passphrase, so the record can be
    // deciphered again and not just written.
    EXPECT_EQ(RemotePref::Instance().LaunchCount, 4);
    engine::AppStore<engine::Preferences>().SetString("CFKA37LI8B+qLpOUBhRImw==", "not a record");
    // Saved so that the damaged text is what the next launch finds.
    engine::AppStore<engine::Preferences>().Save();
    Relaunch();
    Configure(BaseSettings());
    // A record that cannot be read gives the defaults for all its fields and no exception: the
    // token is empty and the count is 0, although 4 had been stored.
    EXPECT_TRUE(RemotePref::Instance().AccessToken.empty());
    EXPECT_EQ(RemotePref::Instance().LaunchCount, 0);
}

TEST_F(SessionClientTest, TheClientOutlivesSceneLoadsAndCountsItsLaunchOnce) {
    Configure(BaseSettings());
    app().scenes().AddToBuild("First", [] {});
    app().scenes().AddToBuild("Second", [] {});
    app().scenes().LoadScene("First");
    Frames(1);
    // The client is created while the first scene is loaded, so the load of the second would take
    // it along if it were an ordinary object of that scene.
    engine::GameObject::Create("ServerLogger")
        .Add<ServerLogger>(SocketConnectionFields{.headers = {}, .serverAddress = {}, .autoConnect = false});
    Frames(2);
    ASSERT_NE(ServerLogger::Instance(), nullptr);
    EXPECT_EQ(RemotePref::Instance().LaunchCount, 1);
    app().scenes().LoadScene("Second");
    Frames(2);
    EXPECT_NE(ServerLogger::Instance(), nullptr) << "the session client is kept across scene loads";
    // Still 1 after the second load: changing scenes is not counted as another launch.
    EXPECT_EQ(RemotePref::Instance().LaunchCount, 1);
}

}  // namespace
