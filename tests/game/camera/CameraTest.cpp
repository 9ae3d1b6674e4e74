// The player's cameras: the revival snap, zoom by size, the follow point and the fly-by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/FreeLookCamera.h"
#include "framework/patterns/StaticBus.h"
#include "game/camera/CameraDepthTextureMode.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraThirdPerson.h"
#include "game/camera/CameraTutorial.h"
#include "game/character/Character.h"
#include "game/character/CharacterEvents.h"
#include "game/character/CharacterKC.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using namespace Game;

// The parts form a chain: the third-person component places the Follow object by the avatar, the
// rig orbits that object and places the eye, and the manager and the fly-by use the same camera.
// The raw pointers refer to objects in the scene and do not own them.
class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _avatar = &GameObject::Create("Avatar");
        // Facing away from the world's forward axis means that a camera placed behind world z
        // instead of behind the avatar would be noticed.
        _avatar->transform().SetPositionAndRotation({5, 0, 3}, Euler(0, 90, 0));  // facing +x
        _character = &_avatar->Add<Character>();
        GameObject& follow = GameObject::Create("Follow");
        _eye = &GameObject::Create("Camera");
        _camera = &_eye->Add<Camera>();
        // Without follow damping the eye does not trail the follow point, so positions can be
        // compared after a frame or two.
        _rig = &_eye->Add<FreeLookCamera>({._follow = &follow.transform(), ._followDamping = 0.0f});
        GameObject& player = GameObject::Create("Player");
        _follow = &player.Add<CameraThirdPerson>(
            {._freeLook = _rig, ._followTransform = &follow.transform(), ._followTarget = &_avatar->transform()});
        _hidden = &GameObject::Create("Hud");
        _tutorial = &player.Add<CameraTutorial>({._camera = _camera, ._objDeactiveWhenPlay = _hidden});
        _manager = &player.Add<CameraManager>(
            {._camera = _camera, ._cameraThirdPerson = _follow, ._cameraTutorial = _tutorial});
        // Lets the components start and the rig place the eye before a test takes its first
        // reading.
        Frames(2);
    }

    GameObject* _avatar = nullptr;
    Character* _character = nullptr;
    GameObject* _eye = nullptr;
    GameObject* _hidden = nullptr;
    Camera* _camera = nullptr;
    FreeLookCamera* _rig = nullptr;
    CameraThirdPerson* _follow = nullptr;
    CameraTutorial* _tutorial = nullptr;
    CameraManager* _manager = nullptr;
};

TEST_F(CameraTest, ARevivalPutsTheCameraBehindTheAvatarInTheNextFrameDrawn) {
    _rig->xAxis().value = 180.0f;  // looking at the avatar's face
    Frames(1);
    const Vector3 before = _eye->transform().position();
    LFramework::StaticBus<Event_Player_Revive>::Post(Event_Player_Revive(nullptr));
    Frames(2);
    EXPECT_LT(Distance(_eye->transform().position(), before), 1e-4f) << "a revival without a character moves nothing";

    // Differs from the post above only in its character, so the move that follows must come from
    // that.
    LFramework::StaticBus<Event_Player_Revive>::Post(Event_Player_Revive(_character));
    EXPECT_LT(Distance(_eye->transform().position(), before), 1e-4f) << "not before the next frame";
    Frames(1);
    // Behind means on the side the avatar turns its back to (-x here), looking the way it faces.
    const Vector3 fromAvatar = _eye->transform().position() - _avatar->transform().position();
    EXPECT_LT(fromAvatar.x, -1.0f);
    // A dot product above 0.5 means the view is within 60 degrees of the avatar's facing, which
    // leaves room for a camera that looks down at it.
    EXPECT_GT(Dot(_eye->transform().forward(), Vector3(1, 0, 0)), 0.5f);
}

TEST_F(CameraTest, ZoomScalesTheAuthoredOrbitsAndOffsetNotTheCurrentOnes) {
    // auto makes a copy, so the zooms below cannot change the values they are compared with.
    const auto authored = _rig->orbits();
    const Vector3 offset = _follow->followOffset();
    // The repeated 2 shows that zooms do not multiply: built on the current orbits it would reach
    // 4 times the authored size. The closing 1 must bring the authored values back.
    for (float zoom : {2.0f, 2.0f, 0.5f, 1.0f}) {
        _follow->Zoom(zoom);
        Run(1.5);
        for (std::size_t i = 0; i < authored.size(); ++i) {
            EXPECT_FLOAT_EQ(_rig->orbits()[i].height, authored[i].height * zoom) << zoom;
            EXPECT_FLOAT_EQ(_rig->orbits()[i].radius, authored[i].radius * zoom) << zoom;
        }
        EXPECT_FLOAT_EQ(_follow->followOffset().y, offset.y * zoom);
    }
}

