#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "framework/core/MonoCached.h"

namespace Game {

/// Turns a finger going down and up on this object into plain events.
class UIPointerClick final : public LFramework::MonoCached,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData&) override { eventDown.Raise(); }
    void OnPointerUp(const engine::PointerEventData&) override { eventUp.Raise(); }

    engine::Event<> eventDown;
    engine::Event<> eventUp;
};

/// Turns drags across this object into plain events, with the pointer's data.
class UIPointerDrag final : public LFramework::MonoCached,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler,
                            public engine::IBeginDragHandler {
public:
    void OnDrag(const engine::PointerEventData& e) override { eventDrag.Raise(e); }
    void OnEndDrag(const engine::PointerEventData& e) override { eventDragEnd.Raise(e); }
    void OnBeginDrag(const engine::PointerEventData& e) override { eventDragBegin.Raise(e); }

    engine::Event<const engine::PointerEventData&> eventDragBegin;
    engine::Event<const engine::PointerEventData&> eventDrag;
    engine::Event<const engine::PointerEventData&> eventDragEnd;
};

}  // namespace Game
