#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/core/MonoCached.h"

namespace LFramework {

class Popup;

/// The popup stack of the launch and the root the popups are made under. The stack changes only
/// through the popups' own enable and disable, so a scene unload that takes popups removes them.
namespace PopupManager {

/// Builds the template under the root, drawn on top; an active template opens at once.
Popup* Create(const engine::Template& popupTemplate);
/// Loads and builds under the root; the instance is released when it has closed.
engine::Task<Popup*> Create(engine::AssetReference assetReference);

void SetRoot(engine::Transform* root);
/// The registered root, or the first UI canvas of the loaded scenes.
[[nodiscard]] engine::Transform* root();

void PushToStack(Popup& popup);
void PopFromStack(Popup& popup);
[[nodiscard]] Popup* Top();
[[nodiscard]] std::size_t count();

engine::Event<Popup*>& eventPopupOpened();
engine::Event<Popup*>& eventPopupClosed();

}  // namespace PopupManager

/// Makes its own transform the popup root when it wakes.
class PopupRootSetter final : public engine::Component {
public:
    void Awake() override { PopupManager::SetRoot(&transform()); }
};

}  // namespace LFramework
