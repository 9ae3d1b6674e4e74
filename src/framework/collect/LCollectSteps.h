#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace LFramework {

class AudioConfig;
class LCollectItem;

/// One step of an icon's flight: it adds to the icon's sequence.
class LCollectStep {
public:
    enum class AddType { Append = 0, Join = 1, Insert = 2 };

    virtual ~LCollectStep() = default;
    [[nodiscard]] virtual std::string displayName() const = 0;
    virtual void Apply(LCollectItem& item) = 0;
};

struct LCollectStepActionFields {
    LCollectStep::AddType _addType = LCollectStep::AddType::Append;
    float _insertTime = 0.0f;
    float _duration = 1.0f;
    engine::Ease _ease = engine::Ease::Linear;
    engine::UpdateType _updateType = engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    int _loopTime = 0;
    engine::LoopType _loopType = engine::LoopType::Restart;
};

/// A step that adds one tween, placed as `_addType` says.
class LCollectStepAction : public LCollectStep {
public:
    explicit LCollectStepAction(LCollectStepActionFields action) : _action(action) {}
    [[nodiscard]] std::string displayName() const override { return "LCollectStepAction"; }
    void Apply(LCollectItem& item) override;
    /// None in the base.
    [[nodiscard]] virtual engine::Tween GetTween(LCollectItem& item);

protected:
    LCollectStepActionFields _action;
};

/// Where a move goes: out around the spawn point, or home to the destination.
enum class LCollectJourney { Spawn = 0, Return = 1 };

struct LCollectStepActionMoveFields {
    LCollectStepActionFields _action{};
    LCollectJourney _journey = LCollectJourney::Spawn;
    bool _startAtCenter = false;         // Spawn: from the effect's centre
    engine::Vector3 _startOffset{0.0f};  // Spawn otherwise: from the sample position plus this, in UI pixels
};

/// A straight move (the plain move kind is the same tween under its own name).
class LCollectStepActionMove : public LCollectStepAction {
public:
    using Journey = LCollectJourney;
    using Fields = LCollectStepActionMoveFields;
    explicit LCollectStepActionMove(Fields f = {})
        : LCollectStepAction(f._action),
          _journey(f._journey),
          _startAtCenter(f._startAtCenter),
          _startOffset(f._startOffset) {}
    [[nodiscard]] std::string displayName() const override { return "LCollectStepActionMove"; }
    engine::Tween GetTween(LCollectItem& item) override;

protected:
    /// Spawn journey, in the effect's local space: (start, end).
    [[nodiscard]] std::pair<engine::Vector3, engine::Vector3> SpawnEnds(LCollectItem& item) const;

    Journey _journey;
    bool _startAtCenter;
    engine::Vector3 _startOffset;
};

class LCollectStepActionMoveStraight final : public LCollectStepActionMove {
public:
    using LCollectStepActionMove::LCollectStepActionMove;
    [[nodiscard]] std::string displayName() const override;
};

/// How a path passes its points.
enum class LCollectPathType { Linear, CatmullRom, CubicBezier };

struct LCollectStepActionMovePathFields {
    LCollectStepActionMoveFields _move{};
    LCollectPathType _pathType = LCollectPathType::CatmullRom;
    /// Each point p lies at start + (end - start) * p, per component. A cubic Bézier takes exactly two
    /// control points.
    std::vector<engine::Vector3> _points{};
};

class LCollectStepActionMovePath final : public LCollectStepActionMove {
public:
    using Fields = LCollectStepActionMovePathFields;
    explicit LCollectStepActionMovePath(Fields f = {})
        : LCollectStepActionMove(f._move), _pathType(f._pathType), _points(std::move(f._points)) {}
    [[nodiscard]] std::string displayName() const override { return "Move Path"; }
    engine::Tween GetTween(LCollectItem& item) override;
    /// An authoring check: false for a cubic Bézier without exactly two control points.
    [[nodiscard]] bool CheckPoints() const;
    /// The curve through start, points and end, sampled 10 times per span.
    [[nodiscard]] std::vector<engine::Vector3> Waypoints(const engine::Vector3& start,
                                                         const engine::Vector3& end) const;

private:
    LCollectPathType _pathType;
    std::vector<engine::Vector3> _points;
};

struct LCollectStepActionScaleFields {
    LCollectStepActionFields _action{};
    engine::Vector3 _value{1.0f};
};

class LCollectStepActionScale final : public LCollectStepAction {
public:
    using Fields = LCollectStepActionScaleFields;
    explicit LCollectStepActionScale(Fields f = {}) : LCollectStepAction(f._action), _value(f._value) {}
    [[nodiscard]] std::string displayName() const override { return "LCollectStepActionScale"; }
    engine::Tween GetTween(LCollectItem& item) override;

private:
    engine::Vector3 _value;
};

struct LCollectStepAudioFields {
    bool _isInserted = false;
    float _insertTime = 0.0f;
    engine::Ref<AudioConfig> _audio{};
};

/// Plays a sound once, at a time or at the end of what came before.
class LCollectStepAudio final : public LCollectStep {
public:
    using Fields = LCollectStepAudioFields;
    explicit LCollectStepAudio(Fields f = {})
        : _isInserted(f._isInserted), _insertTime(f._insertTime), _audio(f._audio) {}
    [[nodiscard]] std::string displayName() const override { return "Audio"; }
    void Apply(LCollectItem& item) override;

private:
    bool _isInserted;
    float _insertTime;
    engine::Ref<AudioConfig> _audio;
};

class LCollectStepInterval final : public LCollectStep {
public:
    explicit LCollectStepInterval(float duration = 0.0f) : _duration(duration) {}
    [[nodiscard]] std::string displayName() const override { return "Interval"; }
    void Apply(LCollectItem& item) override;

private:
    float _duration;
};

}  // namespace LFramework
