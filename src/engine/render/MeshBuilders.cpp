/*
 * Builds flat-shaded meshes by handing convex polygons one at a time to AddFace, which turns each
 * one outward, gives it its own vertices and splits it into triangles. AddConvexFace works out the
 * outward side from a face's position relative to a centre, while caps, cone sides and the plane
 * name theirs. A builder fills a new Mesh and passes it to Finish, so that Apply runs when the
 * arrays are complete. DepthBox and FromArrays bypass AddFace and write the arrays directly.
 */
#include "engine/render/MeshBuilders.h"

#include <cmath>

#include "engine/render/Mesh.h"

namespace engine::meshes {

namespace {

// Drops the axis that the face looks along most, so a texture lies on it with little stretch: a
// normal of (0, 1, 0) maps (2, 5, 3) to (2, 3). On a tie y wins over x, and x over z.
Vector2 ProjectUv(const Vector3& p, const Vector3& n) {
    Vector3 a = glm::abs(n);
    if (a.y >= a.x && a.y >= a.z) return {p.x, p.z};
    if (a.x >= a.z) return {p.z, p.y};
    return {p.x, p.y};
}

/// Adds a convex polygon with its own vertices (flat shading), wound clockwise as seen from the
/// side that `outward` points to.
void AddFace(Mesh& mesh, std::vector<Vector3> points, const Vector3& outward) {
    // The first three points fix the plane, so they must not lie on one line, and the rest must be
    // coplanar with them.
    Vector3 normal = Normalize(Cross(points[1] - points[0], points[2] - points[0]));
    if (Dot(normal, outward) < 0.0f) {
        std::reverse(points.begin(), points.end());
        // Negated along with the reversal, so that normal and winding still agree.
        normal = -normal;
    }
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector3& p : points) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(ProjectUv(p, normal));
    }
    // A fan from the first point, which works because the polygon is convex: n points give n - 2
    // triangles, so four give (0, 1, 2) and (0, 2, 3), counted from `base`.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    }
}

Vector3 Centroid(const std::vector<Vector3>& points) {
    Vector3 c(0.0f);
    for (const Vector3& p : points) c += p;
    return c / static_cast<float>(points.size());
}

/// A face of a convex shape centred on `center`: outward is away from it.
void AddConvexFace(Mesh& mesh, std::vector<Vector3> points, const Vector3& center = Vector3(0.0f)) {
    // Needs its own statement: in one call with the move, `points` could be emptied before
    // Centroid reads them.
    Vector3 outward = Centroid(points) - center;
    AddFace(mesh, std::move(points), outward);
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
    mesh->Apply();
    return mesh;
}

