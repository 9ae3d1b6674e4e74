#pragma once

#include <cstdio>
#include <string>

namespace testing_support {

/// Runs a shell command and returns what it printed, with trailing blanks and newlines trimmed.
inline std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        ::pclose(pipe);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace testing_support
