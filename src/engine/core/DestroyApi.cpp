/*
 * Free functions that pass destruction and scene persistence on to the current world, so a World
 * must exist when they are called.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Destroy(Object& object, float delay) {
    // The runtime type picks the overload; an Object that is neither a scene object nor a
    // component is left alone.
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        World::current->Destroy(*go, delay);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        World::current->Destroy(*component, delay);
    }
}

void Destroy(GameObject& object, float delay) { World::current->Destroy(object, delay); }
void DestroyImmediate(GameObject& object) { World::current->DestroyImmediate(object); }
void DestroyImmediate(Component& component) { World::current->DestroyImmediate(component); }
void DontDestroyOnLoad(GameObject& object) { World::current->MarkPersistent(object); }

}  // namespace engine
