#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Transform;
class UiBatch;
struct FingerEvent;

/// A button as the test driver sees it.
struct ReachableButton {
    std::string name;
    std::string caption;
    Vector2 position{0.0f};  // 0..1 from the window's top left
};

/// The UI of one launch: the canvases, every finger's capture, drawing and the driver's queries.
///
/// Fingers are dispatched at `Stage::Input` as the input subsystem applies them. Each finger keeps
/// the handlers it pressed until it is lifted, so a stick, a look area and a held button work at
/// once. A capture whose control is gone, inactive or under a non-interactable group is lifted at
/// the next input stage: its handlers hear an up (and an end of drag) but no click.
class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Get();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    /// Draws every canvas now. The frame draws at `Stage::Draw` when a renderer is set.
    void Draw(ICanvasRenderer& renderer);
    /// Draws only when the UI changed since the last draw by this call; otherwise the list that the
    /// renderer holds stands. The frame draws this way at `Stage::Draw` when a renderer is set.
    void DrawIfChanged(ICanvasRenderer& renderer);
    void SetRenderer(ICanvasRenderer* renderer) noexcept { _renderer = renderer; }
    /// The renderer fills `batch`: it is refilled (when changed) as a picture is about to show it,
    /// instead of at every frame's `Stage::Draw`.
    void DrawOnDemand(UiBatch& batch);
    void SetFontMetrics(const IFontMetrics* font) noexcept { _font = font ? font : &_fixedFont; }
    [[nodiscard]] const IFontMetrics& font() const noexcept { return *_font; }

    /// The topmost graphic that takes hits at a window point (pixels from the bottom left).
    [[nodiscard]] GameObject* Raycast(Vector2 point) const;
    /// The object that a tap at 0..1 from the top left would click (or press), or null.
    [[nodiscard]] GameObject* HitTest(Vector2 fraction) const;
    /// Active texts, scrolled out of sight or not, without markup.
    [[nodiscard]] std::vector<std::string> ActiveTexts() const;
    /// Buttons a finger can press now: live, interactable, on screen and not covered.
    [[nodiscard]] std::vector<ReachableButton> ReachableButtons() const;

    /// Presses a control as a finger would, for keys bound to it; `id` must not be a real finger's.
    void PressVirtual(int id, GameObject& target);
    void ReleaseVirtual(int id);
    /// Takes one finger away from what it holds, without a click.
    void LiftFinger(int id);
    /// Lifts every finger at once without clicks.
    void LiftAll();
    /// Lifts captures whose control can no longer be reached; the frame does this itself.
    void LiftUnreachable();

    [[nodiscard]] Vector2 windowSize() const;
    [[nodiscard]] Vector2 ToWindowPixels(Vector2 fraction) const;
    [[nodiscard]] Vector2 ToFraction(Vector2 pixels) const;
    [[nodiscard]] std::size_t captureCount() const;
    [[nodiscard]] static bool Interactable(const Transform& t);

    static constexpr float kDragThreshold = 10.0f;  // window pixels before a scroll begins

private:
    struct Capture;
    void OnFinger(const FingerEvent& e);
    void Down(int id, Vector2 position, GameObject* hit);
    void Move(Capture& c, Vector2 position);
    void Up(Capture& c, bool click);
    void Lift(Capture& c);
    Capture* Find(int id);
    void FitCanvases();
    [[nodiscard]] std::vector<Canvas*> SortedCanvases() const;

    std::vector<Canvas*> _canvases;
    std::vector<std::unique_ptr<Capture>> _captures;
    ICanvasRenderer* _renderer = nullptr;
    bool _onDemand = false;  // drawn when a picture asks, not at `Stage::Draw`
    FixedFontMetrics _fixedFont;
    const IFontMetrics* _font = &_fixedFont;
    // What the last list drawn by `DrawIfChanged` was made from, and the one being taken now.
    std::array<std::vector<std::uint64_t>, 2> _signature;
    int _signatureNext = 0;
    bool _drawnOnce = false;
};

}  // namespace engine
