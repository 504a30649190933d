#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// One sort key offered by a sort button: its label, its direction when chosen, and the row of
/// the window that last showed it, which tells the sort which key it stands for.
class SortOptionData {
public:
    enum class SortType { None = 0, Descending = 1, Ascending = 2 };
    enum class SortCompareValue { GreaterThan = 0, LessThan = 1, Equal = 2 };

    /// One key of a list of T: compares (item already placed, item being placed).
    template <class T> struct SortFunc {
        std::function<SortCompareValue(const T&, const T&)> onSort;
        SortType dfaultSortType = SortType::Descending;
    };

    SortType sortType = SortType::None;
    std::string sortText;
    int sortIndex = 0;

    SortOptionData() = default;
    SortOptionData(std::string text, SortType type = SortType::None) : sortType(type), sortText(std::move(text)) {}

    /// How `b` stands to `a`: GreaterThan when b is larger.
    static SortCompareValue CompareValues(int a, int b);
    static SortCompareValue CompareValues(const std::string& a, const std::string& b);

    /// A stable insertion sort of `items` by `keys`; the option's key (its row plus `offset`) moves
    /// to position `offset` and takes the option's direction there. Keys before `offset` keep their
    /// place and direction. Empty entries are dropped; the input is left as it was.
    template <class T>
    static std::vector<T> SortList(const std::vector<T>& items, const SortOptionData* option,
                                   const std::vector<SortFunc<T>>& keys, int offset);
};

template <class T>
std::vector<T> SortOptionData::SortList(const std::vector<T>& items, const SortOptionData* option,
                                        const std::vector<SortFunc<T>>& keys, int offset)
{
    if (items.empty() || keys.empty())
        return items;
    std::vector<SortFunc<T>> order = keys;
    const int chosen = (option ? option->sortIndex : 0) + offset;
    if (chosen > offset && chosen < static_cast<int>(order.size())) {
        auto key = order[static_cast<std::size_t>(chosen)];
        order.erase(order.begin() + chosen);
        order.insert(order.begin() + offset, std::move(key));
    }
    std::vector<T> result;
    result.reserve(items.size());
    for (const T& item : items) {
        if (!item)
            continue;
        auto position = result.begin();
        for (; position != result.end(); ++position) {
            auto answer = SortCompareValue::Equal;
            std::size_t deciding = 0;
            for (; deciding < order.size() && answer == SortCompareValue::Equal; ++deciding)
                answer = order[deciding].onSort(*position, item);
            if (answer == SortCompareValue::Equal)
                continue;
            --deciding;
            const SortType direction =
                option && static_cast<int>(deciding) == offset ? option->sortType : order[deciding].dfaultSortType;
            const bool before = direction == SortType::Descending ? answer == SortCompareValue::GreaterThan
                                                                  : answer == SortCompareValue::LessThan;
            if (before)
                break;
        }
        result.insert(position, item);
    }
    return result;
}
