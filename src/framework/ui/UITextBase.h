#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace LFramework {

/// Base of text widgets: keeps the text component of its object at hand.
class UITextBase : public engine::Component {
public:
    void Awake() override { (void)Text(); }
    [[nodiscard]] engine::Text* Text();

private:
    engine::Text* _text = nullptr;
};

}  // namespace LFramework
