/*
 * Keeps one replaceable review service per application, which hands out shared operations for
 * callers to poll. The desktop service returns them already finished with an error. The scripted
 * one keeps its own reference to each until FinishAll writes the outcome, which the caller then
 * sees through its pointer.
 */
#include "services/ReviewService.h"

#include "engine/core/Application.h"

namespace services {

namespace {

struct ServiceSlot {
    std::unique_ptr<IReviewService> service = std::make_unique<DesktopReviewService>();
};

std::shared_ptr<ReviewOperation> Finished(int error) {
    auto op = std::make_shared<ReviewOperation>();
    op->isDone = true;
    op->error = error;
    return op;
}

}  // namespace

std::shared_ptr<ReviewOperation> DesktopReviewService::RequestReviewFlow() { return Finished(kNoReviewCard); }

std::shared_ptr<ReviewOperation> DesktopReviewService::LaunchReviewFlow(ReviewTicket /*ticket*/) {
    return Finished(kNoReviewCard);
}

std::shared_ptr<ReviewOperation> ScriptedReviewService::RequestReviewFlow() {
    ++_requests;
    auto op = std::make_shared<ReviewOperation>();
    _open.push_back({op, false});
    return op;
}

std::shared_ptr<ReviewOperation> ScriptedReviewService::LaunchReviewFlow(ReviewTicket ticket) {
    ++_launches;
    _launchedTickets.push_back(ticket.id);
    auto op = std::make_shared<ReviewOperation>();
    _open.push_back({op, true});
    return op;
}

void ScriptedReviewService::FinishAll() {
    for (Open& open : _open) {
        ReviewOperation& op = *open.operation;
        op.isDone = true;
        op.error = open.isLaunch ? launchError : requestError;
        // The id is the request count at finishing time: 1 after a single request. Launches and
        // failed requests get no ticket.
        if (!open.isLaunch && op.error == 0) op.ticket = ReviewTicket{_requests};
    }
    _open.clear();
}

IReviewService& ReviewService() { return *engine::AppStore<ServiceSlot>().service; }

void SetReviewService(std::unique_ptr<IReviewService> service) {
    // A null service is ignored, so the slot stays filled; replacing destroys the former service
    // and ends references to it.
    if (service) engine::AppStore<ServiceSlot>().service = std::move(service);
}

StoreSettings& Store() { return engine::AppStore<StoreSettings>(); }

}  // namespace services
