/*
 * Builds a strip of map cards, spins it to the left and makes the three cards that stop in view
 * tappable. Construct shuffles the maps, places the picks in the stream, lays out the cards and
 * starts the tween. Each tween step calls Move, which recycles cards from the left end to the
 * right and draws their next map from GetLevelConfig. Card order and stream order must therefore
 * stay in step, or the picks would not stop at the centre. A tap on a finished card leads through
 * its callback to Item_OnStart, which raises eventStart.
 */
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelSelection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/animation/AnimationSequence.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/view/View.h"
#include "game/ads/AdsHelper.h"
#include "minigames/the_floor_is_lava/DataTheFloorIsLava.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"

namespace Game {

using LFramework::ExtensionsArray;

// ---- card ----

void TheFloorIsLava_LevelSelection_Item::Construct(TheFloorIsLava_LevelConfig* config) {
    _config = config;
    if (config == nullptr) return;
    if (_imgThumbnail) _imgThumbnail->SetSprite(config->thumbnail());
    if (_txtTitle) _txtTitle->SetText(config->title());
}

void TheFloorIsLava_LevelSelection_Item::Start() {
    // No card can be tapped while the strip spins.
    if (_objAds) _objAds->SetActive(false);
    if (_objCompleted) _objCompleted->SetActive(false);
    // A callback already set means that ConstructStart ran before Start, and then the button has
    // to stay tappable.
    if (engine::Button* button = Button(); button != nullptr && !_onStart) button->SetInteractable(false);
}

void TheFloorIsLava_LevelSelection_Item::ConstructStart(OnStart onStart, bool isAds) {
    _onStart = std::move(onStart);
    if (_objAds) _objAds->SetActive(isAds);
    if (_objCompleted) _objCompleted->SetActive(_config && _config->data().isCompleted());
    if (auto* idle = gameObject().GetInChildren<LFramework::AnimationSequence>(true)) idle->SetEnabled(true);
    if (engine::Button* button = Button()) button->SetInteractable(true);
}

void TheFloorIsLava_LevelSelection_Item::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    if (!_onStart) return;
    // The ad's callback may run after this card is gone, so it works on copies of the callback and
    // the handle and not on the card's own members.
    OnStart onStart = _onStart;
    engine::Ref<TheFloorIsLava_LevelConfig> config = _config;
    // The badge itself decides the route: only a card whose ad badge is showing asks for a
    // rewarded ad, and a failed one leaves the map unstarted.
    if (_objAds && _objAds->activeSelf()) {
        AdsHelper::ShowRewarded(
            [onStart, config](bool success) {
                if (success && config) onStart(config.Get());
            },
            AdsPlacement::TheFloorIsLava_Start_Button);
        return;
    }
    AdsHelper::ShowInterstitial(AdsPlacement::TheFloorIsLava_Start_Button);
    // The map starts right after the interstitial is requested; its outcome is not looked at.
    onStart(config.Get());
}

void TheFloorIsLava_LevelSelection_Item::StartLevel() {
    if (_onStart) _onStart(_config.Get());
}

// ---- the stream of maps ----

void TheFloorIsLava_LevelSelection::Construct(const std::vector<TheFloorIsLava_LevelConfig*>& configs,
                                              const std::array<TheFloorIsLava_LevelConfig*, 3>& configFixed) {
    _configs.assign(configs.begin(), configs.end());
    for (std::size_t i = 0; i < 3; ++i) _configFixed[i] = configFixed[i];
    _configIndex = 0;
    _configShuffleCount = 0;
    // The order matters: the counters are reset first because CheckConfigFixed reads the pass
    // number, and the picks are in place before ConstructItems draws the first maps.
    ExtensionsArray::Shuffle(_configs);
    CheckConfigFixed();
    ConstructItems();
    PlayMoveAnimation();
}

