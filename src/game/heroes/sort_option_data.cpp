#include "game/heroes/sort_option_data.h"

#include <algorithm>
#include <cctype>
#include <compare>

SortOptionData::SortCompareValue SortOptionData::CompareValues(int a, int b)
{
    if (b > a)
        return SortCompareValue::GreaterThan;
    if (b < a)
        return SortCompareValue::LessThan;
    return SortCompareValue::Equal;
}

SortOptionData::SortCompareValue SortOptionData::CompareValues(const std::string& a, const std::string& b)
{
    // Culture-invariant ordering: names are English, so letters compare without case first and
    // case breaks ties, as a reader would order them.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    const auto folded = std::lexicographical_compare_three_way(b.begin(), b.end(), a.begin(), a.end(),
                                                               [&](char x, char y) { return lower(x) <=> lower(y); });
    const auto order = folded != 0 ? folded : b <=> a;
    if (order > 0)
        return SortCompareValue::GreaterThan;
    if (order < 0)
        return SortCompareValue::LessThan;
    return SortCompareValue::Equal;
}
