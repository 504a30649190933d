#include "game/heroes/sort_option_data.h"

#include <locale>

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
    const auto lower = [](const std::string& text) {
        std::string out = text;
        for (char& c : out)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    int order = lower(b).compare(lower(a));
    if (order == 0)
        order = b.compare(a);
    if (order > 0)
        return SortCompareValue::GreaterThan;
    if (order < 0)
        return SortCompareValue::LessThan;
    return SortCompareValue::Equal;
}
