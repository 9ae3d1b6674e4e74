#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace content::obby {

/// A flag's cloth with the pad's number on it: chunky white digits with a dark rim on `rgb`.
[[nodiscard]] std::shared_ptr<engine::Texture> FlagNumber(int number, unsigned rgb);

}  // namespace content::obby
