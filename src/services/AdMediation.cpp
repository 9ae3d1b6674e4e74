/*
 * Stands in for an ad network by drawing its own test ads with the engine's UI. SetEvents and Load
 * fill a record per unit; Tick, run at each Update, then calls deferred callbacks, ends loads that
 * are due, advances the card on screen and hides an expired notice. Show opens a card and stops
 * the game clock, and the card's button leads to Close, which gives the clock back. `_showingUnit`
 * tells whether a card is up, so a second one cannot open over it. Banners and MRECs need no load
 * and live together in `_panels`.
 */
#include "services/AdMediation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace services {
namespace {

constexpr int kAdSortOrder = 1000;  // over every view of the game
const engine::Color kDim{0.05f, 0.06f, 0.09f, 0.86f};
const engine::Color kCard{0.97f, 0.96f, 0.92f, 1.0f};
const engine::Color kInk{0.12f, 0.14f, 0.2f, 1.0f};
const engine::Color kAccent{0.95f, 0.55f, 0.2f, 1.0f};

// The result goes out as `PaidAd::format`. ShowBanner passes its own "BANNER" literal, so a change
// to that name has to be made there too.
const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::MREC:
            return "MREC";
    }
    // With no `default` above, a compiler can warn when a new format lacks a case; only a value
    // outside the enum gets here.
    return "UNKNOWN";
}

double RevenueOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return 0.012;
        case AdFormat::Interstitial:
            return 0.008;
        case AdFormat::AppOpen:
            return 0.005;
        // Banner and MREC share this figure.
        default:
            return 0.0004;
    }
}

// Real time, because Show sets the time scale to 0 and a wait on scaled time would then never end.
double Now() { return engine::GetTime().realtimeSinceStartup(); }

// Both anchors are the same point, so the box does not stretch with its parent: `size` is its own
// size and `position` its offset from that point.
engine::GameObject& Box(const char* name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 size,
                        engine::Vector2 position, engine::Color color) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    auto& rect = *object.Get<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    object.Add<engine::Image>({._color = color});
    return object;
}

// The text sits on a child stretched over the whole parent, so two texts under one parent would
// overlap. BuildCard makes a holder for each half for that reason.
engine::Text& Label(engine::Transform& parent, const std::string& text, float size, engine::Color color) {
    engine::GameObject& object = engine::GameObject::CreateUI("Label", &parent);
    object.Get<engine::RectTransform>()->StretchByParent();
    return object.Add<engine::Text>({._text = text, ._fontSize = size, ._color = color, ._outlineWidth = 0.0f});
}

/// What a rewarded card says `elapsed` seconds after it showed.
std::string RewardCountdown(double elapsed, bool paid) {
    if (paid) return "Reward earned";
    // Rounded up, so the count never runs ahead of the wait: 0.4 s in, 2.6 s remain and it says 3;
    // 2.1 s in, it says 1. The floor of 1 avoids "Reward in 0 s" while the reward is still unpaid.
    const int left = std::max(1, static_cast<int>(std::ceil(AdMediation::kRewardAfterSeconds - elapsed)));
    return "Reward in " + std::to_string(left) + " s";
}

}  // namespace

// The stage callback keeps `this`, so the object must stay at its address for as long as Update
// runs.
AdMediation::AdMediation() {
    engine::Application::Current().OnStage(engine::Stage::Update, [this] { Tick(); });
}

void AdMediation::Initialize(std::function<void()> onInitialized) {
    // Queued even though there is nothing to wait for, so the caller's code after Initialize runs
    // before `onInitialized`. The flag is set first, so the handler already sees initialized() as
    // true.
    _nextFrame.push_back([this, done = std::move(onInitialized)] {
        _initialized = true;
        if (done) done();
    });
}

void AdMediation::SetEvents(const std::string& unit, AdFormat format, FullScreenAdEvents events) {
    Unit& entry = _units[unit];
    entry.format = format;
    entry.events = std::move(events);
}

// A unit not seen before is created here with the default format and no events, so SetEvents may
// come later, but a load that ends before it is heard by nobody.
void AdMediation::Load(const std::string& unit) {
    Unit& entry = _units[unit];
    // A loaded ad is kept and a running load is not restarted; calling again neither extends the
    // wait nor raises a second `loaded`.
    if (entry.ready || entry.readyAt >= 0.0) return;
    entry.readyAt = Now() + kLoadSeconds;
}

