/*
 * Checks the animator by stepping a small avatar through time and reading where its nodes end up.
 * The fixture builds five short clips, a controller with a base layer and a masked sword layer,
 * and the nodes the clips name. Tests set parameters, run frames of 0.05 s and compare positions,
 * angles and state times with values worked out by hand. Each clip leaves its own mark, such as
 * legs at x = 1 for Run or rising in y for Jump, so a mixed pose shows how much of each clip went
 * in.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Mode = AnimatorCondition::Mode;

/// A rigid avatar: a body with a sword arm, and legs; clips move the legs and swing the arm.
class AnimatorTest : public testing_support::EngineTest {
protected:
    // Two equal keys, at the start and the end, keep the node in one place for the whole clip, so
    // the expected pose does not depend on the time within it.
    static NodeTrack Hold(std::string path, Vector3 at, float length) {
        return {std::move(path), {{0.0f, at}, {length, at}}, {}, {}};
    }
    // Engine objects, so they are made once the application runs.
    std::unique_ptr<AnimationClip> idle, run, jump, win, slash;
    // Its states point at the clips without owning them. Being declared after the clips, it is
    // destroyed before them.
    std::unique_ptr<AnimatorController> controller;

    Transform* legs = nullptr;
    Transform* arm = nullptr;
    Transform* body = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        using Tracks = std::vector<NodeTrack>;
        auto clip = [](const char* name, float length, Tracks tracks) {
            return std::make_unique<AnimationClip>(name, length, std::move(tracks));
        };
        idle = clip("Idle", 1.0f, {Hold("Legs", Vector3(0, 0, 0), 1.0f)});
        run = clip("Run", 0.5f, {Hold("Legs", Vector3(1, 0, 0), 0.5f)});
        jump = clip("Jump", 1.0f, {{.path = "Legs", .position = {{0.0f, Vector3(0, 0, 0)}, {1.0f, Vector3(0, 1, 0)}}}});
        // Win touches only the body, which lets a test see what becomes of the legs when the
        // playing state has no track for them.
        win = clip("Win", 1.0f, {{.path = "Body", .scale = {{0.0f, Vector3(2.0f)}, {1.0f, Vector3(2.0f)}}}});
        // Slash moves the legs as well as the arm on purpose: the sword layer's mask lists only
        // the arm, so legs at z = 5 would mean that the mask was ignored.
        slash = clip("Slash", 0.5f,
                     {{.path = "Body/ArmR", .rotation = {{0.0f, Euler(0, 0, 90)}, {0.5f, Euler(0, 0, 90)}}},
                      Hold("Legs", Vector3(0, 0, 5), 0.5f)});
        std::vector<AnimatorParameter> parameters{
            {"Speed", ParameterType::Float}, {"Jumping", ParameterType::Bool}, {"Win", ParameterType::Trigger}};
        // Locomotion blends Idle at Speed 0 with Run at Speed 1. The last transition names no
        // source state and can start from any of them, as the Win trigger does from Jump below,
        // and its zero fade time makes it switch at once.
        AnimatorLayer base{
            .name = "Base",
            .states = {{.name = "Locomotion", .blend = {"Speed", {{idle.get(), 0.0f}, {run.get(), 1.0f}}}},
                       {.name = "Jump", .clip = jump.get(), .loop = false},
                       {.name = "Win", .clip = win.get()}},
            .defaultState = "Locomotion",
            .transitions = {{"Locomotion", "Jump", {{Mode::If, "Jumping"}}, 0.2f},
                            {"Jump", "Locomotion", {{Mode::IfNot, "Jumping"}}, 0.1f},
                            {"", "Win", {{Mode::If, "Win"}}, 0.0f}}};
        AnimatorLayer sword{.name = "Sword",
                            .weight = 0.0f,
                            .mask = {"Body/ArmR"},
                            .states = {{.name = "SlashEnd", .clip = slash.get(), .loop = false}}};
        controller = std::make_unique<AnimatorController>(
            "Hero", std::move(parameters), std::vector<AnimatorLayer>{std::move(base), std::move(sword)});
        // Clip paths start below the animator's own object, so these names and parents must spell
        // "Body", "Body/ArmR" and "Legs" exactly.
        GameObject& root = GameObject::Create("Avatar");
        body = &GameObject::Create("Body", &root.transform()).transform();
        arm = &GameObject::Create("ArmR", body).transform();
        legs = &GameObject::Create("Legs", &root.transform()).transform();
        animator = &root.Add<Animator>({._controller = controller.get()});
    }
    // One step is 0.05 s, so two steps make 0.1 s and twenty make a full second.
    void Step(int frames = 1) { Frames(frames, 0.05); }
};

TEST_F(AnimatorTest, ABlendTreeFollowsItsParameter) {
    // Idle holds the legs at x = 0 and Run at x = 1, so x equals the weight of Run. A speed of 3
    // lies beyond the last threshold and is held at 1.
    for (auto [speed, x] : {std::pair{0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f}}) {
        animator->SetFloat("Speed", speed);
        Step();
        EXPECT_NEAR(legs->localPosition().x, x, 1e-5f) << speed;
    }
    animator->SetFloat("Speed", 0.5f);
    Step();
    // At an even blend the length is 0.5 * 1.0 s + 0.5 * 0.5 s = 0.75 s. A clip name that is not
    // found gives length 0.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).length, 0.75f, 1e-5f) << "the blend plays at the blended pace";
    EXPECT_FLOAT_EQ(animator->GetLength("Run"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetLength("Missing"), 0.0f);
}

TEST_F(AnimatorTest, TransitionsCrossFadeAndTriggersAreUsedUp) {
    Step();
    animator->SetBool("Jumping", true);
    Step(3);  // the fade begins at the end of the first of these frames: it is 0.1 s into 0.2 s
    EXPECT_TRUE(animator->IsInTransition(0));
    const float jumpHeight = 0.1f;  // the jump clip rises 1 m a second and has played 0.1 s
    EXPECT_NEAR(legs->localPosition().y, jumpHeight * 0.5f, 1e-4f);
    // Two more frames bring the fade from 0.1 s to its full 0.2 s, and only then is Jump the
    // current state.
    Step(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentStateInfo(0).hash, Animator::StringToHash("Jump"));
    // Thirty frames are 1.5 s, well past the 1 s clip. As Jump does not loop, its time stops at 1
    // and the legs stay at the top.
    Step(30);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 1.0f) << "a one-shot state holds its end";
    EXPECT_NEAR(legs->localPosition().y, 1.0f, 1e-5f);

    // The trigger is read back as a bool to show that the transition has cleared it. Left set, it
    // could start the same transition again.
    animator->SetTrigger("Win");
    Step();
    EXPECT_EQ(animator->GetCurrentStateInfo(0).hash, Animator::StringToHash("Win"));
    EXPECT_FALSE(animator->GetBool("Win"));
    EXPECT_NEAR(body->localScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(legs->localPosition().y, 0.0f, 1e-5f) << "a node the state leaves alone goes back to rest";
}

TEST_F(AnimatorTest, UndrawnFramesLeaveThePoseToTheNextPictureOrDisable) {
    // From here on frames advance the state machine but count as undrawn, so poses are written
    // only when the test asks for a picture or disables the animator.
    app().SetDrawsEveryFrame([] { return false; });
    animator->SetFloat("Speed", 1.0f);  // Run holds the legs at x = 1
    Step();
    animator->SetBool("Jumping", true);
    Step(3);  // as in the cross-fade above: 0.1 s into 0.2 s, the jump 0.1 s along
    EXPECT_EQ(legs->localPosition(), Vector3(0)) << "no frame was drawn, so no pose was written";
    app().BeforePicture();
    // Halfway through the fade the legs are half at Run's (1, 0, 0) and half at the jump's (0,
    // 0.1, 0), which gives (0.5, 0.05, 0).
    EXPECT_NEAR(Distance(legs->localPosition(), Vector3(0.5f, 0.05f, 0)), 0.0f, 1e-4f) << "the pose the frames reached";
    Step(4);
    EXPECT_NEAR(legs->localPosition().y, 0.05f, 1e-4f) << "kept until the next picture";
    // The four frames just run ended the fade and brought the jump to 0.3 s, though the nodes
    // still show 0.05. Disabling writes the pose that is due, at y = 0.3.
    animator->SetEnabled(false);
    EXPECT_NEAR(Distance(legs->localPosition(), Vector3(0, 0.3f, 0)), 0.0f, 1e-4f)
        << "a ragdoll taking the nodes over starts from the pose reached";
    app().SetDrawsEveryFrame([] { return true; });
    animator->SetEnabled(true);
    // Disabling did not restart the jump: one more frame takes it from 0.3 s to 0.35 s.
    Step();
    EXPECT_NEAR(legs->localPosition().y, 0.35f, 1e-4f) << "drawn frames write their pose at once";
}

TEST_F(AnimatorTest, AMaskedSecondLayerMovesOnlyItsNodesByItsWeight) {
    animator->Play("SlashEnd", 1);
    Step();
    EXPECT_NEAR(Angle(arm->localRotation(), kIdentity), 0.0f, 1e-3f) << "weight 0 adds nothing";
    // Half weight turns the arm half of the way from rest to the clip's 90 degrees, which is 45.
    animator->SetLayerWeight(1, 0.5f);
    Step();
    EXPECT_NEAR(Angle(arm->localRotation(), kIdentity), 45.0f, 0.01f);
    animator->SetLayerWeight(1, 1.0f);
    Step();
    EXPECT_NEAR(Angle(arm->localRotation(), Euler(0, 0, 90)), 0.0f, 0.01f);
    EXPECT_NEAR(legs->localPosition().z, 0.0f, 1e-5f) << "the legs are outside the mask";
    EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("SlashEnd")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("SlashEnd")));
}

TEST_F(AnimatorTest, FindsNodesMadeAfterItAndRestsThemOnAControllerSwap) {
    GameObject& other = GameObject::Create("Other");
    // The animator is added before its Legs node exists and must still find it by the first frame.
    // The position set before that frame, z = 7, becomes the rest pose.
    Animator& late = other.Add<Animator>({._controller = controller.get()});
    Transform& otherLegs = GameObject::Create("Legs", &other.transform()).transform();
    otherLegs.SetLocalPosition(Vector3(0, 0, 7));
    late.SetFloat("Speed", 1.0f);
    Step();
    EXPECT_NEAR(otherLegs.localPosition().x, 1.0f, 1e-5f);
    // Dropping the controller puts the nodes back at rest at once, with no frame in between, and
    // the step after it shows that nothing moves them again.
    late.SetController(nullptr);
    EXPECT_NEAR(Distance(otherLegs.localPosition(), Vector3(0, 0, 7)), 0.0f, 1e-5f);
    Step();
    EXPECT_NEAR(Distance(otherLegs.localPosition(), Vector3(0, 0, 7)), 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedAndTimeScaleSetThePace) {
    animator->SetFloat("Speed", 1.0f);  // Run: 0.5 s a loop
    Step(2);
    // Two frames are 0.1 s of a 0.5 s loop, so 0.2. At double speed the next two add 0.4 and reach
    // 0.6, and with time stopped five more add nothing.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.2f, 1e-4f);
    animator->SetSpeed(2.0f);
    Step(2);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.6f, 1e-4f);
    app().time().SetTimeScale(0.0f);
    Step(5);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.6f, 1e-4f);
}

}  // namespace
