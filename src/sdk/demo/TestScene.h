#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

namespace Quoril {

struct TestSceneFields {
    engine::Ref<engine::Button> btnTestShowInterstitial;
    engine::Ref<engine::Button> btnTestShowRewarded;
    engine::Ref<engine::Button> btnTestShowCollap;
    engine::Ref<engine::Button> btnTestHideCollap;
    engine::Ref<engine::Button> btnShowRate;
};

/// The SDK's demonstration of its ads and rating flows, under the remote configuration's test mode.
/// No scene of the game loads it.
class TestScene final : public engine::Component, private TestSceneFields {
public:
    using Fields = TestSceneFields;
    explicit TestScene(Fields fields) : TestSceneFields(std::move(fields)) {}

    [[nodiscard]] static TestScene* INSTANCE();
    void Awake() override;
    void OnDestroy() override;
};

/// Builds the demonstration scene: its buttons, the ad-break overlay and the rating popup.
void BuildTestScene();

/// A JSON sample shape.
struct ItemData {
    float x = 0, y = 0, width = 0, height = 0;
};
struct SlotData {
    std::string name, bone, attachment;
};
struct SkinData {
    std::map<std::string, std::map<std::string, ItemData>> def;
};
struct DataTest {
    std::vector<SlotData> slots;
    SkinData skins;
};

}  // namespace Quoril
