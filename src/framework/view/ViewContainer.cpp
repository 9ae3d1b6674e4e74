#include "framework/view/ViewContainer.h"

#include <memory>

#include "engine/core/Log.h"
#include "framework/view/View.h"

namespace LFramework {

void ViewContainer::OnEnable() {
    MonoSingleton::OnEnable();
    engine::World::current->activeSceneChanged.Add(this, &ViewContainer::OnActiveSceneChanged);
}

void ViewContainer::OnDisable() {
    MonoSingleton::OnDisable();
    engine::World::current->activeSceneChanged.Remove(this, &ViewContainer::OnActiveSceneChanged);
}

engine::Task<View*> ViewContainer::PushAsync(engine::AssetReference assetReference) {
    if (_isTransiting) co_return nullptr;
    // Cleared on every way out: a finished push or a failed load.
    const engine::RunningFlag transiting(*this, _isTransiting);

    // The scene that is active now: for an object of a loading scene that wakes before the change
    // is announced, already the new one.
    const engine::SceneId scene = engine::World::current->activeScene().id;
    engine::GameObject* object = co_await engine::GetAssets().InstantiateAsync(assetReference, &transform());
    if (object == nullptr) co_return nullptr;
    if (scene != engine::World::current->activeScene().id) {
        // Asked for in a scene that is gone: the scene change closed the stack without it, and
        // opened now it would stand in the next scene with no way back to what it was for.
        engine::GetAssets().ReleaseInstance(*object);
        co_return nullptr;
    }
    View* view = object->Get<View>();
    if (view == nullptr) {
        engine::Log::Error("'{}' has no view at its root", assetReference.key);
        engine::GetAssets().ReleaseInstance(*object);
        co_return nullptr;
    }
    object->SetActive(false);
    BlockTopView();
    Watch(*view);
    view->Open();
    _views.emplace_back(view);
    co_return view;
}

void ViewContainer::Watch(View& view) {
    // Each view takes itself off the stack when its close starts, whatever is on top then, and only
    // the top one hands the stack on to the view below when it is gone.
    auto wasTop = std::make_shared<bool>(false);
    engine::Ref<View> ref = &view;
    view.onCloseStart().Add(*this, [this, ref, wasTop] {
        if (ref) *wasTop = Remove(*ref);
    });
    view.onCloseEnd().Add(*this, [this, ref, wasTop] {
        if (!ref) return;
        engine::GetAssets().ReleaseInstance(ref->gameObject());
        if (*wasTop) RevealTopView();
    });
}

bool ViewContainer::Remove(const View& view) {
    Prune();
    for (auto i = _views.size(); i-- > 0;) {
        if (_views[i].Get() != &view) continue;
        const bool top = i + 1 == _views.size();
        _views.erase(_views.begin() + static_cast<std::ptrdiff_t>(i));
        return top;
    }
    return false;
}

void ViewContainer::Prune() {
    std::erase_if(_views, [](const engine::Ref<View>& v) { return !v; });
}

std::size_t ViewContainer::count() {
    Prune();
    return _views.size();
}

View* ViewContainer::GetTopView() {
    Prune();
    return _views.empty() ? nullptr : _views.back().Get();
}

void ViewContainer::PopTopView() {
    Prune();
    if (!_views.empty()) _views.pop_back();
}

void ViewContainer::BlockTopView() {
    if (View* top = GetTopView()) top->Block();
}

void ViewContainer::RevealTopView() {
    if (View* top = GetTopView()) top->Reveal();
}

void ViewContainer::OnActiveSceneChanged(engine::Scene /*previous*/, engine::Scene /*current*/) {
    // Top down; each close takes its view off the stack, so walk a copy.
    const std::vector<engine::Ref<View>> views = _views;
    for (auto i = views.size(); i-- > 0;)
        if (views[i]) (void)views[i]->ProcessClose(false);
}

engine::Task<View*> ViewHelper::PushAsync(engine::AssetReference assetReference) {
    ViewContainer* container = ViewContainer::Instance();
    if (container == nullptr) co_return nullptr;
    co_return co_await container->PushAsync(std::move(assetReference));
}

}  // namespace LFramework
