/*
 * Draws a UiBatch in one pass over its runs, with one indexed draw call for each. The constructor
 * builds two programs and a vertex array that remembers the buffer layout; Draw then refills the
 * buffers only when the batch's version differs from the one last uploaded. Runs are drawn in the
 * batch's order, since later ones blend over earlier ones, and the program is switched only
 * between textured and plain runs.
 */
#include "engine/render/detail/UiDrawer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/render/GpuContext.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/Shaders.h"

namespace engine::detail {

namespace {

// Twenty bytes a vertex; the attribute pointers in the constructor take their offsets from this
// struct.
struct PackedUiVertex {
    float position[2];
    float uv[2];
    std::uint8_t color[4];
};

// Adding 0.5 rounds to nearest instead of down: 0.5 becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

UiDrawer::UiDrawer() : _generation(gpu::Generation()) {
    _textured = std::make_unique<GlProgram>(shaders::kUiVertex, shaders::kUiFragment, "ui");
    _plain = std::make_unique<GlProgram>(shaders::kUiVertex, shaders::kUiPlainFragment, "ui plain");
    _textured->Use();
    // A sampler's unit is stored in the program, so setting it once is enough; Draw binds its
    // textures to unit 0.
    glUniform1i(_textured->Uniform("uTexture"), 0);
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The vertex array records this binding, so it must be bound first. Draw relies on that:
    // binding the vertex array brings the index buffer back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    constexpr auto stride = static_cast<GLsizei>(sizeof(PackedUiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedUiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedUiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(PackedUiVertex, color)));
    glBindVertexArray(0);
}

UiDrawer::~UiDrawer() {
    // Names from a context that is gone mean nothing in a newer one and could belong to other
    // objects there.
    if (!gpu::IsLive(_generation)) return;
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
}

int UiDrawer::Draw(const UiBatch& batch, Vector2Int size) {
    if (batch.runs().empty()) return 0;
    glBindVertexArray(_vao);
    if (_uploaded != batch.version()) {
        // An unchanged UI costs no upload: the batch is retained between pictures.
        std::vector<PackedUiVertex> packed;
        packed.reserve(batch.vertices().size());
        for (const UiVertex& v : batch.vertices()) {
            packed.push_back({{v.position.x, v.position.y},
                              {v.uv.x, v.uv.y},
                              {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)}});
        }
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedUiVertex)), packed.data(),
                     GL_DYNAMIC_DRAW);
        // Goes to _ibo through the bound vertex array, with no bind of its own.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices().size() * sizeof(std::uint32_t)),
                     batch.indices().data(), GL_DYNAMIC_DRAW);
        _uploaded = batch.version();
    }
    // Uniforms belong to a single program, so both need the size. The plain one comes last and
    // stays in use, which is what `current` starts from below.
    for (GlProgram* program : {_textured.get(), _plain.get()}) {
        program->Use();
        glUniform2f(program->Uniform("uScreen"), static_cast<float>(size.x), static_cast<float>(size.y));
    }
    const GlProgram* current = _plain.get();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one, so an opaque target stays opaque: 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int calls = 0;
    for (const UiBatch::Run& run : batch.runs()) {
        const Texture* texture = batch.texture(run.texture);
        const GlProgram* wanted = texture != nullptr ? _textured.get() : _plain.get();
        if (wanted != current) {
            wanted->Use();
            current = wanted;
        }
        if (texture != nullptr) glBindTexture(GL_TEXTURE_2D, texture->GpuName());
        // A negative width means no clip; a width of zero is still a clip and hides the run.
        if (run.clip.width >= 0.0f) {
            glEnable(GL_SCISSOR_TEST);
            // GL counts scissor rows from the bottom.
            auto x = static_cast<GLint>(std::floor(run.clip.x));
            // In a picture 600 high, a clip that ends at 150 from the top starts at row 450.
            auto y = static_cast<GLint>(std::floor(static_cast<float>(size.y) - run.clip.yMax()));
            glScissor(x, y, static_cast<GLsizei>(std::ceil(run.clip.width)),
                      static_cast<GLsizei>(std::ceil(run.clip.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       Offset(run.firstIndex * sizeof(std::uint32_t)));
        ++calls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return calls;
}

}  // namespace engine::detail
