#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string errors;  // what the program wrote on standard error
};

/// Runs the game's program with `arguments` and no display server, as a user would start it.
Outcome RunProgram(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        "env -u DISPLAY " + environment + " " HOPYARD_PROGRAM " " + arguments + " 2>&1 >/dev/null </dev/null";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) outcome.errors += buffer;
    const int raw = pipe ? ::pclose(pipe) : -1;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return outcome;
}

TEST(ProgramTest, BadInputGivesOneClearLineAndAFailingStatus) {
    const auto dir = std::filesystem::temp_directory_path() / ("hopyard-program-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "broken.json") << "{\"ads\": ";
    std::ofstream(dir / "file") << "not a folder";
    const struct {
        std::string arguments, environment, says;
        int status;
    } cases[] = {
        {"--no-such-option", "", "--no-such-option", 2},
        {"--size big", "", "--size", 2},
        {"--settings " + (dir / "broken.json").string(), "", "not valid JSON", 2},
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
            const std::string line = outcome.errors.substr(at, end - at);
            if (line.rfind("hopyard", 0) == 0 || line.find("hopyard:") != std::string::npos) ours += line + "\n";
            at = end == std::string::npos ? outcome.errors.size() : end + 1;
        }
        EXPECT_EQ(std::count(ours.begin(), ours.end(), '\n'), 1) << outcome.errors;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
