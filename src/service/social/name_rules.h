#pragma once

#include "service/api/context.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavorin::service {

/// What the caller's next change of name costs: nothing for the first chosen name and while free renames are left,
/// else the price of profiles.json.
struct NameChangePrice {
    std::string currencyCode;
    std::int64_t amount = 0;
};
NameChangePrice NextNameChangePrice(Context& context);

/// True when a word of the name, whatever its case, is a word of the profane list.
bool IsProfaneName(const TitleContent& content, std::string_view name);
/// True when the name is letters and digits, with single blanks between words.
bool IsAlphanumericName(std::string_view name);

/// True for no name yet and for the name a new account is given ("Player " and six characters of its id): leaving
/// them is choosing a first name, which is no rename.
bool IsFirstName(std::string_view current);

/// Counts a rename of the caller and takes its price; refused with InsufficientFunds when he cannot pay.
void ChargeNameChange(Context& context);

} // namespace tavorin::service
