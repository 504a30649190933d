/*
 * Acts as a local store: Initialize builds the product list, InitiatePurchase obtains an outcome
 * from a forced failure, a queued answer or the player's sheet, and Complete signs a receipt and
 * raises processPurchase. Initialize and InitiatePurchase report through the answer queue, so
 * their events do not fire inside the call. Completed purchases stay in a saved list until
 * ConfirmPendingPurchase removes them, and a successful Initialize hands over what remains. One
 * pending flag covers a purchase from request to answer, so a second one meanwhile is refused.
 */
#include "engine/device/billing.h"

#include "engine/device/random_text.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <cstring>
#include <sodium.h>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace engine::device {

void Billing::AddProduct(std::string id)
{
    if (std::ranges::find(registered, id) == registered.end())
        registered.push_back(std::move(id));
}

void Billing::AddProduct(std::string id, std::string title)
{
    // The title is stored first because the next line moves the id away. Adding a known id again
    // replaces its title but does not register it twice.
    titles.insert_or_assign(id, std::move(title));
    AddProduct(std::move(id));
}

void Billing::Initialize(std::vector<ProductListing> listings)
{
    answers.Post(nullptr, [this, listings = std::move(listings)] {
        std::optional<InitializationFailureReason> failure;
        if (!settings.billing)
            failure = InitializationFailureReason::PurchasingUnavailable;
        else if (settings.packageName.empty())
            failure = InitializationFailureReason::AppNotKnown;
        // Rebuilt from scratch, so pointers from an earlier FindProduct do not outlive this. A
        // registered id without a listing is still added, only not available to purchase.
        products.clear();
        for (const auto& id : registered) {
            Product p{id, {}, {}, {}, false, {}, {}, {}};
            const auto it = std::ranges::find(listings, id, &ProductListing::id);
            if (it != listings.end()) {
                p.isoCurrencyCode = it->isoCurrencyCode;
                p.localizedPrice = it->price;
                p.localizedPriceString = it->price.Text();
                p.availableToPurchase = true;
                if (auto named = titles.find(id); named != titles.end())
                    p.title = named->second;
            }
            products.push_back(std::move(p));
        }
        // An earlier reason takes precedence. With nothing registered, none_of is true for the
        // empty list, so that also counts as no products available.
        if (!failure && std::ranges::none_of(products, &Product::availableToPurchase))
            failure = InitializationFailureReason::NoProductsAvailable;
        ready = !failure;
        if (failure) {
            spdlog::warn("billing failed to initialise: {}", ReasonName(*failure));
            initializeFailed.Raise(*failure);
        } else {
            initialized.Raise();
            // What an earlier run handed over and never finished comes again, as a platform's store does.
            HandOverUnfinished();
        }
    });
}

void Billing::HandOverUnfinished()
{
    if (!ready)
        return;
    // A copy: a listener may finish a purchase while it hears of it.
    const auto again = UnfinishedPurchases();
    // The saved entry holds only id, transaction and receipt; price and title come from the
    // current product. A purchase whose id is no longer known is passed over here but stays in the
    // list.
    for (const auto& purchase : again)
        if (Product* known = Find(purchase.id)) {
            Product product = *known;
            product.transactionId = purchase.transactionId;
            product.receipt = purchase.receipt;
            processPurchase.Raise(PurchaseEvent{std::move(product)});
        }
}

namespace {
constexpr std::string_view unfinishedKey = "billing.unfinished";
}

const std::vector<Product>& Billing::UnfinishedPurchases()
{
    LoadUnfinished();
    return unfinished;
}

void Billing::LoadUnfinished()
{
    if (unfinishedLoaded)
        return;
    // Set before the read, so the store is consulted once even when the entry is absent or
    // unreadable; from then on the list in memory is the one that counts.
    unfinishedLoaded = true;
    const auto text = store.GetString(unfinishedKey);
    if (!text)
        return;
    boost::system::error_code error;
    const auto parsed = boost::json::parse(*text, error);
    if (error || !parsed.is_array()) {
        spdlog::error("the store's unfinished purchases could not be read and are not handed over again");
        return;
    }
    for (const auto& entry : parsed.get_array()) {
        const auto* object = entry.if_object();
        const auto* id = object ? object->if_contains("id") : nullptr;
        const auto* transaction = object ? object->if_contains("transactionId") : nullptr;
        const auto* receipt = object ? object->if_contains("receipt") : nullptr;
        // One malformed entry is skipped without losing the others.
        if (!id || !id->is_string() || !transaction || !transaction->is_string() || !receipt || !receipt->is_string())
            continue;
        Product product;
        product.id = std::string(id->get_string());
        product.transactionId = std::string(transaction->get_string());
        product.receipt = std::string(receipt->get_string());
        // Reserves the saved id, so that Complete cannot draw it for a new purchase.
        transactions.insert(product.transactionId);
        unfinished.push_back(std::move(product));
    }
}

void Billing::SaveUnfinished()
{
    boost::json::array list;
    for (const auto& purchase : unfinished)
        list.push_back(boost::json::object{
            {"id", purchase.id}, {"transactionId", purchase.transactionId}, {"receipt", purchase.receipt}});
    store.SetString(unfinishedKey, boost::json::serialize(list));
    store.Save();
}

void Billing::ConfirmPendingPurchase(std::string_view transactionId)
{
    LoadUnfinished();
    // An unknown or already confirmed transaction removes nothing and so writes nothing to the
    // store.
    const auto removed = std::erase_if(unfinished, [&](const Product& p) { return p.transactionId == transactionId; });
    if (removed > 0)
        SaveUnfinished();
}

