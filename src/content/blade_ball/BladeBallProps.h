#pragma once

#include "content/blade_ball/BladeBallSounds.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Assets;
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace LFramework {
class AudioConfig;
}
namespace Game {
class BladeBall_Ball;
class BladeBall_SwordManager;
}  // namespace Game

namespace content::blade_ball {

inline constexpr int kSwordCount = 8;

/// The swords' slash and burst effects, and the arena's sounds.
void RegisterProps(engine::Assets& assets);

/// The ball: a glowing sphere with a trail, plain while it chases an opponent and red, trailing
/// red and beeping while it comes for the player.
Game::BladeBall_Ball& BuildBall(engine::Transform& parent);

/// A sword's picture for the weapon offer.
[[nodiscard]] engine::Sprite SwordPicture(int id);
[[nodiscard]] std::string SwordName(int id);

/// The eight swords in a fighter's hand, with their effects, under `avatar`.
Game::BladeBall_SwordManager& BuildSwords(engine::GameObject& avatar);

/// The ball's warning, as a player sees and hears it: the trail turns red and a rising beep plays
/// when the ball turns towards the player.
struct BallWarningFields {
    engine::Ref<engine::ParticleSystem> _plainTrail;
    engine::Ref<engine::ParticleSystem> _warningTrail;
    engine::Ref<engine::GameObject> _halo;  // a red ring around the ball while it warns
    engine::Ref<LFramework::AudioConfig> _sfxWarning;
};
class BallWarning final : public engine::Component, private BallWarningFields {
public:
    using Fields = BallWarningFields;
    explicit BallWarning(Fields fields) : BallWarningFields(std::move(fields)) {}
    void Awake() override;

private:
    void OnLook(bool warning);
    bool _warning = false;
};

/// Keeps a sword in the skin's right hand, whichever skin the avatar wears.
class SwordGrip final : public engine::Component {
public:
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _hand;
};

struct PillWhileTextFields {
    engine::Ref<engine::Text> _label{};
};

/// Shows a HUD pill's back and icon only while its label has something to say, so a cleared
/// counter leaves no empty capsule on screen.
class PillWhileText final : public engine::Component, private PillWhileTextFields {
public:
    using Fields = PillWhileTextFields;
    explicit PillWhileText(Fields fields = {}) : PillWhileTextFields(std::move(fields)) {}
    void LateUpdate() override;

private:
    int _shown = -1;  // unknown until the first frame
};

}  // namespace content::blade_ball