Vector3 Ring(float radius, float angle, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

/// Points on a sphere of `radius` centred at (0, yOffset, 0); `v` from 0 (bottom) to 1 (top).
Vector3 SpherePoint(float radius, float u, float v, float yOffset) {
    float theta = u * 2.0f * kPi;
    float phi = (v - 0.5f) * kPi;
    return {radius * std::cos(phi) * std::cos(theta), yOffset + radius * std::sin(phi),
            radius * std::cos(phi) * std::sin(theta)};
}

// `rings` divides the whole sphere from pole to pole; the band covers firstRing up to but not
// including lastRing. `rings` must be at least 2, or a quad would lose two corners and be too
// small for AddFace.
void AddSphereBand(Mesh& mesh, float radius, int segments, int rings, int firstRing, int lastRing, float yOffset) {
    for (int r = firstRing; r < lastRing; ++r) {
        for (int s = 0; s < segments; ++s) {
            float u0 = static_cast<float>(s) / static_cast<float>(segments);
            float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
            float v0 = static_cast<float>(r) / static_cast<float>(rings);
            float v1 = static_cast<float>(r + 1) / static_cast<float>(rings);
            // The corner order matters below: the first two meet at the lower pole, the last two
            // at the upper one. Left in, the lower pair would give AddFace a near-zero edge and no
            // usable normal.
            std::vector<Vector3> quad{SpherePoint(radius, u0, v0, yOffset), SpherePoint(radius, u1, v0, yOffset),
                                      SpherePoint(radius, u1, v1, yOffset), SpherePoint(radius, u0, v1, yOffset)};
            // The poles collapse a quad's edge into a point: keep it a triangle.
            if (r == 0) quad.erase(quad.begin());
            if (r == rings - 1) quad.pop_back();
            AddConvexFace(mesh, quad, Vector3(0, yOffset, 0));
        }
    }
}

/// Eight shared corners: no use for shading, but all that depth needs, at a third of the vertices.
std::shared_ptr<Mesh> DepthBox(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    Vector3 h = size * 0.5f;
    // Bits 0, 1 and 2 of the index pick the positive side on x, y and z: corner 5 is (+x, -y, +z).
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    // Two triangles per face, each face's corners listed around it.
    const std::uint32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        Vector3 centre = (mesh->vertices[f[0]] + mesh->vertices[f[2]]) * 0.5f;
        Vector3 n = Cross(mesh->vertices[f[1]] - mesh->vertices[f[0]], mesh->vertices[f[2]] - mesh->vertices[f[0]]);
        bool outward = Dot(n, centre) > 0.0f;
        // Swapping b and d walks the loop the other way round, while the diagonal a-c that both
        // triangles share stays.
        std::uint32_t a = f[0], b = outward ? f[1] : f[3], c = f[2], d = outward ? f[3] : f[1];
        mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
    }
    return Finish(mesh);
}

}  // namespace

// A zero bevel returns before BevelledBox asks for its far mesh, which ends the recursion between
// the two.
std::shared_ptr<Mesh> Box(const Vector3& size) { return BevelledBox(size, 0.0f); }

