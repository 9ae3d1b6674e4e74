#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/CommandOutput.h"

namespace {

using testing_support::Output;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The game in a real window on the X server named by DISPLAY, driven line by line on the virtual
/// clock by the playtest driver in a process of its own, so that the window system can take the
/// window or the whole connection away from it.
class WindowedGame {
public:
    explicit WindowedGame(const std::filesystem::path& dataDir) : _dataDir(dataDir) {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            const int log = ::open((dataDir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(log, STDERR_FILENO);
            ::close(in[1]);
            ::close(out[0]);
            ::execl(HOPYARD_PLAYTEST, HOPYARD_PLAYTEST, "--window", "--size", "800x600", "--data-dir", dataDir.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        _commands = ::fdopen(in[1], "w");
        _answers = ::fdopen(out[0], "r");
    }
    ~WindowedGame() {
        if (_commands != nullptr) std::fclose(_commands);
        if (_answers != nullptr) std::fclose(_answers);
        if (_pid > 0 && !_reaped) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    /// The driver's answer to one command; empty once the game has ended.
    std::string Do(const std::string& command) {
        if (_commands == nullptr || _answers == nullptr) return "";
        std::fprintf(_commands, "%s\n", command.c_str());
        std::fflush(_commands);
        char line[8192];
        return std::fgets(line, sizeof line, _answers) != nullptr ? line : "";
    }
    /// The process's exit status once it has ended by itself; 128 + the signal that ended it.
    int Wait() {
        if (_commands != nullptr) std::fclose(_commands);  // end of input, should it still read any
        _commands = nullptr;
        int raw = 0;
        ::waitpid(_pid, &raw, 0);
        _reaped = true;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    [[nodiscard]] pid_t pid() const noexcept { return _pid; }
    [[nodiscard]] std::string errors() const { return Contents(_dataDir / "stderr.txt"); }

private:
    std::filesystem::path _dataDir;
    pid_t _pid = -1;
    bool _reaped = false;
    FILE* _commands = nullptr;
    FILE* _answers = nullptr;
};

TEST(ForcedCloseTest, AWindowDestroyedOrKilledUnderTheGameLeavesItsSavesWritten) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display (run under xvfb-run)";
    if (Output("command -v xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
    // windowclose destroys the window and leaves the client be; windowkill ends the client's
    // connection to the X server, as xkill does.
    for (const std::string how : {"windowclose", "windowkill"}) {
        SCOPED_TRACE(how);
        const auto dir = std::filesystem::temp_directory_path() / ("hopyard-forced-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            WindowedGame game(dir);
            ASSERT_GT(game.pid(), 0);
            ASSERT_NE(game.Do("wait 12").find("\"scene\":\"Home\""), std::string::npos) << game.errors();
            ASSERT_FALSE(std::filesystem::exists(dir / "LFramework" / "Game.DataMaster")) << "nothing saved yet";
            const std::string window =
                Output("xdotool search --sync --pid " + std::to_string(game.pid()) + " --name '^Hopyard$' | head -n 1");
            ASSERT_FALSE(window.empty()) << "the window did not appear";
            Output("xdotool " + how + " " + window);
            game.Do("wait 1");
            EXPECT_EQ(game.Wait(), 0) << game.errors();
        }
        EXPECT_TRUE(std::filesystem::exists(dir / "LFramework" / "Game.DataMaster"));
        EXPECT_NE(Contents(dir / "preferences.json").find("pref_session"), std::string::npos)
            << "the session count is kept";
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
