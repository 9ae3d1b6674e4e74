/*
 * Fills the asset store with the home screen's mini-games and the skins. Each table row becomes a
 * config asset of its own under a path made from its type or name, and one catalogue asset then
 * loads those configs by the same paths in table order. The pictures are drawn inside the
 * factories, not while registering.
 */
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

// One row of the home screen. The type also yields the config's path, its picture and its scene
// name, so a new row needs a case in TilePicture and a scene with the matching name.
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

// Shared by registering and loading, so that the two can't drift apart.
std::string ConfigPath(MiniGameType type) { return "content/minigames/" + std::string(Game::ToString(type)); }

// The position matters as well as the name: the index picks the portrait in SkinPortrait, so a
// reordering gives skins other portraits. The name forms both the asset path and the id, as in
// "content/skins/Pip" and "Skin_Pip".
constexpr const char* kSkinNames[] = {"Pip",  "Bun",  "Fox",  "Sunny", "Hop",  "Wiz",
                                      "Reef", "Rosa", "Bolt", "Plum",  "Moss", "Ember"};

}  // namespace

void RegisterCatalogue(engine::Assets& assets) {
    for (const Tile& tile : kTiles) {
        // The row is copied into the factory, which may run long after the loop has ended.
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
    // The factory keeps a reference to the asset store, so the store must outlive it.
    assets.Register(Game::FactoryMiniGame::path(), [&assets] {
        Game::FactoryMiniGame::Fields fields;
        for (const Tile& tile : kTiles)
            fields._configs.emplace_back(assets.Load<Game::MiniGameConfig>(ConfigPath(tile.type)));
        // The same path as in the loop above, so this field and the list's entry name one config.
        fields._configTheFloorIsLava = assets.Load<Game::MiniGameConfig>(ConfigPath(MiniGameType::TheFloorIsLava));
        return std::make_unique<Game::FactoryMiniGame>(std::move(fields));
    });
}

void RegisterSkins(engine::Assets& assets) {
    // The count is written out and must equal the length of kSkinNames. The catalogue below walks
    // the whole table, so a thirteenth name would be loaded there without having been registered
    // here.
    for (int i = 0; i < 12; ++i) {
        assets.Register(std::string("content/skins/") + kSkinNames[i], [i] {
            // Drawn once and used for both the thumbnail and the avatar.
            const engine::Sprite portrait = SkinPortrait(i);
            return std::make_unique<Game::CharacterSkinConfig>(
                std::string("Skin_") + kSkinNames[i],
                Game::CharacterSkinConfig::Fields{._thumbnail = portrait, ._avatar = portrait, ._prefab = {}});
        });
    }
    assets.Register(Game::FactoryCharacter::path(), [&assets] {
        Game::FactoryCharacter::Fields fields;
        for (const char* name : kSkinNames)
            fields._skinNormal.emplace_back(
                assets.Load<Game::CharacterSkinConfig>(std::string("content/skins/") + name));
        fields._unlockView = {ui::keys::kSkinUnlock};
        fields._attentionView = {ui::keys::kAttention};
        return std::make_unique<Game::FactoryCharacter>(std::move(fields));
    });
}

}  // namespace content::home
