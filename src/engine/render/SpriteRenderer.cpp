/*
 * Shows a sprite by keeping a quad mesh and a material in step with its size, uv region, texture
 * and colour. Awake finds or adds the mesh filter and mesh renderer on the same object, then
 * Rebuild pushes the stored state into them. The setters store their value first, so one called
 * before Awake still takes effect when Awake runs.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// The index order winds both triangles so that they face -z, in agreement with the normals. A size
// of (2, 1) gives corners from (-1, -0.5) to (1, 0.5).
std::shared_ptr<Mesh> Quad(const WorldSprite& sprite) {
    const Vector2 h = sprite.size * 0.5f;
    const Rect& uv = sprite.uv;
    // Textures start at their top row: the quad's top takes the region's first row.
    return meshes::FromArrays({{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}}, {0, 2, 1, 0, 3, 2},
                              {{uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}, {uv.x, uv.y}}, {},
                              {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
}

}  // namespace

void SpriteRenderer::Awake() {
    GameObject& object = gameObject();
    _filter = object.Get<MeshFilter>();
    if (_filter == nullptr) _filter = &object.Add<MeshFilter>();
    _renderer = object.Get<MeshRenderer>();
    if (_renderer == nullptr) {
        // Only a renderer added here gets shadows off and the transparent unlit material. One
        // already on the object keeps its own settings, though Rebuild still writes texture and
        // colour into its material.
        _renderer = &object.Add<MeshRenderer>({._castShadows = false});
        _renderer->SetSharedMaterial(Material::Make({.blend = BlendMode::Transparent, .unlit = true}));
    }
    Rebuild();
}

void SpriteRenderer::SetSprite(const WorldSprite& sprite) {
    if (sprite == _sprite) return;
    // Flip-books change frames many times a second: keep the mesh when only the texture moved on.
    const bool sameShape = sprite.size == _sprite.size && sprite.uv == _sprite.uv;
    _sprite = sprite;
    if (!sameShape) return Rebuild();
    if (_renderer != nullptr) _renderer->material().texture = _sprite.texture;
}

void SpriteRenderer::SetColor(const Color& color) {
    _color = color;
    if (_renderer != nullptr) _renderer->material().color = color;
}

void SpriteRenderer::Rebuild() {
    if (_renderer == nullptr || _filter == nullptr) return;
    _filter->SetMesh(Quad(_sprite));
    Material& material = _renderer->material();
    material.texture = _sprite.texture;
    material.color = _color;
}

}  // namespace engine
