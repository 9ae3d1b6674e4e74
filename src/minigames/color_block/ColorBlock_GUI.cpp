#include "minigames/color_block/ColorBlock_GUI.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/color_block/FactoryColorBlock.h"

namespace Game {

void ColorBlock_ColorNotify::Start() { gameObjectCached().SetActive(false); }

void ColorBlock_ColorNotify::OnDestroy() { _cts.Cancel(); }

engine::Task<> ColorBlock_ColorNotify::Countdown(ColorBlock_ColorConfig* config, float duration) {
    _cts.Cancel();  // the earlier countdown would hide the panel under this one
    _cts = engine::CancellationSource();
    gameObjectCached().SetActive(true);
    if (config != nullptr) {
        if (_txtColorName) _txtColorName->SetText(config->name());
        if (_imgColor) _imgColor->SetColor(config->color());
        if (_imgSymbol) _imgSymbol->SetSprite(config->symbol());
    }
    return Run(engine::CancellationToken(*this, _cts), *this, duration);
}

engine::Task<> ColorBlock_ColorNotify::Run(engine::CancellationToken token, ColorBlock_ColorNotify& self,
                                           float duration) {
    (void)token;  // owns the flow
    // Counted in whole tenths against one deadline: single 0.1 s waits would each round up to a
    // frame and stretch a 5 s countdown by a sixth at 60 frames a second.
    const engine::Time& time = engine::Application::Current().time();
    const double start = time.time();
    const int total = static_cast<int>(std::lround(duration * 10.0f));
    for (int tenths = total; tenths > 0; --tenths) {
        self.UpdateCountdown(static_cast<float>(tenths) * 0.1f);
        const double due = start + (total - tenths + 1) * 0.1 - 1e-6;
        co_await engine::WaitUntil([&time, due] { return time.time() >= due; });
    }
    self.gameObjectCached().SetActive(false);
}

void ColorBlock_ColorNotify::UpdateCountdown(float timeRemain) {
    if (_txtCountdown) _txtCountdown->SetText(fmt::format("{:.1f}", timeRemain));
}

std::string ColorBlock_StartMessage(float time) {
    return fmt::format("Game start in {} second{}", time, time > 1.0f ? "s" : "");
}

}  // namespace Game
