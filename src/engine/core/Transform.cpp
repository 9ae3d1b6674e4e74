/*
 * Stores local poses in a tree and derives the world matrix, its inverse, the world rotation and
 * the world scale on demand. Setters write local values and call MarkDirty, which invalidates the
 * whole subtree. Each getter refreshes its own cache by asking the parent, so the climb ends at
 * the first ancestor whose cache is still valid. World setters convert through the parent and end
 * in the local ones. Moves of watched transforms are also counted and queued until TakeMoved
 * collects them.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Transform::~Transform() {
    // Without this, the next TakeMoved would hand out a dangling pointer. The flag spares unqueued
    // transforms the search.
    if (_movedQueued) std::erase(s_moved, this);
}

void Transform::TakeMoved(std::vector<Transform*>& out) {
    out.clear();
    out.swap(s_moved);
    // Clearing the flag lets the next move queue the transform again.
    for (Transform* t : out) t->_movedQueued = false;
}

void Transform::MarkDirty() {
    _dirty = _rotationDirty = _scaleDirty = _inverseDirty = true;
    ++_version;
    if (_watched != 0) {
        if (_watched & static_cast<std::uint8_t>(Watch::Static)) ++s_watchedMoves[0];
        if (_watched & static_cast<std::uint8_t>(Watch::Body)) ++s_watchedMoves[1];
        if (!_movedQueued) {
            _movedQueued = true;
            s_moved.push_back(this);
        }
    }
    // Goes down even into children that are already dirty, because their versions and watch counts
    // must advance with each move.
    for (Transform* child : _children) child->MarkDirty();
}

// Leaves the caches and the active state alone; SetParent brings both up to date afterwards.
void Transform::Detach() {
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf counts the transform itself, so this also rejects parenting it to itself.
    if (parent != nullptr && parent->IsChildOf(*this)) throw std::logic_error("a transform cannot be its own ancestor");
    // Read before Detach, since a stale cache would otherwise be rebuilt without the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Detach();
    _parent = parent;
    if (parent != nullptr) parent->_children.push_back(this);
    if (worldPositionStays) {
        if (parent != nullptr) {
            const Vector3 parentScale = parent->lossyScale();
            _localPosition = parent->InverseTransformPoint(worldPosition);
            _localRotation = Inverse(parent->rotation()) * worldRotation;
            // A world scale of 6 under a parent scaled 2 gives a local 3. An axis the parent
            // flattens to 0 gets 0 instead of a division by zero.
            _localScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                  parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                  parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
        } else {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    // Needed even when the local values stay, because they now mean another world pose.
    MarkDirty();
    gameObject().RefreshActive(parent == nullptr || parent->gameObject().activeInHierarchy());
}

int Transform::GetSiblingIndex() const {
    if (_parent == nullptr) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts positions with this transform already taken out. Asking for 5 among three
    // siblings clamps to 2, the end of the remaining two.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    // Order does not affect the pose, so only the version changes and the caches stay valid.
    ++_version;
}

void Transform::SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->childCount() : 0); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent != nullptr) t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

// Goes one name per level and backtracks: for "a/b", if the first child "a" has no "b", the next
// child named "a" is tried.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalizing here keeps rounding errors from piling up when Rotate multiplies onto the stored
    // value again and again.
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (_dirty) {
        const Matrix4 local = TRS(_localPosition, _localRotation, _localScale);
        // The local matrix stands on the right, so it applies to a point before the parent's.
        _world = _parent ? _parent->localToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _world;
}

// Kept like the matrix: every placement of a child in world terms (a motor's pose, a mover's,
// a shadow's) inverts its parent's, which rarely moves.
const Matrix4& Transform::worldToLocalMatrix() const {
    if (_inverseDirty) {
        _worldInverse = glm::inverse(localToWorldMatrix());
        _inverseDirty = false;
    }
    return _worldInverse;
}

// The fourth column of the matrix holds the translation.
Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

// Cached like the matrix: movers, motors and the UI ask for these many times per frame, and each
// uncached call walked every ancestor.
Quaternion Transform::rotation() const {
    if (_rotationDirty) {
        _worldRotation = _parent ? glm::normalize(_parent->rotation() * _localRotation) : _localRotation;
        _rotationDirty = false;
    }
    return _worldRotation;
}

Vector3 Transform::lossyScale() const {
    if (_scaleDirty) {
        // Multiplies per axis and ignores rotation, so it is exact only without skew. Under a
        // parent scaled (2, 1, 1), an unscaled child turned 90 degrees about z reports (2, 1, 1),
        // though its own y axis is the stretched one.
        _worldScale = _parent ? _parent->lossyScale() * _localScale : _localScale;
        _scaleDirty = false;
    }
    return _worldScale;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left to solve for
    // local.
    SetLocalRotation(_parent ? Inverse(_parent->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (_parent) {
        SetLocalPositionAndRotation(_parent->InverseTransformPoint(position), Inverse(_parent->rotation()) * rotation);
    } else {
        SetLocalPositionAndRotation(position, rotation);
    }
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
    const Quaternion delta = Euler(eulerDegrees);
    if (relativeToSelf) {
        // With the delta on the right the turn is about the object's own axes; on the left, as
        // below, about the world's.
        SetLocalRotation(_localRotation * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    // Comparing squares avoids a square root.
    if (SqrMagnitude(direction) > kEpsilonNormal * kEpsilonNormal) SetRotation(LookRotation(direction, worldUp));
}

}  // namespace engine
