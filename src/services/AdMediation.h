#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Button;
class Text;
}  // namespace engine

namespace services {

/// How the stand-in network answers: ads load and play, never load, or load and then fail to show.
enum class AdFill { Normal, NoFill, FailDisplay };
enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen, MREC };

/// What a paid impression reports.
struct PaidAd {
    std::string unitId;
    std::string network;
    std::string format;
    std::string placement;
    double revenue = 0.0;
};

/// The ad events of one full-screen unit, raised on the main thread.
struct FullScreenAdEvents {
    std::function<void()> loaded;
    std::function<void()> loadFailed;
    std::function<void()> displayFailed;
    std::function<void()> displayed;
    std::function<void()> hidden;
    std::function<void()> rewarded;  // rewarded units only
};

/// The ad-mediation service of a desktop build. Ads load after a short delay; a full-screen ad
/// draws a card marked "Test ad" over the frozen game with a `CloseAd` button that becomes usable
/// after 1 s (interstitial, app-open) or at once (rewarded, which pays only after 3 s). Banner and
/// MREC are small labelled panels. All waits run on real time, so the frozen game does not stop them.
///
/// One per application: `AppStore<AdMediation>()`.
class AdMediation {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kCloseAfterSeconds = 1.0;
    static constexpr double kRewardAfterSeconds = 3.0;
    static constexpr double kNoticeSeconds = 2.5;  // an early close's notice stays this long
    static constexpr const char* kNetwork = "StandInNetwork";

    AdMediation();
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    void SetFill(AdFill fill) noexcept { _fill = fill; }
    [[nodiscard]] AdFill fill() const noexcept { return _fill; }
    /// Reports initialisation in the next frame.
    void Initialize(std::function<void()> onInitialized);
    [[nodiscard]] bool initialized() const noexcept { return _initialized; }

    void SetEvents(const std::string& unit, AdFormat format, FullScreenAdEvents events);
    void Load(const std::string& unit);
    [[nodiscard]] bool IsReady(const std::string& unit) const;
    /// Shows a loaded ad. One that cannot show (not loaded, another ad up, or the fail-display
    /// mode) raises its display failure in the next frame instead.
    void Show(const std::string& unit, const std::string& placement = {});
    void OnPaid(std::function<void(const PaidAd&)> handler) { _paid = std::move(handler); }

    void CreateBanner(const std::string& unit);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void CreateMrec(const std::string& unit);
    /// Positions are 0..8 in the mediation service's order: top left, top centre, top right, centre,
    /// centre left, centre right, bottom left, bottom centre, bottom right.
    void ShowMrec(const std::string& unit, int position);
    void HideMrec(const std::string& unit);
    [[nodiscard]] bool bannerVisible() const;
    [[nodiscard]] bool mrecVisible() const;

    /// The ad now on screen, if any (its card and close button), for the debug menu and tests.
    [[nodiscard]] bool showing() const noexcept { return !_showingUnit.empty(); }
    [[nodiscard]] engine::Button* closeButton() const;
    /// The format of the ad now on screen; none when no full-screen ad shows.
    [[nodiscard]] std::optional<AdFormat> showingFormat() const;

private:
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        FullScreenAdEvents events;
        bool ready = false;
        double readyAt = -1.0;  // a load in progress ends then
    };
    void Tick();
    void FinishLoads(double now);
    void AdvanceShow(double now);
    void Close();
    void UpdateCountdown(double now);
    void ShowNotice(const std::string& text, double now);
    void BuildCard(const Unit& unit);
    engine::GameObject& EnsureCanvas();
    engine::GameObject& Panel(const std::string& unit, const char* label, engine::Vector2 size);

    AdFill _fill = AdFill::Normal;
    bool _initialized = false;
    std::vector<std::function<void()>> _nextFrame;
    std::map<std::string, Unit> _units;
    std::function<void(const PaidAd&)> _paid;
    std::string _showingUnit;
    double _shownAt = 0.0;
    bool _rewardPaid = false;
    float _timeScaleBefore = 1.0f;
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::GameObject> _card;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Text> _countdown;  // rewarded cards only
    engine::Ref<engine::GameObject> _notice;
    engine::Ref<engine::Text> _noticeText;
    double _noticeUntil = 0.0;
    std::map<std::string, engine::Ref<engine::GameObject>> _panels;
};

}  // namespace services
