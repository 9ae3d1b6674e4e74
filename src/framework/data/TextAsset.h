#pragma once

#include <string>

#include "engine/core/Object.h"

namespace LFramework {

/// Bytes shipped with the game, loaded through the assets like any other: starting data that
/// `LDataHelper::Load` reads with the same checks as a save file.
class TextAsset final : public engine::Object {
public:
    TextAsset(std::string name, std::string bytes) : Object(std::move(name)), _bytes(std::move(bytes)) {}
    [[nodiscard]] const std::string& bytes() const noexcept { return _bytes; }

private:
    std::string _bytes;
};

}  // namespace LFramework