TheFloorIsLava_LevelConfig* TheFloorIsLava_LevelSelection::GetLevelConfig() {
    if (_configs.empty()) return nullptr;
    TheFloorIsLava_LevelConfig* config = ExtensionsArray::GetClamp(_configs, _configIndex).Get();
    ++_configIndex;
    // The map to return was read above, so reshuffling here cannot change it. The new pass needs
    // its own check for the picks.
    if (_configIndex >= static_cast<int>(_configs.size())) {
        _configIndex = 0;
        ++_configShuffleCount;
        ExtensionsArray::Shuffle(_configs);
        CheckConfigFixed();
    }
    return config;
}

// The pass that holds stream position S - 1 puts the left pick there; the pass that holds S and
// S + 1 puts the centre and right picks there, also when the three straddle two passes.
void TheFloorIsLava_LevelSelection::CheckConfigFixed() {
    const int n = static_cast<int>(_configs.size());
    // Passes that end before the left pick's position stay purely random. With 8 maps and a count
    // of 30, passes 0 to 2 end by position 23 and are skipped; pass 3 holds 24 to 31 and gets the
    // picks at indices 5, 6 and 7. With 10 maps the indices are 9, 0 and 1: pass 2 supplies
    // position 29, and pass 3 supplies 30 and 31.
    if (n < 3 || (_configShuffleCount + 1) * n < _shuffleCount) return;
    for (int i = 0; i < 3; ++i) {
        const int target = LFramework::LoopIndex(_shuffleCount - 1 + i, n);
        const auto found = std::find(_configs.begin(), _configs.end(), _configFixed[static_cast<std::size_t>(i)]);
        if (found == _configs.end()) continue;
        const int at = static_cast<int>(found - _configs.begin());
        if (at != target) std::swap(_configs[static_cast<std::size_t>(at)], _configs[static_cast<std::size_t>(target)]);
    }
}

// ---- the strip ----

void TheFloorIsLava_LevelSelection::ConstructItems() {
    auto* own = gameObject().Get<engine::RectTransform>();
    const float width = own ? own->rect().width : 0.0f;
    // A card centred here has just left the strip's left edge completely.
    _leftX = -width / 2.0f - _itemWidth / 2.0f;
    if (_leftX >= 0.0f || !_itemPrefab || !_root) return;
    for (int k = 0;; ++k) {
        engine::GameObject& card = engine::Instantiate(*_itemPrefab, _root.Get());
        auto* item = card.Get<TheFloorIsLava_LevelSelection_Item>();
        if (item != nullptr) {
            item->Construct(GetLevelConfig());
            _items.emplace_back(item);
        }
        if (auto* rect = card.Get<engine::RectTransform>())
            rect->SetAnchoredPositionX(-width / 2.0f + static_cast<float>(k) * pitch());
        // Cards are added until one is centred on or beyond the right edge. A width of 1000 and a
        // pitch of 340 give four cards, at -500, -160, 180 and 520.
        if (k >= 1 && static_cast<float>(k) * pitch() >= width) break;
    }
    Move(0.0f);
}

void TheFloorIsLava_LevelSelection::PlayMoveAnimation() {
    _tween.Kill();
    // This equals the starting x of the card at stream position _shuffleCount, so that card ends
    // at x = 0. With a width of 1000, a pitch of 340 and a count of 30 it is -500 + 10200 = 9700.
    const float distance = _leftX + pitch() * static_cast<float>(_shuffleCount) + _itemWidth / 2.0f;
    auto travelled = std::make_shared<float>(0.0f);
    engine::Ref<TheFloorIsLava_LevelSelection> self = this;
    _spinning = true;
    _tween = engine::Tweens::To([travelled] { return *travelled; },
                                [travelled, self](float value) {
                                    // The tween reports the total travelled while Move wants a
                                    // step, so 100 followed by 130 becomes -30, a move to the
                                    // left.
                                    const float delta = *travelled - value;
                                    *travelled = value;
                                    if (self) self->Move(delta);
                                },
                                distance, _shuffleDuration)
                 .ChangeStartValue(0.0f)
                 .SetEase(_shuffleEase)
                 .SetTarget(*this)
                 .OnComplete([self] {
                     if (self) self->OnSpinEnd();
                 });
}

