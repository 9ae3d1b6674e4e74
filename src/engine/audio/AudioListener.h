#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Where the ears are: the audio system hears the world from the last listener enabled, or from
/// the origin looking along +z when there is none.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
