/*
 * Ties a drawable object to the RenderSystem: it is registered while enabled, reads its mesh
 * through the MeshFilter found in Awake, and keeps a world box that is recomputed when the
 * transform's version or the mesh pointer changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

Bounds TransformBounds(const Bounds& local, const Matrix4& m) {
    // The box of a transformed box: each axis of the matrix adds its absolute reach.
    Vector3 center = Vector3(m * Vector4(local.center, 1.0f));
    Vector3 extents(0.0f);
    // A matrix column is where a local axis ends up. With extents of 0.5 turned 45 degrees about
    // y, x and z each add 0.354, so the box reaches 0.707 along x.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vector3(m[axis])) * local.extents[axis];
    return {center, extents};
}

}  // namespace

MeshRenderer::MeshRenderer(Fields fields) : MeshRendererFields(std::move(fields)) {
    // Both bases carry this flag, so the value given in `fields` is copied to Renderer's.
    Renderer::_castShadows = MeshRendererFields::_castShadows;
}

void MeshRenderer::Awake() { _filter = gameObject().Get<MeshFilter>(); }
void MeshRenderer::OnEnable() { AppStore<RenderSystem>().Add(*this); }
void MeshRenderer::OnDisable() { AppStore<RenderSystem>().Remove(*this); }

Material& MeshRenderer::material() {
    if (!_material) _material = std::make_shared<Material>();
    // Also true after SetSharedMaterial has swapped in another material, so the next call clones
    // again instead of handing out a shared one.
    if (_instance != _material) {
        _instance = _material->Clone();
        _material = _instance;
    }
    return *_instance;
}

Mesh* MeshRenderer::mesh() const {
    if (_filter == nullptr) return nullptr;
    return _filter->mesh().get();
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    if (m == nullptr) return {transform().position(), Vector3(0.0f)};
    std::uint32_t version = transform().version();
    // _boundsMesh starts null, so the first call computes the box even at version 0.
    if (version != _boundsVersion || m != _boundsMesh) {
        _worldBounds = TransformBounds(m->bounds(), transform().localToWorldMatrix());
        _boundsVersion = version;
        _boundsMesh = m;
    }
    return _worldBounds;
}

Bounds GetRendererBounds(const GameObject& object) {
    std::vector<Renderer*> renderers;
    object.GetAllInChildren(renderers);
    Bounds box;
    bool started = false;
    for (Renderer* r : renderers) {
        if (!r->enabled()) continue;
        // The first box replaces the default one instead of being merged with it. With no enabled
        // renderer the default box is returned.
        if (started) {
            box.Encapsulate(r->bounds());
        } else {
            box = r->bounds();
            started = true;
        }
    }
    return box;
}

}  // namespace engine
