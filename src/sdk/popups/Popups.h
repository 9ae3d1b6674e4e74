#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasRenderer.h"
#include "sdk/popups/PopupBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Quoril {

struct PopupNoInternetFields {
    float checkInterval = 1.0f;               // seconds of real time between checks; at least 0.5
    engine::Ref<engine::GameObject> loading;  // the spinner
    float rotateSpeed = 180.0f;               // degrees per second, clockwise
    bool rotateUseUnscaledTime = true;
};

/// Follows the device's reachability: shows itself when the connection is lost (when the remote
/// switch allows it) and hides when it is back. It reacts to changes, not to the state.
class PopupNoInternet final : public PopupBase, private PopupNoInternetFields {
public:
    using Fields = PopupNoInternetFields;
    PopupNoInternet(BaseFields base, Fields fields)
        : PopupBase(std::move(base)), PopupNoInternetFields(std::move(fields)) {}

    [[nodiscard]] static PopupNoInternet* INSTANCE();
    static void ForceCheck();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Show() override;
    void Hide() override;
    void EvaluateAndToggle();

private:
    void StartMonitoring();
    void StopMonitoring();
    void StartSpin();
    void StopSpin();
    engine::Task<> Monitor();
    engine::Task<> Spin();
    bool _lastOffline = false;
    engine::Task<> _monitorRoutine;
    engine::Task<> _spinRoutine;
};

struct PopupPrivacyFields {
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnOpenPrivacy;
    std::string privacyUrlFernStalk;  // empty: the configured page
    std::string privacyUrlM7R;
};

/// The privacy notice the splash holds. It is never displayed: `Show` continues at once.
class PopupPrivacy final : public PopupBase, private PopupPrivacyFields {
public:
    using Fields = PopupPrivacyFields;
    PopupPrivacy(BaseFields base, Fields fields) : PopupBase(std::move(base)), PopupPrivacyFields(std::move(fields)) {}

    void Awake() override;
    void Show(std::function<void()> actionContinue);
    [[nodiscard]] bool CheckNeedShow() const { return false; }
    using PopupBase::Show;

private:
    std::function<void()> _actionContinue;
};

struct PopupRatingFields {
    std::vector<engine::Ref<engine::Button>> listBtnStar;
    std::vector<engine::Ref<engine::Image>> listImgStar;
    engine::Sprite starOn;
    engine::Sprite starOff;
    float hideDelayAfterClick = 0.6f;  // seconds of real time
    int minShowIntervalSeconds = 300;
    std::string urlGameBase;  // the store page up to "?id="; empty: the configured one
};

/// The five-star prompt. A star tap hides it; the top star opens the store page and ends the
/// prompts for good. Prompts are at least `minShowIntervalSeconds` apart.
class PopupRating final : public PopupBase, private PopupRatingFields {
public:
    using Fields = PopupRatingFields;
    PopupRating(BaseFields base, Fields fields) : PopupBase(std::move(base)), PopupRatingFields(std::move(fields)) {}

    static constexpr const char* PrefLastShowKey = "pref_rating_last_show";
    static constexpr const char* kPrefHasRated5Star = "hasRated5Star";

    [[nodiscard]] static PopupRating* INSTANCE();
    [[nodiscard]] static bool isShowRating();
    /// Shows the prompt when the rules allow. Without a prompt object the call is skipped and not
    /// counted.
    static void ShowRate();

    void Awake() override;
    void OnDestroy() override;
    void OnShown() override;
    void OnHidden() override;
    void OnClickStar(int star);
    void ApplyStars(int countOn);

private:
    engine::Task<> HideAfter(float seconds);
    engine::Task<> _hideRoutine;
};

/// The popups with their layouts, for the scenes that hold them.
PopupRating& BuildPopupRating();
PopupNoInternet& BuildPopupNoInternet();
PopupPrivacy& BuildPopupPrivacy();

}  // namespace Quoril
