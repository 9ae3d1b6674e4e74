/*
 * Shares the view keys between the code that registers the views and the course scene that names
 * them.
 */
#pragma once

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content::obby {

inline constexpr const char* kEasyObbyGui = "obby/EasyObby_GUI";
inline constexpr const char* kGrowObbyGui = "obby/GrowObby_GUI";
inline constexpr const char* kDieView = "obby/EasyObby_GUI_Die";

void RegisterCourseViews(engine::Assets& assets);

}  // namespace content::obby
