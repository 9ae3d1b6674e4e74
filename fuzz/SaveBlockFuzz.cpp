// Save files: a damaged file gives a fresh block, never a crash or a half-loaded one.
#include "FuzzSupport.h"
#include "framework/data/LDataHelper.h"
#include "framework/data/TextAsset.h"
#include "game/data/DataMaster.h"
#include "game/data/DataSettings.h"
#include "game/skins/DataCharacterSkin.h"
#include "minigames/tower_of_hell/DataTowerOfHell.h"

namespace {

template <class T>
void Read(const std::string& bytes) {
    const LFramework::TextAsset asset("fuzzed", bytes);
    LFramework::LoadStatus status{};
    const std::unique_ptr<T> block = LFramework::LDataHelper::Load<T>(asset, &status);
    if ((block != nullptr) != (status == LFramework::LoadStatus::Loaded)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::App();
    const auto [choice, bytes] = fuzz::Choose(data, size, 4);
    switch (choice) {
        case 0:
            Read<Game::DataCharacterSkin>(bytes);
            break;  // a string-keyed map of records
        case 1:
            Read<Game::DataTowerOfHell>(bytes);
            break;  // vectors and a rotation
        case 2:
            Read<Game::DataSettings>(bytes);
            break;  // floats and flags
        default:
            Read<Game::DataMaster>(bytes);
            break;
    }
    return 0;
}