TEST_F(CameraTest, AZoomEasesTheCameraOutAndInWithoutALeap) {
    Frames(1);
    const auto eyeDistance = [&] { return Distance(_eye->transform().position(), _rig->follow()->position()); };
    for (float zoom : {2.0f, 0.5f}) {
        // For the second zoom this is the distance reached by the first, so that ease runs from
        // double size down to half.
        const float from = eyeDistance();
        _follow->Zoom(zoom);
        float previous = from, largest = 0.0f;
        for (int i = 0; i < 90; ++i) {  // 1.5 s at 60 frames a second
            Frames(1);
            largest = std::max(largest, std::abs(eyeDistance() - previous));
            previous = eyeDistance();
            if (i == 0) {
                EXPECT_NE(previous, from) << "the ease starts in the frame after the change";
            }
        }
        const float travel = std::abs(previous - from);
        // Doubling takes the eye metres further out: done at once, that is one leap.
        EXPECT_GT(travel, 3.0f) << zoom;
        // Travel spread evenly over 90 frames would give steps of 1/90. A tenth leaves room for
        // the faster part of an ease, while a single leap would equal the whole travel.
        EXPECT_LT(largest, travel / 10.0f) << zoom;
        EXPECT_FLOAT_EQ(_follow->zoomCurrent(), zoom);
    }
}

TEST_F(CameraTest, ZoomBeforeTheCameraStartedDoesNothing) {
    GameObject& other = GameObject::Create("Other");
    // No frame runs between adding the component and the zoom, so it has not started. It works on
    // the fixture's rig, whose orbits show whether the call had any effect.
    auto& unstarted = other.Add<CameraThirdPerson>({._freeLook = _rig});
    const float before = _rig->orbits()[1].radius;
    unstarted.Zoom(3.0f);
    // A zoom eases over frames: only once it has started, and an ease would have run its course,
    // does it show that the early call was dropped rather than kept for later.
    Frames(90);
    EXPECT_FLOAT_EQ(_rig->orbits()[1].radius, before);
    EXPECT_FLOAT_EQ(unstarted.zoomCurrent(), 1.0f);
    unstarted.Zoom(3.0f);  // started now, the same call zooms
    Frames(90);
    EXPECT_NEAR(_rig->orbits()[1].radius, before * 3.0f, 0.05f);
}

TEST_F(CameraTest, TheFollowPointRidesOnTheAvatarAndTurnsWithIt) {
    Frames(1);
    const Transform& point = *_rig->follow();
    // The offset is in the avatar's own space, so TransformPoint has to apply the avatar's
    // position and rotation before the two points can be compared.
    EXPECT_LT(Distance(point.position(), _avatar->transform().TransformPoint(_follow->followOffset())), 1e-4f);
    _avatar->transform().SetRotation(Euler(0, 30, 0));
    Frames(1);
    EXPECT_LT(Angle(point.rotation(), _avatar->transform().rotation()), 0.01f);
}

