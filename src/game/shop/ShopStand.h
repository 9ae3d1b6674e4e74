#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/character/ICharacterCollidable.h"

namespace Game {

struct ShopStandPurchaseFields {
    engine::Ref<engine::Image> _imgConfirmProgress;  // filled
    float _confirmDuration = 1.5f;                   // seconds of standing on the pad to confirm
};

/// The pad of a shop stand: standing on it fills a ring; stepping off drains it at the same rate;
/// only a full ring confirms.
class ShopStandPurchase final : public engine::Component, public ICharacterCollidable, private ShopStandPurchaseFields {
public:
    using Fields = ShopStandPurchaseFields;
    ShopStandPurchase() = default;
    explicit ShopStandPurchase(Fields fields) : ShopStandPurchaseFields(std::move(fields)) {}

    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(Character&) override {}
    void OnTriggerEnter(Character& character) override;
    void OnTriggerExit(Character& character) override;
    void SetEnabled(bool enabled);

    engine::Event<> eventConfirm;

private:
    void EnsureTween();
    engine::Tween _tween;
};

struct ShopStandFields {
    engine::Ref<engine::Transform> _itemRoot;  // where the stand shows its goods
};

/// A stand in a level that sells by standing on its pad. What a confirmed purchase does is not
/// decided yet: the handler is empty.
class ShopStand final : public engine::Component, private ShopStandFields {
public:
    using Fields = ShopStandFields;
    ShopStand() = default;
    explicit ShopStand(Fields fields) : ShopStandFields(std::move(fields)) {}

    void Awake() override;
    [[nodiscard]] ShopStandPurchase* purchase() const { return _purchase.Get(); }

private:
    void Purchase_OnConfirm() {}
    engine::Ref<ShopStandPurchase> _purchase;
};

}  // namespace Game
