#pragma once

#include "engine/math/Math.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Game {

struct FactoryEasyObbyFields {
    float _reviveDelay = 2.0f;                  // seconds from a death to the revive at the pad
    engine::Vector2 _aiCheckpointRange{-3, 5};  // pads around the player's saved one that runners keep to
    engine::Vector3 _checkpointSize{8, 1, 8};   // metres; random points stay within 30 % of it
    int _checkpointCountEasy = 0;               // pads of each course; the last is the finish
    int _checkpointCountHorror = 0;
    int _checkpointCountLava = 0;
    int _checkpointCountNoel = 0;
    int _checkpointCountNoJump = 0;
};

/// The tunables the five obstacle courses share. Content fills the pad counts from the course
/// files, so they always equal the scenes' pad arrays.
class FactoryEasyObby final : public LFramework::ScriptableObjectSingleton<FactoryEasyObby>,
                              private FactoryEasyObbyFields {
public:
    using Fields = FactoryEasyObbyFields;
    FactoryEasyObby() = default;
    explicit FactoryEasyObby(Fields fields) : FactoryEasyObbyFields(fields) {}

    [[nodiscard]] static float ReviveDelay() { return Get()._reviveDelay; }
    [[nodiscard]] static engine::Vector2 AICheckpointRange() { return Get()._aiCheckpointRange; }
    [[nodiscard]] static engine::Vector3 CheckpointSize() { return Get()._checkpointSize; }
    [[nodiscard]] static int CheckpointCountEasy() { return Get()._checkpointCountEasy; }
    [[nodiscard]] static int CheckpointCountHorror() { return Get()._checkpointCountHorror; }
    [[nodiscard]] static int CheckpointCountLava() { return Get()._checkpointCountLava; }
    [[nodiscard]] static int CheckpointCountNoel() { return Get()._checkpointCountNoel; }
    [[nodiscard]] static int CheckpointCountNoJump() { return Get()._checkpointCountNoJump; }
    // A count changed at run time holds until the asset is loaded afresh (the next launch).
    static void SetCheckpointCountEasy(int count) { Set(&Fields::_checkpointCountEasy, count); }
    static void SetCheckpointCountHorror(int count) { Set(&Fields::_checkpointCountHorror, count); }
    static void SetCheckpointCountLava(int count) { Set(&Fields::_checkpointCountLava, count); }
    static void SetCheckpointCountNoel(int count) { Set(&Fields::_checkpointCountNoel, count); }
    static void SetCheckpointCountNoJump(int count) { Set(&Fields::_checkpointCountNoJump, count); }

private:
    static const FactoryEasyObbyFields& Get() {
        static const FactoryEasyObbyFields kDefaults;
        const FactoryEasyObby* self = instance();
        return self ? static_cast<const FactoryEasyObbyFields&>(*self) : kDefaults;
    }
    /// Without an asset there is nothing to change.
    static void Set(int Fields::*count, int value) {
        if (FactoryEasyObby* self = instance()) static_cast<Fields&>(*self).*count = value;
    }
};

}  // namespace Game
