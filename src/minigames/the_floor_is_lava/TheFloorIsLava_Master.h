#pragma once

#include <array>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game {

class Announcement;
class TheFloorIsLava_Level;
class TheFloorIsLava_LevelConfig;

struct TheFloorIsLava_GUIFields {
    engine::Ref<Announcement> _announcement;
};

/// The lava round's HUD view.
class TheFloorIsLava_GUI final : public engine::Component, private TheFloorIsLava_GUIFields {
public:
    using Fields = TheFloorIsLava_GUIFields;
    explicit TheFloorIsLava_GUI(Fields fields = {}) : TheFloorIsLava_GUIFields(std::move(fields)) {}
    [[nodiscard]] Announcement* announcement() const noexcept { return _announcement.Get(); }
};

struct TheFloorIsLava_LevelConstructorFields {
    engine::Ref<engine::Transform> _root;  // where maps are built
};

/// Builds the chosen map and tells the scene when it stands.
class TheFloorIsLava_LevelConstructor final : public engine::Component, private TheFloorIsLava_LevelConstructorFields {
public:
    using Fields = TheFloorIsLava_LevelConstructorFields;
    explicit TheFloorIsLava_LevelConstructor(Fields fields = {})
        : TheFloorIsLava_LevelConstructorFields(std::move(fields)) {}

    [[nodiscard]] TheFloorIsLava_Level* level() const noexcept { return _level.Get(); }

    /// Builds the map over a frame or more, then sets the statics and posts the news.
    engine::Task<> SpawnLevel(TheFloorIsLava_LevelConfig* config);
    void OnDestroy() override;

private:
    engine::Ref<TheFloorIsLava_Level> _level;
    engine::Ref<engine::GameObject> _instance;
};

struct TheFloorIsLava_MasterFields {
    engine::AssetReference _viewLevelSelection;
    engine::AssetReference _viewGUI;
};

/// Opens the lava scene: the HUD, then the map carousel, or straight into the map that was lost.
class TheFloorIsLava_Master final : public engine::Component, private TheFloorIsLava_MasterFields {
public:
    using Fields = TheFloorIsLava_MasterFields;
    explicit TheFloorIsLava_Master(Fields fields = {}) : TheFloorIsLava_MasterFields(std::move(fields)) {}

    [[nodiscard]] TheFloorIsLava_GUI* gui() const noexcept { return _gui.Get(); }

    /// The carousel's picks: left a random other map, centre the map at the win count (wrapping),
    /// right a reward map when one is left, else the next of the rest.
    [[nodiscard]] static std::array<TheFloorIsLava_LevelConfig*, 3> GetThreeConfigs();

    void StartLevel(TheFloorIsLava_LevelConfig* config);

    void Awake() override;
    void Start() override;

private:
    engine::Task<> Open();

    engine::Ref<TheFloorIsLava_LevelConstructor> _levelConstructor;
    engine::Ref<TheFloorIsLava_GUI> _gui;
};

/// "The floor will become lava in 3 seconds".
[[nodiscard]] std::string TheFloorIsLava_CountdownMessage(int seconds);
/// The remaining time to the tenth, halves to the even tenth: 9.25 is 9.2, 9.75 is 9.8.
[[nodiscard]] double TheFloorIsLava_TickerValue(float timeRemain);
/// "The floor is lava for 2.0 more seconds".
[[nodiscard]] std::string TheFloorIsLava_TickerMessage(double value);

}  // namespace Game
