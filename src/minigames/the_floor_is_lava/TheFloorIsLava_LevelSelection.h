#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"
#include "framework/ui/UIButtons.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Game {

class TheFloorIsLava_LevelConfig;

struct TheFloorIsLava_LevelSelection_ItemFields {
    engine::Ref<engine::Image> _imgThumbnail;
    engine::Ref<engine::GameObject> _objAds;        // the map needs a rewarded ad
    engine::Ref<engine::GameObject> _objCompleted;  // the map was won before
    engine::Ref<engine::Text> _txtTitle;
};

/// A map card on the carousel; it can be tapped only once the spin has stopped on it.
class TheFloorIsLava_LevelSelection_Item final : public LFramework::UIButtonBase,
                                                 private TheFloorIsLava_LevelSelection_ItemFields {
public:
    using Fields = TheFloorIsLava_LevelSelection_ItemFields;
    using OnStart = std::function<void(TheFloorIsLava_LevelConfig*)>;
    explicit TheFloorIsLava_LevelSelection_Item(Fields fields = {})
        : TheFloorIsLava_LevelSelection_ItemFields(std::move(fields)) {}

    [[nodiscard]] TheFloorIsLava_LevelConfig* config() const noexcept { return _config.Get(); }
    [[nodiscard]] bool startable() const noexcept { return static_cast<bool>(_onStart); }

    void Construct(TheFloorIsLava_LevelConfig* config);
    void ConstructStart(OnStart onStart, bool isAds);
    void Start() override;
    void Button_OnClick() override;
    /// Starts the map without an ad.
    void StartLevel();

private:
    engine::Ref<TheFloorIsLava_LevelConfig> _config;
    OnStart _onStart;
};

struct TheFloorIsLava_LevelSelectionFields {
    engine::Ref<engine::RectTransform> _root;         // the cards' parent
    engine::Ref<engine::Template> _itemPrefab;        // a card
    float _itemWidth = 300.0f;                        // reference pixels
    float _itemSpacing = 40.0f;                       // reference pixels between cards
    engine::Vector2 _itemScaleRange{0.7f, 1.0f};      // card scale where the curve gives 0 and 1
    std::function<float(float)> _itemAnimationCurve;  // scale blend over the strip, 0 at the left edge
    int _shuffleCount = 30;                           // stream position of the card that stops at the centre
    float _shuffleDuration = 3.0f;                    // seconds of the spin
    engine::Ease _shuffleEase = engine::Ease::OutSine;
};

/// The map carousel: a strip of cards that spins leftwards, slows and stops on three fixed
/// picks (left, centre, right). Every card before it is fed from a stream of shuffled passes
/// through the catalogue, with the picks swapped into the positions that stop in view.
class TheFloorIsLava_LevelSelection final : public LFramework::MonoCached, private TheFloorIsLava_LevelSelectionFields {
public:
    using Fields = TheFloorIsLava_LevelSelectionFields;
    explicit TheFloorIsLava_LevelSelection(Fields fields = {})
        : TheFloorIsLava_LevelSelectionFields(std::move(fields)) {}

    void Construct(const std::vector<TheFloorIsLava_LevelConfig*>& configs,
                   const std::array<TheFloorIsLava_LevelConfig*, 3>& configFixed);
    void OnDestroy() override;

    [[nodiscard]] const std::vector<engine::Ref<TheFloorIsLava_LevelSelection_Item>>& items() const noexcept {
        return _items;
    }
    [[nodiscard]] int itemCenterIndex() const noexcept { return _itemCenterIndex; }
    [[nodiscard]] bool spinning() const noexcept { return _spinning; }
    /// The next map of the stream.
    TheFloorIsLava_LevelConfig* GetLevelConfig();

    engine::Event<> _eventComplete;                         // the spin has stopped
    engine::Event<TheFloorIsLava_LevelConfig*> eventStart;  // a map was started

private:
    void CheckConfigFixed();
    void ConstructItems();
    void PlayMoveAnimation();
    void Move(float delta);
    void OnSpinEnd();
    void Item_OnStart(TheFloorIsLava_LevelConfig* config);
    [[nodiscard]] float pitch() const { return _itemWidth + _itemSpacing; }

    std::vector<engine::Ref<TheFloorIsLava_LevelConfig>> _configs;
    int _configIndex = 0;
    int _configShuffleCount = 0;
    std::array<engine::Ref<TheFloorIsLava_LevelConfig>, 3> _configFixed{};
    float _leftX = 0.0f;
    std::vector<engine::Ref<TheFloorIsLava_LevelSelection_Item>> _items;
    int _itemCenterIndex = 0;
    engine::Tween _tween;
    bool _spinning = false;
};

}  // namespace Game
