/*
 * Turns models into small pictures on the CPU, in two stages. Adding a model walks its meshes,
 * carries their triangles into view space as they stand at that moment, and keeps those facing the
 * viewer in one list, so later moves of the model do not show. Drawing fits the whole list into a
 * square of twice the asked size, fills opaque triangles before translucent ones against one depth
 * buffer, halves the result and rings it with the outline. Models must be added first; drawing
 * leaves the list as it was.
 */
#include "content/character/SoftRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content::avatar {

using namespace engine;

namespace {

// Negative x is the viewer's left, since AddPiece mirrors x before anything is shaded: the light
// comes from the upper left, in front of the figure.
const Vector3 kKeyLight = Normalize({-0.45f, 0.75f, 0.5f});  // towards the light, view space
const Color kSky{0.62f, 0.7f, 0.85f, 1.0f};
const Color kGround{0.42f, 0.36f, 0.3f, 1.0f};

// Climbs from the piece towards the root and fails at the first switched-off node, the root
// included. Parents above the root are not asked, so a switched-off holder does not hide the
// figure.
bool BranchOn(const GameObject& piece, const GameObject& root) {
    for (const Transform* t = &piece.transform(); t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf()) return false;
        if (&t->gameObject() == &root) return true;
    }
    return true;
}

bool Below(const GameObject& piece, const GameObject& node) {
    return piece.transform().IsChildOf(node.transform()) || &piece == &node;
}

/// Soft toy light: a wrapped key, a sky-to-ground fill, a little rim and the paint's own glow.
Color Shade(const Color& paint, const Color& glow, const Vector3& n) {
    // The 0.35 wraps the light past the lit half: a normal square to the light still gets 0.35 /
    // 1.35 = 0.26, and the key reaches zero at a dot of -0.35.
    const float key = std::clamp((Dot(n, kKeyLight) + 0.35f) / 1.35f, 0.0f, 1.0f);
    const float up = n.y * 0.5f + 0.5f;
    // Zero where the surface faces the viewer (n.z = 1), rising to 0.25 where it turns edge-on.
    const float rim = std::pow(1.0f - std::max(n.z, 0.0f), 3.0f) * 0.25f;
    auto channel = [&](float c, float sky, float ground, float e) {
        const float fill = ground + (sky - ground) * up;
        return std::min(c * (0.95f * key + 0.45f * fill) + rim + e, 1.0f);
    };
    return {channel(paint.r, kSky.r, kGround.r, glow.r), channel(paint.g, kSky.g, kGround.g, glow.g),
            channel(paint.b, kSky.b, kGround.b, glow.b), paint.a};
}

// Twice the signed area of a, b, p. The sign tells on which side of the line ab the point lies.
float Edge(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x);
}

}  // namespace

SoftRaster::SoftRaster(float yawDegrees, float pitchDegrees)
    // The viewer looks at the figure's front (+z); turning the model by -yaw shows its right side.
    : _view(Euler(pitchDegrees, 0, 0) * Euler(0, yawDegrees, 0)) {}

// Repeated calls add to the same list, so several models can share one picture and hide each other
// by depth.
void SoftRaster::AddModel(const GameObject& root, const GameObject* only) {
    std::vector<MeshFilter*> filters;
    root.GetAllInChildren(filters, true);
    for (MeshFilter* filter : filters) {
        const GameObject& piece = filter->gameObject();
        if (!BranchOn(piece, root) || (only != nullptr && !Below(piece, *only))) continue;
        AddPiece(piece);
    }
}

void SoftRaster::AddPiece(const GameObject& piece) {
    const auto* filter = piece.Get<MeshFilter>();
    const auto* renderer = piece.Get<MeshRenderer>();
    if (filter == nullptr || renderer == nullptr || !filter->mesh() || !renderer->sharedMaterial()) return;
    const Mesh& mesh = *filter->mesh();
    const Material& paint = *renderer->sharedMaterial();
    const Matrix4& world = piece.transform().localToWorldMatrix();
    // The inverse transpose keeps normals square to the surface under uneven scale: with x
    // stretched by 2, (1, 1, 0) becomes (0.5, 1, 0) before normalizing, not (2, 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
    const glm::mat3 view = glm::mat3_cast(_view);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Triangle t{};
        t.color = paint.color;
        t.emissive = paint.emissive;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t index = mesh.indices[i + static_cast<std::size_t>(k)];
            const Vector3 p = Vector3(world * Vector4(mesh.vertices[index], 1.0f));
            Vector3 viewPoint = view * p;
            Vector3 viewNormal = Normalize(view * (normalMatrix * mesh.normals[index]));
            // Screen x runs to the viewer's right, which is the model's -x when it faces us.
            viewPoint.x = -viewPoint.x;
            // The normal has to be mirrored with its point, or the key light would fall on the
            // wrong side.
            viewNormal.x = -viewNormal.x;
            t.v[k] = {viewPoint, viewNormal};
        }
        // Faces turned away are hidden behind the front ones: half the work, the same picture.
        // (x is mirrored above, which turns the winding's sign.)
        const Vector3 facing = Cross(t.v[1].position - t.v[0].position, t.v[2].position - t.v[0].position);
        // A counter-clockwise triangle (0,0), (1,0), (0,1) is mirrored to (0,0), (-1,0), (0,1),
        // whose cross product has z = -1, so negative means facing the viewer. Edge-on ones go
        // too.
        if (facing.z >= 0.0f) continue;
        _triangles.push_back(t);
    }
}

