/*
 * Changes single components of a transform's position, scale or rotation, and runs operations over
 * its children. The partial setters go through helpers that read the whole vector, change the
 * requested components and write it back, so the others keep the values just read. The sort,
 * destroy and activate operations address direct children, while RecursiveAction goes down the
 * whole tree.
 */
#include "framework/extensions/ExtensionsTransform.h"

#include <cctype>

namespace LFramework {
namespace {

using engine::Transform;
using engine::Vector3;

// The edit works on a copy by reference, and the transform changes only at SetPosition, so setting
// two axes is still one write.
template <class Edit>
void EditPosition(Transform& t, Edit edit) {
    Vector3 p = t.position();
    edit(p);
    t.SetPosition(p);
}

template <class Edit>
void EditLocalPosition(Transform& t, Edit edit) {
    Vector3 p = t.localPosition();
    edit(p);
    t.SetLocalPosition(p);
}

template <class Edit>
void EditScale(Transform& t, Edit edit) {
    Vector3 s = t.localScale();
    edit(s);
    t.SetLocalScale(s);
}

// The axis is the vector index: 0 for x, 1 for y, 2 for z. The other two angles are written back
// as eulerAngles() reports them.
void SetEuler(Transform& t, int axis, float degrees) {
    Vector3 e = t.eulerAngles();
    e[axis] = degrees;
    t.SetEulerAngles(e);
}

void SetLocalEuler(Transform& t, int axis, float degrees) {
    Vector3 e = t.localEulerAngles();
    e[axis] = degrees;
    t.SetLocalEulerAngles(e);
}

/// Case-blind first, then lower case before upper, then the bytes: "apple" < "Apple" < "banana".
bool ReadingOrder(const std::string& a, const std::string& b) {
    // tolower is undefined for negative values other than EOF, so bytes above 127 must arrive as
    // unsigned char.
    const auto fold = [](unsigned char c) { return std::tolower(c); };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int fa = fold(static_cast<unsigned char>(a[i]));
        const int fb = fold(static_cast<unsigned char>(b[i]));
        if (fa != fb) return fa < fb;
    }
    // When one name is the start of the other, ignoring case, the shorter goes first: "app" before
    // "Apple".
    if (a.size() != b.size()) return a.size() < b.size();
    // Names here have equal length and match apart from case. "aB" and "Ab" first differ at index
    // 0, where the lower case 'a' puts "aB" in front.
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
    // Identical names must compare false both ways, since the sort needs a strict ordering.
    return false;
}

}  // namespace

void ExtensionsTransform::SetX(T& t, float x) {
    EditPosition(t, [&](Vector3& p) { p.x = x; });
}
void ExtensionsTransform::SetY(T& t, float y) {
    EditPosition(t, [&](Vector3& p) { p.y = y; });
}
void ExtensionsTransform::SetZ(T& t, float z) {
    EditPosition(t, [&](Vector3& p) { p.z = z; });
}
void ExtensionsTransform::SetXY(T& t, float x, float y) {
    EditPosition(t, [&](Vector3& p) { p.x = x, p.y = y; });
}
void ExtensionsTransform::SetXZ(T& t, float x, float z) {
    EditPosition(t, [&](Vector3& p) { p.x = x, p.z = z; });
}
void ExtensionsTransform::SetYZ(T& t, float y, float z) {
    EditPosition(t, [&](Vector3& p) { p.y = y, p.z = z; });
}
void ExtensionsTransform::SetXYZ(T& t, float x, float y, float z) { t.SetPosition({x, y, z}); }

void ExtensionsTransform::SetLocalX(T& t, float x) {
    EditLocalPosition(t, [&](Vector3& p) { p.x = x; });
}
void ExtensionsTransform::SetLocalY(T& t, float y) {
    EditLocalPosition(t, [&](Vector3& p) { p.y = y; });
}
void ExtensionsTransform::SetLocalZ(T& t, float z) {
    EditLocalPosition(t, [&](Vector3& p) { p.z = z; });
}
void ExtensionsTransform::SetLocalXY(T& t, float x, float y) {
    EditLocalPosition(t, [&](Vector3& p) { p.x = x, p.y = y; });
}
void ExtensionsTransform::SetLocalXZ(T& t, float x, float z) {
    EditLocalPosition(t, [&](Vector3& p) { p.x = x, p.z = z; });
}
void ExtensionsTransform::SetLocalYZ(T& t, float y, float z) {
    EditLocalPosition(t, [&](Vector3& p) { p.y = y, p.z = z; });
}
void ExtensionsTransform::SetLocalXYZ(T& t, float x, float y, float z) { t.SetLocalPosition({x, y, z}); }

