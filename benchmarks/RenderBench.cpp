// 1,000 shadowed blocks, a HUD of 200 quads and some text at 1280x720, drawn on whatever GL the
// machine has (the software rasteriser when headless). One iteration is one whole frame: the
// engine's frame, the drawing and a wait for the GPU to finish it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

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

void BuildYard() {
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
    for (int i = 0; i < 1000; ++i) {
        GameObject& block = GameObject::Create("Block");
        int x = i % 40;
        int z = i / 40;
        block.transform().SetPosition(
            {(x - 20) * 1.6f, 0.5f + static_cast<float>((x * 7 + z * 3) % 4) * 0.5f, z * 1.6f});
        block.Add<MeshFilter>({._mesh = box});
        block.Add<MeshRenderer>({._material = palette[(x + z) % 4]});
    }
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

void BM_RenderYard(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "hopyard-render-bench";
    Application app({.dataDir = dir});
    AppStore<Display>().Open({.width = 1280, .height = 720, .headless = true, .vsync = false});
    BuildYard();
    auto font = Font::Load(Font::Find("LeagueSpartan-Bold.otf"), 36, 3.0f);
    BuildHud(*font);
    RenderSystem& render = AppStore<RenderSystem>();
    for (int i = 0; i < 3; ++i) {  // warm up: uploads and shader compiles
        app.Frame(1.0 / 60.0);
        render.DrawFrame();
        render.Finish();
    }
    if (const char* pictures = std::getenv("HOPYARD_PICTURES"))
        render.Screenshot(std::filesystem::path(pictures) / "bench.png");
    for (auto _ : state) {
        app.Frame(1.0 / 60.0);
        render.DrawFrame();
        render.Finish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = render.stats().drawCalls;
    state.counters["visible"] = render.stats().visibleRenderers;
    state.SetLabel(AppStore<Display>().rendererName());
}
BENCHMARK(BM_RenderYard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
