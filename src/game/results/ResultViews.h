/*
 * Declares the three panels shown at the end of a round as engine components. Each one inherits
 * its widget references privately from a plain Fields struct, so a filled struct can be moved in
 * at construction while outside code cannot reach the widgets. Construct then supplies what
 * differs per showing, the ad placements and callbacks, and the button handlers use them. Until
 * Construct runs, each placement is Unset and each callback is empty.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsPlacement.h"

namespace LFramework {
// A declaration is enough here, because this header only holds references to the type.
class View;
}

namespace Game {

struct ResultWinFields {
    engine::Ref<engine::Button> _btnContinue;
    engine::Ref<engine::Button> _btnHome;
    engine::Ref<engine::Image> _imgCharacter;
};

/// The win view. Each button asks for its interstitial and acts at once, never waiting for the ad.
class ResultWin final : public engine::Component, private ResultWinFields {
public:
    using Fields = ResultWinFields;
    ResultWin() = default;
    // The struct is taken by value and moved into the private base, so its members are usable by
    // bare name inside the class.
    explicit ResultWin(Fields fields) : ResultWinFields(std::move(fields)) {}

    void Construct(AdsPlacement adsPlacementContinue, AdsPlacement adsPlacementHome, std::function<void()> onContinue);
    void Start() override;
    void BtnContinue_OnClick();
    void BtnHome_OnClick();

private:
    AdsPlacement _adsPlacementContinue = AdsPlacement::Unset;
    AdsPlacement _adsPlacementHome = AdsPlacement::Unset;
    // Empty until Construct fills it. Calling an empty std::function throws
    // std::bad_function_call, so it has to be tested or set before use.
    std::function<void()> _onContinue;
};

struct ResultLoseFields {
    engine::Ref<engine::Button> _btnRetry;
    engine::Ref<engine::Button> _btnHome;
    engine::Ref<engine::Image> _imgCharacter;
};

/// The lose view: play the scene again, or go home.
class ResultLose final : public engine::Component, private ResultLoseFields {
public:
    using Fields = ResultLoseFields;
    ResultLose() = default;
    explicit ResultLose(Fields fields) : ResultLoseFields(std::move(fields)) {}

    void Construct(AdsPlacement adsPlacementRetry, AdsPlacement adsPlacementHome);
    void Start() override;
    void BtnRetry_OnClick();
    void BtnHome_OnClick();

private:
    // Kept out of the Fields struct, so the constructor that takes Fields does not supply it.
    engine::Ref<LFramework::View> _view;
    AdsPlacement _adsPlacementRetry = AdsPlacement::Unset;
    AdsPlacement _adsPlacementHome = AdsPlacement::Unset;
};

struct ResultReviveFields {
    engine::Ref<engine::Button> _btnRevive;
    engine::Ref<engine::Button> _btnCancel;
    engine::Ref<engine::Image> _imgCharacter;
};

/// The revive offer: a rewarded ad brings the player back; declining tells the mini-game first.
class ResultRevive final : public engine::Component, private ResultReviveFields {
public:
    using Fields = ResultReviveFields;
    ResultRevive() = default;
    explicit ResultRevive(Fields fields) : ResultReviveFields(std::move(fields)) {}

    void Construct(AdsPlacement adsPlacementRevive, AdsPlacement adsPlacementCancel,
                   std::function<void(bool)> onRevive);
    void Start() override;
    void BtnRevive_OnClick();
    void BtnCancel_OnClick();

private:
    engine::Ref<LFramework::View> _view;
    AdsPlacement _adsPlacementRevive = AdsPlacement::Unset;
    AdsPlacement _adsPlacementCancel = AdsPlacement::Unset;
    // Starts empty like the placements start Unset; a value arrives only through Construct.
    std::function<void(bool)> _onRevive;
};

}  // namespace Game
