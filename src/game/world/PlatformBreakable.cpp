/*
 * Builds a grid of jittered points across the pane, cuts each cell into two triangles and gives
 * each triangle an object of its own with mesh, trigger sphere and rigid body. With preCalculate
 * this happens in Start() under a hidden parent, and breaking then only reveals it; otherwise
 * breakWindow() builds the splinters on the spot. Contacts wear down health before breaking, while
 * a trigger entry breaks at once. GenerateVertices() has to run before the splinters are cut,
 * since they index into its points.
 */
#include "game/world/PlatformBreakable.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

namespace {

// The first draw picks the sign and the second the size: 0.7 then 0.3 gives 0.3, while 0.2 then
// 0.3 gives -0.3.
float Jitter(engine::Random& random) {
    const float side = random.value();
    const float amount = random.value();
    return side > 0.5f ? amount : -amount;
}

std::shared_ptr<engine::Mesh> TriangleMesh(const engine::Vector3& b, const engine::Vector3& c) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {engine::Vector3(0.0f), b, c};
    mesh->normals.assign(3, engine::Vector3(0, 0, -1));
    mesh->indices = {0, 1, 2, 2, 1, 0};  // both faces
    mesh->Apply();
    return mesh;
}

/// The grid's cells row by row, two triangles a cell, as index triples into its points.
template <class F>
void ForEachTriangle(int partsX, int partsY, F&& triangle) {
    for (int i = 0; i < partsY; ++i) {
        for (int j = 0; j < partsX; ++j) {
            // A row holds partsX + 1 points, so the same column in the next row is that many
            // further on. In a 4 by 4 grid, i = 1 and j = 2 give a = 7 and b = 12, hence triangles
            // 7, 8, 12 and 12, 8, 13.
            const int a = j + i * (partsX + 1);
            const int b = j + (i + 1) * (partsX + 1);
            triangle(a, a + 1, b);
            triangle(b, a + 1, b + 1);
        }
    }
}

}  // namespace

void PlatformBreakable::Start() {
    if (preCalculate && !allreadyCalculated) {
        GenerateVertices();
        GenerateSplinters();
        allreadyCalculated = true;
    }
}

void PlatformBreakable::OnContactBegan(const engine::Contact& contact) {
    if (!useCollision) return;
    // Health 10 hit by impulses of 6 and 5 goes to 4, then to -1, which is clamped to 0 and breaks
    // the pane. With no health left, or none configured, a contact breaks it directly.
    if (health > 0.0f) {
        health -= engine::Magnitude(contact.impulse);
        if (health < 0.0f) {
            health = 0.0f;
            breakWindow();
        }
        return;
    }
    breakWindow();
}

// Ignores both useCollision and health.
void PlatformBreakable::OnTriggerEntered(engine::Collider&) { breakWindow(); }

std::vector<engine::GameObject*> PlatformBreakable::breakWindow() {
    if (!_isBroken) {
        // Raised before anything changes: listeners still see isBroken() false and the pane's
        // components in place.
        onBreak.Raise();
        if (allreadyCalculated) {
            if (splinterParent) splinterParent->SetActive(true);
            if (addTorques) {
                // Splinters built ahead get their spin only now; GenerateSplinter() skips it for
                // them.
                for (const auto& splinter : _splinters) {
                    if (splinter) AddRandomTorque(*splinter);
                }
            }
        } else {
            GenerateVertices();
            GenerateSplinters();
        }
        engine::GameObject& pane = gameObject();
        engine::Physics::IgnoreLayerCollision(layer, layer, true);
        // A splinter entering a pane, whole or next in a row, would break it as an avatar does.
        engine::Physics::IgnoreLayerCollision(layer, pane.layer(), true);
        // These go only after the splinters exist, because GenerateSplinter() takes the pane's
        // material from the renderer. The object itself stays, as it holds this component, the
        // splinter parent and the audio source.
        if (auto* collider = pane.Get<engine::Collider>()) engine::Destroy(*collider);
        if (auto* renderer = pane.Get<engine::MeshRenderer>()) engine::Destroy(*renderer);
        if (auto* filter = pane.Get<engine::MeshFilter>()) engine::Destroy(*filter);
        _isBroken = true;
    }
    // Outside the once-only branch, so a repeated call plays the sound again and returns the
    // splinters still alive.
    if (breakingSound) {
        if (auto* source = gameObject().Get<engine::AudioSource>()) {
            source->SetClip(breakingSound.Get());
            source->Play();
        }
    }
    std::vector<engine::GameObject*> splinters;
    for (const auto& splinter : _splinters) {
        if (splinter) splinters.push_back(splinter.Get());
    }
    return splinters;
}

