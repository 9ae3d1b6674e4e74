#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/data/LDataFields.h"
#include "framework/data/TextAsset.h"

namespace LFramework {

/// What reading a save file found. A file that exists but cannot be read is told apart from a
/// damaged one: the first may be fine on the next launch and must not be overwritten with defaults,
/// the second is replaced at the next save.
enum class LoadStatus { Loaded, Missing, Damaged, Unreadable };

/// The file work of save blocks: where files live, how a record becomes bytes and back, and how a
/// file is replaced without ever leaving half of one behind.
class LDataHelper {
public:
    static inline const std::string s_deviceFolderName = "LFramework";
    /// Our files are small; anything larger, or nested deeper, is damage, not a save.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    static constexpr int kMaxDepth = 32;

    /// The data folder + "LFramework" + `filePath`.
    [[nodiscard]] static std::filesystem::path GetDevicePath(std::string_view filePath);
    /// The game's own authored-data folder + `filePath`, as against the player's data folder.
    [[nodiscard]] static std::filesystem::path GetProjectPath(std::string_view filePath);

    template <class T>
    static bool SaveToDevice(const T& data, std::string_view filePath) {
        return Save(data, GetDevicePath(filePath));
    }
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> LoadFromDevice(std::string_view filePath, LoadStatus* status = nullptr) {
        return Load<T>(GetDevicePath(filePath), status);
    }
    static void DeleteInDevice(std::string_view filePath) { Delete(GetDevicePath(filePath)); }

    template <class T>
    static bool SaveToProject(const T& data, std::string_view filePath) {
        return Save(data, GetProjectPath(filePath));
    }
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> LoadFromProject(std::string_view filePath, LoadStatus* status = nullptr) {
        return Load<T>(GetProjectPath(filePath), status);
    }
    static void DeleteInProject(std::string_view filePath) { Delete(GetProjectPath(filePath)); }

    /// Writes the record's fields as CBOR, replacing the file atomically. A failure is logged as
    /// "Save failed: …" and returned; the record in memory is untouched.
    template <class T>
    static bool Save(const T& data, const std::filesystem::path& filePath) {
        std::string bytes;
        try {
            bytes = Encode(FieldCodec<T>::Write(data));
        } catch (const std::exception& error) {
            Log(fmt::format("Save failed: {}", error.what()));
            return false;
        }
        return WriteBytes(bytes, filePath);
    }

    /// Reads a record written by `Save`; null when the file is missing, unreadable or damaged.
    /// Fields the file lacks keep the record's defaults. A failure is logged as "Load failed: …"
    /// naming the file, and a damaged file is moved aside (`<name>.damaged`) before anything can
    /// write over it.
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> Load(const std::filesystem::path& filePath, LoadStatus* status = nullptr) {
        std::string error;
        LoadStatus found = LoadStatus::Loaded;
        std::unique_ptr<T> record;
        if (std::optional<nlohmann::json> document = ReadDocument(filePath, found, error)) {
            record = FromDocument<T>(*document, error);
            if (!record) found = LoadStatus::Damaged;
        }
        if (found == LoadStatus::Damaged || found == LoadStatus::Unreadable) LoadFailed(filePath, found, error);
        Report(status, found);
        return record;
    }

    /// Reads a record from an asset's bytes, with the same checks as a file.
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> Load(const TextAsset& textAsset, LoadStatus* status = nullptr) {
        std::string error;
        std::unique_ptr<T> record;
        if (std::optional<nlohmann::json> document = Parse(textAsset.bytes(), error))
            record = FromDocument<T>(*document, error);
        if (!record) Log(fmt::format("Load failed: asset {}: {}", textAsset.name(), error));
        Report(status, record ? LoadStatus::Loaded : LoadStatus::Damaged);
        return record;
    }

    /// Deletes one file; a missing file or a failure is not an error.
    static void Delete(const std::filesystem::path& filePath);
    /// Deletes every file directly in the save folder; sub-folders stay.
    static void DeleteAllInDevice();

    /// Save and load failures go to the log as warnings, so a lost save is never silent.
    static void Log(std::string_view message);

    [[nodiscard]] static std::string Encode(const nlohmann::json& document);
    /// Parses CBOR within the size and depth bounds; empty on any damage ("Load failed: …").
    [[nodiscard]] static std::optional<nlohmann::json> Decode(std::string_view bytes, LoadStatus* status);

private:
    static bool WriteBytes(std::string_view bytes, const std::filesystem::path& filePath);
    /// The file's document; otherwise empty, with `status` and `error` saying why.
    [[nodiscard]] static std::optional<nlohmann::json> ReadDocument(const std::filesystem::path& filePath,
                                                                    LoadStatus& status, std::string& error);
    [[nodiscard]] static std::optional<nlohmann::json> Parse(std::string_view bytes, std::string& error);
    /// Logs a failed load of a file, after setting a damaged one aside.
    static void LoadFailed(const std::filesystem::path& filePath, LoadStatus status, const std::string& error);
    static void Report(LoadStatus* status, LoadStatus value) {
        if (status != nullptr) *status = value;
    }

    template <class T>
    static std::unique_ptr<T> FromDocument(const nlohmann::json& document, std::string& error) {
        try {
            auto record = std::make_unique<T>();
            FieldCodec<T>::Read(document, *record);
            return record;
        } catch (const std::exception& failure) {
            error = failure.what();
            return nullptr;
        }
    }
};

}  // namespace LFramework
