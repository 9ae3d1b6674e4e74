#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

/// Permission from the store to show its review card once.
struct ReviewTicket {
    int id = 0;
};

/// A request or launch in flight. The service marks it done, with an error code (0 for none) and,
/// for a request that succeeded, the ticket. Callers poll it from the frame loop.
struct ReviewOperation {
    bool isDone = false;
    int error = 0;
    std::optional<ReviewTicket> ticket;
};

/// The store's in-app review service.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    [[nodiscard]] virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    [[nodiscard]] virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewTicket ticket) = 0;
};

/// The desktop's service: there is no review card here, so every request fails at once and the
/// caller falls back to the store page.
class DesktopReviewService final : public IReviewService {
public:
    static constexpr int kNoReviewCard = -1;
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewTicket ticket) override;
};

/// A service whose operations stay open until the test finishes them, with the outcome it was
/// told to give; it counts what it was asked.
class ScriptedReviewService final : public IReviewService {
public:
    int requestError = 0;
    int launchError = 0;

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewTicket ticket) override;
    /// Finishes every open operation.
    void FinishAll();

    [[nodiscard]] int requests() const noexcept { return _requests; }
    [[nodiscard]] int launches() const noexcept { return _launches; }
    [[nodiscard]] const std::vector<int>& launchedTickets() const noexcept { return _launchedTickets; }

private:
    struct Open {
        std::shared_ptr<ReviewOperation> operation;
        bool isLaunch;
    };
    std::vector<Open> _open;
    int _requests = 0;
    int _launches = 0;
    std::vector<int> _launchedTickets;
};

/// Where the store keeps the app's page: the page's address up to its package id, and the package,
/// both deployment settings (`storePageUrl`, `packageId`) that the SDK's rating prompt opens too.
struct StoreSettings {
    std::string pageUrl = "https://store.example.com/store/apps/details?id=";
    std::string packageName = "com.example.hopyard";
};

[[nodiscard]] IReviewService& ReviewService();
void SetReviewService(std::unique_ptr<IReviewService> service);
[[nodiscard]] StoreSettings& Store();

}  // namespace services