void PlatformBreakable::GenerateVertices() {
    engine::Random& random = engine::GetRandom();
    _vertices.clear();
    _normals.clear();
    // Both bounds are inclusive: 4 by 4 cells need 5 by 5 points, with x running from -0.5 to 0.5
    // in steps of 0.25 before jitter. Both part counts must be above zero, as they are divisors.
    for (int i = 0; i <= partsY; ++i) {
        for (int j = 0; j <= partsX; ++j) {
            // Every point, the border's too, wanders up to a cell in x and in y.
            const float x = static_cast<float>(j) / partsX - 0.5f + Jitter(random) / partsX;
            const float y = static_cast<float>(i) / partsY - 0.5f + Jitter(random) / partsY;
            _vertices.emplace_back(x, y, 0.0f);
            _normals.emplace_back(0.0f, 0.0f, -1.0f);
        }
    }
}

const std::vector<int>& PlatformBreakable::GenerateTris() {
    // Existing points are reused so the indices match the splinters already cut from them.
    if (_vertices.empty()) GenerateVertices();
    _tris.clear();
    ForEachTriangle(partsX, partsY, [this](int t0, int t1, int t2) { _tris.insert(_tris.end(), {t0, t1, t2}); });
    return _tris;
}

void PlatformBreakable::GenerateSplinters() {
    engine::GameObject& parent = engine::GameObject::Create("Splinters", &transform());
    parent.SetLayer(layer);
    if (preCalculate) parent.SetActive(false);
    splinterParent = &parent;
    engine::Transform* under = preCalculate ? &parent.transform() : nullptr;
    ForEachTriangle(partsX, partsY, [this, under](int t0, int t1, int t2) { GenerateSplinter(t0, t1, t2, under); });
}

void PlatformBreakable::GenerateSplinter(int t0, int t1, int t2, engine::Transform* parent) {
    const auto& v = _vertices;
    // The first corner becomes the splinter's own origin, so its position is that corner's place
    // in the world and the mesh holds only offsets.
    const engine::Vector3 origin = v[static_cast<std::size_t>(t0)];
    const engine::Vector3 b = v[static_cast<std::size_t>(t1)] - origin;
    const engine::Vector3 c = v[static_cast<std::size_t>(t2)] - origin;
    const engine::Transform& pane = transform();

    // Laid on the pane as it stands in the world, tilt and parents' scale included: a glass floor
    // breaks where it lies, not in an upright square beside it.
    engine::GameObject& splinter = engine::GameObject::Create("Glass Splinter");
    splinter.transform().SetPositionAndRotation(pane.TransformPoint(origin), pane.rotation());
    splinter.transform().SetLocalScale(pane.lossyScale());
    splinter.SetLayer(layer);
    if (destroySplintersTime > 0.0f) engine::Destroy(splinter, destroySplintersTime);
    if (parent) splinter.transform().SetParent(parent, true);
    _splinters.emplace_back(&splinter);

    std::shared_ptr<engine::Mesh> mesh = TriangleMesh(b, c);
    splinter.Add<engine::MeshFilter>({._mesh = mesh});
    // A shape is what gives a body its mass and inertia; as a trigger it passes through the
    // avatar falling with it, as an empty body would, and panes never meet its layer.
    const engine::Vector3 centroid = (b + c) / 3.0f;
    splinter.Add<engine::SphereCollider>({._isTrigger = true, ._center = centroid, ._radius = 0.05f});
    auto& body = splinter.Add<engine::Rigidbody>();
    if (addTorques && !preCalculate) AddRandomTorque(splinter);
    if (destroyPhysicsTime > 0.0f) engine::Destroy(body, destroyPhysicsTime);
    if (auto* renderer = gameObject().Get<engine::MeshRenderer>()) {
        splinter.Add<engine::MeshRenderer>({._material = renderer->sharedMaterial()});
    }
}

void PlatformBreakable::AddRandomTorque(engine::GameObject& splinter) {
    auto* body = splinter.Get<engine::Rigidbody>();
    if (!body) return;
    engine::Random& random = engine::GetRandom();
    engine::Vector3 torque;
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis draws its sign first, then its size: 0.7 and 0.4 give 20, 0.3 and 0.4 give
        // -20.
        const float sign = random.value() > 0.5f ? 50.0f : -50.0f;
        torque[axis] = random.value() * sign;
    }
    body->AddTorque(torque);
}

}  // namespace Game