std::shared_ptr<Mesh> BevelledBox(const Vector3& size, float bevel) {
    auto mesh = std::make_shared<Mesh>();
    Vector3 h = size * 0.5f;
    // Held below the smallest half size so the inset faces keep some area: size (1, 1, 0.1) cuts a
    // bevel of 0.08 to 0.045 and leaves in.z at 0.005. Sizes must not be negative, as std::clamp
    // needs an ordered range.
    bevel = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.9f);
    Vector3 in = h - Vector3(bevel);
    // Six faces, inset by the bevel.
    for (int axis = 0; axis < 3; ++axis) {
        int a = (axis + 1) % 3;
        int b = (axis + 2) % 3;
        for (float sign : {-1.0f, 1.0f}) {
            std::vector<Vector3> face(4);
            const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; ++k) {
                face[static_cast<std::size_t>(k)][axis] = sign * h[axis];
                face[static_cast<std::size_t>(k)][a] = corners[k][0] * in[a];
                face[static_cast<std::size_t>(k)][b] = corners[k][1] * in[b];
            }
            AddConvexFace(*mesh, face);
        }
    }
    if (bevel <= 0.0f) return Finish(mesh);
    // At 250 bevels away a bevel is about two pixels high at 720 lines: the plain box will do.
    mesh->far = {Box(size), bevel * 250.0f};
    mesh->shadowProxy = DepthBox(size);
    // Twelve chamfers along the edges, each joining two faces.
    for (int axis = 0; axis < 3; ++axis) {
        int a = (axis + 1) % 3;
        int b = (axis + 2) % 3;
        for (float sa : {-1.0f, 1.0f}) {
            for (float sb : {-1.0f, 1.0f}) {
                std::vector<Vector3> quad(4);
                for (int k = 0; k < 4; ++k) {
                    Vector3& p = quad[static_cast<std::size_t>(k)];
                    // The corners go round the strip: 0 and 3 lie on the face across `a`, 1 and 2
                    // on the face across `b`, with 0 and 1 at the negative end of `axis`.
                    p[axis] = (k < 2 ? -1.0f : 1.0f) * in[axis];
                    bool onA = (k == 0 || k == 3);
                    p[a] = sa * (onA ? h[a] : in[a]);
                    p[b] = sb * (onA ? in[b] : h[b]);
                }
                AddConvexFace(*mesh, quad);
            }
        }
    }
    // Eight corner triangles.
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                AddConvexFace(*mesh, {{sx * h.x, sy * in.y, sz * in.z},
                                      {sx * in.x, sy * h.y, sz * in.z},
                                      {sx * in.x, sy * in.y, sz * h.z}});
            }
        }
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>();
    AddSphereBand(*mesh, radius, segments, rings, 0, rings, 0.0f);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    // Half of the straight part: height 2 and radius 0.5 leave 0.5. A height of two radii or less
    // gives 0, hence a sphere.
    float half = std::max(height * 0.5f - radius, 0.0f);
    // Clearing the lowest bit rounds down to even: 14 segments give 7, then 6.
    int rings = std::max(4, segments / 2) & ~1;  // even, so the equator splits the caps
    AddSphereBand(*mesh, radius, segments, rings, rings / 2, rings, half);
    AddSphereBand(*mesh, radius, segments, rings, 0, rings / 2, -half);
    for (int s = 0; s < segments; ++s) {
        float a0 = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        float a1 = 2.0f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
        // With no straight part the wall quads would have zero height and so no normal.
        if (half > 0.0f)
            AddConvexFace(*mesh, {Ring(radius, a0, -half), Ring(radius, a1, -half), Ring(radius, a1, half),
                                  Ring(radius, a0, half)});
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    float half = height * 0.5f;
    std::vector<Vector3> top;
    std::vector<Vector3> bottom;
    for (int s = 0; s < segments; ++s) {
        float a0 = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        float a1 = 2.0f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
        AddConvexFace(
            *mesh, {Ring(radius, a0, -half), Ring(radius, a1, -half), Ring(radius, a1, half), Ring(radius, a0, half)});
        // Only the a0 point is kept, since a1 comes round as the next a0; a repeated point would
        // put an empty triangle in the cap.
        top.push_back(Ring(radius, a0, half));
        bottom.push_back(Ring(radius, a0, -half));
    }
    AddFace(*mesh, top, Vector3(0, 1, 0));
    AddFace(*mesh, bottom, Vector3(0, -1, 0));
    return Finish(mesh);
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    float half = height * 0.5f;
    std::vector<Vector3> base;
    for (int s = 0; s < segments; ++s) {
        float a0 = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        float a1 = 2.0f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
        // Horizontal direction through the middle of the side. AddFace uses just the sign of its
        // dot product with the normal, so the slope can be ignored.
        Vector3 mid = Ring(radius, (a0 + a1) * 0.5f, 0.0f);
        AddFace(*mesh, {Ring(radius, a0, -half), Ring(radius, a1, -half), Vector3(0, half, 0)}, mid);
        base.push_back(Ring(radius, a0, -half));
    }
    AddFace(*mesh, base, Vector3(0, -1, 0));
    return Finish(mesh);
}

std::shared_ptr<Mesh> Plane(float width, float depth) {
    auto mesh = std::make_shared<Mesh>();
    float x = width * 0.5f;
    float z = depth * 0.5f;
    // Up is given outright: the centroid is the origin, so AddConvexFace would get a zero outward
    // and could not choose a side.
    AddFace(*mesh, {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, Vector3(0, 1, 0));
    return Finish(mesh);
}

// Winding and shared vertices stay as the caller gave them, so shading is flat only if the arrays
// make it so.
std::shared_ptr<Mesh> FromArrays(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices,
                                 std::vector<Vector2> uvs, std::vector<Color> colors, std::vector<Vector3> normals) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = std::move(vertices);
    mesh->indices = std::move(indices);
    mesh->uvs = std::move(uvs);
    mesh->colors = std::move(colors);
    mesh->normals = std::move(normals);
    return Finish(mesh);
}

}  // namespace engine::meshes
