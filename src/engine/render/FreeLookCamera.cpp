#include "engine/render/FreeLookCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kSnapCosine = 0.7071f;  // the orbit's up jumps after a turn of more than 45 degrees

}  // namespace

FreeLookRigs::FreeLookRigs() {
    Application::Current().OnStage(Stage::LateUpdate, [this] {
        float dt = GetTime().deltaTime();
        for (std::size_t i = 0; i < _rigs.size(); ++i) _rigs[i]->Step(dt);
    });
}

void FreeLookRigs::Add(FreeLookCamera& rig) {
    if (std::find(_rigs.begin(), _rigs.end(), &rig) == _rigs.end()) _rigs.push_back(&rig);
}

void FreeLookRigs::Remove(FreeLookCamera& rig) { std::erase(_rigs, &rig); }

void FreeLookCamera::SetObstructionQuery(CameraObstructionQuery query) {
    AppStore<FreeLookRigs>().query = std::move(query);
}

void FreeLookCamera::OnEnable() {
    _snap = true;
    AppStore<FreeLookRigs>().Add(*this);
}

void FreeLookCamera::OnDisable() { AppStore<FreeLookRigs>().Remove(*this); }

CameraOrbit FreeLookCamera::OrbitAt(float y) const {
    y = Clamp01(y);
    const CameraOrbit& low = y < 0.5f ? _orbits[2] : _orbits[1];
    const CameraOrbit& high = y < 0.5f ? _orbits[1] : _orbits[0];
    float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
    // Smoothstep between rings keeps the path free of a kink at the middle orbit.
    t = t * t * (3.0f - 2.0f * t);
    return {LerpUnclamped(low.height, high.height, t), LerpUnclamped(low.radius, high.radius, t)};
}

Vector3 FreeLookCamera::Offset() const {
    CameraOrbit orbit = OrbitAt(_yAxis.value);
    return _frame * (AngleAxis(_xAxis.value, Vector3(0, 1, 0)) * Vector3(0.0f, orbit.height, -orbit.radius));
}

bool FreeLookCamera::TurnFrame(float dt, bool whole) {
    const Vector3 current = _frame * Vector3(0, 1, 0);
    const Vector3 wanted = Normalize(_follow->up());
    if (wanted == Vector3(0.0f) || Dot(current, wanted) > 0.999999f) return false;
    // A sudden turn (a teleporter onto a small world or off it) is taken at once: swinging round
    // after it would leave the stick's sense of forward spinning under the player's thumb.
    const float cosine = std::clamp(Dot(current, wanted), -1.0f, 1.0f);
    float share = 1.0f;
    if (!whole && cosine >= kSnapCosine) {
        // Running round a small world turns the up steadily: a lag behind it would tip the orbit
        // back until the camera sank to the avatar's heels, so that much is kept up with. Only
        // what is left over, a jolt, is eased.
        const float degrees = std::acos(cosine) * kRad2Deg;
        const float kept = std::min(degrees, _upFollowSpeed * dt);
        const float eased = (degrees - kept) * (1.0f - std::exp(-_upSharpness * dt));
        share = (kept + eased) / degrees;
    }
    // A share of the whole turn, not the turn to a share of the way: the last small steps would
    // fall below what a from-to rotation resolves and leave the frame short of the up.
    _frame = glm::normalize(Slerp(kIdentity, FromToRotation(current, wanted), share) * _frame);
    return cosine < kSnapCosine;
}

Vector3 FreeLookCamera::LookPoint() const {
    if (_lookAt) return _lookAt->position() + (_tracked - _follow->position());
    return _tracked;
}

void FreeLookCamera::Step(float dt) {
    if (!_follow) return;
    _xAxis.value = Repeat(_xAxis.value + _xAxis.inputValue * _xAxis.maxSpeed * dt, 360.0f);
    _yAxis.value = Clamp01(_yAxis.value + _yAxis.inputValue * _yAxis.maxSpeed * dt);
    Vector3 target = _follow->position();
    // A teleport (a revival, a teleporter) is followed at once: easing across it would sweep the
    // camera through whatever lies between.
    if (_jumpDistance > 0.0f && Distance(target, _lastTarget) > _jumpDistance) _snap = true;
    _lastTarget = target;
    // A sudden turn of the up is a teleport too, however short the hop: onto a small world from
    // beside it, the eased camera would cut through the world.
    if (TurnFrame(dt, _snap)) _snap = true;
    if (_snap || _followDamping <= 0.0f || dt <= 0.0f) {
        _tracked = target;
        _trackVelocity = Vector3(0.0f);
    } else {
        _tracked = SmoothDamp(_tracked, target, _trackVelocity, _followDamping, dt);
    }
    Vector3 look = LookPoint();
    Vector3 wanted = _tracked + Offset();
    // Walls are sought from where the target is, not from the eased look point: that trails a
    // target dropping past a ledge and would see over the ledge that already hides it.
    Vector3 aim = _lookAt ? _lookAt->position() : target;
    Vector3 toCamera = wanted - aim;
    float distance = Magnitude(toCamera);
    Vector3 direction = distance > kEpsilonNormal ? toCamera / distance : Vector3(0, 0, -1);
    // Walls pull the camera in at once; it eases back out only when they no longer block.
    float allowed = distance;
    const CameraObstructionQuery& query = AppStore<FreeLookRigs>().query;
    if (query) allowed = std::clamp(query(aim, direction, distance, _pullInRadius), 0.0f, distance);
    float scale = distance > kEpsilonNormal ? allowed / distance : 1.0f;
    if (scale < _distanceScale || _snap || _releaseTime <= 0.0f) {
        _distanceScale = scale;
    } else {
        _distanceScale = std::min(scale, _distanceScale + dt / _releaseTime);
    }
    // The least distance gives way to a nearer wall: a camera held inside it would show nothing.
    float placed = std::min(std::max(distance * _distanceScale, std::min(_minDistance, distance)), allowed);
    Vector3 position = aim + direction * placed;
    Vector3 view = look - position;
    if (SqrMagnitude(view) < kEpsilonNormal) view = -direction;
    transform().SetPositionAndRotation(position, LookRotation(view, _frame * Vector3(0, 1, 0)));
    _snap = false;
}

void FreeLookCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
    transform().SetPositionAndRotation(position, rotation);
    if (!_follow) return;
    _tracked = _follow->position();
    _lastTarget = _tracked;
    _trackVelocity = Vector3(0.0f);
    _distanceScale = 1.0f;
    TurnFrame(0.0f, true);
    const Vector3 offset = Inverse(_frame) * (position - _tracked);
    Vector3 flat(offset.x, 0.0f, offset.z);
    // Yaw: the orbit's back direction (0, 0, -1) turned onto the horizontal offset.
    if (SqrMagnitude(flat) > kEpsilonNormal)
        _xAxis.value = Repeat(SignedAngle(Vector3(0, 0, -1), flat, Vector3(0, 1, 0)), 360.0f);
    // Height: the vertical value whose orbit sits at the closest elevation angle to the pose.
    float elevation = std::atan2(offset.y, Magnitude(flat));
    float best = _yAxis.value;
    float bestError = 1e9f;
    for (int i = 0; i <= 100; ++i) {
        float y = static_cast<float>(i) / 100.0f;
        CameraOrbit o = OrbitAt(y);
        float error = std::abs(std::atan2(o.height, o.radius) - elevation);
        if (error < bestError) {
            bestError = error;
            best = y;
        }
    }
    _yAxis.value = best;
    _snap = false;
}

}  // namespace engine
