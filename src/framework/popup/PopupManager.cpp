#include "framework/popup/PopupManager.h"

#include "engine/core/Application.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/popup/Popup.h"

namespace LFramework::PopupManager {

namespace {

struct State {
    std::vector<engine::Ref<Popup>> mainStack;
    engine::Ref<engine::Transform> root;
    engine::Event<Popup*> opened, closed;
};

State& S() { return engine::AppStore<State>(); }

}  // namespace

Popup* Create(const engine::Template& popupTemplate) {
    engine::GameObject& object = engine::Instantiate(popupTemplate, root(), false);
    object.transform().SetAsLastSibling();
    return object.Get<Popup>();
}

engine::Task<Popup*> Create(engine::AssetReference reference) {
    engine::GameObject* object = co_await engine::GetAssets().InstantiateAsync(reference, root());
    if (object == nullptr) co_return nullptr;
    Popup* popup = object->Get<Popup>();
    if (popup == nullptr) co_return nullptr;
    engine::Ref<engine::GameObject> ref = object;
    popup->onCloseEnd().Add(*object, [ref] {
        if (ref) engine::GetAssets().ReleaseInstance(*ref);
    });
    co_return popup;
}

void SetRoot(engine::Transform* root) { S().root = root; }

engine::Transform* root() {
    State& s = S();
    if (!s.root)
        if (auto* canvas = engine::World::current->FindObjectOfType<engine::Canvas>()) s.root = &canvas->transform();
    return s.root.Get();
}

void PushToStack(Popup& popup) {
    State& s = S();
    if (Popup* top = Top()) top->SetEnabled(false);
    s.mainStack.emplace_back(&popup);
    s.opened.Raise(&popup);
}

void PopFromStack(Popup& popup) {
    State& s = S();
    std::erase_if(s.mainStack, [](const engine::Ref<Popup>& p) { return !p; });
    if (s.mainStack.empty()) return;
    if (s.mainStack.back().Get() != &popup) {
        // Out of the middle: quietly, the top keeps the back key.
        std::erase_if(s.mainStack, [&](const engine::Ref<Popup>& p) { return p.Get() == &popup; });
        return;
    }
    s.mainStack.pop_back();
    if (Popup* top = Top()) top->SetEnabled(true);
    s.closed.Raise(&popup);
}

Popup* Top() {
    State& s = S();
    std::erase_if(s.mainStack, [](const engine::Ref<Popup>& p) { return !p; });
    return s.mainStack.empty() ? nullptr : s.mainStack.back().Get();
}

std::size_t count() {
    (void)Top();
    return S().mainStack.size();
}

engine::Event<Popup*>& eventPopupOpened() { return S().opened; }
engine::Event<Popup*>& eventPopupClosed() { return S().closed; }

}  // namespace LFramework::PopupManager
