/*
 * Forwards the operations on direct children to the object's transform, and walks the hierarchy
 * itself to set layers.
 */
#include "framework/extensions/ExtensionsGameObject.h"

#include "framework/extensions/ExtensionsTransform.h"

namespace LFramework {

void ExtensionsGameObject::DestroyChildren(engine::GameObject& object) {
    ExtensionsTransform::DestroyChildren(object.transform());
}

void ExtensionsGameObject::DestroyChildrenImmediate(engine::GameObject& object) {
    ExtensionsTransform::DestroyChildrenImmediate(object.transform());
}

void ExtensionsGameObject::SetActiveChildren(engine::GameObject& object, bool isActive) {
    ExtensionsTransform::SetActiveChildren(object.transform(), isActive);
}

void ExtensionsGameObject::SetLayerRecursively(engine::GameObject& object, int layerNumber) {
    object.SetLayer(layerNumber);
    for (engine::Transform* child : object.transform().children()) {
        engine::GameObject& childObject = child->gameObject();
        // The active test applies to children only: the object first passed in gets the layer even
        // when inactive, while an inactive child ends the walk for its whole branch.
        if (childObject.activeInHierarchy()) SetLayerRecursively(childObject, layerNumber);
    }
}

}  // namespace LFramework
