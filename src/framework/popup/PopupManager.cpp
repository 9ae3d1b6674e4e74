/*
 * Keeps the enabled popups in opening order, lets only the newest one react to the back key, and
 * makes new popups under a shared root. Creating a popup does not touch the stack; its `OnEnable`
 * and `OnDisable` do, through the push and pop here. Entries are weak references, so destroyed
 * popups are swept out before the top is read.
 */
#include "framework/popup/PopupManager.h"

#include "engine/core/Application.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/popup/Popup.h"

namespace LFramework::PopupManager {

namespace {

struct State {
    std::vector<engine::Ref<Popup>> _mainStack;
    engine::Ref<engine::Transform> _root;
    engine::Event<Popup*> opened, closed;
};

State& S() { return engine::AppStore<State>(); }

}  // namespace

Popup* Create(const engine::Template& popupTemplate) {
    engine::GameObject& object = engine::Instantiate(popupTemplate, root(), false);
    object.transform().SetAsLastSibling();
    return object.Get<Popup>();
}

engine::Task<Popup*> Create(engine::AssetReference assetReference) {
    engine::GameObject* object = co_await engine::GetAssets().InstantiateAsync(assetReference, root());
    if (object == nullptr) co_return nullptr;
    Popup* popup = object->Get<Popup>();
    if (popup == nullptr) co_return nullptr;
    engine::Ref<engine::GameObject> ref = object;
    // The listener belongs to the instance and holds a reference to it, so nothing is released
    // twice if the object is already gone.
    popup->onCloseEnd().Add(*object, [ref] {
        if (ref) engine::GetAssets().ReleaseInstance(*ref);
    });
    co_return popup;
}

void SetRoot(engine::Transform* root) { S()._root = root; }

engine::Transform* root() {
    State& s = S();
    // The canvas found is remembered; once it is destroyed the reference reads empty and the next
    // call searches again.
    if (!s._root)
        if (auto* canvas = engine::World::current->FindObjectOfType<engine::Canvas>()) s._root = &canvas->transform();
    return s._root.Get();
}

void PushToStack(Popup& popup) {
    State& s = S();
    // Comes before the push, while `Top` still yields the popup about to be covered.
    if (Popup* top = Top()) top->SetEnabled(false);
    s._mainStack.emplace_back(&popup);
    s.opened.Raise(&popup);
}

// With A, B, C stacked, removing C hands the back key to B and raises `closed`; removing A leaves
// C on top and raises nothing.
void PopFromStack(Popup& popup) {
    State& s = S();
    std::erase_if(s._mainStack, [](const engine::Ref<Popup>& p) { return !p; });
    if (s._mainStack.empty()) return;
    if (s._mainStack.back().Get() != &popup) {
        // Out of the middle: quietly, the top keeps the back key.
        std::erase_if(s._mainStack, [&](const engine::Ref<Popup>& p) { return p.Get() == &popup; });
        return;
    }
    s._mainStack.pop_back();
    if (Popup* top = Top()) top->SetEnabled(true);
    s.closed.Raise(&popup);
}

Popup* Top() {
    State& s = S();
    std::erase_if(s._mainStack, [](const engine::Ref<Popup>& p) { return !p; });
    return s._mainStack.empty() ? nullptr : s._mainStack.back().Get();
}

std::size_t count() {
    (void)Top();
    return S()._mainStack.size();
}

engine::Event<Popup*>& eventPopupOpened() { return S().opened; }
engine::Event<Popup*>& eventPopupClosed() { return S().closed; }

}  // namespace LFramework::PopupManager
