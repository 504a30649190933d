#include "engine/device/billing_types.h"

#include <boost/json.hpp>
#include <cctype>
#include <fmt/format.h>

namespace engine::device {

std::string_view ReasonName(PurchaseFailureReason reason)
{
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

std::string_view ReasonName(InitializationFailureReason reason)
{
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

std::optional<Price> Price::Parse(std::string_view text)
{
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int places = 0;
    bool dot = false, digits = false;
    for (char c : text) {
        if (c == '.' && !dot) {
            dot = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            if (dot) {
                if (++places > 4)
                    return std::nullopt;
                fraction = fraction * 10 + (c - '0');
            } else {
                whole = whole * 10 + (c - '0');
                if (whole > 100'000'000'000LL)
                    return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    for (int i = places; i < 4; ++i)
        fraction *= 10;
    Price p;
    p.tenThousandths = whole * 10000 + fraction;
    return p;
}

std::string Price::Text() const
{
    std::string text = fmt::format("{}.{:04}", tenThousandths / 10000, tenThousandths % 10000);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::vector<ProductListing> ParseProductList(std::string_view json, std::vector<std::string>& problems)
{
    std::vector<ProductListing> out;
    boost::system::error_code error;
    const auto doc = boost::json::parse(json, error);
    if (error || !doc.is_array()) {
        problems.push_back(error ? "product list: not JSON: " + error.message() : "product list: expected a list");
        return out;
    }
    const auto& list = doc.get_array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto* o = list[i].if_object();
        const auto where = fmt::format("product list[{}]", i);
        const auto* id = o ? o->if_contains("id") : nullptr;
        const auto* currency = o ? o->if_contains("currency") : nullptr;
        const auto* price = o ? o->if_contains("price") : nullptr;
        if (!id || !id->is_string() || id->get_string().empty()) {
            problems.push_back(where + ": expected a product id");
            continue;
        }
        if (!currency || !currency->is_string() || currency->get_string().size() != 3) {
            problems.push_back(where + ".currency: expected a three-letter currency code");
            continue;
        }
        std::optional<Price> parsed;
        if (price && price->is_string())
            parsed = Price::Parse(price->get_string());
        else if (price && price->is_number())
            parsed = Price::Parse(boost::json::serialize(*price));
        if (!parsed) {
            problems.push_back(where + ".price: expected a decimal price");
            continue;
        }
        out.push_back({std::string(id->get_string()), std::string(currency->get_string()), *parsed});
    }
    return out;
}

} // namespace engine::device
