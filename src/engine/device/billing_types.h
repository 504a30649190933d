#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::device {

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

std::string_view ReasonName(PurchaseFailureReason reason);
std::string_view ReasonName(InitializationFailureReason reason);

/// A price in decimal, exact to four places: 4.99 is 4.99, not 4.98999.
class Price {
public:
    Price() = default;
    /// "4.99", "1200", "0.999"; none for anything else (signs, more than four places, junk).
    static std::optional<Price> Parse(std::string_view text);

    /// Whole hundredths, the rest cut off: 4.99 gives 499, 0.999 gives 99.
    std::int64_t Hundredths() const { return tenThousandths / 100; }
    double Value() const { return static_cast<double>(tenThousandths) / 10000.0; }
    /// The shortest decimal text: "4.99", "1200".
    std::string Text() const;
    bool operator==(const Price&) const = default;

private:
    std::int64_t tenThousandths = 0;
};

/// One product of the list the game supplies: its id, currency and price.
struct ProductListing {
    std::string id;
    std::string isoCurrencyCode;
    Price price;
};

/// Reads a product list: [{"id": "gems_100", "currency": "USD", "price": "0.99"}, ...] (the price as
/// text or number). Bad entries are skipped, each with a line in `problems`.
std::vector<ProductListing> ParseProductList(std::string_view json, std::vector<std::string>& problems);

/// A product as the store knows it after initialisation.
struct Product {
    std::string id;
    std::string isoCurrencyCode;
    Price localizedPrice;
    std::string localizedPriceString;
    bool availableToPurchase = false;
    /// The receipt of its last purchase, JSON text; empty before one.
    std::string receipt;
    std::string transactionId;
    /// The name the store's confirmation sheet shows.
    std::string title;
};

/// A purchase the store asks the game to process.
struct PurchaseEvent {
    Product product;
};

} // namespace engine::device
