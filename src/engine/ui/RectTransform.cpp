/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle.
 * Setters store their fields and end in Changed, which re-derives positions up the ancestor chain
 * and then down through the descendants. Sizes are not stored: size() asks the parent's rectangle,
 * which asks its own parent in turn. World-space queries run Refresh before transforming points. A
 * separate cache holds the node's group, graphic and mask.
 */
#include "engine/ui/RectTransform.h"

#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

void RectTransform::Install() {
    World::rectTransformFactory = []() -> std::unique_ptr<Transform> { return std::make_unique<RectTransform>(); };
}

namespace {
// So that `GameObject::CreateUI` makes rectangles as soon as this area is linked in; the UI system
// installs it again on creation in case the linker dropped this unit.
const bool kInstalled = (RectTransform::Install(), true);
}  // namespace

const RectTransform* RectTransform::parentRect() const { return dynamic_cast<const RectTransform*>(parent()); }

Rect RectTransform::ParentRect() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::size() const {
    const Rect pr = ParentRect();
    // Anchors 0 to 1 under a parent 200 wide with a size delta of -20 give 180; where the anchors
    // coincide, the size delta is the size.
    return (_anchorMax - _anchorMin) * Vector2(pr.width, pr.height) + _sizeDelta;
}

RectTransform::Parts RectTransform::FindParts(const GameObject& object) {
    Parts parts;
    const Component* transform = &object.transform();
    for (const auto& owned : object.components()) {
        const Component* c = owned.get();
        if (c == transform) continue;
        const std::type_info& type = typeid(*c);
        // The comparison is exact: a class derived from CanvasGroup or RectMask2D does not match
        // and is only tried as a Graphic. The first match in component order wins.
        if (type == typeid(CanvasGroup)) {
            if (parts.group == nullptr) parts.group = static_cast<const CanvasGroup*>(c);
        } else if (type == typeid(RectMask2D)) {
            if (parts.mask == nullptr) parts.mask = static_cast<const RectMask2D*>(c);
        } else if (parts.graphic == nullptr) {
            parts.graphic = dynamic_cast<const Graphic*>(c);
        }
    }
    return parts;
}

const RectTransform::Parts& RectTransform::parts() const {
    // The cached pointers are borrowed from the object's components, so the counter is compared
    // before they are handed out. The all-ones initial stamp makes the first call search.
    if (_partsFoundAt != GameObject::componentChanges()) {
        _parts = FindParts(gameObject());
        _partsFoundAt = GameObject::componentChanges();
    }
    return _parts;
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Vector3 RectTransform::anchoredPosition3D() const { return {_anchoredPosition, localPosition().z}; }

void RectTransform::ApplyPosition() const {
    const Rect pr = ParentRect();
    const Vector2 parentMin(pr.x, pr.y);
    const Vector2 parentSize(pr.width, pr.height);
    const Vector2 aMin = parentMin + _anchorMin * parentSize;
    const Vector2 aMax = parentMin + _anchorMax * parentSize;
    // With a parent spanning x from -100 to 100, anchors 0.25 and 0.75 land at -50 and 50; pivot
    // 0.5 picks 0, and an anchored position of 10 puts the pivot at 10.
    const Vector2 pivotAt = aMin + (aMax - aMin) * _pivot + _anchoredPosition;
    const Vector3 target(pivotAt, localPosition().z);
    // Writing only on change keeps the world caches of still rectangles warm.
    if (target != localPosition()) const_cast<RectTransform*>(this)->SetLocalPosition(target);
}

void RectTransform::Refresh() const {
    if (const RectTransform* p = parentRect()) p->Refresh();
    ApplyPosition();
}

void RectTransform::Changed() {
    Refresh();
    // Children hang off this rectangle; their positions follow its size and pivot.
    std::vector<const Transform*> stack(children().begin(), children().end());
    // The order of the walk is free, since ApplyPosition reads the parent's size and pivot, not
    // its position. Plain transforms are walked through to reach rectangles below them.
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        if (auto* r = dynamic_cast<const RectTransform*>(t)) r->ApplyPosition();
        stack.insert(stack.end(), t->children().begin(), t->children().end());
    }
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}
void RectTransform::SetPivot(Vector2 v) {
    _pivot = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    _anchoredPosition = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    _sizeDelta = v;
    Changed();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    _anchoredPosition = Vector2(v);
    // z goes in before Changed, because ApplyPosition keeps the current z and replaces only x and
    // y.
    SetLocalPosition({localPosition().x, localPosition().y, v.z});
    Changed();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Read first, since it depends on both fields about to change. With pivot 0.5 and offsets -50
    // and 50, a new minimum of -30 gives size delta 80 and anchored position 10, so the maximum
    // stays 50.
    const Vector2 max = offsetMax();
    _sizeDelta = max - v;
    _anchoredPosition = v + _pivot * _sizeDelta;
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = offsetMin();
    _sizeDelta = v - min;
    _anchoredPosition = min + _pivot * _sizeDelta;
    Changed();
}

void RectTransform::SetWidth(float width) {
    // Solves size() for the size delta: width 300 with anchors 0 to 1 in a parent 400 wide stores
    // -100.
    _sizeDelta.x = width - (_anchorMax.x - _anchorMin.x) * ParentRect().width;
    Changed();
}

void RectTransform::SetHeight(float height) {
    _sizeDelta.y = height - (_anchorMax.y - _anchorMin.y) * ParentRect().height;
    Changed();
}

void RectTransform::StretchByParent() {
    _anchorMin = Vector2(0.0f);
    _anchorMax = Vector2(1.0f);
    _sizeDelta = Vector2(0.0f);
    // The other fields are set directly, so the children are walked once, with everything in
    // place.
    SetAnchoredPosition3D(Vector3(0.0f));
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Refresh();
    const Rect r = rect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.yMax(), 0}), TransformPoint({r.xMax(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.y, 0})};
}

Rect RectTransform::worldRect() const {
    const auto c = GetWorldCorners();
    Vector2 lo(c[0]), hi(c[0]);
    for (const Vector3& p : c) lo = glm::min(lo, Vector2(p)), hi = glm::max(hi, Vector2(p));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float RectTransform::pixelPerUnit() const {
    const auto c = GetWorldCorners();
    return rect().width / (c[2].x - c[0].x);
}

float RectTransform::unitPerPixel() const {
    const auto c = GetWorldCorners();
    return (c[2].x - c[0].x) / rect().width;
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    const Vector3 s = lossyScale();
    // A collapsed rectangle has no inside: a widget shrunk to nothing cannot be pressed.
    if (s.x == 0.0f || s.y == 0.0f) return false;
    Refresh();
    // The point borrows this rectangle's own world z, read after Refresh. Points on an edge count
    // as inside.
    const Vector3 local = InverseTransformPoint({point, position().z});
    const Rect r = rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace engine
