/*
 * Gives each kind of button its action on a click: changing or reloading the scene, opening a web
 * address, a popup or a view. The base binds the click once in `Awake`, and the virtual
 * `Button_OnClick` leads to the subclass's action.
 */
#include "framework/ui/UIButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/ViewContainer.h"
#include "services/UrlOpener.h"

namespace LFramework {

void UIButtonBase::Awake() {
    // With no button found nothing is bound, and the component stays idle.
    if (engine::Button* button = Button()) button->onClick.Add(this, &UIButtonBase::Button_OnClick);
}

engine::Button* UIButtonBase::Button() {
    if (!_button) _button = gameObject().GetInChildren<engine::Button>(true);
    return _button.Get();
}

void UIButtonLoadScene::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    SceneLoaderHelper::Load(_sceneIndex);
}

void UIButtonReloadScene::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    SceneLoaderHelper::Reload();
}

void UIButtonOpenURL::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    services::UrlOpener().Open(_strURL);
}

void UIButtonOpenPopup::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    SpawnPopup();
}

// An unset template returns null without telling anyone. Otherwise the listeners hear of the popup
// before the subclass hook does.
Popup* UIButtonOpenPopup::SpawnPopup() {
    if (!_popup) return nullptr;
    Popup* popup = PopupManager::Create(*_popup);
    eventSpawnPopup.Raise(popup);
    HandleSpawnPopup(popup);
    return popup;
}

void UIButtonOpenView::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    (void)Open();
}

engine::Task<> UIButtonOpenView::Open() {
    // The click handler has returned by the time a suspended push resumes here, so the view is
    // delivered through the event and the hook.
    View* view = co_await ViewHelper::PushAsync(_view);
    eventViewOpened.Raise(view);
    OnViewOpened(view);
}

}  // namespace LFramework
