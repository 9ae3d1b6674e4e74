#pragma once

#include <filesystem>
#include <string_view>

#include "content/levels/JsonCursor.h"
#include "content/levels/LevelData.h"

namespace content {

/// Reads stage and course files. A file that breaks the format is refused with a `DataFileError`
/// naming the file and the field at fault; nothing half-read is ever built.
class LevelReader {
public:
    /// `file` names the source in complaints.
    [[nodiscard]] static StageData ParseStage(std::string_view file, std::string_view text);
    [[nodiscard]] static CourseData ParseCourse(std::string_view file, std::string_view text);

    /// From the authored data folder: levels/stages/<name>.json and levels/courses/<name>.json.
    [[nodiscard]] static StageData LoadStage(const std::filesystem::path& assetDir, std::string_view name);
    [[nodiscard]] static CourseData LoadCourse(const std::filesystem::path& assetDir, std::string_view name);
};

}  // namespace content
