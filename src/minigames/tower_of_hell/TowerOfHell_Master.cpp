/*
 * Runs the climb around one stored pose. Start puts the character at that pose, and each report
 * from the stability check then overwrites it, so the next start resumes from the latest resting
 * place. The same report finds long drops, by comparing the new pose with the stored one before it
 * is replaced, and opens the revive offer. A death instead schedules a delayed return to the foot,
 * which a skip or an accepted offer cancels. The character is looked up once, in Start, and the
 * moves do nothing when that reference is empty.
 */
#include "minigames/tower_of_hell/TowerOfHell_Master.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/patterns/StaticBus.h"
#include "framework/view/View.h"
#include "game/character/Character.h"
#include "game/character/CharacterEvents.h"
#include "game/hud/PushWhenFree.h"
#include "game/player/Player.h"
#include "minigames/tower_of_hell/DataTowerOfHell.h"
#include "minigames/tower_of_hell/TowerOfHell_Character_TransformCheck.h"
#include "minigames/tower_of_hell/TowerOfHell_Floor_Manager.h"
#include "minigames/tower_of_hell/TowerOfHell_GUI.h"
#include "minigames/tower_of_hell/TowerOfHell_Revive.h"

namespace Game {

namespace {

bool IsFinite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(const engine::Quaternion& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

}  // namespace

void TowerOfHell_Master::Awake() {
    LFramework::StaticBus<Event_Player_Die>::Subscribe(this, &TowerOfHell_Master::StaticBus_Player_Die);
}

void TowerOfHell_Master::OnDestroy() {
    LFramework::StaticBus<Event_Player_Die>::Unsubscribe(this, &TowerOfHell_Master::StaticBus_Player_Die);
    // The delayed call captures a raw this, so it must not be left pending once the master is
    // gone.
    _tween.Kill();
}

void TowerOfHell_Master::Start() {
    Player* player = Player::Instance();
    _character = player ? player->character() : nullptr;
    Character* character = _character.Get();
    // Without a character there is nothing to move or watch, so neither the stability check nor
    // the GUI is set up.
    if (character == nullptr) return;
    // The pose is restored before the check is added, so the check's first report comes after the
    // resume.
    RevivePlayer(DataTowerOfHell::playerPosition(), DataTowerOfHell::playerRotation());
    character->DisableDieByFalling();
    auto& check = character->gameObject().Add<TowerOfHell_Character_TransformCheck>();
    check.eventTransformStable.Add(this, &TowerOfHell_Master::TransformCheck_EventTransformStable);
    (void)SpawnGUIView();
}

bool TowerOfHell_Master::IsUsablePose(const engine::Vector3& position, const engine::Quaternion& rotation) const {
    // This has to come first: comparisons with NaN are false, so a NaN position would pass the
    // test below, and with no level bounds set it would be accepted.
    if (!IsFinite(position) || !IsFinite(rotation)) return false;
    // The limit is on the squared length, so a position within 0.00001 of the origin counts as not
    // saved.
    if (engine::Dot(position, position) < 1e-10f) return false;  // none saved
    // A pose from an older tower, or written by a fault, must not drop the player into the void.
    return _levelBounds.extents == engine::Vector3(0.0f) || _levelBounds.Contains(position);
}

void TowerOfHell_Master::RevivePlayer(const engine::Vector3& position, const engine::Quaternion& rotation) {
    Character* character = _character.Get();
    if (character == nullptr) return;
    if (IsUsablePose(position, rotation)) {
        // A saved rotation of all zeros (never written) reads as the identity.
        const float length = glm::length(rotation);
        character->Revive(position, length > 1e-4f ? glm::normalize(rotation) : engine::kIdentity);
        return;
    }
    // With no start point assigned either, the player lands on the world origin, unrotated.
    const engine::Transform* start = _playerStartPoint.Get();
    character->Revive(start ? start->position() : engine::Vector3(0.0f), start ? start->rotation() : engine::kIdentity);
}

void TowerOfHell_Master::TransformCheck_EventTransformStable(TowerOfHell_Character_TransformCheck* check) {
    const engine::Vector3& position = check->lastStablePosition();
    // Taken before the save below replaces the old height. Only height counts: with the default
    // threshold of 10, going from y 42 to y 30 drops 12 and asks for the offer, while 42 to 35
    // passes unasked. A negative index means no checkpoint has been reached, so there is none to
    // return to.
    const float drop = DataTowerOfHell::playerPosition().y - position.y;
    if (drop > _dropThreshold && DataTowerOfHell::checkpointIndex().value() >= 0) (void)SpawnReviveView();
    // The landing is saved even when an offer was asked for, so a refusal has nothing to move and
    // the next drop is measured from here.
    DataTowerOfHell::SetPlayerPosition(position);
    DataTowerOfHell::SetPlayerRotation(check->lastStableRotation());
}

engine::Task<> TowerOfHell_Master::SpawnGUIView() {
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _guiView);
    // Without a view, gui() stays null and no skip is wired.
    if (view == nullptr) co_return;
    _gui = view->gameObject().Get<TowerOfHell_GUI>();
    if (TowerOfHell_GUI* gui = _gui.Get()) gui->eventSkip.Add(this, &TowerOfHell_Master::GUI_EventSkip);
}

/// Clears the showing flag when the push ends without an offer to answer it, however it ends.
struct TowerOfHell_Master::ReviveShowingGuard {
    // Held as a Ref because the guard can be destroyed after the master; Get then gives null and
    // the flag is left alone.
    engine::Ref<TowerOfHell_Master> master;
    bool answered = false;
    ~ReviveShowingGuard() {
        if (TowerOfHell_Master* m = master.Get(); m && !answered) m->_isReviveShowing = false;
    }
};

engine::Task<> TowerOfHell_Master::SpawnReviveView() {
    if (_isReviveShowing) co_return;
    // Set before the wait, so further drops while the push is pending do not queue a second offer.
    _isReviveShowing = true;
    // The offer is needed: it waits for a busy stack, and a refusal must not block the next one.
    ReviveShowingGuard guard{this};
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _reviveView);
    TowerOfHell_Revive* revive = view ? view->gameObject().Get<TowerOfHell_Revive>() : nullptr;
    if (revive == nullptr) co_return;
    revive->eventRevive.Add(this, &TowerOfHell_Master::Revive_EventRevive);
    // From here on Revive_EventRevive clears the flag, once the offer reports its answer.
    guard.answered = true;
}

