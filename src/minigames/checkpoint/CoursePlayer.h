#pragma once

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/core/MonoCached.h"
#include "framework/data/LValue.h"
#include "framework/patterns/StaticBus.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RatingHelper.h"
#include "game/character/Character.h"
#include "game/data/DataIap.h"
#include "game/player/Player.h"
#include "game/skins/FactoryCharacter.h"
#include "minigames/checkpoint/EasyObby_GUI_Die.h"
#include "sdk/remote/RemoteConfig.h"

namespace Game {

struct CoursePlayerFields {
    engine::Ref<engine::GameObject> _tutorialIndicator{};  // the arrow over the next pad
    engine::Ref<engine::Template> _playerPrefab{};         // its root carries `Player`
    bool _disableJump = false;                             // the course that is run without jumping
    engine::AssetReference _dieView{};                     // the death view
};

/// The player's side of a checkpoint course: creates the player once the HUD is up, saves each
/// new pad and runs the cadence of rating, attention, skin-unlock and break ad between pads,
/// opens the death view, and moves the player one pad on when a skip is granted.
template <class V>
class CoursePlayer : public LFramework::MonoCached, private CoursePlayerFields {
public:
    using Fields = CoursePlayerFields;
    using Tracker = typename V::Tracker;
    using Manager = typename V::StageManager;
    explicit CoursePlayer(Fields fields = {}) : CoursePlayerFields(std::move(fields)) {}

    [[nodiscard]] Tracker* character() const noexcept { return _character.Get(); }

    void Awake() override { _master = this->gameObject().template Get<typename V::Master>(); }

    /// The skip, from the HUD's button or the death view: one pad past the saved one, at once.
    void GUI_EventSkip() {
        if (!_character) return;
        _character->SetCheckpointCurrent(Manager::CheckpointAt(V::SavedIndex().value() + 1));
        _character->Revive();
    }

protected:
    using Constructed = LFramework::StaticBus<typename V::EventConstructed>;

    /// The HUD is up: the course's constructed event, heard by each course's player under its own
    /// handler.
    void OnConstructed() {
        InitCharacter();
        UpdateTutorialIndicator();
    }

private:
    void InitCharacter() {
        if (!_playerPrefab) return;
        Player* player = engine::Instantiate(*_playerPrefab).template Get<Player>();
        if (player == nullptr || player->character() == nullptr) return;
        V::OnPlayerCreated(*player);
        Character& avatar = *player->character();
        _character = &avatar.gameObject().template Add<Tracker>();
        _character->eventCheckpointChanged.Add(this, &CoursePlayer::Character_EventCheckpointChanged);
        _character->SetCheckpointCurrent(Manager::CheckpointAt(V::SavedIndex().value()));
        _character->Revive();
        avatar.eventDie.Add(this, &CoursePlayer::Character_EventDie);
        if (_master && _master->gui()) V::GuiEventSkip(*_master->gui()).Add(this, &CoursePlayer::GUI_EventSkip);
        V::SetUpPlayer(*player, _disableJump);
    }

    /// Runs on every assignment of the player's pad; acts only on a pad never reached before.
    void Character_EventCheckpointChanged() {
        auto* pad = _character->checkpointCurrent();
        if (pad == nullptr) return;
        const int i = pad->index();
        LFramework::LValue<int>& saved = V::SavedIndex();
        if (saved.value() >= i) return;
        saved.SetValue(i);
        if (i > 0) pad->PlayFX();
        UpdateTutorialIndicator();
        V::LogCheckpoint(i);
        if (i <= 0) return;
        if (i >= V::CheckpointCount() - 1) {
            if (_master) _master->SpawnResultView();
            return;
        }
        if (RatingHelper::CanShow() && i > 9 && i % 5 == 0) {
            RatingHelper::Show();
            return;
        }
        if (!AdsHelper::IsInterstitialOKToShow(V::kCheckpointPlacement)) return;
        ShowBetweenPads();
    }

    /// The counter is shared by every course, so the attention view comes at 3, 8, 13, ... overall.
    static void ShowBetweenPads() {
        const int n = DataIap::CheckpointAdsCount() + 1;
        DataIap::SetCheckpointAdsCount(n);
        if ((n - 3) % 5 == 0) {
            LFramework::ViewHelper::PushAsync(FactoryCharacter::attentionView());
        } else if (Quoril::RemoteConfig::CONFIG()->characterSkinUnlockEnable &&
                   !FactoryCharacter::IsAllSkinUnlocked()) {
            LFramework::ViewHelper::PushAsync(FactoryCharacter::unlockView());
        } else {
            AdsHelper::ShowInterstitialBreak(V::kCheckpointPlacement);
        }
    }

    void Character_EventDie() { Character_EventDieAsync(); }

    /// The death view never holds the revive back: the tracker's timer runs regardless. So a
    /// player still steering falls again under it, and that fall must not stack a second one.
    engine::Task<> Character_EventDieAsync() {
        if (_dieViewOpen && !_dieViewOpen->isClosing()) co_return;
        if (!AdsHelper::IsInterstitialOKToShow(V::kDiePlacement)) co_return;
        LFramework::View* view = co_await LFramework::ViewHelper::PushAsync(_dieView);
        if (view == nullptr) co_return;
        _dieViewOpen = view;
        if (auto* die = view->gameObject().template Get<EasyObby_GUI_Die>())
            die->EventSkip().Add(this, &CoursePlayer::GUI_EventSkip);
    }

    void UpdateTutorialIndicator() {
        if (!_tutorialIndicator || !_character || _character->checkpointCurrent() == nullptr) return;
        auto* current = _character->checkpointCurrent();
        const int last = static_cast<int>(Manager::checkpoints().size()) - 1;
        _tutorialIndicator->SetActive(current->index() < last);
        auto* next = _character->checkpointNext();
        if (next == nullptr) return;
        engine::Transform& arrow = _tutorialIndicator->transform();
        arrow.SetPosition(next->transform().position());
        // Two pads on one spot give no direction, and so no turn.
        const engine::Vector3 to = next->transform().position() - current->transform().position();
        arrow.SetRotation(engine::LookRotation(engine::Normalize(to)));
    }

    engine::Ref<Tracker> _character;
    engine::Ref<typename V::Master> _master;
    engine::Ref<LFramework::View> _dieViewOpen;  // the death view last opened, until it is gone
};

}  // namespace Game