bool AdMediation::IsReady(const std::string& unit) const {
    const auto found = _units.find(unit);
    return found != _units.end() && found->second.ready;
}

void AdMediation::Show(const std::string& unit, const std::string& placement) {
    const auto found = _units.find(unit);
    // A unit that neither SetEvents nor Load has named raises no event, not even a display
    // failure.
    if (found == _units.end()) return;
    Unit& entry = found->second;
    // An ad that is not loaded by now, or asked for over another one, fails as it opens: whoever
    // asked still hears, in the next frame, as a real network would answer.
    const bool fails = !entry.ready || showing() || _fill == AdFill::FailDisplay;
    // This mode uses up the loaded ad, so the unit needs a new Load. An ad refused because another
    // is up stays ready and can be shown later.
    if (_fill == AdFill::FailDisplay) entry.ready = false;
    if (fails) {
        // Takes the name, not `entry`, and looks the unit up when it runs, so the handlers called
        // are those set at that moment.
        _nextFrame.push_back([this, unit] {
            if (auto it = _units.find(unit); it != _units.end() && it->second.events.displayFailed)
                it->second.events.displayFailed();
        });
        return;
    }
    // Each load pays for one showing. Cleared before the events, so a `displayed` handler can
    // already call Load for the next ad.
    entry.ready = false;
    _showingUnit = unit;
    _shownAt = Now();
    _rewardPaid = false;
    engine::Time& time = engine::GetTime();
    // Read before the clock is stopped, or Close would restore 0. No other card can be up here, so
    // the value is not one left by an earlier ad.
    _timeScaleBefore = time.timeScale();
    time.SetTimeScale(0.0f);  // the game stands still behind the card
    BuildCard(entry);
    if (entry.events.displayed) entry.events.displayed();
    if (_paid) _paid({unit, kNetwork, FormatName(entry.format), placement, RevenueOf(entry.format)});
}

void AdMediation::Tick() {
    // The queue is taken out before it runs, because a callback may call Show and append to
    // `_nextFrame`, which would upset a loop over that same vector. What it appends waits for the
    // next Tick.
    auto due = std::move(_nextFrame);
    _nextFrame.clear();
    for (auto& fn : due) fn();
    const double now = Now();
    FinishLoads(now);
    AdvanceShow(now);
    if (engine::GameObject* notice = _notice.Get(); notice != nullptr && notice->activeSelf() && now >= _noticeUntil)
        notice->SetActive(false);
}

void AdMediation::FinishLoads(double now) {
    for (auto& [unit, entry] : _units) {
        // A negative `readyAt` means no load is running. A load asked for at 10.0 s has 10.5 here
        // and ends in the first Tick at or after that.
        if (entry.readyAt < 0.0 || now < entry.readyAt) continue;
        // Reset before the handlers run: a `loadFailed` handler that calls Load again would
        // otherwise be turned away as still loading.
        entry.readyAt = -1.0;
        // The fill mode is read as the load ends, not as it starts, so SetFill also decides the
        // loads already under way.
        if (_fill == AdFill::NoFill) {
            if (entry.events.loadFailed) entry.events.loadFailed();
            continue;
        }
        // Set before the event, so a `loaded` handler may call Show at once.
        entry.ready = true;
        if (entry.events.loaded) entry.events.loaded();
    }
}

void AdMediation::AdvanceShow(double now) {
    if (!showing()) return;
    Unit& entry = _units[_showingUnit];
    // The game may set its clock while the card is up (an offer behind it closing, say): that is
    // what comes back when the card goes, and until then the game still stands still.
    engine::Time& time = engine::GetTime();
    if (time.timeScale() != 0.0f) {
        _timeScaleBefore = time.timeScale();
        time.SetTimeScale(0.0f);
    }
    const bool rewarded = entry.format == AdFormat::Rewarded;
    // A rewarded card can be closed from the start, at the price of the reward; the others unlock
    // 1 s after they showed.
    if (engine::Button* close = _close.Get()) close->SetInteractable(rewarded || now - _shownAt >= kCloseAfterSeconds);
    if (rewarded && !_rewardPaid && now - _shownAt >= kRewardAfterSeconds) {
        // Marked before the event, so the reward is paid once per card, and Close after this point
        // gives no early-close notice.
        _rewardPaid = true;
        if (entry.events.rewarded) entry.events.rewarded();
    }
    // Runs after the payment, so the text turns to "Reward earned" in the same Tick. Other formats
    // have no `_countdown`, and nothing happens for them.
    UpdateCountdown(now);
}

