#pragma once

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace LFramework {

/// Where the framework's own content is registered with the assets.
inline constexpr const char* kLoadingScreenPath = "LFramework/LoadingScreen";

/// Builds the loading screen under `root`: a full-screen fade, a title, and a chunky progress bar
/// with its percentage, all driven by the root's `SceneLoader` events.
void BuildLoadingScreen(engine::GameObject& root);

/// Registers the loading-screen template and the `LFactory` asset that points to it.
void RegisterFrameworkContent(engine::Assets& assets);

}  // namespace LFramework
