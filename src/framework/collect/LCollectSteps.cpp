/*
 * Turns the configured steps of an icon's flight into tweens, callbacks and pauses on that icon's
 * sequence. Tween steps share one `Apply`, which asks `GetTween` for a tween and passes it on to
 * be placed; sound and interval steps write to the sequence directly. Spawn moves work in local
 * space between ends fixed when the step is applied, and put the icon at its start at once. Return
 * moves work in world space and read their start on the first progress update.
 */
#include "framework/collect/LCollectSteps.h"

#include "framework/animation/StepTween.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/collect/LCollect.h"
#include "framework/extensions/ExtensionsRectTransform.h"

namespace LFramework {

using engine::Ref;
using engine::Tween;
using engine::Vector3;

namespace {

// Samples per curve span: a Catmull-Rom path with two points has three spans, so it gives 1 + 3 *
// 10 = 31 waypoints.
constexpr int kPathResolution = 10;

// The weights sum to 1, so the curve starts at `a` and ends at `d`; `b` and `c` only pull it. At t
// = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
Vector3 Bezier(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

// Runs from `p1` at t = 0 to `p2` at t = 1; `p0` and `p3` only shape the direction at those two
// ends.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

/// A point along a polyline at `t` (0..1) of its length.
Vector3 AlongPolyline(const std::vector<Vector3>& points, float t) {
    if (points.size() < 2) return points.empty() ? Vector3(0.0f) : points.front();
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    // For x = 0, 30, 100 and t = 0.5, 50 of the 100 units are left; the first segment takes 30,
    // and the point lies 20/70 into the second, at x = 50.
    float left = std::clamp(t, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = glm::length(points[i] - points[i - 1]);
        // The length test keeps repeated points from causing a division by zero.
        if (left <= segment && segment > 0.0f) return glm::mix(points[i - 1], points[i], left / segment);
        left -= segment;
    }
    // Reached when rounding leaves a remainder past the last segment, or when the points all
    // coincide.
    return points.back();
}

/// A 0..1 progress tween whose setter places the icon; `place` runs once the progress is known.
template <class Place>
Tween Progress(LCollectItem& item, float duration, Place place) {
    // The getter and setter outlive this call, so they share the progress value through the heap.
    auto t = std::make_shared<float>(0.0f);
    return engine::Tweens::To([t] { return *t; },
                              [t, place](float v) mutable {
                                  *t = v;
                                  place(v);
                              },
                              1.0f, duration)
        .ChangeStartValue(0.0f)
        .SetTarget(item);
}

}  // namespace

// --- Tween steps -------------------------------------------------------------------------------

void LCollectStepAction::Apply(LCollectItem& item) {
    // An empty tween, such as a return without a destination, leaves the sequence as it was.
    Tween tween = GetTween(item);
    if (!tween) return;
    PlaceStepTween(item.sequence(), tween, _action);
}

Tween LCollectStepAction::GetTween(LCollectItem& /*item*/) { return {}; }

// The icon's present position is the end of the move, so this has to run before `GetTween` puts
// the icon at its start.
std::pair<Vector3, Vector3> LCollectStepActionMove::SpawnEnds(LCollectItem& item) const {
    const Vector3 end = item.transform().localPosition();
    if (_startAtCenter) return {Vector3(0.0f), end};
    const engine::RectTransform* rect = item.rectTransform();
    // A collapsed icon has no pixels to measure by; it takes one unit per pixel.
    const float unitPerPixel =
        rect != nullptr && rect->rect().width > 0.0f ? ExtensionsRectTransform::GetUnitPerPixel(*rect) : 1.0f;
    // With 0.5 units per pixel, an offset of 50 pixels starts the icon 25 units from its end.
    return {end + _startOffset * unitPerPixel, end};
}

Tween LCollectStepActionMove::GetTween(LCollectItem& item) {
    Ref<engine::Transform> t = &item.transform();
    if (_journey == Journey::Return) {
        LCollectDestination* destination = item.destination();
        if (destination == nullptr) return {};
        // Read once, so a destination that moves during the flight is not followed.
        const Vector3 end = destination->position();
        auto from = std::make_shared<std::optional<Vector3>>();
        // From wherever the icon is when the flight home begins.
        return Progress(item, _action._duration, [t, from, end](float v) {
            if (!t) return;
            if (!*from) *from = t->position();
            PlaceWorld(*t, glm::mix(**from, end, v));
        });
    }
    const auto ends = SpawnEnds(item);
    const auto start = ends.first;
    const auto end = ends.second;
    // Placed now, not at the first update, so an icon whose tween begins later doesn't wait at its
    // end point.
    PlaceLocal(item.transform(), start);
    return Progress(item, _action._duration, [t, start, end](float v) {
        if (t) PlaceLocal(*t, glm::mix(start, end, v));
    });
}

std::string LCollectStepActionMoveStraight::displayName() const {
    return std::string("Move Straight (") + (_journey == Journey::Spawn ? "Spawn" : "Return") + ")";
}

// --- Path --------------------------------------------------------------------------------------

bool LCollectStepActionMovePath::CheckPoints() const {
    return _pathType != LCollectPathType::CubicBezier || _points.size() == 2;
}

namespace {

std::vector<Vector3> PathWaypoints(LCollectPathType type, const std::vector<Vector3>& points, const Vector3& start,
                                   const Vector3& end) {
    std::vector<Vector3> anchors;
    anchors.push_back(start);
    // From (0, 0, 0) to (100, 200, 0), the point (0.5, 1, 0) lands at (50, 200, 0). On an axis
    // where start and end agree, a point has no effect.
    for (const Vector3& p : points) anchors.push_back(start + (end - start) * p);
    anchors.push_back(end);
    if (type == LCollectPathType::Linear) return anchors;
    std::vector<Vector3> out{start};
    // Four anchors mean exactly two control points; the result is the start and ten samples.
    if (type == LCollectPathType::CubicBezier && anchors.size() == 4) {
        for (int i = 1; i <= kPathResolution; ++i)
            out.push_back(Bezier(anchors[0], anchors[1], anchors[2], anchors[3],
                                 static_cast<float>(i) / static_cast<float>(kPathResolution)));
        return out;
    }
    // Catmull-Rom through every anchor, the ends doubled (also the fallback for a faulty Bézier).
    for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
        // Neighbours are clamped to the list: with three anchors, the spans use anchors 0, 0, 1, 2
        // and then 0, 1, 2, 2.
        const Vector3& p0 = anchors[i == 0 ? 0 : i - 1];
        const Vector3& p3 = anchors[std::min(i + 2, anchors.size() - 1)];
        // Counting from 1 avoids repeating the joint, which the span before has already added.
        for (int k = 1; k <= kPathResolution; ++k)
            out.push_back(CatmullRom(p0, anchors[i], anchors[i + 1], p3,
                                     static_cast<float>(k) / static_cast<float>(kPathResolution)));
    }
    return out;
}

}  // namespace

std::vector<Vector3> LCollectStepActionMovePath::Waypoints(const Vector3& start, const Vector3& end) const {
    return PathWaypoints(_pathType, _points, start, end);
}

Tween LCollectStepActionMovePath::GetTween(LCollectItem& item) {
    Ref<engine::Transform> t = &item.transform();
    if (_journey == Journey::Return) {
        LCollectDestination* destination = item.destination();
        if (destination == nullptr) return {};
        const Vector3 end = destination->position();
        auto path = std::make_shared<std::vector<Vector3>>();
        // The step's shape is copied: a flight outlives nothing it needs.
        return Progress(item, _action._duration, [type = _pathType, points = _points, t, path, end](float v) {
            if (!t) return;
            // The start is known only now. Waypoints always include it, so the path is built once
            // and later updates reuse it.
            if (path->empty()) *path = PathWaypoints(type, points, t->position(), end);
            PlaceWorld(*t, AlongPolyline(*path, v));
        });
    }
    const auto [start, end] = SpawnEnds(item);
    PlaceLocal(item.transform(), start);
    // Both ends are already known here, so the path is baked before the tween starts.
    const std::vector<Vector3> path = Waypoints(start, end);
    return Progress(item, _action._duration, [t, path](float v) {
        // Progress is measured by length, so unevenly spaced samples don't change the icon's
        // speed.
        if (t) PlaceLocal(*t, AlongPolyline(path, v));
    });
}

// --- Scale, audio, interval --------------------------------------------------------------------

Tween LCollectStepActionScale::GetTween(LCollectItem& item) {
    return engine::Tweens::Scale(item.transform(), _value, _action._duration);
}

void LCollectStepAudio::Apply(LCollectItem& item) {
    // The callback holds its own copy of the reference, so it doesn't depend on this step still
    // existing when the sound is due.
    Ref<AudioConfig> audio = _audio;
    auto play = [audio] {
        if (audio) AudioManager::Play(*audio, false);
    };
    if (_isInserted) {
        item.sequence().InsertCallback(_insertTime, play);
    } else {
        item.sequence().AppendCallback(play);
    }
}

void LCollectStepInterval::Apply(LCollectItem& item) { item.sequence().AppendInterval(_duration); }

}  // namespace LFramework
