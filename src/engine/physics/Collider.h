#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderEntry;
}

/// The shape of a scene object for collisions and queries. Static unless a `Rigidbody` sits on the
/// same object or an ancestor. A trigger is passed through and reports entry and exit instead.
class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool isTrigger() const noexcept { return _isTrigger; }
    void SetTrigger(bool trigger);
    /// Centre of the shape in the object's local space, metres.
    [[nodiscard]] const Vector3& center() const noexcept { return _center; }
    void SetCenter(const Vector3& center);

    /// The world-space box around the shape as of the last step or query.
    [[nodiscard]] Bounds bounds() const;
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    /// The point of the shape nearest to `point` (the point itself when it is inside), by bounds.

    void OnEnable() override;
    void OnDisable() override;

    /// What the physics world builds the shape from; scale is the object's lossy scale.
    enum class Kind { Box, Sphere, Capsule, Convex };
    [[nodiscard]] virtual Kind kind() const noexcept = 0;

    detail::ColliderEntry* entry = nullptr;  // owned by the physics world while registered

protected:
    Collider(bool trigger, const Vector3& center) : _isTrigger(trigger), _center(center) {}
    /// Size or shape changed: the world rebuilds it before the next step or query.
    void ShapeChanged();

private:
    bool _isTrigger = false;
    Vector3 _center{0.0f};
};

struct BoxColliderFields {
    bool _isTrigger = false;
    Vector3 _center{0.0f};
    Vector3 _size{1.0f};  // metres, before the object's scale
};

class BoxCollider final : public Collider, private BoxColliderFields {
public:
    using Fields = BoxColliderFields;
    explicit BoxCollider(Fields fields = {})
        : Collider(fields._isTrigger, fields._center), BoxColliderFields(std::move(fields)) {}

    [[nodiscard]] const Vector3& size() const noexcept { return _size; }
    void SetSize(const Vector3& size) {
        _size = size;
        ShapeChanged();
    }
    [[nodiscard]] Kind kind() const noexcept override { return Kind::Box; }
};

struct SphereColliderFields {
    bool _isTrigger = false;
    Vector3 _center{0.0f};
    float _radius = 0.5f;  // metres, scaled by the largest axis of the object's scale
};

class SphereCollider final : public Collider, private SphereColliderFields {
public:
    using Fields = SphereColliderFields;
    explicit SphereCollider(Fields fields = {})
        : Collider(fields._isTrigger, fields._center), SphereColliderFields(std::move(fields)) {}

    [[nodiscard]] float radius() const noexcept { return _radius; }
    [[nodiscard]] Kind kind() const noexcept override { return Kind::Sphere; }
};

/// Upright along the object's local y axis; `height` is the whole length, caps included.
struct CapsuleColliderFields {
    bool _isTrigger = false;
    Vector3 _center{0.0f};
    float _radius = 0.5f;  // metres
    float _height = 2.0f;  // metres, never less than twice the radius
};

class CapsuleCollider final : public Collider, private CapsuleColliderFields {
public:
    using Fields = CapsuleColliderFields;
    explicit CapsuleCollider(Fields fields = {})
        : Collider(fields._isTrigger, fields._center), CapsuleColliderFields(std::move(fields)) {}

    [[nodiscard]] float radius() const noexcept { return _radius; }
    [[nodiscard]] float height() const noexcept { return _height; }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }
    /// One rebuild for the three, as the motor resizes them together.
    void SetDimensions(float radius, float height, const Vector3& center) {
        _radius = radius;
        _height = height;
        SetCenter(center);
    }
    [[nodiscard]] Kind kind() const noexcept override { return Kind::Capsule; }
};

/// A convex hull of points in the object's local space (a mesh's vertices).
struct MeshColliderFields {
    bool _isTrigger = false;
    std::vector<Vector3> _points;
};

class MeshCollider final : public Collider, private MeshColliderFields {
public:
    using Fields = MeshColliderFields;
    explicit MeshCollider(Fields fields = {})
        : Collider(fields._isTrigger, Vector3(0.0f)), MeshColliderFields(std::move(fields)) {}

    [[nodiscard]] const std::vector<Vector3>& points() const noexcept { return _points; }
    [[nodiscard]] Kind kind() const noexcept override { return Kind::Convex; }
};

}  // namespace engine