void AdMediation::UpdateCountdown(double now) {
    if (engine::Text* countdown = _countdown.Get()) countdown->SetText(RewardCountdown(now - _shownAt, _rewardPaid));
}

void AdMediation::ShowNotice(const std::string& text, double now) {
    // Built once and then reused: later notices change the text and restart the 2.5 s. It hangs
    // from the canvas, not the card, so it outlives the card that Close destroys.
    if (!_notice) {
        engine::GameObject& notice = engine::GameObject::CreateUI("AdNotice", &EnsureCanvas().transform());
        auto& rect = *notice.Get<engine::RectTransform>();
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetSizeDelta({560, 72});
        rect.SetAnchoredPosition({0, -130});
        notice.Add<engine::Image>({._color = kInk, ._raycastTarget = false});  // the game plays on under it
        _noticeText = &Label(notice.transform(), text, 30, kCard);
        _notice = &notice;
    }
    _notice->SetActive(true);
    if (engine::Text* label = _noticeText.Get()) label->SetText(text);
    _noticeUntil = now + kNoticeSeconds;
}

void AdMediation::Close() {
    // A further click after the card has gone must not restore the clock or raise `hidden` a
    // second time.
    if (!showing()) return;
    Unit& entry = _units[_showingUnit];
    // A rewarded ad closed before it pays gives nothing; the player is told so.
    if (entry.format == AdFormat::Rewarded && !_rewardPaid) ShowNotice("Closed early: no reward", Now());
    // All the card's state is cleared and the clock restored before `hidden` is raised. Its
    // handler may then Show the next ad, which needs showing() to be false, saves the game's true
    // time scale and sets new references that must not be wiped afterwards. `entry` stays valid
    // because it refers into `_units`, not to this name.
    _showingUnit.clear();
    if (engine::GameObject* card = _card.Get()) engine::Destroy(*card);
    _card = nullptr;
    _close = nullptr;
    _countdown = nullptr;
    engine::GetTime().SetTimeScale(_timeScaleBefore);
    if (entry.events.hidden) entry.events.hidden();
}

engine::GameObject& AdMediation::EnsureCanvas() {
    // The reference is asked each time, so a canvas that has gone is replaced by a new one.
    if (engine::GameObject* existing = _canvas.Get()) return *existing;
    engine::GameObject& canvas = engine::GameObject::CreateUI("AdCanvas");
    canvas.Add<engine::Canvas>({._sortOrder = kAdSortOrder});
    // Banners, the notice and a running card hang from this canvas and so stay through a scene
    // change.
    engine::DontDestroyOnLoad(canvas);
    _canvas = &canvas;
    return canvas;
}

// The card hangs from the full-screen dim layer, so destroying `_card` takes everything built here
// with it. The references kept are those AdvanceShow and Close use later.
void AdMediation::BuildCard(const Unit& unit) {
    engine::GameObject& dim = engine::GameObject::CreateUI("AdCard", &EnsureCanvas().transform());
    dim.Get<engine::RectTransform>()->StretchByParent();
    dim.Add<engine::Image>({._color = kDim});  // also catches taps meant for the game
    _card = &dim;
    engine::Transform& card = Box("Card", dim.transform(), {0.5f, 0.5f}, {560, 420}, {0, 0}, kCard).transform();
    engine::Transform& tag = Box("Tag", card, {0.5f, 1.0f}, {200, 56}, {0, -56}, kAccent).transform();
    Label(tag, "Test ad", 30, kInk);
    const bool rewarded = unit.format == AdFormat::Rewarded;
    engine::Transform& body =
        Box("Body", card, {0.5f, 0.5f}, {480, 150}, {0, 10}, {0.86f, 0.88f, 0.92f, 1}).transform();
    if (rewarded) {
        // What it takes above, and how long is left below, counted down as it runs.
        engine::GameObject& what = engine::GameObject::CreateUI("What", &body);
        what.Get<engine::RectTransform>()->SetAnchors({0, 0.5f}, {1, 1});
        what.Get<engine::RectTransform>()->SetSizeDelta({0, 0});
        Label(what.transform(), "Rewarded: watch 3 s to earn", 28, kInk);
        engine::GameObject& left = engine::GameObject::CreateUI("Countdown", &body);
        left.Get<engine::RectTransform>()->SetAnchors({0, 0}, {1, 0.5f});
        left.Get<engine::RectTransform>()->SetSizeDelta({0, 0});
        _countdown = &Label(left.transform(), RewardCountdown(0.0, false), 34, kAccent);
    } else {
        Label(body, unit.format == AdFormat::AppOpen ? "App open" : "Interstitial", 28, kInk);
    }
    engine::GameObject& close = Box("CloseAd", card, {0.5f, 0.0f}, {220, 64}, {0, 70}, kInk);
    Label(close.transform(), "Close", 28, kCard);
    engine::Button& button = close.Add<engine::Button>();
    // AdvanceShow repeats this decision at each Tick; the value here covers the time until the
    // first one.
    button.SetInteractable(rewarded);
    button.onClick.Add([this] { Close(); });
    _close = &button;
}

