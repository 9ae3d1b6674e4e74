/*
 * Builds a small playable scene out of engine parts and gives tests a way to ask where its avatar
 * is and how often it has jumped. The figure's assets are registered first, then ground, figure,
 * avatar and controls are created in the current world. Input reaches the avatar by two paths: the
 * walker reads the joystick each frame, while the jump button's click handler looks the walker up
 * and sets a request flag. Both are stored on the walker and spent when its velocity is next
 * worked out, so frame input and motor steps meet in those two fields.
 */
#include "support/TestYard.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/motor/ICharacterController.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/motor/PhysicsMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testing_support {

using namespace engine;

class YardWalker final : public Component, public ICharacterController {
public:
    // BuildAvatar adds the motor before this component, so the lookup can find it. Registering as
    // its controller is what ties the two callbacks below to that motor, and UpdateVelocity relies
    // on `_motor` being set.
    void Awake() override {
        _motor = gameObject().Get<KinematicCharacterMotor>();
        if (_motor != nullptr) _motor->SetController(this);
    }
    void Update() override {
        auto* stick = World::current->FindObjectOfType<Joystick>();
        const Camera* camera = Camera::main();
        const Vector2 axes = stick ? stick->direction() : Vector2(0.0f);
        // Flattening the camera's forward and normalizing it again keeps its downward tilt from
        // slowing the walk. With no camera, stick up means world +z.
        Vector3 forward = camera ? ProjectOnPlane(camera->transform().forward(), {0, 1, 0}) : Vector3(0, 0, 1);
        forward = Normalize(forward);
        const Vector3 right = Cross({0, 1, 0}, forward);
        // The clamp keeps diagonals no faster than straight lines: a stick at (1, 1) would give
        // length 1.41 and is cut to 1, while a half-pushed stick stays at 0.5.
        _move = ClampMagnitude(right * axes.x + forward * axes.y, 1.0f);
    }
    // The request waits for the next UpdateVelocity, which may come after this frame's Update.
    void RequestJump() { _jump = true; }

    void UpdateRotation(Quaternion& rotation, float dt) override {
        // A resting stick has no direction to look along, so the last heading is kept. The
        // exponential makes the turn independent of step length: at dt = 1/60 it covers about 15%
        // of the remaining angle, and two half steps cover the same.
        if (SqrMagnitude(_move) > 1e-4f) rotation = Slerp(rotation, LookRotation(_move), 1.0f - std::exp(-10.0f * dt));
    }
    void UpdateVelocity(Vector3& v, float dt) override {
        const GroundingReport& ground = _motor->groundingStatus();
        if (ground.isStableOnGround) {
            const Vector3 across = Cross(_move, Vector3(0, 1, 0));
            // The double cross product lays the wanted direction along the ground plane. On flat
            // ground a move of +z gives `across` = -x and then +z again; on a ramp the result
            // tilts with the slope. Normalizing before scaling keeps the speed at 4.5 m/s uphill
            // as on the flat.
            v = Normalize(Cross(ground.groundNormal, across)) * Magnitude(_move) * 4.5f;
            if (_jump) {
                // Without letting go of the ground first, the next step could still count as
                // grounded and overwrite the upward speed. At 11 m/s against a fall of 30 m/s² the
                // jump peaks near 2 m and lasts about 0.73 s.
                _motor->ForceUnground(0.1f);
                v.y = 11.0f;
                ++jumps;
            }
        } else {
            // Airborne, only gravity changes the velocity: the sideways speed from take-off is
            // kept and the stick does not steer.
            v += Vector3(0, -30.0f, 0) * dt;
        }
        // Cleared on the ground and in the air alike, so a press made in mid-air is dropped rather
        // than saved for the landing.
        _jump = false;
    }

    // Counts take-offs, not presses; tests read it through YardWalkerJumps.
    int jumps = 0;

private:
    KinematicCharacterMotor* _motor = nullptr;
    Vector3 _move{0.0f};
    bool _jump = false;
};

