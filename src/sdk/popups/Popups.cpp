/*
 * Runs the three popups on top of the base class's zoom. The connection popup polls reachability
 * from a task that lives while the component is enabled, and shows or hides on a change. The
 * rating prompt goes through ShowRate, which checks stored preferences and the shared slots before
 * showing; a star tap then starts a delayed hide. The connection and rating popups each keep one
 * instance in the slots, registered in Awake and cleared in OnDestroy. The privacy popup only
 * wires its buttons and passes control on.
 */
#include "sdk/popups/Popups.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/AppUtils.h"
#include "sdk/core/QuorilConfig.h"
#include "sdk/remote/RemoteConfig.h"
#include "services/Reachability.h"
#include "services/UrlOpener.h"

namespace Quoril {
namespace {

// Raw pointers that own nothing; each popup clears its own entry when destroyed, so callers must
// expect null.
struct PopupSlots {
    PopupNoInternet* noInternet = nullptr;
    PopupRating* rating = nullptr;
    bool isShowRating = false;
};

PopupSlots& Slots() { return engine::AppStore<PopupSlots>(); }
engine::Preferences& Prefs() { return engine::AppStore<engine::Preferences>(); }

}  // namespace

// --- no connection ---

PopupNoInternet* PopupNoInternet::INSTANCE() { return Slots().noInternet; }

void PopupNoInternet::ForceCheck() {
    if (PopupNoInternet* popup = INSTANCE()) popup->EvaluateAndToggle();
}

void PopupNoInternet::Awake() {
    // A second copy, for instance from a scene loaded again, destroys itself before registering,
    // so the first one stays in charge.
    if (Slots().noInternet && Slots().noInternet != this) {
        engine::Destroy(gameObject());
        return;
    }
    Slots().noInternet = this;
    engine::DontDestroyOnLoad(gameObject());
}

void PopupNoInternet::OnDestroy() {
    // The check matters for a rejected copy: its destruction must not clear the surviving popup's
    // slot.
    if (Slots().noInternet == this) Slots().noInternet = nullptr;
}

void PopupNoInternet::OnEnable() { StartMonitoring(); }

void PopupNoInternet::OnDisable() {
    StopMonitoring();
    StopSpin();
}

void PopupNoInternet::StartMonitoring() {
    // Cancelling first means that enabling again can't leave two polling loops running.
    StopMonitoring();
    _monitorRoutine = Monitor();
}

void PopupNoInternet::StopMonitoring() { _monitorRoutine.Cancel(); }

void PopupNoInternet::StartSpin() {
    StopSpin();
    _spinRoutine = Spin();
}

void PopupNoInternet::StopSpin() { _spinRoutine.Cancel(); }

engine::Task<> PopupNoInternet::Monitor() {
    co_await engine::NextFrame();
    for (;;) {
        EvaluateAndToggle();
        // The lower limit of 0.5 keeps a zero or negative interval from turning this into a busy
        // loop.
        co_await engine::Delay(std::max(checkInterval, 0.5f), engine::TimeKind::Realtime);
    }
}

void PopupNoInternet::EvaluateAndToggle() {
    const bool offline = !engine::AppStore<services::Reachability>().reachable();
    // _lastOffline starts as false, so being offline at the first check counts as a change, while
    // being online does nothing.
    if (offline == _lastOffline) return;
    _lastOffline = offline;
    if (offline)
        Show();
    else
        Hide();
}

void PopupNoInternet::Show() {
    const auto& remote = RemoteConfig::CONFIG();
    // Returns before the spinner starts. The Hide that follows on reconnection then has nothing to
    // undo, as the base returns early when not shown.
    if (!remote || !remote->checkNoInternetEnable) return;
    StartSpin();
    PopupBase::Show();
}

void PopupNoInternet::Hide() {
    StopSpin();
    PopupBase::Hide();
}

engine::Task<> PopupNoInternet::Spin() {
    for (;;) {
        const engine::Time& time = engine::GetTime();
        const float dt = rotateUseUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
        // At 180 degrees per second and a frame of 1/60 s this turns 3 degrees; the minus sign
        // makes it clockwise.
        if (engine::GameObject* spinner = loading.Get()) spinner->transform().Rotate({0, 0, -rotateSpeed * dt});
        co_await engine::NextFrame();
    }
}

// --- privacy ---

void PopupPrivacy::Awake() {
    const QuorilConfig* config = QuorilConfig::CONFIG();
    // An address given in the layout wins over the configured one.
    if (config && privacyUrlFernStalk.empty()) privacyUrlFernStalk = config->privacyUrlFernStalk;
    if (config && privacyUrlM7R.empty()) privacyUrlM7R = config->privacyUrlM7R;
    if (engine::Button* open = btnOpenPrivacy.Get())
        open->onClick.Add(*this, [this] {
            // The config is looked up again at the click. Without one, or with a studio other than
            // M7R, the first address is used.
            const QuorilConfig* cfg = QuorilConfig::CONFIG();
            services::UrlOpener().Open(cfg && cfg->studio == GameStudio::M7R ? privacyUrlM7R : privacyUrlFernStalk);
        });
    if (engine::Button* next = btnContinue.Get())
        next->onClick.Add(*this, [this] {
            Prefs().SetInt("show_privacy_popup", 1);
            if (_actionContinue) _actionContinue();
        });
}

void PopupPrivacy::Show(std::function<void()> actionContinue) {
    // Kept as well as called, so the Continue button can run the same action; an empty function is
    // skipped in both places.
    _actionContinue = std::move(actionContinue);
    if (_actionContinue) _actionContinue();
}

// --- rating ---

PopupRating* PopupRating::INSTANCE() { return Slots().rating; }
bool PopupRating::isShowRating() { return Slots().isShowRating; }

void PopupRating::Awake() {
    if (Slots().rating && Slots().rating != this) {
        engine::Destroy(gameObject());
        return;
    }
    Slots().rating = this;
    engine::DontDestroyOnLoad(gameObject());
    // Buttons are numbered from 0 but stars from 1, hence the + 1.
    for (std::size_t i = 0; i < listBtnStar.size(); ++i)
        if (engine::Button* star = listBtnStar[i].Get())
            star->onClick.Add(*this, [this, i] { OnClickStar(static_cast<int>(i) + 1); });
    if (urlGameBase.empty())
        if (const QuorilConfig* config = QuorilConfig::CONFIG()) urlGameBase = config->storePageUrl;
    RestHidden();
    ApplyStars(0);
}

void PopupRating::OnDestroy() {
    if (Slots().rating == this) Slots().rating = nullptr;
}

// Checks run from the lasting to the momentary: already rated, already showing, no prompt, too
// soon. The time is stored only once all have passed, so a refused call doesn't push back the next
// prompt.
void PopupRating::ShowRate() {
    if (Prefs().GetInt(kPrefHasRated5Star, 0) != 0 || Slots().isShowRating) return;
    PopupRating* popup = INSTANCE();
    if (!popup) {
        engine::Log::Warning("PopupRating: no prompt in the scene; skipped");
        return;
    }
    const int now = static_cast<int>(AppUtils::CurrentTimeSeconds());
    const int last = Prefs().GetInt(PrefLastShowKey, 0);
    const int interval = std::max(popup->minShowIntervalSeconds, 0);
    // A stored 0 means no earlier prompt. With last at 1000 and an interval of 300, a call at 1200
    // is refused and one at 1300 goes through.
    if (last > 0 && now - last < interval) return;
    // Set before the zoom starts and cleared in OnHidden after the zoom-out, so calls in between
    // are refused.
    Slots().isShowRating = true;
    Prefs().SetInt(PrefLastShowKey, now);
    (void)Prefs().Save();
    popup->Show();
}

void PopupRating::OnShown() { ApplyStars(0); }
void PopupRating::OnHidden() { Slots().isShowRating = false; }

void PopupRating::ApplyStars(int countOn) {
    // Lights the first countOn stars: 3 lights indexes 0 to 2, and 0 turns them all off.
    for (std::size_t i = 0; i < listImgStar.size(); ++i)
        if (engine::Image* image = listImgStar[i].Get())
            image->SetSprite(static_cast<int>(i) < countOn ? starOn : starOff);
}

void PopupRating::OnClickStar(int star) {
    if (listImgStar.empty()) return;
    const int count = static_cast<int>(listImgStar.size());
    star = std::clamp(star, 0, count);
    ApplyStars(star);
    // The top star is the number of images, not a fixed 5. Without a store address the tap counts
    // like any other and the prompt may come back.
    if (star == count && !urlGameBase.empty()) {
        Prefs().SetInt(kPrefHasRated5Star, 1);
        const QuorilConfig* config = QuorilConfig::CONFIG();
        services::UrlOpener().Open(urlGameBase + (config ? config->packageId : std::string()));
    }
    // Each tap restarts the wait: with a delay of 0.6 s, taps at 0 and 0.4 s hide the prompt at
    // 1.0 s.
    _hideRoutine.Cancel();
    _hideRoutine = HideAfter(std::max(hideDelayAfterClick, 0.0f));
}

engine::Task<> PopupRating::HideAfter(float seconds) {
    co_await engine::Delay(seconds, engine::TimeKind::Realtime);
    Hide();
}

}  // namespace Quoril
