/*
 * Shows the race on screen: a marker for each added racer on a progress bar, the countdown and the
 * level label. Add creates the markers, and the gameplay start event launches Follow, which moves
 * them every frame. The same event makes ParkourRace_GUI hide the countdown after a short delay.
 */
#include "minigames/parkour_race/ParkourRace_GUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/character/Character.h"
#include "game/character/CharacterRenderer.h"
#include "game/skins/CharacterSkinConfig.h"
#include "minigames/parkour_race/DataParkourRace.h"
#include "minigames/parkour_race/ParkourRace_Character.h"
#include "minigames/parkour_race/ParkourRace_Events.h"
#include "minigames/parkour_race/ParkourRace_Level.h"

namespace Game {

// The cast gives null when the object has no RectTransform, so users of rectTransform() check it.
void ParkourRace_GUI_Progress_Item::Awake() { _rectTransform = dynamic_cast<engine::RectTransform*>(&transform()); }

// If any link from the racer to its skin is missing, the image keeps the sprite it already has.
void ParkourRace_GUI_Progress_Item::Construct(ParkourRace_Character& character) {
    _character = &character;
    const Character* avatar = character.character();
    const CharacterRenderer* renderer = avatar ? avatar->rendererComp() : nullptr;
    const CharacterSkinConfig* skin = renderer ? renderer->skinConfig() : nullptr;
    if (engine::Image* image = _imgAvatar.Get(); image && skin) image->SetSprite(skin->avatar());
}

void ParkourRace_GUI_Progress::Awake() {
    LFramework::StaticBus<Event_ParkourRace_Gameplay_Start>::Subscribe(
        this, &ParkourRace_GUI_Progress::StaticBus_Gameplay_Start);
}

// Measured once here; Follow multiplies each racer's share by this width, so it stays 0 without a
// root.
void ParkourRace_GUI_Progress::Start() {
    if (const engine::RectTransform* root = _root.Get()) _width = root->rect().width;
}

void ParkourRace_GUI_Progress::OnDestroy() {
    LFramework::StaticBus<Event_ParkourRace_Gameplay_Start>::Unsubscribe(
        this, &ParkourRace_GUI_Progress::StaticBus_Gameplay_Start);
}

void ParkourRace_GUI_Progress::Add(ParkourRace_Character& character) {
    const engine::Template* prefab = _itemPrefab.Get();
    engine::RectTransform* root = _root.Get();
    if (prefab == nullptr || root == nullptr) return;
    auto* item = engine::Instantiate(*prefab, root).Get<ParkourRace_GUI_Progress_Item>();
    if (item == nullptr) return;
    item->Construct(character);
    // x = 0 is the start of the bar and x = _width its finish.
    if (engine::RectTransform* rect = item->rectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
    _items.emplace_back(item);
}

// The task is dropped on purpose: the handler returns while the loop goes on over later frames.
void ParkourRace_GUI_Progress::StaticBus_Gameplay_Start(Event_ParkourRace_Gameplay_Start*) { (void)Follow(); }

engine::Task<> ParkourRace_GUI_Progress::Follow() {
    const ParkourRace_Level* level = ParkourRace_Static::level();
    engine::Ref<ParkourRace_Checkpoint> first = level ? level->first() : nullptr;
    engine::Ref<ParkourRace_Checkpoint> last = level ? level->last() : nullptr;
    if (!first || !last) co_return;
    // Both ends are read once, so the first and last pads are taken to stand still during the
    // race.
    const engine::Vector3 from = first->transform().position();
    const engine::Vector3 to = last->transform().position();
    const int lastIndex = last->index();
    for (;;) {
        for (const auto& item : _items) {
            const ParkourRace_Character* racer = item ? item->character() : nullptr;
            engine::RectTransform* rect = item ? item->rectTransform() : nullptr;
            // Checked every frame, as a marker or racer may go away during the race; the others
            // still move.
            if (racer == nullptr || rect == nullptr || racer->character() == nullptr) continue;
            const ParkourRace_Checkpoint* reached = racer->checkpoint();
            // Reaching the last pad pins the marker to the end. The distance formula would stop
            // short of it: 2 units from the last pad and 98 from the first give 0.98.
            if (reached != nullptr && reached->index() == lastIndex) {
                rect->SetAnchoredPositionX(_width);
                continue;
            }
            // Straight lines to the two ends, not the way along the course: cheap, and enough to
            // show who is ahead.
            const engine::Vector3 at = racer->character()->transform().position();
            const float d1 = glm::distance(at, from);
            const float d2 = glm::distance(at, to);
            // With d1 = 30 and d2 = 90 the share is 0.25, which is x = 100 on a bar 400 wide. The
            // threshold avoids dividing by zero when the racer and both ends share one spot.
            const float share = d1 + d2 > 1e-4f ? std::min(d1 / (d1 + d2), 1.0f) : 0.0f;
            rect->SetAnchoredPositionX(share * _width);
        }
        // Suspends outside the loop over _items, so an Add between frames cannot upset the
        // iteration.
        co_await engine::NextFrame();
    }
}

void ParkourRace_GUI::Awake() {
    // The countdown shows itself when it starts; until then a "3" would hang over the loading race.
    if (Announcement_Coundown* countdown = _announcementCountdown.Get()) countdown->gameObject().SetActive(false);
    LFramework::StaticBus<Event_ParkourRace_Gameplay_Start>::Subscribe(this,
                                                                       &ParkourRace_GUI::StaticBus_Gameplay_Start);
}

void ParkourRace_GUI::OnDestroy() {
    LFramework::StaticBus<Event_ParkourRace_Gameplay_Start>::Unsubscribe(this,
                                                                         &ParkourRace_GUI::StaticBus_Gameplay_Start);
}

void ParkourRace_GUI::StaticBus_Gameplay_Start(Event_ParkourRace_Gameplay_Start*) { (void)HideCountdown(); }

engine::Task<> ParkourRace_GUI::HideCountdown() {
    co_await engine::Delay(0.6f);  // "GO!" stays a moment after the start, then clears the view
    // Fetched after the wait, so no raw pointer to the countdown is held across the suspension.
    if (Announcement_Coundown* countdown = _announcementCountdown.Get()) countdown->gameObject().SetActive(false);
}

void ParkourRace_GUI::Start() {
    // The saved index counts wins from 0, so a new player sees "Level 1" and one with 12 wins
    // "Level 13".
    if (engine::Text* label = _txtLevel.Get())
        label->SetText(fmt::format("Level {}", DataParkourRace::levelIndex() + 1));
}

}  // namespace Game
