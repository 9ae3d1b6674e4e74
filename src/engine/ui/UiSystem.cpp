/*
 * Routes fingers to UI controls and redraws the canvases when something they show has changed. A
 * press raycasts to the topmost object, finds handlers on it or its ancestors and stores them in a
 * Capture, which receives that finger's later moves and release. Drawing and hit testing walk the
 * same sorted canvases in the same order, so what is drawn last is hit first. DrawIfChanged
 * compares a signature of the whole tree with that of its last drawing and calls Draw when they
 * differ. Captures are keyed by finger id, at most one each, and Up destroys the one it is given.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// What one finger holds from press to release. The down, click and drag handlers are fixed at the
// press; hover and position follow the finger. All references stay empty when the press hit
// nothing or a locked control.
struct UiSystem::Capture {
    int id = 0;
    bool isVirtual = false;
    bool dragging = false;
    Vector2 pressPosition{0.0f};
    Vector2 position{0.0f};
    Ref<GameObject> pressed;
    Ref<Component> down, click, drag, hover;
};

namespace {

bool Live(const Ref<Component>& c) { return c && c->isActiveAndEnabled(); }

/// The first enabled handler of kind I on `from` or above it.
template <class I>
Ref<Component> FindHandler(GameObject* from) {
    // Disabled handlers are passed over, so an enabled one further up can take the event. A null
    // start gives an empty reference.
    for (Transform* t = from ? &from->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return Ref<Component>(c.get());
        }
    }
    return {};
}

/// Every enabled handler of kind I on the object of `target` (the first one found) hears the event,
/// so a button's look and a relay on the same control both see the finger.
template <class I, class Fn>
void Send(const Ref<Component>& target, Fn&& fn) {
    if (!Live(target)) return;
    const auto& components = target->gameObject().components();
    // Handlers may add or destroy components: walk the list as it stood, skipping the dead.
    std::array<Ref<Component>, 8> handlers;
    std::size_t count = 0;
    for (const auto& c : components) {
        // The list takes the first eight handlers in component order.
        if (count < handlers.size() && dynamic_cast<I*>(c.get())) handlers[count++] = Ref<Component>(c.get());
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Checked again for each handler, because an earlier one may have disabled or destroyed
        // it.
        if (!Live(handlers[i])) continue;
        if (auto* handler = dynamic_cast<I*>(handlers[i].Get())) fn(*handler);
    }
}

const RectTransform* RectOf(const Transform& t) {
    // The exact type is compared, which makes the static cast valid; a class derived from
    // RectTransform would give null here.
    return typeid(t) == typeid(RectTransform) ? static_cast<const RectTransform*>(&t) : nullptr;
}

using NodeParts = RectTransform::Parts;

/// The parts of a UI object that the walks below read: the first of each kind, as `Get` would
/// give. The walks visit every object several times a frame; a rectangle keeps what it found.
NodeParts PartsOf(const Transform& t) {
    const RectTransform* rect = RectOf(t);
    return rect != nullptr ? rect->parts() : RectTransform::FindParts(t.gameObject());
}

// The state is passed by value, so alpha and clip changes reach this object's descendants but not
// its siblings.
void DrawNode(const Transform& t, DrawState state) {
    const GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    const NodeParts parts = PartsOf(t);
    if (const auto* group = parts.group; group && group->enabled()) {
        // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, while a group that ignores its
        // parents starts again at its own 0.5.
        state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
    }
    const auto* rect = RectOf(t);
    // At zero alpha the graphic is skipped but the children are still walked, since a group below
    // may ignore its parents and be visible.
    if (const auto* graphic = parts.graphic; graphic && graphic->enabled() && state.alpha > 0.0f) {
        // Whatever lies wholly outside the clip costs nothing: a long scroll list draws its window.
        if (Overlaps(graphic->rectTransform().worldRect(), state.clip)) graphic->Draw(state);
    }
    // Applied after the object's own graphic is drawn, so the mask clips its descendants and not
    // itself. Nested masks narrow the clip further.
    if (const auto* mask = parts.mask; rect && mask && mask->enabled()) {
        state.clip = Intersect(state.clip, rect->worldRect());
    }
    for (const Transform* child : t.children()) DrawNode(*child, state);
}

/// Appends what the drawing of `t` and everything under it depends on, in drawing order: each
/// drawn object's identity, its transform's version, and the settings of its group, graphic and
/// mask. Equal signatures draw equal lists.
void SignNode(const Transform& t, std::vector<std::uint64_t>& out) {
    const GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    const Handle handle = object.handle();
    // The generation tells a new object from an old one that used the same slot.
    out.push_back((static_cast<std::uint64_t>(handle.index) << 32) | handle.generation);
    const NodeParts parts = PartsOf(t);
    // The high half holds the bits of the group's alpha. In the low half, 1 means an enabled
    // group, 2 that it ignores its parents and 4 an enabled mask, so an ordinary group with a mask
    // gives 5.
    std::uint64_t settings = 0;
    if (const auto* group = parts.group; group && group->enabled()) {
        std::uint32_t alpha = 0;
        const float a = group->alpha();
        std::memcpy(&alpha, &a, sizeof alpha);
        settings = (static_cast<std::uint64_t>(alpha) << 32) | (group->ignoreParentGroups() ? 3u : 1u);
    }
    if (const auto* graphic = parts.graphic; graphic && graphic->enabled()) {
        out.push_back((static_cast<std::uint64_t>(graphic->changes()) << 32) | 1u);
    }
    if (const auto* mask = parts.mask; mask && mask->enabled()) settings |= 4u;
    out.push_back(settings);
    out.push_back(t.version());
    for (const Transform* child : t.children()) SignNode(*child, out);
    // Without this mark, A holding B and C would sign the same as A holding B that holds C.
    out.push_back(0);  // the end of this node's children
}

void HitNode(const Transform& t, Vector2 point, bool blocks, GameObject*& hit) {
    GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    const NodeParts parts = PartsOf(t);
    if (const auto* group = parts.group; group && group->enabled()) {
        // A group that doesn't block switches off hits for everything below it, until a descendant
        // group that ignores its parents and blocks switches them on again.
        blocks = (group->ignoreParentGroups() || blocks) && group->blocksRaycasts();
    }
    const auto* rect = RectOf(t);
    // Hits need a rectangle, so the walk ends here for an object without one.
    if (rect == nullptr) return;
    if (const auto* graphic = parts.graphic;
        blocks && graphic && graphic->enabled() && graphic->raycastTarget() && rect->ContainsWorldPoint(point)) {
        hit = &object;  // later in drawing order is on top
    }
    // Descendants are clipped to the mask when drawn, so outside it they can't be hit either.
    if (const auto* mask = parts.mask; mask && mask->enabled() && !rect->ContainsWorldPoint(point)) {
        return;
    }
    for (const Transform* child : t.children()) HitNode(*child, point, blocks, hit);
}

}  // namespace

UiSystem::UiSystem() {
    RectTransform::Install();
    Input& input = Input::Get();
    input.fingerChanged.Add([this](const FingerEvent& e) { OnFinger(e); });
    input.allLifted.Add([this] { LiftAll(); });
    input.windowChanged.Add([this] { FitCanvases(); });
    Application& app = Application::Current();
    app.OnStage(Stage::Input, [this] { LiftUnreachable(); });
    app.OnStage(Stage::Draw, [this] {
        if (_renderer && !_onDemand) DrawIfChanged(*_renderer);
    });
}

void UiSystem::DrawOnDemand(UiBatch& batch) {
    _onDemand = true;
    // The renderer is looked up at each refill, so it may be set or replaced after this call.
    batch.SetRefill([this] {
        if (_renderer) DrawIfChanged(*_renderer);
    });
}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Get() { return AppStore<UiSystem>(); }

void UiSystem::Register(Canvas& canvas) {
    // Registering twice keeps one entry but still fits the canvas. The list holds bare pointers,
    // so a canvas must be unregistered before it is destroyed.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
    canvas.Fit(windowSize());
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(_canvases, &canvas); }

Vector2 UiSystem::windowSize() const { return Vector2(Input::Get().windowSize()); }
// Flips y as well as scaling: in a 1920 by 1080 window, (0.25, 0.25) from the top left becomes
// (480, 810) from the bottom left. ToFraction is the inverse.
Vector2 UiSystem::ToWindowPixels(Vector2 f) const { return Vector2(f.x, 1.0f - f.y) * windowSize(); }
Vector2 UiSystem::ToFraction(Vector2 p) const {
    const Vector2 f = p / windowSize();
    return {f.x, 1.0f - f.y};
}

void UiSystem::FitCanvases() {
    for (Canvas* canvas : _canvases) canvas->Fit(windowSize());
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> sorted = _canvases;
    // The sort is stable, so canvases of equal order stay in the order they were registered, and
    // the later one lies on top.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return sorted;
}

void UiSystem::Draw(ICanvasRenderer& renderer) {
    // Canvases are fitted before the walk, as drawing reads the rectangles that depend on their
    // size.
    FitCanvases();
    renderer.Begin();
    DrawState state{&renderer, _font, Rect{0, 0, windowSize().x, windowSize().y}, 1.0f};
    for (const Canvas* canvas : SortedCanvases()) DrawNode(canvas->transform(), state);
}

void UiSystem::DrawIfChanged(ICanvasRenderer& renderer) {
    FitCanvases();
    // Two buffers take turns: this one is filled and compared with the other, which describes the
    // last drawing. They swap only when a drawing follows, so an unchanged frame reuses the same
    // buffer next time.
    std::vector<std::uint64_t>& signature = _signature[_signatureNext];
    signature.clear();
    signature.push_back(reinterpret_cast<std::uintptr_t>(&renderer));
    signature.push_back(reinterpret_cast<std::uintptr_t>(_font));
    const Vector2 window = windowSize();
    signature.push_back((static_cast<std::uint64_t>(window.x) << 32) | static_cast<std::uint32_t>(window.y));
    for (const Canvas* canvas : SortedCanvases()) SignNode(canvas->transform(), signature);
    const std::vector<std::uint64_t>& drawn = _signature[1 - _signatureNext];
    if (_drawnOnce && signature == drawn) return;  // the list standing is the list a refill would make
    _drawnOnce = true;
    _signatureNext = 1 - _signatureNext;
    Draw(renderer);
}

GameObject* UiSystem::Raycast(Vector2 point) const {
    GameObject* hit = nullptr;
    for (const Canvas* canvas : SortedCanvases()) HitNode(canvas->transform(), point, true, hit);
    return hit;
}

bool UiSystem::Interactable(const Transform& t) { return CanvasGroup::Resolve(t).interactable; }

GameObject* UiSystem::HitTest(Vector2 fraction) const {
    GameObject* hit = Raycast(ToWindowPixels(fraction));
    // A locked object is returned as it is, because it still covers whatever lies beneath it.
    if (hit == nullptr || !Interactable(hit->transform())) return hit;
    if (Ref<Component> c = FindHandler<IPointerClickHandler>(hit)) return &c->gameObject();
    if (Ref<Component> d = FindHandler<IPointerDownHandler>(hit)) return &d->gameObject();
    return hit;
}

UiSystem::Capture* UiSystem::Find(int id) {
    for (auto& c : _captures)
        if (c->id == id) return c.get();
    return nullptr;
}

std::size_t UiSystem::captureCount() const { return _captures.size(); }

void UiSystem::OnFinger(const FingerEvent& e) {
    // Done before the lookup, since lifting replaces captures and would leave an earlier pointer
    // dangling.
    LiftUnreachable();
    const Vector2 pixels = ToWindowPixels(e.position);
    Capture* c = Find(e.id);
    switch (e.phase) {
        case FingerEvent::Phase::Down:
            // A second press from a finger already held is ignored, which keeps ids unique. Moves
            // and releases of unknown fingers are dropped too.
            if (c == nullptr) Down(e.id, pixels, Raycast(pixels));
            break;
        case FingerEvent::Phase::Move:
            if (c) Move(*c, pixels);
            break;
        case FingerEvent::Phase::Up:
            if (c) Up(*c, true);
            break;
    }
}

void UiSystem::Down(int id, Vector2 position, GameObject* hit) {
    auto c = std::make_unique<Capture>();
    c->id = id;
    c->pressPosition = c->position = position;
    // A press on a locked view is swallowed: the group still blocks what is under it.
    if (hit != nullptr && Interactable(hit->transform())) {
        c->pressed = Ref<GameObject>(hit);
        c->down = FindHandler<IPointerDownHandler>(hit);
        c->click = FindHandler<IPointerClickHandler>(hit);
        c->drag = FindHandler<IDragHandler>(hit);
        c->hover = FindHandler<IPointerEnterHandler>(hit);
    }
    // Taken before the move empties c. The Capture itself lives on the heap, so it stays put when
    // the vector grows.
    Capture& ref = *c;
    // Stored even when nothing was hit, so the finger is counted and can't press a control by
    // sliding onto it. It is stored before the handlers run, so they already find it.
    _captures.push_back(std::move(c));
    PointerEventData data{id, position, position, Vector2(0.0f), Vector2(0.0f), false, hit};
    Send<IPointerEnterHandler>(ref.hover, [&](auto& h) { h.OnPointerEnter(data); });
    Send<IPointerDownHandler>(ref.down, [&](auto& h) { h.OnPointerDown(data); });
}

void UiSystem::Move(Capture& c, Vector2 position) {
    // Built before the stored position is updated, as the delta is the step since the last event:
    // from x 100 to 110 in a window 1000 wide gives 10 pixels, or 0.01.
    PointerEventData data{
        c.id,       position,       c.pressPosition, position - c.position, (position - c.position) / windowSize(),
        c.dragging, c.pressed.Get()};
    c.position = position;
    if (c.pressed) {
        // Press feedback follows the finger off and back onto what it pressed.
        Ref<Component> over = FindHandler<IPointerEnterHandler>(Raycast(position));
        if (!(over == c.hover)) {
            Send<IPointerExitHandler>(FindHandler<IPointerExitHandler>(c.pressed.Get()),
                                      [&](auto& h) { h.OnPointerExit(data); });
            // Only the object first pressed is entered again; another control that the finger
            // slides onto hears no enter.
            if (over && over->gameObject().handle() == c.pressed->handle())
                Send<IPointerEnterHandler>(over, [&](auto& h) { h.OnPointerEnter(data); });
            c.hover = over;
        }
    }
    auto* drag = Live(c.drag) ? dynamic_cast<IDragHandler*>(c.drag.Get()) : nullptr;
    if (drag == nullptr) return;
    if (!c.dragging) {
        // Measured from the press, so slow movement adds up: 6 across and 7 up is about 9.2 pixels
        // and waits, 6 and 8 is exactly 10 and starts the drag.
        if (drag->usesDragThreshold() && glm::length(position - c.pressPosition) < kDragThreshold) return;
        c.dragging = data.dragging = true;
        Send<IBeginDragHandler>(c.drag, [&](auto& h) { h.OnBeginDrag(data); });
    }
    // Also reached by the move that began the drag, so the begin event is followed at once by a
    // first drag event.
    drag->OnDrag(data);
}

// Handlers hear up, click, end of drag and exit in that order. The capture is destroyed at the
// end, so the caller must not use c afterwards.
void UiSystem::Up(Capture& c, bool click) {
    PointerEventData data{c.id, c.position, c.pressPosition, Vector2(0.0f), Vector2(0.0f), c.dragging, c.pressed.Get()};
    Send<IPointerUpHandler>(c.down, [&](auto& h) { h.OnPointerUp(data); });
    // A drag cancels the click, unless one component handles both.
    if (click && (!c.dragging || c.drag == c.click)) {
        // A real finger must be released over the control it pressed. A virtual press has no
        // finger to aim, so it counts as still over its target.
        GameObject* over = c.isVirtual ? c.pressed.Get() : Raycast(c.position);
        if (over && FindHandler<IPointerClickHandler>(over) == c.click)
            Send<IPointerClickHandler>(c.click, [&](auto& h) { h.OnPointerClick(data); });
    }
    if (c.dragging) Send<IEndDragHandler>(c.drag, [&](auto& h) { h.OnEndDrag(data); });
    Send<IPointerExitHandler>(c.hover, [&](auto& h) { h.OnPointerExit(data); });
    std::erase_if(_captures, [&](const auto& p) { return p.get() == &c; });
}

void UiSystem::Lift(Capture& c) {
    // The finger may stay down, but what it held is gone: it presses nothing more until lifted.
    const int id = c.id;
    // The id and this flag are copied first, because Up destroys c.
    const bool isVirtual = c.isVirtual;
    Up(c, false);
    auto dead = std::make_unique<Capture>();
    dead->id = id;
    dead->isVirtual = isVirtual;
    // The empty capture keeps the id taken, so further moves do nothing and a new press waits for
    // the release. Having no handlers, it is not lifted again.
    _captures.push_back(std::move(dead));
}

void UiSystem::LiftAll() {
    while (!_captures.empty()) Up(*_captures.back(), false);
}

void UiSystem::LiftUnreachable() {
    auto unreachable = [](const Ref<Component>& target) {
        // An empty reference and one whose component was destroyed both fail Live; the handle
        // tells them apart, so a press on empty space isn't lifted.
        if (target.handle() == Handle{}) return false;  // never held anything
        return !Live(target) || !Interactable(target->transform());
    };
    // Lifting reorders the list, so pick first and lift after.
    std::vector<int> doomed;
    for (const auto& c : _captures)
        if (unreachable(c->down) || unreachable(c->drag) || unreachable(c->click)) doomed.push_back(c->id);
    for (int id : doomed) Lift(*Find(id));
}

void UiSystem::PressVirtual(int id, GameObject& target) {
    // There is no raycast here, so a control that is covered or off screen can still be pressed.
    if (Find(id) != nullptr || !target.activeInHierarchy() || !Interactable(target.transform())) return;
    Vector2 centre = windowSize() * 0.5f;
    if (auto* rect = dynamic_cast<RectTransform*>(&target.transform())) centre = rect->worldRect().center();
    Down(id, centre, &target);
    // Looked up again, because Down has just run handlers and they may have lifted this capture.
    if (Capture* c = Find(id)) c->isVirtual = true;
}

void UiSystem::ReleaseVirtual(int id) {
    if (Capture* c = Find(id)) Up(*c, true);
}

void UiSystem::LiftFinger(int id) {
    // Leaves no placeholder behind, unlike Lift, so the same id can press again straight away.
    if (Capture* c = Find(id)) Up(*c, false);
}

std::vector<std::string> UiSystem::ActiveTexts() const {
    std::vector<std::string> out;
    for (const Text* text : World::current->FindObjectsOfType<Text>())
        if (text->isActiveAndEnabled() && !text->plainText().empty()) out.push_back(text->plainText());
    return out;
}

std::vector<ReachableButton> UiSystem::ReachableButtons() const {
    std::vector<ReachableButton> out;
    const Rect window{0, 0, windowSize().x, windowSize().y};
    for (const Button* button : World::current->FindObjectsOfType<Button>()) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
        const auto* rect = dynamic_cast<const RectTransform*>(&button->transform());
        if (rect == nullptr) continue;
        const Vector2 centre = rect->worldRect().center();
        // The centre alone is tested: a button with a covered corner is listed, one whose centre
        // is covered or off the window is not.
        if (!window.Contains(centre)) continue;
        GameObject* hit = Raycast(centre);
        // Searching upwards from the hit lets a label or icon on top of the button count as the
        // button.
        if (hit == nullptr || !(FindHandler<IPointerClickHandler>(hit).Get() == button)) continue;
        const Text* caption = button->gameObject().GetInChildren<Text>();
        out.push_back({button->gameObject().name(), caption ? caption->plainText() : "", ToFraction(centre)});
    }
    return out;
}

}  // namespace engine
