/*
 * Checks the helpers that act on scene objects, transforms, UI rectangles, cameras, 2D bodies and
 * sprites. The scene tests build small hierarchies in the fixture's world, call a helper and read
 * the state back from the engine's own accessors. Several run as a chain, where a step starts from
 * the values the previous one left, so reordering them changes the expected numbers. Ordinary
 * destruction shows only after a frame has run, which is why the test of it advances time with
 * Frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/ExtensionsCamera.h"
#include "framework/extensions/ExtensionsGameObject.h"
#include "framework/extensions/ExtensionsRectTransform.h"
#include "framework/extensions/ExtensionsSmall.h"
#include "framework/extensions/ExtensionsSprite.h"
#include "framework/extensions/ExtensionsTransform.h"
#include "support/EngineFixture.h"

using namespace LFramework;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class ExtensionsSceneTest : public testing_support::EngineTest {};

// Carries a value, so a test can tell that a copied component kept its data, and marks objects to
// be counted on a visit.
struct Marker : engine::Component {
    int id = 0;
};

// Compares per component with a tolerance, as positions that went through parent transforms carry
// rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Names in sibling order, which is what the sorting tests compare.
std::vector<std::string> ChildNames(const Transform& t) {
    std::vector<std::string> names;
    for (Transform* child : t.children()) names.push_back(child->gameObject().name());
    return names;
}

TEST_F(ExtensionsSceneTest, CreateFromTemplatesObjectsAndComponents) {
    // The offset and the id are set by the template, so what survives in an instance shows what
    // each Create overload keeps.
    engine::Template crate("Crate", [](GameObject& root) {
        root.transform().SetLocalPosition({1, 0, 0});
        root.Add<Marker>().id = 7;
    });
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    // Under a parent the template's offset counts as local: 10 + 1 = 11 in world x.
    GameObject& local = ExtensionsGameObject::Create(crate, &parent.transform());
    ExpectNear(local.transform().position(), {11, 0, 0});
    // An explicit position replaces the template's offset rather than adding to it: x is 0, not 1.
    GameObject& placed = ExtensionsGameObject::Create(crate, Vector3(0, 5, 0), engine::kIdentity);
    ExpectNear(placed.transform().position(), {0, 5, 0});
    // Creating from a component returns the matching component of a new object, with its field
    // values, under the given parent.
    Marker& copy = ExtensionsGameObject::Create(*local.Get<Marker>(), &parent.transform());
    EXPECT_NE(&copy, local.Get<Marker>());
    EXPECT_EQ(copy.id, 7);
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
}

TEST_F(ExtensionsSceneTest, ChildrenAreDestroyedSwitchedAndRelayeredAsAFamily) {
    GameObject& root = GameObject::Create("Root");
    ExtensionsGameObject::DestroyChildren(root);  // none: nothing happens
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, &root.transform());
    // Switched off before the layer change, to show how that walk treats inactive branches.
    root.transform().GetChild(1).gameObject().SetActive(false);
    GameObject::Create("grandchild", &root.transform().GetChild(1));
    // The walk skips an inactive child together with what lies below it. The grandchild was never
    // switched off itself, yet it keeps layer 0 because its parent "b" is inactive.
    ExtensionsGameObject::SetLayerRecursively(root, 5);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(root.transform().GetChild(0).gameObject().layer(), 5);
    EXPECT_EQ(root.transform().GetChild(1).gameObject().layer(), 0);
    EXPECT_EQ(root.transform().GetChild(1).GetChild(0).gameObject().layer(), 0);

    ExtensionsGameObject::SetActiveChildren(root, false);
    for (Transform* child : root.transform().children()) EXPECT_FALSE(child->gameObject().activeSelf());

    root.Add<Marker>();
    ExtensionsGameObject::RemoveComponent<Marker>(root);
    ExtensionsGameObject::DestroyChildren(root);
    EXPECT_EQ(root.transform().childCount(), 3);  // until the end of the frame
    Frames(1);
    EXPECT_EQ(root.transform().childCount(), 0);
    EXPECT_FALSE(root.Has<Marker>());

    for (const char* name : {"x", "y"}) GameObject::Create(name, &root.transform());
    // The immediate version needs no frame: the count is 0 right after the call.
    ExtensionsTransform::DestroyChildrenImmediate(root.transform());
    EXPECT_EQ(root.transform().childCount(), 0);
}

TEST_F(ExtensionsSceneTest, SettersKeepTheOtherComponentsAndScaleByXYZSets) {
    GameObject& parent = GameObject::Create("Parent");
    // Raises the parent so that world and local values differ: the child's world y of 2 is a local
    // y of -8.
    parent.transform().SetPosition({0, 10, 0});
    Transform& t = GameObject::Create("Thing", &parent.transform()).transform();
    t.SetPosition({1, 2, 3});
    // Writes the world x and keeps y and z as they were.
    ExtensionsTransform::SetX(t, 5);
    ExpectNear(t.position(), {5, 2, 3});
    ExtensionsTransform::SetYZ(t, 0, 0);
    ExpectNear(t.position(), {5, 0, 0});
    ExtensionsTransform::SetLocalXY(t, 1, 1);
    ExpectNear(t.localPosition(), {1, 1, 0});
    // Local y goes from 1 to 3, and the parent at height 10 makes that 13 in the world.
    ExtensionsTransform::TranslateLocalY(t, 2);
    ExpectNear(t.position(), {1, 13, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    ExtensionsTransform::TranslateX(t, 1);  // world axes, whatever the parent's turn
    // The turn is about y, so the child's height has no effect on its world x. That is why a point
    // with local y 1 serves as reference although the child is at local y 3.
    EXPECT_NEAR(t.position().x, parent.transform().TransformPoint({1, 1, 0}).x + 1, 1e-4f);

    t.SetLocalScale({1, 2, 3});
    // Multiplies x and y by the factor and keeps z.
    ExtensionsTransform::ScaleByXY(t, 2);
    ExpectNear(t.localScale(), {2, 4, 3});
    ExtensionsTransform::ScaleByZ(t, 0.5f);
    ExpectNear(t.localScale(), {2, 4, 1.5f});
    // Unlike its siblings this one assigns: (2, 4, 1.5) becomes (2, 2, 2), not (4, 8, 3).
    ExtensionsTransform::ScaleByXYZ(t, 2);
    ExpectNear(t.localScale(), {2, 2, 2});
    ExtensionsTransform::SetScaleXY(t, 7);
    ExpectNear(t.localScale(), {7, 7, 2});
    ExtensionsTransform::SetScale(t, 3);
    ExpectNear(t.localScale(), {3, 3, 3});

    ExtensionsTransform::SetLocalRotationY(t, 30);
    EXPECT_NEAR(t.localEulerAngles().y, 30, 1e-3f);
    // Adds to the current turn: 30 + 15 = 45.
    ExtensionsTransform::RotateAroundY(t, 15);
    EXPECT_NEAR(t.localEulerAngles().y, 45, 1e-3f);
    ExtensionsTransform::SetRotationX(t, 20);
    EXPECT_NEAR(t.eulerAngles().x, 20, 1e-3f);
}

TEST_F(ExtensionsSceneTest, SortingAndVisiting) {
    Transform& root = GameObject::Create("Root").transform();
    for (const char* name : {"b", "a", "C", "c"}) GameObject::Create(name, &root);
    ExtensionsTransform::SortAlphabetically(root);
    // Letter case matters only between equal letters, where lower case comes first: "c" ends up
    // before "C" although "C" was created earlier.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "b", "c", "C"}));
    // The key puts "b" first and ties the rest, which must then keep their alphabetical order.
    ExtensionsTransform::Sort(root, [](const Transform& child) { return child.gameObject().name() == "b" ? 0 : 1; });
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"b", "a", "c", "C"}));  // stable
    EXPECT_EQ(ExtensionsTransform::GetChildren(root).size(), 4u);

    // A visit that adds a child as it goes sees the new child too.
    std::vector<std::string> order;
    // The walk is depth first and calls the action on a parent before going to its children, so
    // "a1", made during the visit to "a", comes right after it.
    ExtensionsTransform::RecursiveAction(root, [&](Transform& visited) {
        order.push_back(visited.gameObject().name());
        if (visited.gameObject().name() == "a") GameObject::Create("a1", &visited);
    });
    EXPECT_EQ(order, (std::vector<std::string>{"Root", "b", "a", "a1", "c", "C"}));
    int markers = 0;
    root.GetChild(0).gameObject().Add<Marker>();
    // The callback receives a pointer and checks it for null, so an object without a Marker adds
    // nothing to the count.
    ExtensionsTransform::RecursiveAction<Marker>(root, [&](Marker* m) { markers += m != nullptr; });
    EXPECT_EQ(markers, 1);
}

TEST_F(ExtensionsSceneTest, RectangleSizingAndPixelRatio) {
    // The casts below hold only if UI objects really carry a RectTransform, so this comes before
    // the first CreateUI.
    engine::RectTransform::Install();
    GameObject& parentObject = GameObject::CreateUI("Panel");
    auto& parent = static_cast<engine::RectTransform&>(parentObject.transform());
    parent.SetSizeDelta({400, 200});
    auto& r = static_cast<engine::RectTransform&>(GameObject::CreateUI("Box", &parent).transform());
    ExtensionsRectTransform::SetWidth(r, 50);
    ExtensionsRectTransform::SetHeight(r, 20);
    EXPECT_FLOAT_EQ(r.rect().width, 50);
    ExtensionsRectTransform::TranslateXY(r, 3, 4);
    ExtensionsRectTransform::TranslateX(r, 1);
    // Both moves add up on the anchored position: 3 + 1 in x, 4 in y.
    EXPECT_EQ(r.anchoredPosition(), engine::Vector2(4, 4));
    parent.SetLocalScale({2, 2, 1});
    // The parent's scale of 2 makes one local unit cover two, and the two ratios are reciprocals:
    // 0.5 and 2.
    EXPECT_FLOAT_EQ(ExtensionsRectTransform::GetPixelPerUnit(r), 0.5f);
    EXPECT_FLOAT_EQ(ExtensionsRectTransform::GetUnitPerPixel(r), 2.0f);
    ExtensionsRectTransform::StretchByParent(r);
    // Stretching replaces the width of 50 with the parent's own 400. The parent's scale is not
    // part of the figure.
    EXPECT_FLOAT_EQ(r.rect().width, 400);
}

TEST_F(ExtensionsSceneTest, OrthographicCameraEdgesAndRendererBounds) {
    GameObject& eye = GameObject::Create("Eye");
    eye.transform().SetPosition({10, 20, -5});
    auto& camera = eye.Add<engine::Camera>({._orthographic = true});
    const float aspect = camera.aspect();
    // The orthographic size is half the height: 8 gives 4, so the edges lie 4 above and below the
    // camera's y of 20.
    ExtensionsCamera::SetHeight(camera, 8);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 4);
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetWidth(camera), 8 * aspect);
    EXPECT_FLOAT_EQ(ExtensionsCamera::Top(camera), 24);
    EXPECT_FLOAT_EQ(ExtensionsCamera::Bottom(camera), 16);
    EXPECT_FLOAT_EQ(ExtensionsCamera::Left(camera), 10 - 4 * aspect);
    // Width is turned into height through the aspect ratio, so 2 * aspect gives a height of 2.
    ExtensionsCamera::SetWidth(camera, 2 * aspect);
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetHeight(camera), 2);
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetOrthoSizeFromWidth(camera, 4 * aspect), 2);

    GameObject& root = GameObject::Create("Root");
    // Without renderers there is nothing to enclose, and the bounds have zero size.
    EXPECT_EQ(ExtensionsGameObject::GetRendererBounds(root).size(), Vector3(0));
    for (float x : {-2.0f, 3.0f}) {
        GameObject& block = GameObject::Create("Block", &root.transform());
        block.transform().SetPosition({x, 0, 0});
        block.Add<engine::MeshFilter>({._mesh = engine::meshes::Box()});
        block.Add<engine::MeshRenderer>({._material = engine::Material::Make({})});
    }
    const engine::Bounds all = ExtensionsGameObject::GetRendererBounds(root);
    // Blocks one unit wide centred on -2 and 3 reach half a unit further out on each side.
    EXPECT_NEAR(all.min().x, -2.5f, 1e-4f);
    EXPECT_NEAR(all.max().x, 3.5f, 1e-4f);
}

TEST(ExplosionTest, FadesWithDistanceAndNeverGivesNaN) {
    struct Case {
        const char* name;
        engine::Vector2 body;
        float radius;
        float upwards;
        engine::Vector2 expected;
    };
    // Strength falls linearly to 0 at the radius. Half way: distance 2 of 4 leaves 1 - 2/4 = 0.5
    // of the force 10, which is 5. At the centre there is no direction, so the force is zero
    // unless the upward lift supplies one. A zero radius must not lead to a division by zero.
    const Case cases[] = {
        {"half way", {0, 0}, 4, 0, {5, 0}},  // explosion at (2, 0): pulled towards it at half strength
        {"at the radius", {-2, 0}, 4, 0, {0, 0}}, {"beyond the radius", {-10, 0}, 4, 0, {0, 0}},
        {"at the centre", {2, 0}, 4, 0, {0, 0}},  {"at the centre, lifted", {2, 0}, 4, 1, {0, 10}},
        {"zero radius", {0, 0}, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody2D body{.position = c.body};
        ExtensionsRigidbody2D::AddExplosionForce(body, 10, {2, 0}, c.radius, c.upwards);
        EXPECT_FALSE(std::isnan(body.force.x) || std::isnan(body.force.y));
        EXPECT_NEAR(body.force.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(body.force.y, c.expected.y, 1e-5f);
    }
    Rigidbody2D heavy{.mass = 2};
    // An impulse changes velocity at once and is divided by mass: distance 1 of 2 leaves half of
    // 10, and 5 / 2 = 2.5.
    ExtensionsRigidbody2D::AddExplosionForce(heavy, 10, {1, 0}, 2, 0, ForceMode2D::Impulse);
    EXPECT_EQ(heavy.velocity, engine::Vector2(2.5f, 0));
}

TEST(SpriteTest, ScalesAndTextureCoordinates) {
    Sprite sprite{.textureRect = {32, 0, 64, 32},
                  .textureRectOffset = {0, 0},
                  .textureSize = {128, 64},
                  .bounds = {{0.5f, 0.25f, 0}, {1, 0.5f, 0}}};  // 2 x 1, pivot bottom-left
    // The sprite is 2 x 1 units, so filling 4 x 4 takes factors 2 and 4. With the flag set both
    // axes get 4 and the proportions stay; without it each axis keeps its own factor.
    EXPECT_EQ(ExtensionsSprite::GetScale(sprite, {4, 4}, true), Vector3(4, 4, 1));
    EXPECT_EQ(ExtensionsSprite::GetScale(sprite, 4, 4, false), Vector3(2, 4, 1));
    // Height for a width of 4 at the sprite's 2 : 1 proportions.
    EXPECT_FLOAT_EQ(ExtensionsSprite::GetFixedHeight(sprite, 4), 2);
    float left, top, right, bottom;
    // Unflipped, the rectangle spans 32/128 = 0.25 to 96/128 = 0.75 in x; the first flag swaps
    // left and right. Vertically it spans 0 to 32/64 = 0.5.
    ExtensionsSprite::GetUVs(sprite, left, top, right, bottom, true, false);
    EXPECT_FLOAT_EQ(left, 0.75f);
    EXPECT_FLOAT_EQ(right, 0.25f);
    EXPECT_FLOAT_EQ(bottom, 0.0f);
    EXPECT_FLOAT_EQ(top, 0.5f);
    engine::Vector2 uv0{9, 9}, size{9, 9};
    // A null sprite must leave the outputs alone, so they start at 9, a value that no lookup here
    // produces.
    ExtensionsSprite::GetUVs(nullptr, uv0, size);
    EXPECT_EQ(uv0, engine::Vector2(9, 9));
    // The bounds start at (-0.5, -0.25) and measure 2 x 1, so the origin lies a quarter of the way
    // in on both axes.
    EXPECT_EQ(ExtensionsSprite::NormalizedPivot(sprite), engine::Vector2(0.25f, 0.25f));
    left = 0, right = 2, bottom = 0, top = 1;
    // The edges move by the pivot's share of the size: 2 * 0.25 = 0.5 in x and 1 * 0.25 = 0.25 in
    // y.
    ExtensionsSprite::FixPosByPivot(sprite, left, top, right, bottom, false, false);
    EXPECT_FLOAT_EQ(left, 0.5f);
    EXPECT_FLOAT_EQ(bottom, 0.25f);

    SpriteRenderer renderer{&sprite, {1, 0.5f, 0, 1}};
    ExtensionsSpriteRenderer::SetAlpha(renderer, 0.25f);
    EXPECT_EQ(renderer.color, (engine::Color{1, 0.5f, 0, 0.25f}));
    // The magnitude is the plain sum of the four channels, alpha included: 1 + 0.5 + 0 + 0.25.
    EXPECT_FLOAT_EQ(ExtensionsColor::Magnitude(renderer.color), 1.75f);
    Sprite bare;
    ExtensionsSprite::GetUVs(bare, left, top, right, bottom, false, false);
    // The variables still held non-zero values from above, so a zero sum shows they were written.
    // NaN would fail too, as it equals nothing.
    EXPECT_EQ(left + top + right + bottom, 0.0f);
}

}  // namespace