void SoftRaster::Fill(const Triangle& t, int size, float scale, const Vector2& offset, std::vector<float>& depth,
                      std::vector<Color>& image, bool blend) const {
    Vector2 s[3];
    for (int k = 0; k < 3; ++k) {
        s[k] = {t.v[k].position.x * scale + offset.x,
                static_cast<float>(size) - (t.v[k].position.y * scale + offset.y)};
    }
    const float area = Edge(s[0], s[1], s[2]);
    // Edge-on or collapsed on screen: it covers nothing, and the weights below divide by this
    // area.
    if (std::abs(area) < 1e-8f) return;
    // The box is clipped to the picture, which keeps every index into depth and image in range.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Dividing by the signed area makes all three weights positive inside the triangle
            // whichever way it winds.
            const float w0 = Edge(s[1], s[2], p) / area;
            const float w1 = Edge(s[2], s[0], p) / area;
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            const float z = w0 * t.v[0].position.z + w1 * t.v[1].position.z + w2 * t.v[2].position.z;
            const auto i = static_cast<std::size_t>(y * size + x);
            // Greater z is nearer the viewer. On a tie the triangle drawn first stays.
            if (z <= depth[i]) continue;
            const Vector3 n = Normalize(w0 * t.v[0].normal + w1 * t.v[1].normal + w2 * t.v[2].normal);
            const Color c = Shade(t.color, t.emissive, n);
            if (!blend) {
                // Only opaque triangles write depth. Translucent ones are tested against it but
                // never hide one another; they are laid over in the order they were added.
                depth[i] = z;
                image[i] = {c.r, c.g, c.b, 1.0f};
                continue;
            }
            Color& under = image[i];
            const float a = c.a;
            under = {under.r * (1 - a) + c.r * a, under.g * (1 - a) + c.g * a, under.b * (1 - a) + c.b * a,
                     under.a + a * (1 - under.a)};
        }
    }
}

std::vector<std::uint8_t> SoftRaster::Draw(int size, float margin, const Color& outline) const {
    const int big = size * 2;
    // Fit the model's screen box into the picture, centred.
    Vector2 lo{1e9f}, hi{-1e9f};
    for (const Triangle& t : _triangles) {
        for (const Vertex& v : t.v) {
            lo = glm::min(lo, Vector2(v.position));
            hi = glm::max(hi, Vector2(v.position));
        }
    }
    // A margin pixel is two pixels at double size, on two sides, hence 4: size 128 with margin 4
    // leaves 256 - 16 = 240, or 120 in the finished picture.
    const float room = static_cast<float>(big) - 4.0f * margin;
    // The longer side of the box sets one scale for both axes, so proportions hold. The tiny floor
    // avoids dividing by zero for a box without extent.
    const float scale = room / std::max({hi.x - lo.x, hi.y - lo.y, 1e-4f});
    const Vector2 offset = Vector2(static_cast<float>(big) * 0.5f) - (lo + hi) * 0.5f * scale;
    std::vector<float> depth(static_cast<std::size_t>(big * big), -1e9f);
    std::vector<Color> image(static_cast<std::size_t>(big * big), Color{0, 0, 0, 0});
    // The opaque pass must finish first, so that translucent triangles meet the complete depth and
    // colour behind them.
    for (const Triangle& t : _triangles) {
        if (t.color.a >= 0.999f) Fill(t, big, scale, offset, depth, image, false);
    }
    for (const Triangle& t : _triangles) {
        if (t.color.a < 0.999f) Fill(t, big, scale, offset, depth, image, true);
    }
    // Halve to the picture's size, then ring the silhouette with the outline colour.
    std::vector<Color> small(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Color sum{0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const Color& c = image[static_cast<std::size_t>((y * 2 + k / 2) * big + x * 2 + k % 2)];
                // Colours are weighted by alpha so empty samples do not darken the rim: two opaque
                // red samples and two empty ones give full red at alpha 0.5.
                sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
            }
            const float a = sum.a / 4.0f;
            small[static_cast<std::size_t>(y * size + x)] =
                a > 0.0f ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a} : Color{0, 0, 0, 0};
        }
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4));
    const int reach = std::max(1, size / 85);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float ring = 0.0f;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    // The extra 1 fills the disc out: at reach 1 the diagonal neighbours (1 + 1 =
                    // 2) count, at reach 2 the offset (2, 1) does but (2, 2) does not.
                    if (sx < 0 || sy < 0 || sx >= size || sy >= size || dx * dx + dy * dy > reach * reach + 1) continue;
                    ring = std::max(ring, small[static_cast<std::size_t>(sy * size + sx)].a);
                }
            }
            const Color& c = small[static_cast<std::size_t>(y * size + x)];
            // The outline lies beneath the figure and shows only through what the figure leaves
            // uncovered. With a solid outline, a half-covered pixel beside a solid one becomes
            // opaque, half figure and half outline.
            const float a = c.a + ring * outline.a * (1.0f - c.a);
            const auto mix = [&](float fg, float bg) { return a > 0.0f ? (fg * c.a + bg * (a - c.a)) / a : 0.0f; };
            const auto i = static_cast<std::size_t>((y * size + x) * 4);
            rgba[i] = static_cast<std::uint8_t>(std::lround(mix(c.r, outline.r) * 255.0f));
            rgba[i + 1] = static_cast<std::uint8_t>(std::lround(mix(c.g, outline.g) * 255.0f));
            rgba[i + 2] = static_cast<std::uint8_t>(std::lround(mix(c.b, outline.b) * 255.0f));
            rgba[i + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    }
    return rgba;
}

}  // namespace content::avatar
