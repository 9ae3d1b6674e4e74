#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/MonoCached.h"
#include "game/hud/Announcement.h"

namespace Game {

struct Event_ParkourRace_Gameplay_Start;
class ParkourRace_Character;

struct ParkourRace_GUI_Progress_ItemFields {
    engine::Ref<engine::Image> _imgAvatar{};
};

/// One racer's face on the progress strip.
class ParkourRace_GUI_Progress_Item final : public LFramework::MonoCached, private ParkourRace_GUI_Progress_ItemFields {
public:
    using Fields = ParkourRace_GUI_Progress_ItemFields;
    explicit ParkourRace_GUI_Progress_Item(Fields fields = {})
        : ParkourRace_GUI_Progress_ItemFields(std::move(fields)) {}

    [[nodiscard]] ParkourRace_Character* character() const noexcept { return _character.Get(); }
    [[nodiscard]] engine::RectTransform* rectTransform() const noexcept { return _rectTransform.Get(); }

    void Awake() override;
    /// Binds the racer and shows the face of the skin its avatar wears.
    void Construct(ParkourRace_Character& character);

private:
    engine::Ref<ParkourRace_Character> _character;
    engine::Ref<engine::RectTransform> _rectTransform;
};

struct ParkourRace_GUI_ProgressFields {
    engine::Ref<engine::RectTransform> _root{};   // the strip; its items sit on its left end at first
    engine::Ref<engine::Template> _itemPrefab{};  // carries a ParkourRace_GUI_Progress_Item
};

/// The strip along the top: each racer's face slides from the start at the left to the finish at
/// the right, by straight-line distances to the two end pads.
class ParkourRace_GUI_Progress final : public LFramework::MonoCached, private ParkourRace_GUI_ProgressFields {
public:
    using Fields = ParkourRace_GUI_ProgressFields;
    explicit ParkourRace_GUI_Progress(Fields fields = {}) : ParkourRace_GUI_ProgressFields(std::move(fields)) {}

    [[nodiscard]] const std::vector<engine::Ref<ParkourRace_GUI_Progress_Item>>& items() const noexcept {
        return _items;
    }
    [[nodiscard]] float width() const noexcept { return _width; }

    void Add(ParkourRace_Character& character);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_Gameplay_Start(Event_ParkourRace_Gameplay_Start* event);
    engine::Task<> Follow();

    float _width = 0.0f;
    std::vector<engine::Ref<ParkourRace_GUI_Progress_Item>> _items;
};

struct ParkourRace_GUIFields {
    engine::Ref<engine::Text> _txtLevel{};
    engine::Ref<Announcement_Coundown> _announcementCountdown{};
    engine::Ref<ParkourRace_GUI_Progress> _progress{};
};

/// The race's HUD: the level number, the countdown the start waits for, and the progress strip.
class ParkourRace_GUI final : public LFramework::MonoCached, private ParkourRace_GUIFields {
public:
    using Fields = ParkourRace_GUIFields;
    explicit ParkourRace_GUI(Fields fields = {}) : ParkourRace_GUIFields(std::move(fields)) {}

    [[nodiscard]] Announcement_Coundown* announcementCountdown() const noexcept { return _announcementCountdown.Get(); }
    [[nodiscard]] ParkourRace_GUI_Progress* progress() const noexcept { return _progress.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_Gameplay_Start(Event_ParkourRace_Gameplay_Start* event);
    engine::Task<> HideCountdown();
};

}  // namespace Game
