#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

/// Position, rotation and scale of a scene object relative to its parent. Every scene object has
/// exactly one, as its first component. World values are derived lazily and cached until the
/// object or one of its ancestors moves.
class Transform : public Component {
public:
    Transform() = default;

    [[nodiscard]] Transform* parent() const noexcept { return _parent; }
    /// Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const noexcept { return static_cast<int>(_children.size()); }
    [[nodiscard]] Transform& GetChild(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const std::vector<Transform*>& children() const noexcept { return _children; }
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    [[nodiscard]] Transform* root();
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    /// A descendant by slash-separated path of names, or null.
    [[nodiscard]] Transform* Find(std::string_view path) const;

    [[nodiscard]] const Vector3& localPosition() const noexcept { return _localPosition; }
    [[nodiscard]] const Quaternion& localRotation() const noexcept { return _localRotation; }
    [[nodiscard]] const Vector3& localScale() const noexcept { return _localScale; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    [[nodiscard]] Vector3 position() const;
    [[nodiscard]] Quaternion rotation() const;
    [[nodiscard]] Vector3 lossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    [[nodiscard]] Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    [[nodiscard]] Vector3 localEulerAngles() const { return EulerAngles(_localRotation); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    [[nodiscard]] const Matrix4& localToWorldMatrix() const;
    [[nodiscard]] const Matrix4& worldToLocalMatrix() const;
    [[nodiscard]] Vector3 TransformPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }

    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

    /// Bumped whenever the world pose of this transform may have changed; renderers and physics
    /// compare it instead of the matrices.
    [[nodiscard]] std::uint32_t version() const noexcept { return _version; }

    /// What counts the moves of a transform (the physics world's colliders and bodies), so that a
    /// query can skip its scan of every collider when none of them moved.
    enum class Watch : std::uint8_t { Static = 1, Body = 2 };
    /// Counts this transform's moves as `kind` from now on. It stays counted: a count too high
    /// only costs a scan.
    void WatchMoves(Watch kind) noexcept { _watched |= static_cast<std::uint8_t>(kind); }
    /// How often a transform watched as `kind` may have moved, in this process so far.
    [[nodiscard]] static std::uint64_t watchedMoves(Watch kind) noexcept {
        return s_watchedMoves[kind == Watch::Static ? 0 : 1];
    }

    /// Hands over the watched transforms that may have moved since the last call, each once, in no
    /// particular order, so that physics brings only those up to date.
    static void TakeMoved(std::vector<Transform*>& out);

    ~Transform() override;

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void Detach();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1.0f};
    mutable Matrix4 _world{1.0f};
    mutable Matrix4 _worldInverse{1.0f};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable Vector3 _worldScale{1.0f};
    mutable bool _dirty = true;
    mutable bool _rotationDirty = true;
    mutable bool _scaleDirty = true;
    mutable bool _inverseDirty = true;
    std::uint8_t _watched = 0;  // bits of `Watch`
    bool _movedQueued = false;
    std::uint32_t _version = 1;
    static inline std::uint64_t s_watchedMoves[2] = {0, 0};
    static inline std::vector<Transform*> s_moved;
};

}  // namespace engine
