#include "framework/modules/AppStore.h"

#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Task.h"
#include "services/ReviewService.h"
#include "services/UrlOpener.h"

namespace LFramework {

namespace {

struct ReviewState {
    std::optional<services::ReviewTicket> s_playReviewInfo;
    std::unique_ptr<engine::CancellationSource> s_cts;
};

ReviewState& State() { return engine::AppStore<ReviewState>(); }

/// Cancels the flow in progress and hands out the token of the next one.
engine::CancellationToken Renew() {
    ReviewState& s = State();
    if (s.s_cts) s.s_cts->Cancel();
    s.s_cts = std::make_unique<engine::CancellationSource>();
    return s.s_cts->Token();
}

/// The review service's client: made on first use and kept for the run by the services layer, and
/// asked for afresh each time so that a replaced client is never used after it is gone.
services::IReviewService& s_reviewManager() { return services::ReviewService(); }

engine::WaitAwaiter Done(const std::shared_ptr<services::ReviewOperation>& op) {
    return engine::WaitUntil([op] { return op->isDone; });
}

engine::Task<> RequestFlow(engine::CancellationToken /*token*/) {
    auto op = s_reviewManager().RequestReviewFlow();
    co_await Done(op);
    State().s_playReviewInfo = op->error == 0 ? op->ticket : std::nullopt;
}

engine::Task<> LaunchFlow(engine::CancellationToken token) {
    if (!State().s_playReviewInfo) co_await RequestFlow(token);
    if (!State().s_playReviewInfo) {
        AppStore::OpenStore();
        co_return;
    }
    auto op = s_reviewManager().LaunchReviewFlow(*State().s_playReviewInfo);
    co_await Done(op);
    State().s_playReviewInfo.reset();  // a ticket is good for one card
    if (op->error != 0) AppStore::OpenStore();
}

}  // namespace

void AppStore::Init() { RequestFlow(Renew()); }

void AppStore::Review() { LaunchFlow(Renew()); }

void AppStore::OpenStore() { services::UrlOpener().Open(StorePageUrl()); }

std::string AppStore::StorePageUrl() {
    const services::StoreSettings& store = services::Store();
    return store.pageUrl + store.packageName;
}

bool AppStore::hasTicket() { return State().s_playReviewInfo.has_value(); }

}  // namespace LFramework
