#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Game {
class DebugPage;
}

namespace content::ui {

/// The development build's debug menu: F1 shows the registered pages; a link shows its page's
/// live values, read again every frame.
class DebugMenu final : public engine::Component {
public:
    void Update() override;
    void Toggle();
    void ShowPage(std::shared_ptr<Game::DebugPage> page);

private:
    void Build();
    void ClearItems();
    engine::Ref<engine::GameObject> _sheet;
    engine::Ref<engine::Transform> _items;
    engine::Ref<engine::Text> _live;
    std::function<std::vector<std::string>()> _liveSource;
};

/// Registers the game's two pages and puts the menu in the persistent scene.
void InstallDebugMenu();

}  // namespace content::ui
