/*
 * Prices a change of display name, takes the payment and checks names against the rules. The
 * number of renames is not stored as such: each one leaves a numbered claim among the player's
 * grants, and counting those decides whether the next is free. ChargeNameChange must run while the
 * old name is still stored, because the price depends on it.
 */
#include "service/social/name_rules.h"

#include "service/economy/ledger.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace tavorin::service {

namespace {

constexpr const char* renamesKey = "renames";

int RenamesDone(Context& context)
{
    int done = 0;
    // Claims are numbered from 0 without gaps, so the first unclaimed number is the count: with
    // "renames:0" and "renames:1" claimed the answer is 2, and "renames:2" is the next to claim.
    while (context.grants.Claimed(context.playerId, fmt::format("{}:{}", renamesKey, done)))
        ++done;
    return done;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

NameChangePrice NextNameChangePrice(Context& context)
{
    const auto& rules = context.content.profiles;
    // An account without a name reads as "", which counts as a first name and is free whatever the
    // count of renames.
    if (IsFirstName(context.accounts.DisplayName(context.playerId).value_or("")) ||
        RenamesDone(context) < rules.freeNameChanges)
        return {rules.nameChangeCurrency, 0};
    return {rules.nameChangeCurrency, rules.nameChangeCost};
}

bool IsProfaneName(const TitleContent& content, std::string_view name)
{
    // Whole words only, so that a name like "Shelly" is never taken for the word inside it.
    std::string lowered = Lowered(name);
    std::vector<std::string> words;
    std::string word;
    // The added blank ends the last word, so it is stored like the others. Digits and signs end a
    // word too: "Bad_Name2" gives "bad" and "name".
    for (char c : lowered + ' ') {
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    return std::ranges::any_of(content.profiles.profaneWords, [&](const std::string& profane) {
        return std::ranges::find(words, Lowered(profane)) != words.end();
    });
}

bool IsAlphanumericName(std::string_view name)
{
    if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.find("  ") != std::string_view::npos)
        return false;
    return std::ranges::all_of(name, [](unsigned char c) { return c == ' ' || std::isalnum(c) != 0; });
}

bool IsFirstName(std::string_view current)
{
    constexpr std::string_view given = "Player ";
    if (current.empty())
        return true;
    // Seven characters of "Player " and six of the id make 13. Only upper-case hex digits count,
    // so "Player 0A1B2C" is a given name and "Player 0a1b2c" a chosen one.
    if (!current.starts_with(given) || current.size() != given.size() + 6)
        return false;
    return std::ranges::all_of(current.substr(given.size()),
                               [](unsigned char c) { return std::isxdigit(c) != 0 && std::islower(c) == 0; });
}

void ChargeNameChange(Context& context)
{
    auto price = NextNameChangePrice(context);
    if (price.amount > 0) {
        Ledger ledger(context);
        if (ledger.Balance(price.currencyCode) < price.amount)
            Refuse(protocol::ErrorCode::InsufficientFunds, "you cannot pay for another name");
        ledger.Change(price.currencyCode, -price.amount);
    }
    // Free changes are claimed as well, since the claims are what uses up the free ones.
    context.grants.Claim(context.playerId, fmt::format("{}:{}", renamesKey, RenamesDone(context)), context.now);
}

} // namespace tavorin::service