namespace {

/// Slides a platform to and fro along x, four metres each way.
class Shuttle final : public Component, public IMoverController {
public:
    void Awake() override {
        // The path is centred on wherever the object stands now, so it has to be placed before
        // this runs; Block does that before the component is added.
        _origin = transform().position();
        if (auto* mover = gameObject().Get<PhysicsMover>()) mover->SetController(this);
    }
    void UpdateMovement(Vector3& position, Quaternion& rotation, float dt) override {
        _time += dt;
        // Computed from total time rather than added step by step, so rounding does not make the
        // platform drift. One round trip takes 2π / 0.8, about 7.9 s, with a top speed of 3.2 m/s
        // in the middle.
        position = _origin + Vector3(std::sin(_time * 0.8f) * 4.0f, 0, 0);
        rotation = kIdentity;
    }

private:
    Vector3 _origin{0.0f};
    float _time = 0;
};

std::shared_ptr<Material> Paint(unsigned rgb, float pattern = 0.35f) {
    return Material::Make({.color = Color::FromHex(rgb), .topPattern = pattern});
}

// One `size` feeds both mesh and collider, so what is seen is what is hit. The block has no
// Rigidbody; callers add one to those that move.
GameObject& Block(const char* name, Vector3 position, Vector3 size, unsigned rgb, Quaternion rotation = kIdentity) {
    GameObject& block = GameObject::Create(name);
    block.transform().SetPositionAndRotation(position, rotation);
    block.Add<MeshFilter>({._mesh = meshes::BevelledBox(size)});
    block.Add<MeshRenderer>({._material = Paint(rgb)});
    block.Add<BoxCollider>({._size = size});
    return block;
}

void BuildGround() {
    // Centred half a metre down and one metre thick, so its top is at y = 0, the level the other
    // heights are reckoned from.
    Block("Ground", {0, -0.5f, 0}, {60, 1, 60}, 0x7ccf5a);
    // The negative tilt raises the +z end. Half the length, 3.5 m, drops the near end by 3.5 · sin
    // 20° = 1.2 m, which brings the top face's lower edge to ground level, with no lip to climb.
    // Ramp35 is set higher for the same reason.
    Block("Ramp20", {-8, 1.0f, 8}, {4, 0.4f, 7}, 0xf2b134, Euler(-20, 0, 0));
    Block("Ramp35", {-3, 1.8f, 8}, {4, 0.4f, 7}, 0xef6f3c, Euler(-35, 0, 0));
    // Height grows twice as fast as the centre rises, so each block rests on y = 0 and its top is
    // at 0.25 + 0.5i: 0.25, 0.75, up to 2.75 m. Depth and spacing are both 0.6, leaving no gaps.
    for (int i = 0; i < 6; ++i)
        Block("Step", {4, 0.125f + 0.25f * i, 4 + 0.6f * i}, {3, 0.25f + 0.5f * i, 0.6f}, 0x4aa3df);
    GameObject& shuttle = Block("Shuttle", {0, 0.4f, -6}, {3, 0.3f, 3}, 0xb565d8);
    shuttle.Add<Rigidbody>({._isKinematic = true});
    // Added before Shuttle, whose Awake looks for the mover to register itself with.
    shuttle.Add<PhysicsMover>();
    shuttle.Add<Shuttle>();
    // Each crate starts higher, further aside and more tilted than the one before, so they land on
    // one another off balance.
    for (int i = 0; i < 5; ++i) {
        GameObject& box = Block("Crate", {6.0f + 0.3f * i, 3.0f + 1.6f * i, -2.0f + 0.2f * i}, {1, 1, 1}, 0xe84a5f,
                                Euler(10.0f * i, 25.0f * i, 0));
        box.Add<Rigidbody>({._mass = 2.0f});
    }
}

void BuildFigure() {
    GameObject& figure = GameObject::Create("Figure");
    figure.transform().SetPosition({-2, 0, 2});
    auto part = [&](const char* name, Transform& parent, Vector3 at, std::shared_ptr<Mesh> mesh,
                    unsigned rgb) -> GameObject& {
        GameObject& p = GameObject::Create(name, &parent);
        p.transform().SetLocalPosition(at);
        p.Add<MeshFilter>({._mesh = std::move(mesh)});
        p.Add<MeshRenderer>({._material = Paint(rgb, 0)});
        return p;
    };
    GameObject& body = part("Body", figure.transform(), {0, 1.0f, 0}, meshes::Capsule(0.35f, 1.1f), 0xffd166);
    part("Head", body.transform(), {0, 0.8f, 0}, meshes::Sphere(0.3f), 0xffe0b0);
    // The wave's track finds this object by the path "Body/Arm", so renaming it or moving it out
    // of Body would stop the animation from reaching it.
    part("Arm", body.transform(), {0.45f, 0.3f, 0}, meshes::Capsule(0.1f, 0.7f), 0xffd166);
    figure.Add<Animator>({._controller = GetAssets().Load<AnimatorController>("TestYard/Figure")});
}

/// The figure's wave, registered as assets so the application owns them.
void RegisterFigureAssets() {
    Assets& assets = GetAssets();
    // The yard can be built more than once while the assets stay registered. One check covers
    // both, as they are registered together.
    if (assets.Contains("TestYard/Figure")) return;
    assets.Register("TestYard/Wave", [] {
        // The first and last keys are both 20°, so a repeat starts where the previous one ended.
        const NodeTrack arm{.path = "Body/Arm",
                            .rotation = {{0.0f, Euler(0, 0, 20)}, {0.5f, Euler(0, 0, 150)}, {1.0f, Euler(0, 0, 20)}}};
        return std::make_unique<AnimationClip>("Wave", 1.0f, std::vector<NodeTrack>{arm});
    });
    assets.Register("TestYard/Figure", [] {
        const auto* wave = GetAssets().Load<AnimationClip>("TestYard/Wave");
        AnimatorLayer base{.name = "Base", .states = {{.name = "Wave", .clip = wave}}, .defaultState = "Wave"};
        return std::make_unique<AnimatorController>("Figure", std::vector<AnimatorParameter>{},
                                                    std::vector<AnimatorLayer>{std::move(base)});
    });
}

void BuildAvatar() {
    GameObject& avatar = GameObject::Create("Avatar");
    avatar.transform().SetPosition({0, 0.05f, 0});
    avatar.Add<Rigidbody>({._isKinematic = true});
    // The offset is half the height, which puts the capsule's foot at the avatar's origin. Look is
    // raised by the same 0.9 to cover it.
    avatar.Add<KinematicCharacterMotor>({._capsuleRadius = 0.4f, ._capsuleHeight = 1.8f, ._capsuleYOffset = 0.9f});
    avatar.Add<YardWalker>();
    GameObject& look = GameObject::Create("Look", &avatar.transform());
    look.Add<MeshFilter>({._mesh = meshes::Capsule(0.4f, 1.8f)});
    look.Add<MeshRenderer>({._material = Paint(0x2ec4b6, 0)});
    look.transform().SetLocalPosition({0, 0.9f, 0});

    GameObject& camera = GameObject::Create("Camera");
    camera.Add<Camera>();
    camera.Add<FreeLookCamera>({._follow = &avatar.transform()});
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Euler(50, -30, 0));
    sun.Add<Light>();
}

