#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "GameLaunch.h"
#include "StopSignals.h"

namespace {

/// The playtest driver as scripts use it: what its commands get past, and how it is stopped.
class PlaytestDriverTest : public e2e::GameTest {};

// Settings that turn the app-open ad on put it over the splash; `open` closes it like any other
// ad in the way instead of giving up on the home screen.
TEST_F(PlaytestDriverTest, OpenGetsPastTheSplashsAppOpenAd) {
    const nlohmann::json remote = {{"adsConfigStr", R"({"showAppOpenFirst":true})"}, {"adsBreakEnable", "false"}};
    Launch({.settings = {{"remoteConfig", remote}}});
    ASSERT_TRUE(RunUntil(30.0, [](const nlohmann::json& s) { return s["ad"] == "appOpen"; }))
        << "no app-open ad came up: " << State().dump();
    const nlohmann::json opened = Do("open EasyObby");
    EXPECT_EQ(opened["scene"], std::string("MiniGame_EasyObby")) << opened.dump();
    EXPECT_TRUE(opened["ad"].is_null()) << opened.dump();
}

// A stop in the middle of a long command ends it at once, with an answer that says why, and the
// game quits as closing its window would.
TEST_F(PlaytestDriverTest, ASignalDuringACommandEndsItPromptly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Uninstall();
        Launch();
        playtest::StopSignals stop;
        int frames = 0;
        driver().SetFrameHook([&](const std::function<void()>& frame) {
            frame();
            if (++frames == 30) std::raise(signal);
        });
        const double before = State()["time"];
        const nlohmann::json answer = driver().Execute("wait 1000");
        EXPECT_EQ(answer["ok"], false) << answer.dump();
        EXPECT_EQ(answer["error"], std::string("stopped by ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT"));
        EXPECT_LT(State()["time"].get<double>() - before, 1.0);
        EXPECT_EQ(stop.signal(), signal);
        EXPECT_TRUE(engine::Application::Current().quitting());
        driver().SetFrameHook({});
    }
}

struct Child {
    pid_t pid = -1;
    FILE* in = nullptr;   // its standard input
    FILE* out = nullptr;  // its standard output
};

/// The real program on a data folder of its own, with pipes to talk to it.
Child Start(const std::filesystem::path& dataDir) {
    int toChild[2], fromChild[2];
    EXPECT_EQ(::pipe(toChild), 0);
    EXPECT_EQ(::pipe(fromChild), 0);
    Child child;
    child.pid = ::fork();
    if (child.pid == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
        ::execl(HOPYARD_PLAYTEST, HOPYARD_PLAYTEST, "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    child.in = ::fdopen(toChild[1], "w");
    child.out = ::fdopen(fromChild[0], "r");
    return child;
}

std::string ReadLine(FILE* from) {
    std::string line;
    for (int c; (c = std::fgetc(from)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
}

// Waiting at the prompt, a stop ends the program with the shell's status for that signal, not
// the 0 of an ordinary end of input.
TEST_F(PlaytestDriverTest, ASignalAtThePromptEndsTheProgramWithAStoppedStatus) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Child child = Start(dataDir());
        ASSERT_GT(child.pid, 0);
        std::fputs("wait 0\n", child.in);
        std::fflush(child.in);
        EXPECT_NE(ReadLine(child.out).find("\"ok\":true"), std::string::npos);
        ::kill(child.pid, signal);
        std::fclose(child.in);  // a stop that lands just before the read still ends it
        std::fclose(child.out);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    }
}

}  // namespace
