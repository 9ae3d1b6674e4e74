#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "framework/collect/LCollectConfig.h"
#include "framework/core/MonoCached.h"

namespace engine {
class RectTransform;
}

namespace LFramework {

struct LCollectDestinationFields {
    engine::Ref<engine::Transform> _target{};  // where icons land; the destination itself when unset
    engine::Ref<LCollectConfig> _config{};
};

/// A counter that icons fly to. While enabled it is the destination of its config's effects;
/// it is told when a flight begins, as each icon lands (the fraction of all expected icons) and
/// when the last has landed.
class LCollectDestination final : public MonoCached, private LCollectDestinationFields {
public:
    using Fields = LCollectDestinationFields;
    LCollectDestination() = default;
    explicit LCollectDestination(Fields fields) : LCollectDestinationFields(std::move(fields)) {}

    void OnEnable() override;
    void OnDisable() override;

    void ReturnBegin(int valueCount, int spawnCount);
    void Return();
    void ReturnEnd();

    [[nodiscard]] LCollectConfig* config() const noexcept { return _config.Get(); }
    /// The landing point in world space.
    [[nodiscard]] engine::Vector3 position() const;
    [[nodiscard]] int returnExpect() const noexcept { return _returnExpect; }
    [[nodiscard]] int returnCount() const noexcept { return _returnCount; }

    engine::Event<int> eventReturnBegin;  // the gained amount
    engine::Event<float> eventReturn;     // icons landed over icons expected, 0..1
    engine::Event<> eventReturnEnd;

private:
    int _returnExpect = 0;
    int _returnCount = 0;
};

/// The destinations of each config, the latest enabled on top.
class LCollectDestinationHelper {
public:
    static void Push(LCollectDestination& destination);
    static void Pop(LCollectDestination& destination);
    [[nodiscard]] static LCollectDestination* Get(const LCollectConfig& config);
};

/// One flying icon (on the icon template).
class LCollectItem final : public MonoCached {
public:
    void OnDestroy() override;

    /// Starts the flight; an icon whose destination is gone removes itself at once.
    void Construct(LCollectConfig& config, LCollectDestination* destination);

    [[nodiscard]] engine::Sequence& sequence() noexcept { return _sequence; }
    [[nodiscard]] LCollectDestination* destination() const noexcept { return _destination.Get(); }
    [[nodiscard]] engine::RectTransform* rectTransform();

private:
    engine::Sequence _sequence;
    engine::Ref<LCollectDestination> _destination;
    engine::RectTransform* _rectTransform = nullptr;
};

/// One running effect: spawns its icons over the config's spawn time, and ends once the last of
/// them has landed.
class LCollect final : public MonoCached {
public:
    void OnDestroy() override;
    void Construct(LCollectConfig& config, LCollectDestination& destination, int count,
                   std::function<void()> onComplete);

private:
    void SpawnItem(int index);
    void StartEmptyCheck();
    void CheckEmpty();

    engine::Ref<LCollectConfig> _config;
    engine::Ref<LCollectDestination> _destination;
    engine::Tween _tween;  // the spawn sequence, then the empty check
    std::function<void()> _onComplete;
    bool _ended = false;
};

class LCollectHelper {
public:
    /// Plays the effect for `count` gained units from `spawnPosition` (world space); `onComplete`
    /// runs when it is over, at once when the config has no destination.
    static void Spawn(LCollectConfig& config, int count, const engine::Vector3& spawnPosition,
                      std::function<void()> onComplete = {});
};

struct LCollectPreviewFields {
    engine::Ref<LCollectConfig> _config{};
    engine::Color _colorStart{0, 1, 0, 1};
    engine::Color _colorEnd{1, 0, 0, 1};
};

/// Shows a config's sample positions while authoring; does nothing in the running game.
class LCollectPreview final : public MonoCached, private LCollectPreviewFields {
public:
    using Fields = LCollectPreviewFields;
    LCollectPreview() = default;
    explicit LCollectPreview(Fields fields) : LCollectPreviewFields(std::move(fields)) {}
};

/// Puts a UI object at a point of its parent's space (or of the world) through its anchored
/// position, so that a later layout pass keeps it there.
void PlaceLocal(engine::Transform& transform, const engine::Vector3& local);
void PlaceWorld(engine::Transform& transform, const engine::Vector3& world);

}  // namespace LFramework
