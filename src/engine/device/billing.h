#pragma once

#include "engine/device/answer_queue.h"
#include "engine/device/billing_sheet.h"
#include "engine/device/billing_types.h"
#include "engine/device/device_settings.h"
#include "engine/device/key_value_store.h"
#include "engine/events/multicast.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::device {

/// In-app billing of consumable products, answering through its events on later frames.
///
/// On the desktop it is a local test store: no money moves. When the settings ask for it, a purchase first shows
/// the store's confirmation sheet (BillingSheet), where the player confirms, cancels (UserCancelled) or has the card
/// declined (PaymentDeclined); an answer queued by a test or a script takes the sheet's place. A purchase's receipt is
///     {"Store": "LocalTestStore", "TransactionID": "...", "Payload": "{\"json\": \"...\", \"signature\": \"...\"}"}
/// where json is the purchase data (orderId, packageName, productId, purchaseTime, purchaseState,
/// purchaseToken) and signature is base64 of HMAC-SHA256 over json with the settings' store key,
/// so the backend can check it with the same key. Each failure reason has its cause: no billing or
/// no initialisation (PurchasingUnavailable), a purchase in flight (ExistingPurchasePending), an
/// unknown or unlisted product (ProductUnavailable), no signing key (SignatureInvalid), the sheet's cancel and
/// decline (UserCancelled, PaymentDeclined); DuplicateTransaction and Unknown come only from FailNextPurchase,
/// which can force any of the eight.
///
/// A purchase handed to `processPurchase` stays unfinished, in the device's storage, until the game confirms it
/// (ConfirmPendingPurchase) once its receipt has been paid or refused for good; each Initialize, also in a later run,
/// hands the unfinished ones to `processPurchase` again, so a purchase whose receipt could not reach the backend is
/// not lost. The game asks for them again too (HandOverUnfinished) when the connection comes back.
class Billing {
public:
    Billing(AnswerQueue& answers, const DeviceSettings& settings, KeyValueStore& store)
        : answers(answers), settings(settings), store(store)
    {
    }

    static constexpr std::string_view storeName = "LocalTestStore";

    /// Registers a consumable product id, before Initialize.
    void AddProduct(std::string id);
    /// The same with the name its confirmation sheet shows.
    void AddProduct(std::string id, std::string title);

    /// Sets the store up with the registered ids, priced from `listings`; `initialized` or
    /// `initializeFailed` follows. A registered id missing from the list cannot be bought.
    void Initialize(std::vector<ProductListing> listings);
    bool Initialized() const { return ready; }
    const Product* FindProduct(std::string_view id) const;

    /// Buys one unit; `processPurchase` (with the receipt on the product) or `purchaseFailed` follows.
    void InitiatePurchase(std::string_view id);
    bool PurchasePending() const { return pending; }
    /// Finishes the purchase of that transaction: the store forgets it.
    void ConfirmPendingPurchase(std::string_view transactionId);
    /// The purchases handed to the game and not confirmed yet, oldest first.
    const std::vector<Product>& UnfinishedPurchases();
    /// Hands every unfinished purchase to `processPurchase` again, as each Initialize does; nothing before the
    /// store is ready.
    void HandOverUnfinished();
    /// Makes the next purchase fail with `reason`: the test store's stand-in for the player cancelling,
    /// a declined card, a replayed transaction.
    void FailNextPurchase(PurchaseFailureReason reason) { forcedFailure = reason; }
    /// Answers the next confirmation sheet this way without showing it.
    void QueueSheetAnswer(SheetAnswer answer) { queuedAnswers.push_back(answer); }
    /// Whether the confirmation sheet of a purchase is waiting for the player.
    bool SheetOpen() const { return sheetOpen; }

    /// base64 of HMAC-SHA256 over `json` with `key`.
    static std::string Sign(std::string_view json, std::string_view key);

    Event<> initialized;
    Event<InitializationFailureReason> initializeFailed;
    Event<const PurchaseEvent&> processPurchase;
    Event<const Product&, PurchaseFailureReason> purchaseFailed;

private:
    void LoadUnfinished();
    void SaveUnfinished();
    void Fail(Product product, PurchaseFailureReason reason);
    void Complete(std::string id);
    void Answered(const std::string& id, SheetAnswer answer);
    void Ask(const Product& product);
    Product* Find(std::string_view id);

    AnswerQueue& answers;
    const DeviceSettings& settings;
    KeyValueStore& store;
    std::vector<Product> unfinished;
    bool unfinishedLoaded = false;
    std::vector<std::string> registered;
    std::map<std::string, std::string, std::less<>> titles;
    std::vector<Product> products;
    bool ready = false;
    bool pending = false;
    std::optional<PurchaseFailureReason> forcedFailure;
    std::deque<SheetAnswer> queuedAnswers;
    bool sheetOpen = false;
    std::set<std::string> transactions;
    int orders = 0;
};

} // namespace engine::device