void TheFloorIsLava_LevelSelection::Move(float delta) {
    if (_items.empty()) return;
    const float wrap = pitch() * static_cast<float>(_items.size());
    std::vector<engine::RectTransform*> rects;
    for (auto& item : _items) {
        auto* rect = item ? item->gameObject().Get<engine::RectTransform>() : nullptr;
        rects.push_back(rect);
        if (rect != nullptr) rect->SetAnchoredPositionX(rect->anchoredPosition().x + delta);
    }
    // Cards that left on the left come back behind the rightmost one, leftmost first, so that the
    // stream order holds even when one frame moves the strip by more than a card.
    for (;;) {
        int leftmost = -1;
        for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
            auto* rect = rects[static_cast<std::size_t>(i)];
            if (rect != nullptr && rect->anchoredPosition().x < _leftX &&
                (leftmost < 0 ||
                 rect->anchoredPosition().x < rects[static_cast<std::size_t>(leftmost)]->anchoredPosition().x))
                leftmost = i;
        }
        if (leftmost < 0) break;
        auto* rect = rects[static_cast<std::size_t>(leftmost)];
        // With a left limit of -650 and a wrap of 1360, cards at -1010 and -670 go to 350 and 690
        // in that order, so the earlier map stays on the left.
        rect->SetAnchoredPositionX(rect->anchoredPosition().x + wrap);
        _items[static_cast<std::size_t>(leftmost)]->Construct(GetLevelConfig());
    }
    const float span = -2.0f * _leftX;
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        auto* rect = rects[static_cast<std::size_t>(i)];
        if (rect == nullptr) continue;
        const float x = rect->anchoredPosition().x;
        // Runs from 0 at the left limit through 0.5 at the centre to 1 at the mirrored right
        // limit. A blend of 0.5 over scales 0.7 to 1.0 gives 0.85; with no curve each card takes
        // the upper scale.
        const float u = span == 0.0f ? 0.0f : std::clamp((x - _leftX) / span, 0.0f, 1.0f);
        const float blend = std::clamp(_itemAnimationCurve ? _itemAnimationCurve(u) : 1.0f, 0.0f, 1.0f);
        rect->transform().SetLocalScale(
            engine::Vector3(_itemScaleRange.x + blend * (_itemScaleRange.y - _itemScaleRange.x)));
        auto* centre = rects[static_cast<std::size_t>(_itemCenterIndex)];
        // Every card has its final x for this step by now, so starting from the previous centre
        // and keeping any closer card finds the nearest one.
        if (centre == nullptr || std::abs(x) < std::abs(centre->anchoredPosition().x)) _itemCenterIndex = i;
    }
}

void TheFloorIsLava_LevelSelection::OnSpinEnd() {
    _spinning = false;
    const int n = static_cast<int>(_items.size());
    if (n == 0) {  // no card was built: nothing to offer, and no neighbours to count
        _eventComplete.Raise();
        return;
    }
    // Recycling keeps the cards in cyclic order, so the neighbours in view are the adjacent
    // indices, wrapped at the ends: with four cards and the centre at 3, they are 2 and 0.
    const int before = LFramework::LoopIndex(_itemCenterIndex - 1, n);
    const int after = LFramework::LoopIndex(_itemCenterIndex + 1, n);
    engine::Ref<TheFloorIsLava_LevelSelection> self = this;
    for (int i = 0; i < n; ++i) {
        auto& item = _items[static_cast<std::size_t>(i)];
        if (!item) continue;
        if (i == before || i == _itemCenterIndex || i == after) {
            item->ConstructStart(
                [self](TheFloorIsLava_LevelConfig* config) {
                    if (self) self->Item_OnStart(config);
                },
                false);
        } else {
            item->gameObject().SetActive(false);
        }
    }
    // Raised last, so listeners find the three cards already tappable and the others hidden.
    _eventComplete.Raise();
}

void TheFloorIsLava_LevelSelection::Item_OnStart(TheFloorIsLava_LevelConfig* config) {
    if (auto* view = gameObject().GetInParent<LFramework::View>()) view->Close();
    eventStart.Raise(config);
}

void TheFloorIsLava_LevelSelection::OnDestroy() { _tween.Kill(); }

}  // namespace Game