engine::Button* AdMediation::closeButton() const { return _close.Get(); }

std::optional<AdFormat> AdMediation::showingFormat() const {
    const auto unit = _units.find(_showingUnit);
    if (unit == _units.end()) return std::nullopt;
    return unit->second.format;
}

// `label` is the caption and also the object's name, by which bannerVisible and mrecVisible tell
// the two kinds apart. The panel starts hidden, half its height above the bottom edge.
engine::GameObject& AdMediation::Panel(const std::string& unit, const char* label, engine::Vector2 size) {
    engine::GameObject& panel =
        Box(label, EnsureCanvas().transform(), {0.5f, 0.0f}, size, {0, size.y / 2}, {0.2f, 0.24f, 0.32f, 0.95f});
    Label(panel.transform(), std::string(label) + " (test)", 22, kCard);
    panel.SetActive(false);
    _panels[unit] = &panel;
    return panel;
}

void AdMediation::CreateBanner(const std::string& unit) { Panel(unit, "Banner", {728, 90}); }

void AdMediation::ShowBanner(const std::string& unit) {
    const auto it = _panels.find(unit);
    if (it == _panels.end() || !it->second.Get()) return;
    const bool wasShown = it->second.Get()->activeSelf();
    it->second.Get()->SetActive(true);
    // Only the step from hidden to visible counts as an impression; showing a banner that is
    // already up reports nothing.
    if (!wasShown && _paid) _paid({unit, kNetwork, "BANNER", {}, RevenueOf(AdFormat::Banner)});
}

void AdMediation::HideBanner(const std::string& unit) {
    if (auto it = _panels.find(unit); it != _panels.end() && it->second.Get()) it->second.Get()->SetActive(false);
}

void AdMediation::CreateMrec(const std::string& unit) { Panel(unit, "MREC", {300, 250}); }

void AdMediation::ShowMrec(const std::string& unit, int position) {
    const auto it = _panels.find(unit);
    if (it == _panels.end() || !it->second.Get()) return;
    engine::GameObject& panel = *it->second.Get();
    // The middle row runs centre, left, right; the others left to right.
    constexpr int kColumn[9] = {0, 1, 2, 1, 0, 2, 0, 1, 2};
    // Out-of-range positions go to the nearest end: -1 becomes top left, 12 bottom right.
    const int slot = std::clamp(position, 0, 8);
    // Column and row become anchors in steps of one half, with y counted from the bottom. Position
    // 5 has column 2 and row 5 / 3 = 1, so the anchor is (1, 0.5), centre right.
    const engine::Vector2 anchor{0.5f * static_cast<float>(kColumn[slot]), 1.0f - 0.5f * static_cast<float>(slot / 3)};
    auto& rect = *panel.Get<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    // Moves the panel inward by half its size where it touches an edge: position 0, anchor (0, 1),
    // gives (150, -125), and a centred axis gives 0. The 300 and 250 must match the size in
    // CreateMrec.
    rect.SetAnchoredPosition({(0.5f - anchor.x) * 300.0f, (0.5f - anchor.y) * 250.0f});
    panel.SetActive(true);
}

// Both kinds share `_panels`, so hiding by unit is the same work.
void AdMediation::HideMrec(const std::string& unit) { HideBanner(unit); }

bool AdMediation::bannerVisible() const {
    // Matches the name given in CreateBanner; change one and the other must follow. Panels whose
    // object has gone are skipped.
    for (const auto& [unit, panel] : _panels)
        if (panel.Get() && panel.Get()->name() == "Banner" && panel.Get()->activeSelf()) return true;
    return false;
}

bool AdMediation::mrecVisible() const {
    for (const auto& [unit, panel] : _panels)
        if (panel.Get() && panel.Get()->name() == "MREC" && panel.Get()->activeSelf()) return true;
    return false;
}

}  // namespace services
