// 1,000 shadowed blocks, a HUD of 200 quads and some text at 1280x720, drawn on whatever GL the
// machine has (the software rasteriser when headless). One iteration is one whole frame: the
// engine's frame, the drawing and a wait for the GPU to finish it. The second case has a few dozen
// of the blocks bob every frame, as avatars and movers do, so that their shadows are redrawn.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiBatch.h"

namespace {

using namespace engine;

std::vector<Transform*> BuildYard() {
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0.0f, 9.0f, -10.0f});
    eye.transform().LookAt({0.0f, 0.0f, 14.0f});
    eye.Add<Camera>();
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(LookRotation(Vector3(0.4f, -1.0f, 0.5f)));
    sun.Add<Light>();
    auto box = meshes::BevelledBox(Vector3(1.0f), 0.1f);
    std::shared_ptr<Material> palette[4] = {Material::Make({.color = Color::FromHex(0xff9a3c), .topPattern = 1.0f}),
                                            Material::Make({.color = Color::FromHex(0x5fc8ff), .topPattern = 1.0f}),
                                            Material::Make({.color = Color::FromHex(0xffd84a), .topPattern = 1.0f}),
                                            Material::Make({.color = Color::FromHex(0xff5fa2), .topPattern = 1.0f})};
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0.0f, -0.5f, 10.0f});
    ground.Add<MeshFilter>({._mesh = meshes::Box({120.0f, 1.0f, 120.0f})});
    ground.Add<MeshRenderer>({._material = Material::Make({.color = Color::FromHex(0x7ccf5a), .topPattern = 1.0f})});
    std::vector<Transform*> blocks;
    for (int i = 0; i < 1000; ++i) {
        GameObject& block = GameObject::Create("Block");
        blocks.push_back(&block.transform());
        int x = i % 40;
        int z = i / 40;
        block.transform().SetPosition(
            {(x - 20) * 1.6f, 0.5f + static_cast<float>((x * 7 + z * 3) % 4) * 0.5f, z * 1.6f});
        block.Add<MeshFilter>({._mesh = box});
        block.Add<MeshRenderer>({._material = palette[(x + z) % 4]});
    }
    return blocks;
}

void BuildHud(Font& font) {
    UiBatch& ui = AppStore<UiBatch>();
    UiTextureId atlas = ui.AddTexture(font.atlas());
    ui.Clear();
    for (int i = 0; i < 200; ++i) {
        float x = static_cast<float>(i % 20) * 62.0f + 20.0f;
        float y = static_cast<float>(i / 20) * 22.0f + 480.0f;
        ui.AddQuad({x, y, 56.0f, 18.0f}, {0, 0, 1, 1}, Color{0.1f, 0.1f, 0.2f, 0.6f});
    }
    float pen = 40.0f;
    for (char c : std::string_view("SCORE 12345  COINS 678  TIME 01:23")) {
        const Glyph& g = font.GetGlyph(static_cast<char32_t>(c));
        for (const GlyphImage* layer : {&g.outline, &g.fill}) {
            Color colour = layer == &g.fill ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
            ui.AddQuad({pen + layer->offset.x, 80.0f + layer->offset.y, layer->size.x, layer->size.y}, layer->uv,
                       colour, atlas);
        }
        pen += g.advance;
    }
}

/// Moves the blocks it is given each frame; none for a yard that stands still.
using Motion = std::function<void(const std::vector<Transform*>& blocks, int frame)>;

void RunYard(benchmark::State& state, const Motion& move, const char* picture) {
    auto dir = std::filesystem::temp_directory_path() / "hopyard-render-bench";
    Application app({.dataDir = dir});
    AppStore<Display>().Open({.width = 1280, .height = 720, .headless = true, .vsync = false});
    std::vector<Transform*> blocks = BuildYard();
    auto font = Font::Load(Font::Find("LeagueSpartan-Bold.otf"), 36, 3.0f);
    BuildHud(*font);
    RenderSystem& render = AppStore<RenderSystem>();
    int frame = 0;
    auto step = [&] {
        if (move) move(blocks, frame++);
        app.Frame(1.0 / 60.0);
        render.DrawFrame();
        render.Finish();
    };
    // Warm up: uploads, shader compiles, and long enough for blocks that stand still to settle into
    // the kept shadow map, as they would within a fraction of a second in the game.
    for (int i = 0; i < 20; ++i) step();
    if (const char* pictures = std::getenv("HOPYARD_PICTURES"))
        render.Screenshot(std::filesystem::path(pictures) / picture);
    for (auto _ : state) step();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = render.stats().drawCalls;
    state.counters["visible"] = render.stats().visibleRenderers;
    state.SetLabel(AppStore<Display>().rendererName());
}
void BM_RenderYard(benchmark::State& state) { RunYard(state, nullptr, "bench.png"); }
BENCHMARK(BM_RenderYard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

/// Every 25th block, 40 in all across the yard, bobs up and down.
void BM_RenderYardMoving(benchmark::State& state) {
    auto bob = [](const std::vector<Transform*>& blocks, int frame) {
        for (std::size_t i = 0; i < blocks.size(); i += 25) {
            Vector3 p = blocks[i]->position();
            p.y = 1.2f + 0.7f * std::sin(static_cast<float>(frame) * 0.1f + static_cast<float>(i));
            blocks[i]->SetPosition(p);
        }
    };
    RunYard(state, bob, "bench-moving.png");
}
BENCHMARK(BM_RenderYardMoving)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
