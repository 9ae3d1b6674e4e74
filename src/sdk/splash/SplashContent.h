#pragma once

namespace Quoril {

/// Builds the splash scene: the studio view with its two logo images, the loading view with its bar,
/// the fade screen and the controller. The game adds it as build scene 0.
void BuildSplashScene();

}  // namespace Quoril