// The cast is unchecked: pass objects made with CreateUI, whose transform is a RectTransform.
RectTransform& Rect(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

void BuildControls() {
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.Add<Canvas>();
    GameObject& title = GameObject::CreateUI("Title", &canvas.transform());
    Rect(title).SetAnchors({0, 1}, {1, 1});
    Rect(title).SetPivot({0.5f, 1});
    Rect(title).SetSizeDelta({0, 100});
    title.Add<Text>({._text = "Test <color=#ffd166>yard</color>", ._fontSize = 64});

    GameObject& area = GameObject::CreateUI("Stick", &canvas.transform());
    Rect(area).SetAnchors({0, 0}, {0.4f, 0.6f});
    // Fully transparent: it is there to catch touches over the whole stick area. Ring and knob
    // turn `_raycastTarget` off so that touches on them reach this object, which holds the
    // Joystick.
    area.Add<Image>({._color = Color{1, 1, 1, 0}});
    GameObject& ring = GameObject::CreateUI("Ring", &area.transform());
    Rect(ring).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect(ring).SetSizeDelta({220, 220});
    ring.Add<Image>({._color = Color{1, 1, 1, 0.35f}, ._raycastTarget = false});
    GameObject& knob = GameObject::CreateUI("Knob", &ring.transform());
    Rect(knob).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect(knob).SetSizeDelta({90, 90});
    knob.Add<Image>({._color = Color{1, 1, 1, 0.9f}, ._raycastTarget = false});
    area.Add<Joystick>({._background = &Rect(ring), ._knob = &Rect(knob), ._floating = false});

    // RealWindowTest finds the button by the name "Action".
    GameObject& jump = GameObject::CreateUI("Action", &canvas.transform());
    Rect(jump).SetAnchors({1, 0}, {1, 0});
    Rect(jump).SetPivot({1, 0});
    Rect(jump).SetAnchoredPosition({-60, 60});
    Rect(jump).SetSizeDelta({180, 180});
    jump.Add<Image>({._color = Color::FromHex(0xff8c42)});
    auto& button = jump.Add<Button>();
    jump.Add<KeyBinding>({._key = Key::Space});
    GameObject& caption = GameObject::CreateUI("Caption", &jump.transform());
    Rect(caption).SetAnchors({0, 0}, {1, 1});
    caption.Add<Text>({._text = "Jump", ._fontSize = 44});
    // The walker is looked up at each click instead of being captured, so a click with no walker
    // in the world does nothing.
    button.onClick.Add(button, [] {
        if (auto* walker = FindYardWalker()) walker->RequestJump();
    });
}

}  // namespace

void BuildTestYard() {
    // Has to come before BuildFigure, which loads the controller registered here.
    RegisterFigureAssets();
    BuildGround();
    BuildFigure();
    BuildAvatar();
    BuildControls();
}

YardWalker* FindYardWalker() { return World::current->FindObjectOfType<YardWalker>(); }

namespace {
// Turns a missing yard into a clear exception for the position and jump queries, where
// FindYardWalker itself returns null.
YardWalker& TheWalker() {
    YardWalker* walker = FindYardWalker();
    if (walker == nullptr) throw std::logic_error("the test yard is not loaded");
    return *walker;
}
}  // namespace

// This is the foot of the capsule, not its middle, so y is near 0 when the avatar stands on the
// ground.
Vector3 YardWalkerPosition() { return TheWalker().transform().position(); }
int YardWalkerJumps() { return TheWalker().jumps; }

}  // namespace testing_support
