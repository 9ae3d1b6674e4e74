/*
 * Builds a chain of three objects and changes its hierarchy one case at a time, checking after
 * each that the leaf's world rotation, scale and forward direction match a product worked out
 * afresh from the local values. Reading the world values and setting a world position before each
 * change fills whatever the transform keeps; setting the position again afterwards shows whether
 * the inverse was renewed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineTest {};

// A quaternion and its negative are the same rotation, so the dot product of two equal rotations
// may be 1 or -1.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
}

// World rotation and scale are kept between calls, and so is the inverse that places a child in
// world terms: every way an ancestor can change them must reach the child, however deep and however
// often it was asked before.
TEST_F(TransformTest, WorldRotationAndScaleFollowEveryChangeAbove) {
    GameObject& top = GameObject::Create("top");
    GameObject& middle = GameObject::Create("middle", &top.transform());
    GameObject& leaf = GameObject::Create("leaf", &middle.transform());
    leaf.transform().SetLocalRotation(Euler({0, 30, 0}));
    leaf.transform().SetLocalScale(Vector3(2));
    GameObject& other = GameObject::Create("other");
    other.transform().SetLocalRotation(Euler({0, 0, 45}));
    other.transform().SetLocalScale(Vector3(3));

    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The cases build on each other, so their order matters: each starts from the hierarchy the
    // one before it left.
    const Case cases[] = {
        {"top turned",
         [&] {
             top.transform().SetRotation(Euler({0, 90, 0}));
         }},
        {"top scaled", [&] { top.transform().SetLocalScale(Vector3(0.5f)); }},
        {"middle turned and moved",
         [&] {
             middle.transform().SetLocalPositionAndRotation({1, 0, 0}, Euler({10, 0, 0}));
         }},
        {"middle placed and turned in world space",
         [&] {
             middle.transform().SetPositionAndRotation({0, 1, 2}, Euler({0, 25, 0}));
         }},
        {"leaf moved under another parent", [&] { leaf.transform().SetParent(&other.transform(), false); }},
        {"the new parent turned",
         [&] {
             other.transform().Rotate({0, 15, 0});
         }},
        {"leaf back at the top", [&] { leaf.transform().SetParent(nullptr, true); }},
    };
    const Vector3 spot{1.5f, -2.0f, 4.0f};
    for (const Case& c : cases) {
        (void)leaf.transform().rotation();  // asked before the change, so a stale answer would show
        (void)leaf.transform().lossyScale();
        leaf.transform().SetPosition(spot);
        c.apply();
        SCOPED_TRACE(c.change);
        Quaternion expectedRotation = leaf.transform().localRotation();
        Vector3 expectedScale = leaf.transform().localScale();
        // Walks from the parent up to the root, putting each ancestor on the left. After the first
        // case, the leaf's 30° about y under the top's 90° gives 120°.
        for (const Transform* t = leaf.transform().parent(); t != nullptr; t = t->parent()) {
            expectedRotation = t->localRotation() * expectedRotation;
            expectedScale = t->localScale() * expectedScale;
        }
        ExpectSameRotation(leaf.transform().rotation(), expectedRotation);
        EXPECT_NEAR(glm::distance(leaf.transform().lossyScale(), expectedScale), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(leaf.transform().forward(), expectedRotation * Vector3(0, 0, 1)), 0.0f, 1e-5f);
        // While the leaf has a parent, this goes through the parent's inverse again, now after the
        // change; an old inverse would put the leaf somewhere else.
        leaf.transform().SetPosition(spot);
        EXPECT_NEAR(glm::distance(leaf.transform().position(), spot), 0.0f, 1e-4f);
    }
}

}  // namespace
