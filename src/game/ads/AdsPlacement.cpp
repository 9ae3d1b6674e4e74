/*
 * Maps placement numbers to the strings used in ad requests. NameOf holds the single table, and
 * the two builders copy from it: one keeps the member's spelling for interstitials, the other
 * lowers it for rewarded ads. Nothing here keeps state, so calls may come in any order.
 */
#include "game/ads/AdsPlacement.h"

#include <algorithm>
#include <cctype>

namespace Game {

// The returned view points at a string literal, so it stays valid for the whole run and needs no
// owner. Both placement strings are built from these literals, so editing one changes the
// interstitial name and the rewarded name together.
std::string_view NameOf(AdsPlacement placement) noexcept {
    // There is no default label, so a compiler with switch warnings on can report a member added
    // to the enum but not here. Until it has a case, such a member ends at the empty string below.
    switch (placement) {
        // Unset has a name of its own: a button left at its default placement asks for "Unset",
        // not for an empty string.
        case AdsPlacement::Unset:
            return "Unset";
        case AdsPlacement::Shop_Skin_Unlock:
            return "Shop_Skin_Unlock";
        case AdsPlacement::EasyObby_Skip_Stage:
            return "EasyObby_Skip_Stage";
        case AdsPlacement::EasyObby_Checkpoint:
            return "EasyObby_Checkpoint";
        case AdsPlacement::EasyObby_Booster_JetPack:
            return "EasyObby_Booster_JetPack";
        case AdsPlacement::EasyObby_Booster_Shoes:
            return "EasyObby_Booster_Shoes";
        case AdsPlacement::EasyObby_Shop_Stand:
            return "EasyObby_Shop_Stand";
        case AdsPlacement::EasyObby_Win_Continue:
            return "EasyObby_Win_Continue";
        case AdsPlacement::EasyObby_Win_Home:
            return "EasyObby_Win_Home";
        case AdsPlacement::EasyObby_Die:
            return "EasyObby_Die";
        case AdsPlacement::TheFloorIsLava_Booster_JetPack:
            return "TheFloorIsLava_Booster_JetPack";
        case AdsPlacement::TheFloorIsLava_Booster_Shoes:
            return "TheFloorIsLava_Booster_Shoes";
        case AdsPlacement::TheFloorIsLava_Start_Button:
            return "TheFloorIsLava_Start_Button";
        case AdsPlacement::TheFloorIsLava_Revive_OK:
            return "TheFloorIsLava_Revive_OK";
        case AdsPlacement::TheFloorIsLava_Revive_Cancel:
            return "TheFloorIsLava_Revive_Cancel";
        case AdsPlacement::TheFloorIsLava_Win_Continue:
            return "TheFloorIsLava_Win_Continue";
        case AdsPlacement::TheFloorIsLava_Win_Home:
            return "TheFloorIsLava_Win_Home";
        case AdsPlacement::Settings_Button:
            return "Settings_Button";
        case AdsPlacement::Settings_Home_Button:
            return "Settings_Home_Button";
        case AdsPlacement::ColorBlock_Booster_JetPack:
            return "ColorBlock_Booster_JetPack";
        case AdsPlacement::ColorBlock_Booster_Shoes:
            return "ColorBlock_Booster_Shoes";
        case AdsPlacement::ColorBlock_Revive_OK:
            return "ColorBlock_Revive_OK";
        case AdsPlacement::ColorBlock_Revive_Cancel:
            return "ColorBlock_Revive_Cancel";
        case AdsPlacement::ColorBlock_Win_Continue:
            return "ColorBlock_Win_Continue";
        case AdsPlacement::ColorBlock_Win_Home:
            return "ColorBlock_Win_Home";
        case AdsPlacement::Home:
            return "Home";
        case AdsPlacement::TowerOfHell_Skip_Stage:
            return "TowerOfHell_Skip_Stage";
        case AdsPlacement::TowerOfHell_Revive_Cancel:
            return "TowerOfHell_Revive_Cancel";
        case AdsPlacement::TowerOfHell_Revive_OK:
            return "TowerOfHell_Revive_OK";
        case AdsPlacement::TowerOfHell_Checkpoint:
            return "TowerOfHell_Checkpoint";
        // Case matters: this member ends in Jetpack while the EasyObby one ends in JetPack, and
        // interstitial names keep that difference. In lower case both end in jetpack.
        case AdsPlacement::TowerOfHell_Booster_Jetpack:
            return "TowerOfHell_Booster_Jetpack";
        case AdsPlacement::ParkourRace_Win_Continue:
            return "ParkourRace_Win_Continue";
        case AdsPlacement::ParkourRace_Win_Home:
            return "ParkourRace_Win_Home";
        case AdsPlacement::ParkourRace_Lose_Retry:
            return "ParkourRace_Lose_Retry";
        case AdsPlacement::ParkourRace_Lose_Home:
            return "ParkourRace_Lose_Home";
        case AdsPlacement::ParkourRace_Die:
            return "ParkourRace_Die";
        case AdsPlacement::BladeBall_Select_Weapon:
            return "BladeBall_Select_Weapon";
        case AdsPlacement::BladeBall_Select_Weapon_Cancel:
            return "BladeBall_Select_Weapon_Cancel";
        case AdsPlacement::BladeBall_Revive_OK:
            return "BladeBall_Revive_OK";
        case AdsPlacement::BladeBall_Revive_Cancel:
            return "BladeBall_Revive_Cancel";
        case AdsPlacement::BladeBall_Win_Continue:
            return "BladeBall_Win_Continue";
        case AdsPlacement::BladeBall_Win_Home:
            return "BladeBall_Win_Home";
        case AdsPlacement::GrowObby_Skip_Stage:
            return "GrowObby_Skip_Stage";
        case AdsPlacement::GrowObby_Win_Continue:
            return "GrowObby_Win_Continue";
        case AdsPlacement::GrowObby_Win_Home:
            return "GrowObby_Win_Home";
        case AdsPlacement::GrowObby_Checkpoint:
            return "GrowObby_Checkpoint";
        case AdsPlacement::GrowObby_Die:
            return "GrowObby_Die";
        case AdsPlacement::Character_Skin_Unlock_OK:
            return "Character_Skin_Unlock_OK";
        case AdsPlacement::Character_Skin_Unlock_Cancel:
            return "Character_Skin_Unlock_Cancel";
    }
    // Reached when the number matches no member, for instance 201 cast to the enum, since that
    // block starts at 202. Both builders then give an empty string too.
    return "";
}

std::string InterstitialName(AdsPlacement placement) { return std::string(NameOf(placement)); }

std::string RewardedName(AdsPlacement placement) {
    std::string name(NameOf(placement));
    // Lowered in place on a copy, since the literal itself can't be written: Shop_Skin_Unlock
    // becomes shop_skin_unlock. The lambda takes unsigned char because std::tolower is undefined
    // for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace Game
