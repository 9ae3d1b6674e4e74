/*
 * Looks the text component up on first use, and again while none is found.
 */
#include "framework/ui/UITextBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace LFramework {

engine::Text* UITextBase::Text() {
    if (_text == nullptr) _text = gameObject().Get<engine::Text>();
    return _text;
}

}  // namespace LFramework
