/*
 * Starts the game's program as a child process and checks what shows from outside: a single error
 * line with a failing status for bad input, and the client id saved in the data folder. RunProgram
 * collects the standard error of a run that ends by itself, while ClientIdOfFreshInstall stops one
 * that would go on. The last test calls the option parser directly. HOPYARD_PROGRAM must be a
 * string literal, since it is joined to its neighbours at compile time.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

struct Outcome {
    int status = -1;
    std::string errors;  // what the program wrote on standard error
};

/// Runs the game's program with `arguments` and no display server, as a user would start it.
Outcome RunProgram(const std::string& arguments, const std::string& environment = "") {
    // The order of the redirections matters: standard error is pointed at the pipe first, and only
    // then is standard output discarded. The other way round, both would be lost.
    const std::string command =
        "env -u DISPLAY " + environment + " " HOPYARD_PROGRAM " " + arguments + " 2>&1 >/dev/null </dev/null";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) outcome.errors += buffer;
    const int raw = pipe ? ::pclose(pipe) : -1;
    // Death by a signal becomes 128 plus its number, as shells report it: signal 11 gives 139,
    // which no case expects.
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return outcome;
}

TEST(ProgramTest, BadInputGivesOneClearLineAndAFailingStatus) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders.
    const auto dir = std::filesystem::temp_directory_path() / ("hopyard-program-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "broken.json") << "{\"ads\": ";
    // A plain file where a parent folder is needed makes the data folder below it impossible to
    // create.
    std::ofstream(dir / "file") << "not a folder";
    std::ofstream(dir / "nofill.json") << R"({"ads": "NoFill"})";
    const struct {
        std::string arguments, environment, says;
        // Bad options and settings are expected to end with 2, a failure to set up the data folder
        // or video with 1.
        int status;
    } cases[] = {
        {"--no-such-option", "", "--no-such-option", 2},
        {"--size big", "", "--size", 2},
        {"--settings " + (dir / "broken.json").string(), "", "not valid JSON", 2},
        {"--settings " + (dir / "nofill.json").string(), "", "nofill.json: 'ads' must be", 2},
        {"--data-dir " + (dir / "file" / "inside").string(), "", "data folder", 1},
        {"--data-dir " + dir.string(), "SDL_VIDEODRIVER=no-such-driver", "video system", 1},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunProgram(c.arguments, c.environment);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.errors;
        EXPECT_NE(outcome.errors.find(c.says), std::string::npos) << outcome.errors;
        // One line of our own; the display library may print nothing else.
        std::string ours;
        for (std::size_t at = 0; at < outcome.errors.size();) {
            const auto end = outcome.errors.find('\n', at);
            // For a last line without a newline, end is npos and substr stops at the end of the
            // text.
            const std::string line = outcome.errors.substr(at, end - at);
            if (line.rfind("hopyard", 0) == 0 || line.find("hopyard:") != std::string::npos) ours += line + "\n";
            at = end == std::string::npos ? outcome.errors.size() : end + 1;
        }
        EXPECT_EQ(std::count(ours.begin(), ours.end(), '\n'), 1) << outcome.errors;
    }
    std::filesystem::remove_all(dir);
}

/// Starts the game on a fresh data folder without a display server, lets it run until its log
/// client has taken an id (the log says so), then stops it as SIGTERM would and reads the id that
/// the quit saved.
std::string ClientIdOfFreshInstall(const std::filesystem::path& dataDir, const std::vector<std::string>& extra = {}) {
    // Removes what an earlier call saved, or the game could find an old id there; the test below
    // uses one folder three times.
    std::filesystem::remove_all(dataDir);
    std::vector<std::string> arguments = {HOPYARD_PROGRAM, "--data-dir", dataDir.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    // These pointers lead into the strings' own buffers, so the vector must not change from here
    // until the spawn.
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    // This is the child's whole environment, nothing is inherited, so DISPLAY is absent and HOME
    // lies inside the data folder.
    std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen", "HOME=" + dataDir.string()};
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) return {};
    FILE* log = ::fdopen(pipeFds[0], "r");
    char line[1024];
    while (std::fgets(line, sizeof line, log))
        if (std::string(line).find("Load ServerConfig Default") != std::string::npos) break;
    ::kill(pid, SIGTERM);
    // Reads on until the program closes its end, so that it cannot block on a full pipe while
    // quitting. The end comes only because the parent closed its own write end above.
    while (std::fgets(line, sizeof line, log)) {
    }
    std::fclose(log);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::ifstream prefs(dataDir / "preferences.json");
    const auto json = nlohmann::json::parse(prefs, nullptr, false);
    // A missing or broken file gives an empty id, which the callers' length checks turn into a
    // test failure.
    if (json.is_discarded()) return {};
    // In a JSON pointer only slashes separate, so the dots belong to the key's name.
    return json.value("/values/QuorilSdk.Log.clientId/string"_json_pointer, std::string());
}

TEST(ProgramTest, EveryFreshInstallHasAClientIdOfItsOwnAndOneSeedRepeatsIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("hopyard-installs-" + std::to_string(::getpid()));
    std::set<std::string> ids;
    for (int install = 0; install < 3; ++install) {
        const std::string id = ClientIdOfFreshInstall(dir / "fresh");
        EXPECT_EQ(id.size(), 24u) << "install " << install;
        ids.insert(id);
    }
    // The set drops repeats, so a size of 3 means that no two installs shared an id.
    EXPECT_EQ(ids.size(), 3u) << "the seed comes from the system's entropy";
    const std::string seeded = ClientIdOfFreshInstall(dir / "a", {"--seed", "77"});
    EXPECT_EQ(seeded.size(), 24u);
    // The folder differs from the first seeded run's, so the equal id cannot have been read from a
    // saved file.
    EXPECT_EQ(ClientIdOfFreshInstall(dir / "b", {"--seed", "77"}), seeded) << "one seed, the same run";
    std::filesystem::remove_all(dir);
}

TEST(ProgramTest, TheDriverKeepsItsFixedSeedUnlessOneIsGiven) {
    const char* plain[] = {"playtest"};
    const char* seeded[] = {"playtest", "--seed", "9"};
    app::Options a, b;
    // A false result means that the options were accepted.
    ASSERT_FALSE(app::ParseOptions(app::Program::Playtest, 1, plain, a));
    ASSERT_FALSE(app::ParseOptions(app::Program::Playtest, 3, seeded, b));
    EXPECT_EQ(a.seed, 1u);
    EXPECT_EQ(b.seed, 9u);
    app::Options game;
    const char* gameSeeded[] = {"hopyard", "--seed", "9"};
    ASSERT_FALSE(app::ParseOptions(app::Program::Game, 3, gameSeeded, game));
    EXPECT_EQ(game.seed, 9u);
}

}  // namespace
