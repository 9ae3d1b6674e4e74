/*
 * Turns templates into live object trees in two phases: a fresh root is held inactive while the
 * template's function fills it, then it is released and takes the active state its parent allows.
 * The overloads differ in the naming and placing they do between the phases, so an object wakes
 * with its final pose. Copying an object builds its template again instead of cloning it, and
 * Counterpart then finds a component of the original in the copy by its index.
 */
#include "engine/core/Template.h"

#include "engine/core/World.h"

namespace engine {

class TemplateBuilder {
public:
    static GameObject& Build(const Template& source, Transform* parent, bool worldPositionStays) {
        GameObject& root = World::current->CreateObject(source.name(), nullptr, source.ui());
        // The hold is set before the build function runs and before SetParent, which refreshes the
        // active state itself.
        root._held = true;
        root.RefreshActive(false);
        // SourceOf reads this back when the object is copied later.
        root._source = &source;
        source.BuildInto(root);
        if (parent != nullptr) root.transform().SetParent(parent, worldPositionStays);
        return root;
    }
    static void Release(GameObject& root) {
        root._held = false;
        const Transform* parent = root.transform().parent();
        // A root without a parent counts as being under an active one.
        root.RefreshActive(parent == nullptr || parent->gameObject().activeInHierarchy());
    }
};

GameObject& Instantiate(const Template& source, Transform* parent, bool worldPositionStays) {
    GameObject& root = TemplateBuilder::Build(source, parent, worldPositionStays);
    TemplateBuilder::Release(root);
    return root;
}

GameObject& Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    // The world pose set next replaces the template's local position and rotation, so only its
    // local scale survives.
    GameObject& root = TemplateBuilder::Build(source, parent, false);
    root.transform().SetPositionAndRotation(position, rotation);
    TemplateBuilder::Release(root);
    return root;
}

namespace {
const Template& SourceOf(const GameObject& original) {
    if (original.source() == nullptr) {
        throw std::logic_error("'" + original.name() + "' was not made from a template and cannot be copied");
    }
    return *original.source();
}
}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    GameObject& root = TemplateBuilder::Build(SourceOf(original), nullptr, false);
    root.SetName(original.name());
    const Transform& from = original.transform();
    root.transform().SetLocalScale(from.localScale());
    if (parent != nullptr && !worldPositionStays) {
        root.transform().SetParent(parent, false);
        root.transform().SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
    } else {
        // The world pose is set while the copy still has no parent; SetParent then recomputes the
        // local values to keep it.
        root.transform().SetPositionAndRotation(from.position(), from.rotation());
        if (parent != nullptr) root.transform().SetParent(parent, true);
    }
    TemplateBuilder::Release(root);
    return root;
}

GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject& root = TemplateBuilder::Build(SourceOf(original), parent, false);
    root.SetName(original.name());
    root.transform().SetPositionAndRotation(position, rotation);
    TemplateBuilder::Release(root);
    return root;
}

Component* Counterpart(const GameObject& original, const GameObject& copy, const Component& component) {
    const auto& from = original.components();
    const auto& to = copy.components();
    // Both lists were filled by the same template, so equal indices should match. A component at
    // an index the copy lacks, or with another type there, ends in the throw.
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        const Component& candidate = *to[i];
        if (from[i].get() == &component && typeid(candidate) == typeid(component)) return to[i].get();
    }
    throw std::logic_error("the copy of '" + original.name() + "' lacks the component asked for");
}

}  // namespace engine