TEST_F(CameraTest, DragInputTurnsTheRig) {
    const float start = _rig->xAxis().value;
    _manager->UpdateInput({0.5f, 0.0f, 9.0f});
    // The input is turned into motion over frames, so the axis has to be given a few before it is
    // read.
    Frames(6);
    // DeltaAngle measures the short way round: a turn from 359 to 2 degrees counts as 3, where a
    // plain subtraction would give -357.
    EXPECT_GT(DeltaAngle(start, _rig->xAxis().value), 1.0f);
    _manager->UpdateInput({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(_manager->cameraTransform(), &_eye->transform());
}

TEST_F(CameraTest, TheFlyByGoesOutHoldsAndComesBackWithTheRigAndHudPaused) {
    const Vector3 start = _eye->transform().position();
    const Vector3 spot{0, 20, 40};
    _tutorial->Play(spot, {30, 180, 0});
    Run(0.1);
    EXPECT_FALSE(_hidden->activeSelf());
    EXPECT_FALSE(_rig->enabled()) << "the rig would pull the camera back";
    // Makes 2.5 s in all, the middle of the hold that lasts from 2 to 3 s, so the camera must be
    // resting on the spot.
    Run(2.4);  // out in 2 s, held for 1
    EXPECT_LT(Distance(_eye->transform().position(), spot), 1e-3f);
    // Reaches 4.1 s, just past the whole flight of 2 + 1 + 1 = 4 s. Position, HUD and rig must all
    // be back by then.
    Run(1.6);  // back in 1 s
    EXPECT_LT(Distance(_eye->transform().position(), start), 1e-2f);
    EXPECT_TRUE(_hidden->activeSelf());
    EXPECT_TRUE(_rig->enabled());
}

TEST_F(CameraTest, ASecondFlyByKillsTheFirstAndTheHudStaysHiddenUntilItEnds) {
    _tutorial->Play({0, 20, 40}, {30, 180, 0});
    Run(1.0);
    _tutorial->Play({10, 5, 0}, {0, 0, 0});
    // Four seconds after the first flight began, when it would have ended and shown the HUD again.
    // The second began a second later and ends at 5 s; the next run goes to 5.2.
    Run(3.0);
    EXPECT_FALSE(_hidden->activeSelf());
    Run(1.2);
    EXPECT_TRUE(_hidden->activeSelf());
}

/// Holds the stick forward, as the player's controls would.
class Forward final : public Component {
public:
    void Update() override {
        CharacterKCInputPlayer input;
        input.moveAxisForward = 1.0f;
        // CharacterKC has to sit on the same object. The input is handed over again each frame, so
        // the stick counts as held.
        gameObject().Get<CharacterKC>()->SetInputs(input);
    }
};

TEST_F(CameraTest, TheFollowPointGlidesAtFrameRatesThatAreNotTheStepRate) {
    GameObject& floor = GameObject::Create("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    // The box is 1 m thick and centred at -0.5, so its top is at y = 0; at 400 m across, the
    // runner cannot reach an edge during the test.
    floor.Add<BoxCollider>({._size = {400, 1, 400}});
    GameObject& runner = GameObject::Create("Runner");
    runner.Add<KinematicCharacterMotor>({._capsuleRadius = 0.4f, ._capsuleHeight = 1.8f, ._capsuleYOffset = 0.9f});
    runner.Add<CharacterKC>();
    runner.Add<Forward>();
    runner.Add<Character>().Revive({0, 0.02f, 0}, kIdentity);
    GameObject& point = GameObject::Create("Point");
    // Given no rig, because only the motion of the follow point is measured here.
    auto& follow =
        GameObject::Create("Follower")
            .Add<CameraThirdPerson>({._followTransform = &point.transform(), ._followTarget = &runner.transform()});
    (void)follow;
    for (double rate : {144.0, 30.0}) {
        // The runner needs time to reach a steady speed; steps taken while it speeds up would be
        // too short for the lower bound.
        Run(1.0, 1.0 / rate);  // up to speed
        // The extremes start out of range, so the first measured step replaces both. The starting
        // z is read after the run-up, which keeps the run-up out of the first step.
        float previous = point.transform().position().z, least = 1e9f, most = 0.0f;
        for (int i = 0; i < 40; ++i) {
            Frames(1, 1.0 / rate);
            const float z = point.transform().position().z;
            least = std::min(least, z - previous);
            most = std::max(most, z - previous);
            previous = z;
        }
        // At 4.5 m/s every frame moves it by nearly the same step; following the physics pose
        // instead would stand still in some frames at 144 and lurch at 30.
        EXPECT_GT(least, 0.8f * 4.5f / static_cast<float>(rate)) << rate;
        // At 30 frames a second the even step is 4.5 / 30 = 0.15 m, so steps must lie between 0.12
        // and 0.18. At 144 it is about 0.031, with bounds of 0.025 and 0.0375.
        EXPECT_LT(most, 1.2f * 4.5f / static_cast<float>(rate)) << rate;
    }
}

TEST_F(CameraTest, TheDepthRequestReachesTheCamera) {
    GameObject& eye = GameObject::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    eye.Add<CameraDepthTextureMode>(kDepthTextureDepth | kDepthTextureDepthNormals);
    // Compares the whole mask, so a missing flag and an extra one both fail.
    EXPECT_EQ(camera.depthTextureMode(), kDepthTextureDepth | kDepthTextureDepthNormals);
}

}  // namespace
