#pragma once

#include "framework/patterns/StaticBus.h"

namespace Game {

/// The map exists and the statics name it. Posted empty.
class Event_TheFloorIsLava_LevelConstructed final : public LFramework::IEvent {};

/// The fly-over has ended: the runners set off. Posted empty.
class Event_TheFloorIsLava_LevelStart final : public LFramework::IEvent {};

/// The round is decided, or decided again after a revive.
class Event_TheFloorIsLava_Result final : public LFramework::IEvent {
public:
    explicit Event_TheFloorIsLava_Result(bool isWin) : _isWin(isWin) {}
    [[nodiscard]] bool isWin() const noexcept { return _isWin; }
    void SetIsWin(bool isWin) { _isWin = isWin; }

private:
    bool _isWin = false;
};

/// A rewarded revive: the round goes on. Posted empty.
class Event_TheFloorIsLava_Revive final : public LFramework::IEvent {};

}  // namespace Game
