#include "content/character/SmoothMeshes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Mesh.h"

namespace content::smooth {

using engine::kPi;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

/// A point of a surface and its outward normal.
struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};
using Surface = std::function<SurfacePoint(float u, float v)>;

/// Stitches a (u, v) grid of a closed or open surface into triangles facing along the normals.
void AddGrid(Mesh& mesh, int columns, int rows, const Surface& surface) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(columns);
            const float v = static_cast<float>(r) / static_cast<float>(rows);
            const SurfacePoint p = surface(u, v);
            mesh.vertices.push_back(p.position);
            mesh.normals.push_back(engine::Normalize(p.normal));
            mesh.uvs.push_back({u, v});
        }
    }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    auto emit = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 face = engine::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        if (engine::SqrMagnitude(face) < 1e-14f) return;  // a pole's sliver
        const Vector3 n = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        if (engine::Dot(face, n) >= 0.0f) {
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
        } else {
            mesh.indices.insert(mesh.indices.end(), {a, c, b});
        }
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t i = base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            emit(i, i + 1, i + stride + 1);
            emit(i, i + stride + 1, i + stride);
        }
    }
}

/// A flat disc at height y facing `up` (+1) or down (-1).
void AddDisc(Mesh& mesh, float radius, float y, float up, int segments) {
    AddGrid(mesh, segments, 1, [=](float u, float v) {
        const float a = u * 2.0f * kPi;
        const float r = radius * v;
        return SurfacePoint{{r * std::cos(a), y, r * std::sin(a)}, {0.0f, up, 0.0f}};
    });
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
    mesh->Apply();
    return mesh;
}

/// A segment count scaled down for a coarser stand-in, never below what still reads as round.
int Coarser(int count, int divisor, int fewest) { return std::max(fewest, count / divisor); }

/// How far a mesh whose widest half-size is `radius` may stand before a stand-in with `segments`
/// around and `rings` over the half turn (the larger of the two gaps counts) is off by under a
/// pixel: 720 rows over a 60 degree view, as the game is drawn. Smooth normals hide the facets;
/// only the outline shows the difference, and a pixel of it reads as antialiasing.
float StandInDistance(float radius, int segments, int rings) {
    const float step = std::max(kPi / static_cast<float>(segments), kPi * 0.5f / static_cast<float>(rings));
    const float sag = radius * (1.0f - std::cos(step));
    constexpr float kMetresPerPixel = 2.0f * 0.57735f / 720.0f;  // per metre away
    return sag / kMetresPerPixel;
}

/// Round shapes cost their triangles in every pass, and a software rasteriser shades the
/// vertices of each on the main thread. The full mesh gets stand-ins built by the same recipe:
/// half the segments beyond where the difference is under a pixel, and a quarter
/// farther still. Every one of them casts with the coarsest: a shadow-map texel is several
/// centimetres wide, more than the coarsest stand-in's facets stray from the true surface.
using Recipe = std::function<std::shared_ptr<Mesh>(int segments, int rings)>;
std::shared_ptr<Mesh> WithStandIns(int segments, int rings, const Recipe& recipe) {
    std::shared_ptr<Mesh> full = recipe(segments, rings);
    const int halfSegments = Coarser(segments, 2, 8);
    const int halfRings = Coarser(rings, 2, 4);
    if (halfSegments >= segments && halfRings >= rings) return full;  // already as coarse
    const Vector3 extents = full->bounds().extents;
    const float radius = std::max({extents.x, extents.y, extents.z});
    std::shared_ptr<Mesh> half = recipe(halfSegments, halfRings);
    full->far = {half, StandInDistance(radius, halfSegments, halfRings)};
    full->shadowProxy = half;
    const int quarterSegments = Coarser(segments, 4, 6);
    const int quarterRings = Coarser(rings, 4, 3);
    if (quarterSegments < halfSegments || quarterRings < halfRings) {
        std::shared_ptr<Mesh> quarter = recipe(quarterSegments, quarterRings);
        half->far = {quarter, StandInDistance(radius, quarterSegments, quarterRings)};
        full->shadowProxy = quarter;
        half->shadowProxy = quarter;
    }
    return full;
}

float SignedPow(float value, float exponent) { return std::copysign(std::pow(std::abs(value), exponent), value); }

std::shared_ptr<Mesh> RawBlob(const Vector3& half, float roundness, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>();
    const float e = std::clamp(roundness, 0.1f, 1.0f);
    // Superellipsoid: the exponent squares the cross-sections off; the normal is the gradient
    // of |x/a|^(2/e) + |y/b|^(2/e) + |z/c|^(2/e).
    AddGrid(*mesh, segments, rings, [&](float u, float v) {
        const float theta = u * 2.0f * kPi;
        const float phi = (v - 0.5f) * kPi;
        const float cp = SignedPow(std::cos(phi), e);
        const Vector3 unit{cp * SignedPow(std::cos(theta), e), SignedPow(std::sin(phi), e),
                           cp * SignedPow(std::sin(theta), e)};
        const float k = 2.0f / e - 1.0f;
        Vector3 normal{SignedPow(unit.x, k) / half.x, SignedPow(unit.y, k) / half.y, SignedPow(unit.z, k) / half.z};
        if (engine::SqrMagnitude(normal) < 1e-12f) normal = unit;
        return SurfacePoint{unit * half, normal};
    });
    return Finish(mesh);
}