void TowerOfHell_Master::Revive_EventRevive(bool isSuccess) {
    _isReviveShowing = false;
    if (!isSuccess) {
        DataTowerOfHell::SetCheckpointPenalty(true);  // stays where they landed
        return;
    }
    // The index is read when the answer comes, not when the drop happened.
    ReviveAtCheckpoint(DataTowerOfHell::checkpointIndex().value());
}

// From index 3 this asks for 4, and from -1, where no checkpoint is reached yet, for 0. The upper
// end is left to CheckpointClamped.
void TowerOfHell_Master::GUI_EventSkip() { ReviveAtCheckpoint(DataTowerOfHell::checkpointIndex().value() + 1); }

void TowerOfHell_Master::ReviveAtCheckpoint(int index) {
    const TowerOfHell_Floor_Manager* floors = TowerOfHell_Floor_Manager::Instance();
    const TowerOfHell_Checkpoint* checkpoint = floors ? floors->CheckpointClamped(index) : nullptr;
    Character* character = _character.Get();
    // Checked before the kill below, so a move that cannot be made leaves a pending return in
    // place.
    if (checkpoint == nullptr || character == nullptr) return;
    // A revive or skip paid for after a kill replaces the return to the foot still pending.
    _tween.Kill();
    const engine::Transform& t = checkpoint->transform();
    // One unit above the checkpoint's own position: (5, 20, 3) becomes (5, 21, 3).
    character->Revive(t.position() + engine::Vector3(0.0f, 1.0f, 0.0f), t.rotation());
}

void TowerOfHell_Master::StaticBus_Player_Die(Event_Player_Die*) {
    // A second death restarts the wait: with 2 seconds set, deaths at 0 and 1.5 give one return,
    // at 3.5.
    _tween.Kill();
    // The zero position is passed on purpose: IsUsablePose refuses it, which sends RevivePlayer to
    // the start point.
    _tween = engine::Tweens::DelayedCall(
        _reviveAfterKillDuration, [this] { RevivePlayer(engine::Vector3(0.0f), engine::kIdentity); }, false);
    _tween.SetTarget(*this);
}

}  // namespace Game
