#pragma once

#include <map>
#include <string>

#include "framework/data/LDataBlock.h"

namespace Game {

/// What the lava game remembers of one map.
struct TheFloorIsLava_LevelData {
    bool _isCompleted = false;

    [[nodiscard]] bool isCompleted() const noexcept { return _isCompleted; }
    void Complete() { _isCompleted = true; }
};

}  // namespace Game

namespace LFramework {

template <>
struct FieldCodec<Game::TheFloorIsLava_LevelData> {
    static nlohmann::json Write(const Game::TheFloorIsLava_LevelData& data) {
        return {{"_isCompleted", data._isCompleted}};
    }
    static void Read(const nlohmann::json& in, Game::TheFloorIsLava_LevelData& data) {
        if (!in.is_object()) detail::WrongKind("an object", in);
        if (auto it = in.find("_isCompleted"); it != in.end()) FieldCodec<bool>::Read(*it, data._isCompleted);
    }
};

}  // namespace LFramework

namespace Game {

/// The lava game's save: rounds won and a record per map, keyed by the map's asset name.
class DataTheFloorIsLava final : public LFramework::LDataBlock<DataTheFloorIsLava> {
public:
    [[nodiscard]] static int winCount() { return instance()._winCount; }
    static void SetWinCount(int count) { instance()._winCount = count; }
    /// The map's record; a name read for the first time gets a fresh, not completed one, which is
    /// saved with the block.
    static TheFloorIsLava_LevelData& GetLevelData(const std::string& levelName) {
        return instance()._levelData[levelName];
    }

    template <class V>
    void Fields(V& field) {
        field("_levelData", _levelData);
        field("_winCount", _winCount);
    }

private:
    std::map<std::string, TheFloorIsLava_LevelData> _levelData;
    int _winCount = 0;
};

}  // namespace Game