const Product* Billing::FindProduct(std::string_view id) const
{
    const auto it = std::ranges::find(products, id, &Product::id);
    return it == products.end() ? nullptr : &*it;
}

Product* Billing::Find(std::string_view id)
{
    const auto it = std::ranges::find(products, id, &Product::id);
    return it == products.end() ? nullptr : &*it;
}

void Billing::Fail(Product product, PurchaseFailureReason reason)
{
    answers.Post(nullptr, [this, product = std::move(product), reason] { purchaseFailed.Raise(product, reason); });
}

void Billing::InitiatePurchase(std::string_view id)
{
    const Product* found = FindProduct(id);
    // An unknown id still gets a bare product, so that the failure event can name what was asked
    // for.
    Product product = found ? *found : Product{std::string(id), {}, {}, {}, false, {}, {}, {}};
    if (!ready)
        return Fail(std::move(product), PurchaseFailureReason::PurchasingUnavailable);
    if (pending)
        return Fail(std::move(product), PurchaseFailureReason::ExistingPurchasePending);
    if (!found || !found->availableToPurchase)
        return Fail(std::move(product), PurchaseFailureReason::ProductUnavailable);
    // Stays set until Complete or Answered runs. Both clear it before raising an event, so a
    // listener may start another purchase from there.
    pending = true;
    // Neither case asks the player: Complete then fails with the forced reason or, when
    // confirmation is merely switched off, goes on to the receipt.
    if (forcedFailure || !settings.confirmPurchases) {
        answers.Post(nullptr, [this, key = std::string(id)] { Complete(key); });
        return;
    }
    // Each queued answer replaces the sheet for one purchase, the oldest first.
    if (!queuedAnswers.empty()) {
        const auto answer = queuedAnswers.front();
        queuedAnswers.pop_front();
        answers.Post(nullptr, [this, key = std::string(id), answer] { Answered(key, answer); });
        return;
    }
    Ask(*found);
}

void Billing::Ask(const Product& product)
{
    // The platform's sheet sits above the game until the player answers; its answer reaches the game a frame later,
    // never inside the tap.
    sheetOpen = true;
    const std::string price = product.isoCurrencyCode + " " + product.localizedPriceString;
    BillingSheet::Open(product.title.empty() ? product.id : product.title, price,
                       [this, key = product.id](SheetAnswer answer) {
                           sheetOpen = false;
                           answers.Post(nullptr, [this, key, answer] { Answered(key, answer); });
                       });
}

void Billing::Answered(const std::string& id, SheetAnswer answer)
{
    if (answer == SheetAnswer::Confirmed)
        return Complete(id);
    pending = false;
    const Product* product = FindProduct(id);
    if (product == nullptr)
        return;
    const auto reason = answer == SheetAnswer::Cancelled ? PurchaseFailureReason::UserCancelled
                                                         : PurchaseFailureReason::PaymentDeclined;
    purchaseFailed.Raise(*product, reason);
}

void Billing::Complete(std::string id)
{
    pending = false;
    Product* product = Find(id);
    if (!product)
        return;
    if (forcedFailure) {
        const auto reason = *forcedFailure;
        // Copied and cleared before the event, so it fails one purchase and a purchase started by
        // the listener is not affected.
        forcedFailure.reset();
        purchaseFailed.Raise(*product, reason);
        return;
    }
    if (settings.storeKey.empty()) {
        spdlog::warn("the test store has no signing key; purchases fail their signature");
        purchaseFailed.Raise(*product, PurchaseFailureReason::SignatureInvalid);
        return;
    }
    std::string transaction;
    // insert reports false for an id already in the set, and the loop then draws another.
    do
        transaction = "local-" + RandomHex(Rng(), 24);
    while (!transactions.insert(transaction).second);

    // Seconds become whole milliseconds: 12.3456 gives 12346.
    const auto purchaseTime = static_cast<std::int64_t>(std::llround(Time().UnscaledTime() * 1000));
    const std::string json = boost::json::serialize(boost::json::object{
        {"orderId", "LOCAL." + std::to_string(++orders)},
        {"packageName", settings.packageName},
        {"productId", product->id},
        {"purchaseTime", purchaseTime},
        {"purchaseState", 0},
        {"purchaseToken", RandomHex(Rng(), 32)},
    });
    // The signature covers the exact text of json, which is therefore embedded as a string, not as
    // a nested object. A checker has to verify that string as it stands, because serialising it
    // anew could change its bytes.
    const std::string payload =
        boost::json::serialize(boost::json::object{{"json", json}, {"signature", Sign(json, settings.storeKey)}});
    product->transactionId = transaction;
    product->receipt = boost::json::serialize(
        boost::json::object{{"Store", storeName}, {"TransactionID", transaction}, {"Payload", payload}});
    // Kept until the game confirms it, so that a receipt that never reached the backend comes again.
    LoadUnfinished();
    unfinished.push_back(*product);
    // Saved before the event, so a listener can confirm the purchase at once, and one that never
    // does finds it again in a later run.
    SaveUnfinished();
    processPurchase.Raise(PurchaseEvent{*product});
}

// Returns the HMAC-SHA256 of the text in base64. The init, update and final calls are used because
// they accept a key of any length, while the one-call form expects a fixed size.
std::string Billing::Sign(std::string_view json, std::string_view key)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(json.data()), json.size());
    crypto_auth_hmacsha256_final(&state, mac);
    // The encoded length includes the closing zero: 32 bytes need 44 characters plus one. The
    // resize below drops that zero, which would otherwise become part of the signature.
    std::string text(sodium_base64_ENCODED_LEN(sizeof mac, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), mac, sizeof mac, sodium_base64_VARIANT_ORIGINAL);
    text.resize(std::strlen(text.c_str()));
    return text;
}

} // namespace engine::device
