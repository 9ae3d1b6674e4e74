#pragma once

#include <string>
#include <string_view>

namespace Game {

/// Every ad request of the game, in blocks of a hundred per area. The member's name is the
/// interstitial placement; in lower case it is the rewarded one. Members that no code names are
/// picked by authored buttons.
enum class AdsPlacement : int {
    Unset = 0,
    Shop_Skin_Unlock = 1,
    EasyObby_Skip_Stage = 101,
    EasyObby_Checkpoint = 102,
    EasyObby_Booster_JetPack = 103,
    EasyObby_Booster_Shoes = 104,
    EasyObby_Shop_Stand = 105,
    EasyObby_Win_Continue = 106,
    EasyObby_Win_Home = 107,
    EasyObby_Die = 108,
    TheFloorIsLava_Booster_JetPack = 202,
    TheFloorIsLava_Booster_Shoes = 203,
    TheFloorIsLava_Start_Button = 204,
    TheFloorIsLava_Revive_OK = 205,
    TheFloorIsLava_Revive_Cancel = 206,
    TheFloorIsLava_Win_Continue = 207,
    TheFloorIsLava_Win_Home = 208,
    Settings_Button = 301,
    Settings_Home_Button = 302,
    ColorBlock_Booster_JetPack = 401,
    ColorBlock_Booster_Shoes = 402,
    ColorBlock_Revive_OK = 403,
    ColorBlock_Revive_Cancel = 404,
    ColorBlock_Win_Continue = 405,
    ColorBlock_Win_Home = 406,
    Home = 501,
    TowerOfHell_Skip_Stage = 601,
    TowerOfHell_Revive_Cancel = 602,
    TowerOfHell_Revive_OK = 603,
    TowerOfHell_Checkpoint = 604,
    TowerOfHell_Booster_Jetpack = 605,
    ParkourRace_Win_Continue = 701,
    ParkourRace_Win_Home = 702,
    ParkourRace_Lose_Retry = 703,
    ParkourRace_Lose_Home = 704,
    ParkourRace_Die = 705,
    BladeBall_Select_Weapon = 801,
    BladeBall_Select_Weapon_Cancel = 802,
    BladeBall_Revive_OK = 803,
    BladeBall_Revive_Cancel = 804,
    BladeBall_Win_Continue = 805,
    BladeBall_Win_Home = 806,
    GrowObby_Skip_Stage = 901,
    GrowObby_Win_Continue = 902,
    GrowObby_Win_Home = 903,
    GrowObby_Checkpoint = 904,
    GrowObby_Die = 905,
    Character_Skin_Unlock_OK = 1001,
    Character_Skin_Unlock_Cancel = 1002,
};

/// The member's name, or "" for a number outside the list.
[[nodiscard]] std::string_view NameOf(AdsPlacement placement) noexcept;
/// The interstitial placement string: the member's name.
[[nodiscard]] std::string InterstitialName(AdsPlacement placement);
/// The rewarded placement string: the member's name in lower case.
[[nodiscard]] std::string RewardedName(AdsPlacement placement);

}  // namespace Game
