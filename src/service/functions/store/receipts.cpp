/*
 * Checks signed receipts of real-money purchases and delivers what was bought. The two public
 * functions unpack their own form of receipt and pass currency, price, purchase data and signature
 * to Validate. Validate checks the signature, then the purchase data, then the catalog price, and
 * records the order id before it counts and delivers the purchase. The count it raises is what the
 * gem bonus and the purchase limits later ask for through RealPurchases.
 */
#include "protocol/calls/store.h"
#include "service/economy/real_purchases.h"
#include "service/economy/store_rules.h"
#include "service/functions/store/functions.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <sodium.h>
#include <stdexcept>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;
using protocol::calls::ValidatePurchaseResult;

namespace {

/// Whether `signature` is base64 of HMAC-SHA256 over `data` with `key`, compared in constant time.
bool Signed(const std::string& data, const std::string& signature, const std::string& key)
{
    // sodium_init may be called again on each check: it returns 1 when the library is already set
    // up, and below 0 only on failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    crypto_auth_hmacsha256_final(&state, mac);
    // The 32-byte MAC becomes 44 base64 characters, and the array has one more byte for the
    // closing null.
    char expected[sodium_base64_ENCODED_LEN(sizeof mac, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(expected, sizeof expected, mac, sizeof mac, sodium_base64_VARIANT_ORIGINAL);
    const std::string_view wanted(expected);
    // The sizes are compared first because sodium_memcmp reads wanted.size() bytes from both
    // sides. The signature must use the standard base64 alphabet with padding to match.
    return signature.size() == wanted.size() && sodium_memcmp(signature.data(), wanted.data(), wanted.size()) == 0;
}

// A member that is absent, not a string or empty is refused the same way, so callers get a
// non-empty string.
std::string Member(const json::object& data, std::string_view name)
{
    const auto* value = data.if_contains(name);
    if (value == nullptr || !value->is_string() || value->get_string().empty())
        Refuse(ErrorCode::InvalidReceipt, fmt::format("the receipt has no {}", name));
    return std::string(value->get_string());
}

// The purchase data is only read once its signature holds, so nothing in it is trusted before.
ValidatePurchaseResult Validate(Context& context, const std::string& currency, std::int64_t hundredths,
                                const std::string& purchaseData, const std::string& signature)
{
    // An empty key counts as no key. The refusal is InvalidRequest, not InvalidReceipt, as the
    // receipt itself was not judged.
    if (context.storeKey == nullptr || context.storeKey->empty())
        Refuse(ErrorCode::InvalidRequest, "store receipts cannot be checked: this server has no store key");
    // The signature covers the exact bytes of purchaseData, so the text must arrive here
    // unchanged, not parsed and written out again.
    if (!Signed(purchaseData, signature, *context.storeKey))
        Refuse(ErrorCode::InvalidReceipt, "the receipt's signature does not verify");
    // With an error_code, malformed text sets the error instead of throwing and ends as a refusal.
    boost::system::error_code error;
    const auto parsed = json::parse(purchaseData, error);
    if (error || !parsed.is_object())
        Refuse(ErrorCode::InvalidReceipt, "the receipt's purchase data is not a JSON object");
    const auto& data = parsed.get_object();
    const auto orderId = Member(data, "orderId");
    const auto productId = Member(data, "productId");
    const auto* state = data.if_contains("purchaseState");
    // Only the integer 0 passes: a missing state, the string "0" or 0.0 is refused.
    if (state == nullptr || !state->is_int64() || state->get_int64() != 0)
        Refuse(ErrorCode::InvalidReceipt, "the receipt is not of a completed purchase");
    const auto* item = context.content.Item(productId);
    if (item == nullptr || item->realPrices.empty())
        Refuse(ErrorCode::InvalidReceipt, fmt::format("{} is not sold for real money", productId));
    const auto price = item->realPrices.find(currency);
    // The price must equal the catalog's to the hundredth: 499 matches a catalog price of 499, and
    // a refusal prints it as 4.99.
    if (price == item->realPrices.end() || price->second != hundredths)
        Refuse(ErrorCode::InvalidReceipt,
               fmt::format("{} is not sold for {} {}.{:02}", productId, currency, hundredths / 100, hundredths % 100));
    // Recorded after the checks, so a refused receipt does not use up its order id, and before
    // delivery, so a repeated one delivers nothing.
    if (!context.receipts.Record(orderId, context.playerId, productId, context.now))
        Refuse(ErrorCode::ReceiptAlreadyUsed, "this receipt has been used before");
    CountRealPurchase(context, productId);
    ValidatePurchaseResult result{productId, {}};
    for (const auto& granted : Deliver(context, *item))
        result.Items.push_back(granted.as_object());
    return result;
}

} // namespace

ValidatePurchaseResult ValidateGooglePlayPurchase(Context& context,
                                                  const protocol::calls::ValidateGooglePlayPurchaseArguments& arguments)
{
    return Validate(context, args::Limit("CurrencyCode", arguments.CurrencyCode, 3), arguments.PurchasePrice,
                    args::Limit("ReceiptJson", arguments.ReceiptJson, 4096),
                    args::Limit("Signature", arguments.Signature, 256));
}

// The receipt data is what the store handed the phone: {"json": purchase data, "signature": its signature}.
ValidatePurchaseResult ValidateIOSReceipt(Context& context,
                                          const protocol::calls::ValidateIOSReceiptArguments& arguments)
{
    // The outer limit is larger than the 4096 of a Google Play receipt, as this text wraps both
    // the purchase data and its signature.
    const auto& receipt = args::Limit("ReceiptData", arguments.ReceiptData, 8192);
    const auto price = args::Range("PurchasePrice", arguments.PurchasePrice, 0, 2147483647);
    boost::system::error_code error;
    const auto parsed = json::parse(receipt, error);
    // Each step yields null when the one before failed, so bad JSON, a non-object and a missing
    // member all end in the one refusal below.
    const auto* object = error ? nullptr : parsed.if_object();
    const auto* data = object ? object->if_contains("json") : nullptr;
    const auto* signature = object ? object->if_contains("signature") : nullptr;
    // The purchase data must be a string holding JSON, not a nested object, because the signature
    // is checked over its text.
    if (data == nullptr || !data->is_string() || signature == nullptr || !signature->is_string())
        Refuse(ErrorCode::InvalidReceipt, "the receipt data holds no signed purchase");
    return Validate(context, args::Limit("CurrencyCode", arguments.CurrencyCode, 3), price,
                    std::string(data->get_string()), std::string(signature->get_string()));
}

} // namespace tavorin::service::functions