std::shared_ptr<Mesh> RawCapsule(float radius, float height, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>();
    const float straight = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
    AddGrid(*mesh, segments, rings + 1, [&](float u, float v) {
        const float theta = u * 2.0f * kPi;
        // The middle row is split in two so that the straight part has its own band.
        const float t = v * static_cast<float>(rings + 1);
        const float half = static_cast<float>(rings) * 0.5f;
        const float phi =
            t <= half ? (t / half - 1.0f) * kPi * 0.5f : std::min((t - 1.0f - half) / half, 1.0f) * kPi * 0.5f;
        const float shift = t <= half ? -straight : straight;
        const Vector3 n{std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
        return SurfacePoint{n * radius + Vector3(0.0f, shift, 0.0f), n};
    });
    return Finish(mesh);
}

std::shared_ptr<Mesh> RawCylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const float h = height * 0.5f;
    AddGrid(*mesh, segments, 1, [&](float u, float v) {
        const float a = u * 2.0f * kPi;
        const Vector3 n{std::cos(a), 0.0f, std::sin(a)};
        return SurfacePoint{n * radius + Vector3(0.0f, -h + v * height, 0.0f), n};
    });
    AddDisc(*mesh, radius, h, 1.0f, segments);
    AddDisc(*mesh, radius, -h, -1.0f, segments);
    return Finish(mesh);
}

std::shared_ptr<Mesh> RawCone(float radius, float height, int segments, float tipRadius) {
    auto mesh = std::make_shared<Mesh>();
    const float slope = (radius - tipRadius) / height;
    AddGrid(*mesh, segments, 4, [&](float u, float v) {
        const float a = u * 2.0f * kPi;
        const float r = radius + (tipRadius - radius) * v;
        const Vector3 out{std::cos(a), 0.0f, std::sin(a)};
        return SurfacePoint{out * r + Vector3(0.0f, v * height, 0.0f), out + Vector3(0.0f, slope, 0.0f)};
    });
    AddDisc(*mesh, radius, 0.0f, -1.0f, segments);
    if (tipRadius > 0.0f) AddDisc(*mesh, tipRadius, height, 1.0f, segments);
    return Finish(mesh);
}

std::shared_ptr<Mesh> RawTorusArc(float radius, float thickness, float arcDegrees, int segments, int sides,
                                  int capSegments) {
    auto mesh = std::make_shared<Mesh>();
    const float arc = arcDegrees * engine::kDeg2Rad;
    AddGrid(*mesh, segments, sides, [&](float u, float v) {
        const float a = -kPi * 0.5f + (u - 0.5f) * arc;  // centred straight below
        const float b = v * 2.0f * kPi;
        const Vector3 spine{std::cos(a), std::sin(a), 0.0f};
        const Vector3 n = spine * std::cos(b) + Vector3(0.0f, 0.0f, std::sin(b));
        return SurfacePoint{spine * radius + n * thickness, n};
    });
    if (arcDegrees < 359.0f) {
        // Round the two ends off so a smile has no open tubes.
        for (float end : {-0.5f, 0.5f}) {
            const float a = -kPi * 0.5f + end * arc;
            const Vector3 at{std::cos(a) * radius, std::sin(a) * radius, 0.0f};
            auto cap = RawBlob(Vector3(thickness), 1.0f, capSegments, std::max(3, capSegments * 3 / 5));
            const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
            for (std::size_t i = 0; i < cap->vertices.size(); ++i) {
                mesh->vertices.push_back(cap->vertices[i] + at);
                mesh->normals.push_back(cap->normals[i]);
                mesh->uvs.push_back(cap->uvs[i]);
            }
            for (std::uint32_t index : cap->indices) mesh->indices.push_back(base + index);
        }
    }
    return Finish(mesh);
}

}  // namespace

std::shared_ptr<Mesh> Blob(const Vector3& half, float roundness, int segments, int rings) {
    return WithStandIns(segments, rings, [&](int s, int r) { return RawBlob(half, roundness, s, r); });
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    return Blob(Vector3(radius), 1.0f, segments, rings);
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments) {
    return WithStandIns(segments, 16, [&](int s, int r) { return RawCapsule(radius, height, s, r); });
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    return WithStandIns(segments, segments, [&](int s, int /*rings*/) { return RawCylinder(radius, height, s); });
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments, float tipRadius) {
    return WithStandIns(segments, segments,
                        [&](int s, int /*rings*/) { return RawCone(radius, height, s, tipRadius); });
}

std::shared_ptr<Mesh> TorusArc(float radius, float thickness, float arcDegrees, int segments, int sides) {
    // Its tube is thin beside its ring: the sides stay, the ring and the end caps coarsen.
    return WithStandIns(segments, segments, [&](int s, int /*rings*/) {
        return RawTorusArc(radius, thickness, arcDegrees, s, sides, std::max(6, 10 * s / segments));
    });
}

}  // namespace content::smooth
