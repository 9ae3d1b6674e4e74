#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LFramework {

/// One-axis setters, offsets, scales and rotations of a transform (each reads the vector, replaces
/// the named parts and writes it back), and operations on its children. Angles are in degrees;
/// world values are in scene space, local ones relative to the parent, scale always local.
class ExtensionsTransform {
public:
    using T = engine::Transform;

    static void SetX(T& t, float x);
    static void SetY(T& t, float y);
    static void SetZ(T& t, float z);
    static void SetXY(T& t, float x, float y);
    static void SetXZ(T& t, float x, float z);
    static void SetYZ(T& t, float y, float z);
    static void SetXYZ(T& t, float x, float y, float z);

    static void SetLocalX(T& t, float x);
    static void SetLocalY(T& t, float y);
    static void SetLocalZ(T& t, float z);
    static void SetLocalXY(T& t, float x, float y);
    static void SetLocalXZ(T& t, float x, float z);
    static void SetLocalYZ(T& t, float y, float z);
    static void SetLocalXYZ(T& t, float x, float y, float z);

    /// Along the world axes, whatever the object's orientation.
    static void TranslateX(T& t, float x) { TranslateXYZ(t, x, 0, 0); }
    static void TranslateY(T& t, float y) { TranslateXYZ(t, 0, y, 0); }
    static void TranslateZ(T& t, float z) { TranslateXYZ(t, 0, 0, z); }
    static void TranslateXY(T& t, float x, float y) { TranslateXYZ(t, x, y, 0); }
    static void TranslateXZ(T& t, float x, float z) { TranslateXYZ(t, x, 0, z); }
    static void TranslateYZ(T& t, float y, float z) { TranslateXYZ(t, 0, y, z); }
    static void TranslateXYZ(T& t, float x, float y, float z);

    /// In the parent's space.
    static void TranslateLocalX(T& t, float x) { TranslateLocalXYZ(t, x, 0, 0); }
    static void TranslateLocalY(T& t, float y) { TranslateLocalXYZ(t, 0, y, 0); }
    static void TranslateLocalZ(T& t, float z) { TranslateLocalXYZ(t, 0, 0, z); }
    static void TranslateLocalXY(T& t, float x, float y) { TranslateLocalXYZ(t, x, y, 0); }
    static void TranslateLocalXZ(T& t, float x, float z) { TranslateLocalXYZ(t, x, 0, z); }
    static void TranslateLocalYZ(T& t, float y, float z) { TranslateLocalXYZ(t, 0, y, z); }
    static void TranslateLocalXYZ(T& t, float x, float y, float z);

    static void SetScaleX(T& t, float x);
    static void SetScaleY(T& t, float y);
    static void SetScaleZ(T& t, float z);
    static void SetScaleXY(T& t, float x, float y);
    static void SetScaleXY(T& t, float xy) { SetScaleXY(t, xy, xy); }
    static void SetScaleXZ(T& t, float x, float z);
    static void SetScaleYZ(T& t, float y, float z);
    static void SetScale(T& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
    static void SetScale(T& t, float scale) { t.SetLocalScale(engine::Vector3(scale)); }

    static void ScaleByX(T& t, float x) { ScaleBy(t, {x, 1, 1}); }
    static void ScaleByY(T& t, float y) { ScaleBy(t, {1, y, 1}); }
    static void ScaleByZ(T& t, float z) { ScaleBy(t, {1, 1, z}); }
    static void ScaleByXY(T& t, float x, float y) { ScaleBy(t, {x, y, 1}); }
    static void ScaleByXZ(T& t, float x, float z) { ScaleBy(t, {x, 1, z}); }
    static void ScaleByYZ(T& t, float y, float z) { ScaleBy(t, {1, y, z}); }
    static void ScaleByXY(T& t, float r) { ScaleByXY(t, r, r); }
    static void ScaleByXZ(T& t, float r) { ScaleByXZ(t, r, r); }
    static void ScaleByYZ(T& t, float r) { ScaleByYZ(t, r, r); }
    /// These two set the scale rather than multiply it; callers rely on that.
    static void ScaleByXYZ(T& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
    static void ScaleByXYZ(T& t, float r) { t.SetLocalScale(engine::Vector3(r)); }

    /// About the object's own axes.
    static void RotateAroundX(T& t, float angle) { t.Rotate({angle, 0, 0}, true); }
    static void RotateAroundY(T& t, float angle) { t.Rotate({0, angle, 0}, true); }
    static void RotateAroundZ(T& t, float angle) { t.Rotate({0, 0, angle}, true); }

    static void SetRotationX(T& t, float x);
    static void SetRotationY(T& t, float y);
    static void SetRotationZ(T& t, float z);
    static void SetLocalRotationX(T& t, float x);
    static void SetLocalRotationY(T& t, float y);
    static void SetLocalRotationZ(T& t, float z);

    /// The direct children in sibling order, as a new list.
    [[nodiscard]] static std::vector<T*> GetChildren(const T& t) { return t.children(); }

    /// Orders the children by key, stably, and gives them sibling indices 0, 1, … in that order.
    template <class KeyFn>
    static void Sort(T& t, KeyFn&& sortFunction) {
        std::vector<T*> children = t.children();
        std::stable_sort(children.begin(), children.end(),
                         [&](T* a, T* b) { return std::less<>{}(sortFunction(*a), sortFunction(*b)); });
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
    }
    /// By name, as people read a list: letters compare without case first, lower case before upper
    /// on a tie.
    static void SortAlphabetically(T& t);

    static void DestroyChildren(T& t);
    static void DestroyChildrenImmediate(T& t);
    static void SetActiveChildren(T& t, bool isActive);

    /// Depth first, a parent before its children. The child count is read at every step, so the
    /// action may add or remove children as it goes.
    static void RecursiveAction(T& t, const std::function<void(T&)>& action);
    /// The same, passing each visited transform's component C (null where it has none).
    template <class C>
    static void RecursiveAction(T& t, const std::function<void(C*)>& action) {
        RecursiveAction(t, [&](T& visited) { action(visited.gameObject().template Get<C>()); });
    }

private:
    static void ScaleBy(T& t, const engine::Vector3& factors) { t.SetLocalScale(t.localScale() * factors); }
};

}  // namespace LFramework
