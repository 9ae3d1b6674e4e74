#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Application.h"

namespace fuzz {

/// One application for the whole run, on a data folder of its own: readers log, and some keep
/// their state in the application's store.
inline engine::Application& App() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hopyard-fuzz-" + std::to_string(::getpid()));
    static std::unique_ptr<engine::Application> app = [] {
        std::filesystem::create_directories(dir);
        return std::make_unique<engine::Application>(engine::ApplicationOptions{.dataDir = dir, .seed = 1});
    }();
    return *app;
}

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Writes `bytes` as the file at `path`, replacing it.
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// The first byte picks one of `count` readers; the rest is their input.
struct Split {
    unsigned choice;
    std::string rest;
};
inline Split Choose(const std::uint8_t* data, std::size_t size, unsigned count) {
    if (size == 0) return {0, {}};
    return {data[0] % count, Bytes(data + 1, size - 1)};
}

}  // namespace fuzz
