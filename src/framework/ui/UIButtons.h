#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Button;
class Template;
}  // namespace engine

namespace LFramework {

class Popup;
class View;

struct UIButtonBaseFields {
    engine::Ref<engine::Button> _button{};  // the button to bind; found on first use when not wired
};

/// Base of the game's buttons: binds the click to `Button_OnClick` when it wakes.
class UIButtonBase : public MonoCached, protected UIButtonBaseFields {
public:
    using BaseFields = UIButtonBaseFields;
    UIButtonBase() = default;
    explicit UIButtonBase(BaseFields fields) : UIButtonBaseFields(std::move(fields)) {}

    void Awake() override;
    /// The wired button, else the first on this object or below it, kept until it is destroyed.
    [[nodiscard]] engine::Button* Button();
    virtual void Button_OnClick() {}
};

struct UIButtonLoadSceneFields {
    int _sceneIndex = 0;
};

class UIButtonLoadScene final : public UIButtonBase, private UIButtonLoadSceneFields {
public:
    using Fields = UIButtonLoadSceneFields;
    explicit UIButtonLoadScene(Fields fields = {}) : UIButtonLoadSceneFields(fields) {}
    void Button_OnClick() override;
};

class UIButtonReloadScene final : public UIButtonBase {
public:
    void Button_OnClick() override;
};

struct UIButtonOpenURLFields {
    std::string _strURL{};
};

/// Opens a web address outside the game.
class UIButtonOpenURL final : public UIButtonBase, private UIButtonOpenURLFields {
public:
    using Fields = UIButtonOpenURLFields;
    explicit UIButtonOpenURL(Fields fields = {}) : UIButtonOpenURLFields(std::move(fields)) {}
    void Button_OnClick() override;
};

struct UIButtonOpenPopupFields {
    engine::Ref<engine::Template> _popup{};
};

class UIButtonOpenPopup : public UIButtonBase, private UIButtonOpenPopupFields {
public:
    using Fields = UIButtonOpenPopupFields;
    explicit UIButtonOpenPopup(Fields fields = {}) : UIButtonOpenPopupFields(std::move(fields)) {}
    void Button_OnClick() override;
    Popup* SpawnPopup();
    virtual void HandleSpawnPopup(Popup* /*popup*/) {}
    engine::Event<Popup*> eventSpawnPopup;
};

struct UIButtonOpenViewFields {
    engine::AssetReference _view{};
};

/// Pushes a view; its listeners hear whatever the push yields, null when it was refused.
class UIButtonOpenView : public UIButtonBase, private UIButtonOpenViewFields {
public:
    using Fields = UIButtonOpenViewFields;
    explicit UIButtonOpenView(Fields fields = {}) : UIButtonOpenViewFields(std::move(fields)) {}
    void Button_OnClick() override;
    virtual void OnViewOpened(View* /*view*/) {}
    engine::Event<View*> eventViewOpened;

private:
    engine::Task<> Open();
};

}  // namespace LFramework
