#include "engine/storage/FileIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/std.h>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

faults::WriteFault g_fault = faults::WriteFault::None;

std::string Describe(std::string_view what, const std::filesystem::path& path, int error) {
    return fmt::format("{} {}: {}", what, path, std::strerror(error));
}

/// Closes a descriptor on every path out of a function.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Release() { return std::exchange(fd, -1); }
};

IoResult WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    std::size_t written = 0;
    const std::size_t limit = g_fault == faults::WriteFault::ShortWrite ? bytes.size() / 2 : bytes.size();
    while (written < limit) {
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
    ReadResult back = ReadFileBounded(path, expected.size());
    if (!back.bytes) return IoResult::Failure(back.error);
    if (*back.bytes != expected) return IoResult::Failure(fmt::format("{} reads back different", path));
    return {};
}

IoResult SyncFolder(const std::filesystem::path& folder) {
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
    if (::close(file.Release()) != 0) return IoResult::Failure(Describe("cannot close", temporary, errno));
    return Verify(temporary, bytes);
}

}  // namespace

void faults::InjectWriteFault(WriteFault fault) noexcept { g_fault = fault; }

IoResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::filesystem::path temporary = path;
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
    return SyncFolder(folder);
}

ReadResult ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadResult result;
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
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