// The offset is added to the world position directly, so the object's own rotation does not turn
// the move.
void ExtensionsTransform::TranslateXYZ(T& t, float x, float y, float z) {
    t.SetPosition(t.position() + Vector3(x, y, z));
}
void ExtensionsTransform::TranslateLocalXYZ(T& t, float x, float y, float z) {
    t.SetLocalPosition(t.localPosition() + Vector3(x, y, z));
}

void ExtensionsTransform::SetScaleX(T& t, float x) {
    EditScale(t, [&](Vector3& s) { s.x = x; });
}
void ExtensionsTransform::SetScaleY(T& t, float y) {
    EditScale(t, [&](Vector3& s) { s.y = y; });
}
void ExtensionsTransform::SetScaleZ(T& t, float z) {
    EditScale(t, [&](Vector3& s) { s.z = z; });
}
void ExtensionsTransform::SetScaleXY(T& t, float x, float y) {
    EditScale(t, [&](Vector3& s) { s.x = x, s.y = y; });
}
void ExtensionsTransform::SetScaleXZ(T& t, float x, float z) {
    EditScale(t, [&](Vector3& s) { s.x = x, s.z = z; });
}
void ExtensionsTransform::SetScaleYZ(T& t, float y, float z) {
    EditScale(t, [&](Vector3& s) { s.y = y, s.z = z; });
}

void ExtensionsTransform::SetRotationX(T& t, float x) { SetEuler(t, 0, x); }
void ExtensionsTransform::SetRotationY(T& t, float y) { SetEuler(t, 1, y); }
void ExtensionsTransform::SetRotationZ(T& t, float z) { SetEuler(t, 2, z); }
void ExtensionsTransform::SetLocalRotationX(T& t, float x) { SetLocalEuler(t, 0, x); }
void ExtensionsTransform::SetLocalRotationY(T& t, float y) { SetLocalEuler(t, 1, y); }
void ExtensionsTransform::SetLocalRotationZ(T& t, float z) { SetLocalEuler(t, 2, z); }

void ExtensionsTransform::SortAlphabetically(T& t) {
    // Sorting a separate list keeps the loop below unaffected when SetSiblingIndex reorders the
    // transform's children.
    std::vector<T*> children = t.children();
    // The stable sort leaves children with identical names in their present order.
    std::stable_sort(children.begin(), children.end(),
                     [](T* a, T* b) { return ReadingOrder(a->gameObject().name(), b->gameObject().name()); });
    // Indices are assigned upwards so that a later move does not disturb those already placed: C,
    // A, B becomes A, C, B and then A, B, C.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

void ExtensionsTransform::DestroyChildren(T& t) {
    // Counting down works whether a destroyed child leaves the list now or later.
    for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i).gameObject());
}

void ExtensionsTransform::DestroyChildrenImmediate(T& t) {
    // Counting up would miss children as the list shrinks: after removing index 0 of three, index
    // 1 is the former third.
    for (int i = t.childCount() - 1; i >= 0; --i) engine::DestroyImmediate(t.GetChild(i).gameObject());
}

void ExtensionsTransform::SetActiveChildren(T& t, bool isActive) {
    for (int i = t.childCount() - 1; i >= 0; --i) t.GetChild(i).gameObject().SetActive(isActive);
}

// A parent is handled before its children, depth first. The child count is read again on each
// pass, so children the action appends to the transform are visited too. An action that detaches
// the child it is given shifts later siblings down, and the next one is passed over.
void ExtensionsTransform::RecursiveAction(T& t, const std::function<void(T&)>& action) {
    action(t);
    for (int i = 0; i < t.childCount(); ++i) RecursiveAction(t.GetChild(i), action);
}

}  // namespace LFramework
