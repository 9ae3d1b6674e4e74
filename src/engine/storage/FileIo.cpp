/*
 * Reads and writes whole files through POSIX calls, with failures returned as text in result
 * values. An atomic write passes through WriteTemporary, which writes, syncs, closes and reads
 * back, then through the rename and SyncFolder; the first step that fails ends the chain.
 * Temporaries of dead processes are cleared before the new one is created. One process-wide fault
 * setting can cut the chain short, either inside WriteAll or just before the rename.
 */
#include "engine/storage/FileIo.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/std.h>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Stays in force for later writes until InjectWriteFault sets it to something else.
faults::WriteFault g_fault = faults::WriteFault::None;

std::string Describe(std::string_view what, const std::filesystem::path& path, int error) {
    return fmt::format("{} {}: {}", what, path, std::strerror(error));
}

/// Closes a descriptor on every path out of a function.
struct Descriptor {
    // A negative value means nothing is owned, which is also what a failed open leaves here.
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Gives up ownership, so the destructor will not close the descriptor a second time.
    int Release() { return std::exchange(fd, -1); }
};

IoResult WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    std::size_t written = 0;
    // The injected fault stops at half: of 10 bytes 5 are written, and the size check after the
    // loop reports the short write.
    const std::size_t limit = g_fault == faults::WriteFault::ShortWrite ? bytes.size() / 2 : bytes.size();
    while (written < limit) {
        // write may accept fewer bytes than asked, so the loop goes on from where it stopped. A
        // call interrupted by a signal wrote nothing and is repeated.
        const ssize_t n = ::write(fd, bytes.data() + written, limit - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return IoResult::Failure(Describe("cannot write", path, errno));
        written += static_cast<std::size_t>(n);
    }
    if (written != bytes.size()) return IoResult::Failure(fmt::format("short write to {}", path));
    return {};
}

/// Reads the temporary file back: a disk that accepted the write but lost it is caught here.
IoResult Verify(const std::filesystem::path& path, std::string_view expected) {
    // The expected size doubles as the limit: a longer file is refused by the reader, a shorter
    // one fails the comparison below.
    ReadResult back = ReadFileBounded(path, expected.size());
    if (!back.bytes) return IoResult::Failure(back.error);
    if (*back.bytes != expected) return IoResult::Failure(fmt::format("{} reads back different", path));
    return {};
}

IoResult SyncFolder(const std::filesystem::path& folder) {
    // A rename changes the folder's own entries, so the folder needs an fsync apart from the
    // file's.
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) return IoResult::Failure(Describe("cannot open folder", folder, errno));
    if (::fsync(dir.fd) != 0) return IoResult::Failure(Describe("cannot sync folder", folder, errno));
    return {};
}

IoResult WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
    Descriptor file{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (file.fd < 0) return IoResult::Failure(Describe("cannot create", temporary, errno));
    if (IoResult r = WriteAll(file.fd, bytes, temporary); !r) return r;
    if (::fsync(file.fd) != 0) return IoResult::Failure(Describe("cannot sync", temporary, errno));
    // Closed by hand because close can still report a write error, which the destructor would
    // drop. Release comes first, so the number is not closed again after another open has reused
    // it.
    if (::close(file.Release()) != 0) return IoResult::Failure(Describe("cannot close", temporary, errno));
    return Verify(temporary, bytes);
}

/// The id of the process that wrote `name` as a temporary ("<file>.tmp<pid>"), or 0.
pid_t TemporaryOwner(const std::string& name) {
    const std::size_t at = name.rfind(".tmp");
    // A name that ends in ".tmp" with no digits after it has no owner.
    if (at == std::string::npos || at + 4 == name.size()) return 0;
    pid_t pid = 0;
    for (std::size_t i = at + 4; i < name.size(); ++i) {
        // The bound is tested before the multiplication: 100000000 may take one more digit and
        // reach at most 1000000009, which fits in 32 bits, and a further digit is refused.
        if (name[i] < '0' || name[i] > '9' || pid > 100'000'000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

/// A process that dies mid-write leaves its temporary; no later launch has its id, so none would
/// ever write over it. Only those of processes that are gone are removed: a live one may be writing.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const pid_t owner = TemporaryOwner(it->path().filename().string());
        if (owner <= 0 || owner == ::getpid()) continue;
        // Signal 0 delivers nothing and just tests whether the process exists. A refusal such as
        // EPERM means that it does, so ESRCH alone counts as gone.
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored)) std::filesystem::remove(it->path(), ignored);
    }
}

}  // namespace

void faults::InjectWriteFault(WriteFault fault) noexcept { g_fault = fault; }

IoResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // A bare name such as "a.json" has no parent path, and opening an empty folder name would
    // fail.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    RemoveStaleTemporaries(folder);
    std::filesystem::path temporary = path;
    // For process 42, "a.json" is written as "a.json.tmp42". Staying in the same folder keeps the
    // rename within one file system, and the id keeps two processes off each other's temporary.
    temporary += fmt::format(".tmp{}", ::getpid());
    IoResult result = WriteTemporary(temporary, bytes);
    if (result && g_fault == faults::WriteFault::BeforeRename) result = IoResult::Failure("write cut short");
    if (result && std::rename(temporary.c_str(), path.c_str()) != 0)
        result = IoResult::Failure(Describe("cannot rename onto", path, errno));
    if (!result) {
        std::error_code ignored;
        // A crash would leave the temporary behind; an orderly failure cleans up after itself.
        if (g_fault != faults::WriteFault::BeforeRename) std::filesystem::remove(temporary, ignored);
        return result;
    }
    // By now the new contents are in place; a failure here means that the rename may not outlast a
    // power loss.
    return SyncFolder(folder);
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, AsideKind kind, std::string* error) {
    constexpr int kMaxCopies = 100;
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::filesystem::path aside = path;
        aside += n == 1 ? std::string(".damaged") : fmt::format(".damaged.{}", n);
        std::error_code failed;
        // rename would silently replace an earlier copy, so taken names are skipped. A name that
        // cannot be checked counts as taken.
        if (std::filesystem::exists(aside, failed) || failed) continue;
        if (kind == AsideKind::Move) {
            if (std::rename(path.c_str(), aside.c_str()) != 0) failed.assign(errno, std::generic_category());
        } else {
            std::filesystem::copy_file(path, aside, failed);
        }
        if (failed) {
            if (error != nullptr) *error = fmt::format("cannot set aside {}: {}", path, failed.message());
            return std::nullopt;
        }
        return aside;
    }
    if (error != nullptr) *error = fmt::format("{} copies of {} are set aside already", kMaxCopies, path);
    return std::nullopt;
}

ReadResult ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadResult result;
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        // Set for a file that does not exist, so callers can tell a first launch from a file they
        // may not open.
        result.missing = errno == ENOENT;
        result.error = Describe("cannot open", path, errno);
        return result;
    }
    std::string bytes;
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = Describe("cannot read", path, errno);
            return result;
        }
        if (n == 0) break;
        // Checked before appending, so the string never grows past the limit; a file of exactly
        // maxBytes is accepted.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.error = fmt::format("{} is larger than {} bytes", path, maxBytes);
            return result;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace engine
