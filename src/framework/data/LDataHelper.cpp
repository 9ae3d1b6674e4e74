/*
 * Turns save documents into CBOR bytes and back, and moves those bytes to and from disk. On
 * loading, ReadDocument reads a file up to a size limit and passes its bytes to Parse, which
 * drives BoundedSax; the header's templates then build the record and call LoadFailed if the file
 * was damaged or unreadable. On saving, the header encodes a record and WriteBytes stores it. No
 * state is kept between calls.
 */
#include "framework/data/LDataHelper.h"

#include <fmt/std.h>

#include "engine/core/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIo.h"

namespace LFramework {
namespace {

using Json = nlohmann::json;

/// Builds the document as the default parser would, but refuses to go deeper than `maxDepth`:
/// the CBOR reader recurses once per nesting level, so an unbounded file could end the process.
class BoundedSax : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    // Passing false turns off the base parser's own throwing on parse errors, so they end as a
    // false return and a stored text.
    BoundedSax(Json& document, int maxDepth) : json_sax_dom_parser(document, false), _maxDepth(maxDepth) {}

    // sax_parse is a template over the handler's type, so these methods hide the base's without
    // being virtual. Enter runs first: on refusal the base adds no container, and false stops the
    // parse.
    bool start_object(std::size_t length) { return Enter() && json_sax_dom_parser::start_object(length); }
    bool start_array(std::size_t length) { return Enter() && json_sax_dom_parser::start_array(length); }
    bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
    bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        _error = fmt::format("{} (at byte {}, near '{}')", error.what(), position, token);
        return false;
    }

    [[nodiscard]] const std::string& error() const noexcept { return _error; }

private:
    // Counts open containers, not their total: [[],[]] goes 1, 2, 1, 2, 1, 0. With a limit of 32
    // the 32nd nested container passes and the 33rd is refused.
    bool Enter() {
        if (++_depth <= _maxDepth) return true;
        _error = fmt::format("nested deeper than {} levels", _maxDepth);
        return false;
    }
    bool Leave() {
        --_depth;
        return true;
    }

    int _maxDepth;
    int _depth = 0;
    std::string _error;
};

}  // namespace

// The path given must be relative, since the / operator drops everything before an absolute
// right-hand side.
std::filesystem::path LDataHelper::GetDevicePath(std::string_view filePath) {
    return engine::DataFolder() / s_deviceFolderName / filePath;
}

std::filesystem::path LDataHelper::GetProjectPath(std::string_view filePath) {
    return engine::Application::Current().assetDir() / filePath;
}

// The string is a byte container and may hold zero bytes, so its size, not a terminator, marks the
// end.
std::string LDataHelper::Encode(const Json& document) {
    const std::vector<std::uint8_t> bytes = Json::to_cbor(document);
    return {bytes.begin(), bytes.end()};
}

std::optional<Json> LDataHelper::Parse(std::string_view bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    Json document;
    BoundedSax sax(document, kMaxDepth);
    try {
        // The final true asks for strict parsing: bytes left over after the document make it fail.
        if (Json::sax_parse(bytes.begin(), bytes.end(), &sax, Json::input_format_t::cbor, true)) return document;
        error = sax.error();
    } catch (const Json::exception& thrown) {
        error = thrown.what();  // a map or array that claims more entries than can exist
    }
    return std::nullopt;
}

std::optional<Json> LDataHelper::Decode(std::string_view bytes, LoadStatus* status) {
    std::string error;
    std::optional<Json> document = Parse(bytes, error);
    if (!document) Log(fmt::format("Load failed: {}", error));
    Report(status, document ? LoadStatus::Loaded : LoadStatus::Damaged);
    return document;
}

bool LDataHelper::WriteBytes(std::string_view bytes, const std::filesystem::path& filePath) {
    std::error_code error;
    // A folder that already exists sets no error, so this runs before each write.
    std::filesystem::create_directories(filePath.parent_path(), error);
    if (error) {
        Log(fmt::format("Save failed: cannot create {}: {}", filePath.parent_path(), error.message()));
        return false;
    }
    if (engine::IoResult written = engine::WriteFileAtomically(filePath, bytes); !written) {
        Log(fmt::format("Save failed: {}", written.error));
        return false;
    }
    return true;
}

std::optional<Json> LDataHelper::ReadDocument(const std::filesystem::path& filePath, LoadStatus& status,
                                              std::string& error) {
    engine::ReadResult read = engine::ReadFileBounded(filePath, kMaxFileBytes);
    if (read.bytes) {
        std::optional<Json> document = Parse(*read.bytes, error);
        status = document ? LoadStatus::Loaded : LoadStatus::Damaged;
        return document;
    }
    if (read.missing) {
        engine::Log::Debug("Can't load, file {} does not exist! creating new file", filePath);
        status = LoadStatus::Missing;
        return std::nullopt;
    }
    // An oversized file is damage we wrote nothing like; one we cannot open may be fine later.
    std::error_code sizeError;
    // When file_size fails it returns the largest possible value, which would pass for oversized;
    // the sizeError test, evaluated second, rules that out. A file of exactly 1,048,576 bytes is
    // still within the limit.
    const bool oversized = std::filesystem::file_size(filePath, sizeError) > kMaxFileBytes && !sizeError;
    error = read.error;
    status = oversized ? LoadStatus::Damaged : LoadStatus::Unreadable;
    return std::nullopt;
}

void LDataHelper::LoadFailed(const std::filesystem::path& filePath, LoadStatus status, const std::string& error) {
    // An unreadable file is only logged and stays in place; LDataBlock then refuses to save over
    // it.
    if (status != LoadStatus::Damaged) {
        Log(fmt::format("Load failed: {}: {}", filePath, error));
        return;
    }
    // The fresh block will be written over the file at the next save: keep what was there.
    std::string asideError;
    const std::optional<std::filesystem::path> aside = engine::SetAside(filePath, engine::AsideKind::Move, &asideError);
    // One warning carries both the load error and the outcome of the move, since a failed move
    // leaves the old file where the next save replaces it.
    Log(fmt::format("Load failed: {}: {}; {}", filePath, error,
                    aside ? fmt::format("set aside as {}", aside->filename()) : "no copy kept: " + asideError));
}

void LDataHelper::Delete(const std::filesystem::path& filePath) {
    std::error_code ignored;
    // The error_code overload reports through its argument instead of throwing, and a missing file
    // is no error to it.
    std::filesystem::remove(filePath, ignored);
}

void LDataHelper::DeleteAllInDevice() {
    const std::filesystem::path folder = engine::DataFolder() / s_deviceFolderName;
    std::error_code error;
    // Before the first save the folder may not exist, and iterating over it would throw.
    if (!std::filesystem::is_directory(folder, error)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_directory()) std::filesystem::remove(entry.path());
    }
}

// The message goes in as an argument, so braces in a path or error text are not read as format
// fields.
void LDataHelper::Log(std::string_view message) { engine::Log::Warning("{}", message); }

}  // namespace LFramework
