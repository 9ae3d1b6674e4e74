#include "content/home/Catalogue.h"

#include <memory>
#include <string>
#include <vector>

#include "content/home/Pictures.h"
#include "content/ui/Views.h"
#include "game/data/FactoryMiniGame.h"
#include "game/skins/FactoryCharacter.h"

namespace content::home {
namespace {

using Game::MiniGameType;

struct Tile {
    MiniGameType type;
    const char* title;
    bool mostPlayed;
};

// Home order: the favourites first.
constexpr Tile kTiles[] = {
    {MiniGameType::EasyObby, "Sunny Steps", true},      {MiniGameType::TheFloorIsLava, "Hot Floor", true},
    {MiniGameType::TowerOfHell, "Rainbow Tower", true}, {MiniGameType::BladeBall, "Ball Duel", false},
    {MiniGameType::ParkourRace, "Rooftop Race", false}, {MiniGameType::ColorBlock, "Colour Dash", false},
    {MiniGameType::GrowObby, "Grow & Shrink", false},   {MiniGameType::HorrorObby, "Moonlit Graves", false},
    {MiniGameType::LavaObby, "Volcano Run", false},     {MiniGameType::NoelObby, "Snowy Village", false},
    {MiniGameType::NoJumpObby, "No Jumping!", false},
};

std::string ConfigPath(MiniGameType type) { return "content/minigames/" + std::string(Game::ToString(type)); }

}  // namespace

void RegisterCatalogue(engine::Assets& assets) {
    for (const Tile& tile : kTiles) {
        assets.Register(ConfigPath(tile.type), [tile] {
            return std::make_unique<Game::MiniGameConfig>(Game::MiniGameConfig::Fields{
                ._type = tile.type,
                ._title = tile.title,
                ._thumbnail = TilePicture(tile.type),
                ._isMostPlayed = tile.mostPlayed,
                ._sceneName = "MiniGame_" + std::string(Game::ToString(tile.type)),
                ._isComingSoon = false});  // the tile also waits for its scene to be in the build
        });
    }
    assets.Register(Game::FactoryMiniGame::path(), [&assets] {
        Game::FactoryMiniGame::Fields fields;
        for (const Tile& tile : kTiles)
            fields._configs.emplace_back(assets.Load<Game::MiniGameConfig>(ConfigPath(tile.type)));
        fields._configTheFloorIsLava = assets.Load<Game::MiniGameConfig>(ConfigPath(MiniGameType::TheFloorIsLava));
        return std::make_unique<Game::FactoryMiniGame>(std::move(fields));
    });
}

}  // namespace content::home
