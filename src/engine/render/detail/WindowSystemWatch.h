#pragma once

struct SDL_Window;

namespace engine::detail {

/// On X11, errors about `window` and the loss of the connection to the X server would end the
/// process (the library's default) before anything is saved. Watching the window turns both into
/// `WindowSystemLost()`, so that the game can quit as it does when its window is closed.
void WatchWindowSystem(SDL_Window* window);
/// The window was destroyed, or the connection to its server broken, under the game.
[[nodiscard]] bool WindowSystemLost() noexcept;

}  // namespace engine::detail
