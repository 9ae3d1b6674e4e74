#pragma once

#include <string>

namespace LFramework {

/// Asks for a store rating through the store's in-app review card, and falls back to the app's
/// store page when the card cannot be shown. A new `Init` or `Review` cancels the one in progress,
/// which then ends quietly.
class AppStore {
public:
    /// Prepares a ticket for the card, without waiting.
    static void Init();
    /// Shows the card (requesting a ticket first if none is held), without waiting.
    static void Review();
    /// Opens the app's page in the store with the platform's URL opener.
    static void OpenStore();
    [[nodiscard]] static std::string StorePageUrl();
    [[nodiscard]] static bool hasTicket();
};

}  // namespace LFramework
