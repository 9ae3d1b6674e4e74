#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace Game {

struct PlatformBreakableFields {
    int layer = 0;             // the splinters' layer number; they meet neither each other nor the pane's layer
    int partsX = 4;            // grid cells across
    int partsY = 4;            // grid cells up
    bool preCalculate = true;  // build the splinters at start, hidden, so breaking costs nothing
    bool addTorques = true;
    bool hideSplintersInHierarchy = true;
    bool useCollision = true;
    float health = 0.0f;                     // impulse it takes before breaking; 0 breaks at the first hit
    float destroyPhysicsTime = 5.0f;         // seconds before a splinter freezes where it lies
    bool destroyColliderWithPhysics = true;  // not read
    float destroySplintersTime = 0.0f;       // seconds before a splinter goes; 0 keeps it
    engine::Ref<engine::AudioClip> breakingSound{};
};

/// A pane of glass, the unit square of its object, that shatters into triangles: a grid of
/// jittered points cut into two splinters a cell.
class PlatformBreakable final : public LFramework::MonoCached, private PlatformBreakableFields {
public:
    using Fields = PlatformBreakableFields;
    explicit PlatformBreakable(Fields fields = {}) : PlatformBreakableFields(std::move(fields)) {}

    void Start() override;
    void OnContactBegan(const engine::Contact& contact) override;
    void OnTriggerEntered(engine::Collider& other) override;

    /// Breaks the pane (once) and plays its sound; the splinters, as they stand.
    std::vector<engine::GameObject*> breakWindow();

    [[nodiscard]] bool isBroken() const noexcept { return _isBroken; }
    [[nodiscard]] float remainingHealth() const noexcept { return health; }
    [[nodiscard]] const std::vector<engine::Vector3>& vertices() const noexcept { return _vertices; }
    [[nodiscard]] std::size_t splinterCount() const noexcept { return _splinters.size(); }
    /// The grid's triangles as indices into `vertices()`, six a cell in the splinters' order. The
    /// pane needs none of it to break; a mesh of the whole pane can be drawn from it.
    const std::vector<int>& GenerateTris();
    [[nodiscard]] const std::vector<int>& tris() const noexcept { return _tris; }

    engine::Event<> onBreak;

private:
    void GenerateVertices();
    void GenerateSplinters();
    void GenerateSplinter(int t0, int t1, int t2, engine::Transform* parent);
    static void AddRandomTorque(engine::GameObject& splinter);

    bool _isBroken = false;
    std::vector<engine::Ref<engine::GameObject>> _splinters;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector3> _normals;
    std::vector<int> _tris;
    bool allreadyCalculated = false;
    engine::Ref<engine::GameObject> splinterParent;
};

}  // namespace Game
