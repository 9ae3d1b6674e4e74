/*
 * Checks render components by their numbers, without reading back a picture. Small scenes are
 * built from GameObjects, then bounds, materials, mesh triangles, particles and camera projections
 * are compared with values worked out by hand. The bounds, material and projection tests read
 * results straight after setup, while the particle tests must first step frames, because emission
 * and ageing happen there.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class RenderComponentsTest : public testing_support::EngineTest {
protected:
    // The box is one unit across at scale 1, so a scale reads directly as a size, which the bounds
    // expectations rely on. Each call makes a new Material, so two blocks share one only after
    // SetSharedMaterial.
    static GameObject& Block(const Vector3& at, const Vector3& scale = Vector3(1.0f), Transform* parent = nullptr) {
        GameObject& obj = GameObject::Create("Block", parent);
        obj.transform().SetPosition(at);
        obj.transform().SetLocalScale(scale);
        obj.Add<MeshFilter>({._mesh = meshes::Box()});
        obj.Add<MeshRenderer>({._material = Material::Make({})});
        return obj;
    }
};

TEST_F(RenderComponentsTest, RendererBoundsFollowTheTransform) {
    GameObject& block = Block({2.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f});
    // Before the turn the half sizes are 1, 0.5 and 0.5; a quarter turn about y swaps x and z.
    block.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Bounds b = block.Get<MeshRenderer>()->bounds();
    EXPECT_NEAR(b.center.x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f) << "turned a quarter, the long side lies along z";
    EXPECT_NEAR(b.extents.z, 1.0f, 1e-4f);
}

TEST_F(RenderComponentsTest, GetRendererBoundsUnitesActiveRenderersBelow) {
    GameObject& root = GameObject::Create("Root");
    EXPECT_EQ(GetRendererBounds(root).size(), Vector3(0.0f)) << "no renderer: a zero box";
    // With half a unit either side, the two visible blocks span x from -3 - 0.5 to 3 + 0.5 and
    // reach up to y = 1 + 0.5. Counting the hidden one would lift the top to 50.5.
    Block({-3.0f, 0.0f, 0.0f}, Vector3(1.0f), &root.transform());
    Block({3.0f, 1.0f, 0.0f}, Vector3(1.0f), &root.transform());
    GameObject& hidden = Block({0.0f, 50.0f, 0.0f}, Vector3(1.0f), &root.transform());
    hidden.SetActive(false);
    Bounds all = GetRendererBounds(root);
    EXPECT_NEAR(all.min().x, -3.5f, 1e-4f);
    EXPECT_NEAR(all.max().x, 3.5f, 1e-4f);
    EXPECT_NEAR(all.max().y, 1.5f, 1e-4f) << "the inactive block does not count";
}

TEST_F(RenderComponentsTest, InstanceMaterialLeavesTheSharedOneAlone) {
    auto shared = Material::Make({.color = Color{1, 0, 0, 1}});
    GameObject& a = Block({0, 0, 0});
    GameObject& b = Block({1, 0, 0});
    a.Get<MeshRenderer>()->SetSharedMaterial(shared);
    b.Get<MeshRenderer>()->SetSharedMaterial(shared);
    // Both renderers hold the same material until this call gives the first its own copy, so the
    // colour written through the reference must not reach the other block.
    Material& own = a.Get<MeshRenderer>()->material();
    own.color = Color{0, 0, 1, 1};
    EXPECT_EQ(&own, &a.Get<MeshRenderer>()->material()) << "the copy is made once";
    EXPECT_EQ(shared->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(b.Get<MeshRenderer>()->sharedMaterial(), shared);
    a.Get<MeshRenderer>()->SetSharedMaterial(shared);
    EXPECT_EQ(a.Get<MeshRenderer>()->sharedMaterial()->color, (Color{1, 0, 0, 1})) << "putting the original back";
}

TEST_F(RenderComponentsTest, BuiltMeshesAreClosedAndFaceOutwards) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
    };
    Case cases[] = {{"bevelled box", meshes::BevelledBox({2, 1, 1}, 0.1f)},
                    {"sphere", meshes::Sphere()},
                    {"capsule", meshes::Capsule(0.4f, 1.8f)},
                    {"cylinder", meshes::Cylinder()},
                    {"cone", meshes::Cone()}};
    for (const Case& c : cases) {
        const Mesh& m = *c.mesh;
        // Asserted rather than expected, as the loop below reads indices in threes and would run
        // past the end on a leftover one.
        ASSERT_EQ(m.indices.size() % 3, 0u) << c.name;
        Vector3 centre = m.bounds().center;
        float area = 0.0f;
        Vector3 flux(0.0f);
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            Vector3 a = m.vertices[m.indices[i]];
            // The cross product points to the side set by the index order, and its length is twice
            // the triangle's area. Comparing it with the direction from the centre works because
            // these shapes are convex; a triangle squeezed to no area gives zero and passes.
            Vector3 n = Cross(m.vertices[m.indices[i + 1]] - a, m.vertices[m.indices[i + 2]] - a);
            EXPECT_GE(Dot(n, a - centre), -1e-4f) << c.name << ": every face turns away from the centre";
            area += Magnitude(n);
            flux += n;
        }
        // Over a closed surface the area vectors cancel out, while a missing cap would leave its
        // own area unbalanced. Dividing by the summed area, in effect, makes the tolerance
        // independent of the mesh's size.
        EXPECT_LT(Magnitude(flux), area * 1e-3f) << c.name << ": the surface is closed";
    }
    EXPECT_NEAR(meshes::BevelledBox({2, 1, 1})->bounds().size().x, 2.0f, 1e-5f);
}

TEST_F(RenderComponentsTest, ParticlesBurstAgeFallAndDie) {
    GameObject& obj = GameObject::Create("Sparkles");
    auto& p = obj.Add<ParticleSystem>({._loop = false,
                                       ._emissionRate = 0.0f,
                                       ._bursts = {{0.0f, 30}},
                                       ._lifetime = {1.0f, 1.0f},
                                       ._speed = {0.0f, 0.0f},
                                       ._gravity = {0.0f, -10.0f, 0.0f}});
    // Equal range ends give every particle a life of exactly one second and no starting speed, so
    // gravity alone moves them. The steps reach 0.1, 0.5 and then 1.5 seconds, well past that
    // life.
    Frames(1, 0.1);
    EXPECT_EQ(p.particleCount(), 30);
    Frames(4, 0.1);
    EXPECT_LT(p.particles().front().position.y, -0.5f) << "gravity pulls them down";
    EXPECT_LT(p.ColorAt(p.particles().front()).a, 0.7f) << "and they fade over their life";
    Frames(10, 0.1);
    EXPECT_EQ(p.particleCount(), 0) << "after their lifetime they are gone, and a one-shot emits no more";
}

TEST_F(RenderComponentsTest, ParticleEmissionRateAndSpace) {
    GameObject& obj = GameObject::Create("Trail");
    auto& world = obj.Add<ParticleSystem>(
        {._emissionRate = 20.0f, ._lifetime = {10.0f, 10.0f}, ._speed = {0.0f, 0.0f}, ._shapeRadius = 0.0f});
    GameObject& other = GameObject::Create("Local");
    auto& local = other.Add<ParticleSystem>({._emissionRate = 20.0f,
                                             ._lifetime = {10.0f, 10.0f},
                                             ._speed = {0.0f, 0.0f},
                                             ._shapeRadius = 0.0f,
                                             ._worldSpace = false});
    Run(1.0, 0.05);
    // Twenty a second for one second, give or take one at a step boundary; a ten second life means
    // none have died yet.
    EXPECT_NEAR(world.particleCount(), 20, 1);
    obj.transform().SetPosition({10.0f, 0.0f, 0.0f});
    other.transform().SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_NEAR(world.particles().front().position.x, 0.0f, 1e-4f) << "world particles stay where they were born";
    // No frame runs after the move, so bounds() must take the object's transform as it stands at
    // the call.
    EXPECT_NEAR(local.bounds().center.x, 10.0f, 1e-3f) << "local ones ride with their object";
}

TEST_F(RenderComponentsTest, CameraProjectsAndUnprojectsPoints) {
    GameObject& eye = GameObject::Create("Eye");
    eye.transform().SetPosition({1.0f, 2.0f, -5.0f});
    eye.transform().SetEulerAngles({10.0f, 20.0f, 0.0f});
    auto& camera = eye.Add<Camera>();
    for (bool ortho : {false, true}) {
        camera.SetOrthographic(ortho);
        Vector3 world(2.0f, 1.0f, 6.0f);
        // The z of the screen point carries the depth, without which the way back could not pick
        // one point along the ray.
        Vector3 screen = camera.WorldToScreenPoint(world);
        Vector3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(Distance(world, back), 0.0f, 1e-3f) << (ortho ? "orthographic" : "perspective");
    }
    camera.SetOrthographic(false);
    Vector3 centre = camera.WorldToScreenPoint(eye.transform().position() + eye.transform().forward() * 10.0f);
    EXPECT_NEAR(centre.x, 640.0f, 0.01f) << "ahead is the middle of a 1280x720 screen";
    EXPECT_NEAR(centre.y, 360.0f, 0.01f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera.aspect(), 1280.0f / 720.0f);
}

}  // namespace
