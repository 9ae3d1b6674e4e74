#include "content/character/AvatarClips.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "content/character/AvatarBody.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"

namespace content::avatar {

using namespace engine;

namespace {

// The joints, in the rig's order; their rest places match the body builder.
enum JointId { kHips, kTorso, kHead, kArmL, kArmR, kLegL, kLegR, kShinL, kShinR, kJointCount };
constexpr std::array<const char*, kJointCount> kPaths{
    "Hips",      "Hips/Torso", "Hips/Torso/Head", "Hips/Torso/ArmL", "Hips/Torso/ArmR",
    "Hips/LegL", "Hips/LegR",  "Hips/LegL/ShinL", "Hips/LegR/ShinR",
};

/// One moment of the figure: each joint's turn in degrees, and how far the hips rise.
struct Pose {
    std::array<Vector3, kJointCount> euler{};
    Vector3 lift{0.0f};
};
using Motion = std::function<Pose(float phase)>;

constexpr float kTau = 2.0f * kPi;

/// A clip keyed from a motion at `keys` even steps; a looping clip's last key repeats its first.
std::unique_ptr<AnimationClip> Sampled(const char* name, float length, int keys, const Motion& motion,
                                       std::vector<NodeTrack> extra = {}) {
    std::vector<NodeTrack> tracks(kJointCount);
    for (int j = 0; j < kJointCount; ++j)
        tracks[static_cast<std::size_t>(j)].path = kPaths[static_cast<std::size_t>(j)];
    for (int k = 0; k <= keys; ++k) {
        const float phase = static_cast<float>(k) / static_cast<float>(keys);
        const Pose pose = motion(phase);
        for (int j = 0; j < kJointCount; ++j) {
            tracks[static_cast<std::size_t>(j)].rotation.push_back(
                {phase * length, Euler(pose.euler[static_cast<std::size_t>(j)])});
        }
        tracks[kHips].position.push_back({phase * length, kHipsRest + pose.lift});
    }
    for (NodeTrack& track : extra) tracks.push_back(std::move(track));
    return std::make_unique<AnimationClip>(name, length, std::move(tracks));
}

/// Arms a little out from the sides, as a toy stands.
Pose Stand() {
    Pose p;
    p.euler[kArmL] = {0, 0, -7};
    p.euler[kArmR] = {0, 0, 7};
    return p;
}

Pose Idle(float phase) {
    const float s = std::sin(phase * kTau);
    Pose p = Stand();
    p.lift.y = -0.012f * (1.0f - std::cos(phase * kTau));
    p.euler[kTorso] = {2.0f * s, 0, 0};
    p.euler[kHead] = {-2.0f * s, 5.0f * std::sin(phase * kTau + 1.0f), 2.0f * s};
    p.euler[kArmL] = {3.0f * s, 0, -7.0f - 3.0f * s};
    p.euler[kArmR] = {3.0f * s, 0, 7.0f + 3.0f * s};
    p.euler[kShinL] = p.euler[kShinR] = {4.0f * (1.0f - std::cos(phase * kTau)), 0, 0};
    p.euler[kLegL] = p.euler[kLegR] = {-2.0f * (1.0f - std::cos(phase * kTau)), 0, 0};
    return p;
}

Pose Run(float phase) {
    const float a = phase * kTau;
    const float s = std::sin(a);
    Pose p;
    p.lift.y = 0.05f * std::abs(std::cos(a)) - 0.04f;
    p.euler[kTorso] = {12.0f, 10.0f * s, 0};
    p.euler[kHead] = {-8.0f, -8.0f * s, 0};
    p.euler[kHips] = {0, -8.0f * s, 0};
    p.euler[kLegL] = {-48.0f * s, 0, 0};
    p.euler[kLegR] = {48.0f * s, 0, 0};
    // The knee folds as the leg swings through, and straightens to land.
    p.euler[kShinL] = {12.0f + 70.0f * std::max(0.0f, std::cos(a)), 0, 0};
    p.euler[kShinR] = {12.0f + 70.0f * std::max(0.0f, -std::cos(a)), 0, 0};
    p.euler[kArmL] = {50.0f * s, 0, -10};
    p.euler[kArmR] = {-50.0f * s, 0, 10};
    return p;
}

/// A quick blink late in the idle loop: a face that never blinks reads as a doll. Skins whose eyes
/// sit elsewhere (or behind a visor) simply have no node of these names.
std::vector<NodeTrack> Blink(float at) {
    std::vector<NodeTrack> eyes;
    for (const char* eye : {"Hips/Torso/Head/EyeL", "Hips/Torso/Head/EyeR"}) {
        eyes.push_back({.path = eye,
                        .scale = {{0.0f, Vector3(1.0f)},
                                  {at - 0.06f, Vector3(1.0f)},
                                  {at, Vector3(1.0f, 0.12f, 1.0f)},
                                  {at + 0.08f, Vector3(1.0f)}}});
    }
    return eyes;
}

/// Spring up with the arms thrown high; non-looping, it ends tucked.
Pose Jump(float phase) {
    const float t = std::sin(std::min(phase * 1.6f, 1.0f) * kPi * 0.5f);
    Pose p;
    p.euler[kTorso] = {-6.0f * t, 0, 0};
    p.euler[kHead] = {-10.0f * t, 0, 0};
    p.euler[kArmL] = {-20.0f * t, 0, -7.0f - 140.0f * t};
    p.euler[kArmR] = {-20.0f * t, 0, 7.0f + 140.0f * t};
    p.euler[kLegL] = {-55.0f * t, 0, -4};
    p.euler[kShinL] = {85.0f * t, 0, 0};
    p.euler[kLegR] = {-10.0f * t, 0, 4};
    p.euler[kShinR] = {35.0f * t, 0, 0};
    return p;
}

Pose Fall(float phase) {
    const float s = std::sin(phase * kTau);
    const float c = std::cos(phase * kTau);
    Pose p;
    p.euler[kTorso] = {-4.0f, 0, 3.0f * s};
    p.euler[kHead] = {-12.0f, 0, -3.0f * s};
    p.euler[kArmL] = {10.0f * c, 0, -115.0f - 18.0f * s};
    p.euler[kArmR] = {-10.0f * c, 0, 115.0f - 18.0f * s};
    p.euler[kLegL] = {-25.0f - 12.0f * s, 0, -6};
    p.euler[kLegR] = {-5.0f + 12.0f * s, 0, 6};
    p.euler[kShinL] = {40.0f + 10.0f * c, 0, 0};
    p.euler[kShinR] = {25.0f - 10.0f * c, 0, 0};
    return p;
}

/// One reach of the climb: `side` +1 has the left hand up and the right knee high.
Pose Climb(float side) {
    Pose p;
    p.euler[kTorso] = {6, 0, 0};
    p.euler[kHead] = {-16, 0, 0};
    p.euler[kArmL] = {side > 0 ? -165.0f : -115.0f, 0, -6};
    p.euler[kArmR] = {side > 0 ? -115.0f : -165.0f, 0, 6};
    p.euler[kLegL] = {side > 0 ? -25.0f : -70.0f, 0, -4};
    p.euler[kLegR] = {side > 0 ? -70.0f : -25.0f, 0, 4};
    p.euler[kShinL] = {side > 0 ? 35.0f : 85.0f, 0, 0};
    p.euler[kShinR] = {side > 0 ? 85.0f : 35.0f, 0, 0};
    p.lift.z = -0.05f;
    return p;
}

/// Hop on the spot, waving both arms overhead.
Pose Win(float phase) {
    const float a = phase * kTau;
    const float hop = std::max(0.0f, std::sin(a * 2.0f));
    Pose p;
    p.lift.y = 0.16f * hop;
    p.euler[kTorso] = {-6.0f, 0, 6.0f * std::sin(a)};
    p.euler[kHead] = {-14.0f, 0, -8.0f * std::sin(a)};
    p.euler[kArmL] = {0, 0, -150.0f - 20.0f * std::sin(a * 2.0f)};
    p.euler[kArmR] = {0, 0, 150.0f - 20.0f * std::sin(a * 2.0f)};
    p.euler[kLegL] = p.euler[kLegR] = {-20.0f * hop, 0, 0};
    p.euler[kShinL] = p.euler[kShinR] = {40.0f * hop, 0, 0};
    return p;
}

/// The sword arm alone: held ready, or swung from high right across to low left.
std::unique_ptr<AnimationClip> SwordClip(const char* name, float length, std::vector<Keyframe<Quaternion>> keys) {
    NodeTrack arm{.path = kPaths[kArmR], .rotation = std::move(keys)};
    return std::make_unique<AnimationClip>(name, length, std::vector<NodeTrack>{std::move(arm)});
}

/// Poses of the climb every quarter reach, keyed by "ClimbY" (half the ladder height): the
/// hands move hand over hand with the height climbed, and stop when the climber does.
BlendTree1D ClimbTree(const AnimationClip* left, const AnimationClip* right) {
    BlendTree1D tree{.parameter = "ClimbY"};
    constexpr float kReach = 0.2f;  // ClimbY per reach: 0.4 m of ladder
    for (int i = -10; i <= 150; ++i)
        tree.children.push_back({i % 2 == 0 ? left : right, kReach * static_cast<float>(i)});
    return tree;
}

AnimatorCondition Is(const char* parameter) { return {AnimatorCondition::Mode::If, parameter}; }
AnimatorCondition IsNot(const char* parameter) { return {AnimatorCondition::Mode::IfNot, parameter}; }

AnimatorLayer BaseLayer(Assets& assets) {
    auto clip = [&](const char* name) { return assets.Load<AnimationClip>(std::string("Character/Clip/") + name); };
    BlendTree1D locomotion{.parameter = "VelocityZ",
                           .children = {{clip("Run"), -1.0f}, {clip("Idle"), 0.0f}, {clip("Run"), 1.0f}}};
    return AnimatorLayer{
        .name = "Base",
        .states = {{.name = "Locomotion", .blend = locomotion},
                   {.name = "Jump", .clip = clip("Jump"), .loop = false},
                   {.name = "Fall", .clip = clip("Fall")},
                   {.name = "Climb", .blend = ClimbTree(clip("ClimbLeft"), clip("ClimbRight"))},
                   {.name = "Win", .clip = clip("Win")}},
        .defaultState = "Locomotion",
        .transitions =
            {
                {.to = "Climb", .conditions = {Is("Climbing")}, .duration = 0.15f},
                {.from = "Climb", .to = "Fall", .conditions = {IsNot("Climbing"), Is("Jumping")}, .duration = 0.15f},
                {.from = "Climb", .to = "Locomotion", .conditions = {IsNot("Climbing")}, .duration = 0.15f},
                {.from = "Locomotion", .to = "Jump", .conditions = {Is("Jumping")}, .duration = 0.08f},
                {.from = "Jump", .to = "Locomotion", .conditions = {IsNot("Jumping")}, .duration = 0.1f},
                {.from = "Jump", .to = "Fall", .duration = 0.3f, .exitTime = 0.95f},
                {.from = "Fall", .to = "Locomotion", .conditions = {IsNot("Jumping")}, .duration = 0.1f},
                // A winner who is set running again (a revival, a new round) stops dancing.
                {.from = "Win",
                 .to = "Locomotion",
                 .conditions = {{AnimatorCondition::Mode::Greater, "VelocityZ", 0.2f}},
                 .duration = 0.2f},
            },
    };
}

AnimatorLayer SwordLayer(Assets& assets, float weight) {
    auto clip = [&](const char* name) { return assets.Load<AnimationClip>(std::string("Character/Clip/") + name); };
    return AnimatorLayer{
        .name = "Sword",
        .weight = weight,
        .mask = {kPaths[kArmR]},
        .states = {{.name = "Ready", .clip = clip("SwordReady")},
                   {.name = "SlashEnd", .clip = clip("SwordSwing"), .loop = false}},
        .defaultState = "Ready",
        .transitions = {{.from = "SlashEnd", .to = "Ready", .duration = 0.15f, .exitTime = 1.0f}},
    };
}

std::vector<AnimatorParameter> Parameters() {
    return {{"VelocityX", ParameterType::Float},
            {"VelocityZ", ParameterType::Float},
            {"ClimbY", ParameterType::Float},
            {"Jumping", ParameterType::Bool},
            {"Climbing", ParameterType::Bool}};
}

void RegisterClips(Assets& assets) {
    auto add = [&](const char* name, std::function<std::unique_ptr<AnimationClip>()> make) {
        assets.Register(std::string("Character/Clip/") + name, [make] { return make(); });
    };
    add("Idle", [] { return Sampled("Idle", 2.4f, 16, Idle, Blink(1.9f)); });
    add("Run", [] { return Sampled("Run", 0.5f, 16, Run); });
    add("Jump", [] { return Sampled("Jump", 0.45f, 8, Jump); });
    add("Fall", [] { return Sampled("Fall", 0.7f, 12, Fall); });
    add("ClimbLeft", [] { return Sampled("ClimbLeft", 1.0f, 1, [](float) { return Climb(1.0f); }); });
    add("ClimbRight", [] { return Sampled("ClimbRight", 1.0f, 1, [](float) { return Climb(-1.0f); }); });
    add("Win", [] { return Sampled("Win", 1.2f, 24, Win); });
    add("SwordReady", [] { return SwordClip("SwordReady", 1.0f, {{0.0f, Euler(-55, 0, 12)}}); });
    add("SwordSwing", [] {
        return SwordClip("SwordSwing", 0.4f,
                         {{0.0f, Euler(-55, 0, 12)},
                          {0.12f, Euler(-160, 0, 55)},
                          {0.24f, Euler(-40, 0, -50)},
                          {0.4f, Euler(-55, 0, 12)}});
    });
}

}  // namespace

void RegisterAnimations(Assets& assets) {
    RegisterClips(assets);
    auto controller = [&assets](const char* name, float swordWeight) {
        return [&assets, name, swordWeight] {
            return std::make_unique<AnimatorController>(
                name, Parameters(), std::vector<AnimatorLayer>{BaseLayer(assets), SwordLayer(assets, swordWeight)});
        };
    };
    // The sword layer waits at weight 0 until the blade game turns it on.
    assets.Register(kAnimatorPath, controller("Character", 0.0f));
    assets.Register(kAnimatorSwordPath, controller("CharacterSword", 1.0f));
}

}  // namespace content::avatar
