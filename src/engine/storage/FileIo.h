#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The outcome of a file operation: empty `error` on success. Failures are values, so that a save
/// that could not be written is seen by its caller instead of vanishing into a log.
struct IoResult {
    std::string error;

    [[nodiscard]] bool ok() const noexcept { return error.empty(); }
    explicit operator bool() const noexcept { return ok(); }
    static IoResult Failure(std::string message) { return {std::move(message)}; }
};

/// Replaces `path` with `bytes` so that a crash or a full disk leaves either the old file or the
/// new one, never a mix: a temporary file in the same folder is written, read back and compared,
/// synced, renamed over the old one, and the folder is synced so that the rename itself is durable.
/// Temporaries that crashed processes left in the folder are removed on the way.
[[nodiscard]] IoResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Keeps a damaged file as `<name>.damaged` beside it (`.damaged.2`, `.3`, ... when earlier copies
/// are there), so that replacing it with defaults loses nothing for good. `Move` takes the file out
/// of the way; `Copy` leaves it in place, for a file whose good part is still read from it. Returns
/// where the copy is, or empty with `error` set.
enum class AsideKind { Move, Copy };
[[nodiscard]] std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, AsideKind kind,
                                                            std::string* error);

/// What `ReadFileBounded` gives: the contents, or why there are none.
struct ReadResult {
    std::optional<std::string> bytes;
    std::string error;
    bool missing = false;  // the file does not exist (not an error for a first launch)
};

/// Reads a whole file of at most `maxBytes`; a larger file is refused rather than read, since every
/// file we read is ours and a huge one means damage.
[[nodiscard]] ReadResult ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes);

namespace faults {
/// Where an atomic write can be made to fail, to show what a crash at that point leaves behind.
enum class WriteFault { None, BeforeRename, ShortWrite };
void InjectWriteFault(WriteFault fault) noexcept;
}  // namespace faults

}  // namespace engine
