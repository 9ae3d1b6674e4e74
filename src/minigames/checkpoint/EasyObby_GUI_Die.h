#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Game {

struct EasyObby_GUI_DieFields {
    engine::Ref<engine::Button> _btnSkipStage{};  // rewarded skip to the next pad
    engine::Ref<engine::Button> _btnCancel{};     // go on without skipping
    engine::Ref<engine::Image> _imgCharacter{};   // the skin being worn
};

/// The death view of the checkpoint courses: a rewarded skip or a plain continue. It closes at
/// once on either; the skip's answer usually comes after that, so the event it raises is shared
/// with the ad's answer rather than owned by the view.
class EasyObby_GUI_Die final : public LFramework::MonoCached, private EasyObby_GUI_DieFields {
public:
    using Fields = EasyObby_GUI_DieFields;
    explicit EasyObby_GUI_Die(Fields fields = {}) : EasyObby_GUI_DieFields(std::move(fields)) {}

    [[nodiscard]] engine::Event<>& EventSkip() noexcept { return *_eventSkip; }

    void Start() override;
    void BtnSkipStage_OnClick();
    void BtnCancel_OnClick();

private:
    void Close();

    std::shared_ptr<engine::Event<>> _eventSkip = std::make_shared<engine::Event<>>();
};

}  // namespace Game
