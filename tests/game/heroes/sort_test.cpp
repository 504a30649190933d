#include "game/heroes/sort_option_data.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Sort = SortOptionData;
using Type = SortOptionData::SortType;

struct Item {
    int a = 0;
    int b = 0;
    std::string name;
};
using Ptr = std::shared_ptr<Item>;

Ptr I(int a, int b, std::string name)
{
    return std::make_shared<Item>(Item{a, b, std::move(name)});
}

std::vector<Sort::SortFunc<Ptr>> Keys()
{
    return {
        {[](const Ptr& x, const Ptr& y) { return Sort::CompareValues(x->a, y->a); }, Type::Descending},
        {[](const Ptr& x, const Ptr& y) { return Sort::CompareValues(x->b, y->b); }, Type::Descending},
        {[](const Ptr& x, const Ptr& y) { return Sort::CompareValues(x->name, y->name); }, Type::Ascending},
    };
}

std::string Names(const std::vector<Ptr>& items)
{
    std::string out;
    for (const auto& item : items)
        out += item->name;
    return out;
}

TEST(SortList, KeysFallBackInOrderAndTiesKeepTheirInputOrder)
{
    const std::vector<Ptr> items{I(1, 5, "c"), I(3, 1, "a"), I(1, 5, "b"), I(1, 9, "d"),
                                 nullptr,      I(2, 2, "x"), I(7, 7, "q"), I(7, 7, "p")};
    // No option: attack high to low, then b high to low, then names A to Z; empty entries dropped.
    EXPECT_EQ(Names(Sort::SortList(items, nullptr, Keys(), 0)), "pqaxdbc");
    // Every key equal: the input order stands.
    const std::vector<Ptr> ties{I(1, 1, "z"), I(1, 1, "y"), I(1, 1, "x")};
    std::vector<Sort::SortFunc<Ptr>> none{{[](const Ptr&, const Ptr&) { return Sort::SortCompareValue::Equal; }}};
    EXPECT_EQ(Names(Sort::SortList(ties, nullptr, none, 0)), "zyx");
    EXPECT_EQ(items.size(), 8u) << "the input is left as it was";
}

TEST(SortList, TheOptionMovesItsKeyFirstWithItsDirectionAndTheOffsetKeysStay)
{
    const std::vector<Ptr> items{I(1, 5, "c"), I(3, 1, "a"), I(1, 5, "b"), I(2, 9, "d")};
    struct Case {
        int sortIndex;
        Type type;
        int offset;
        const char* expected;
    };
    const Case cases[] = {
        {1, Type::Descending, 0, "dbca"}, // by b, then a, then name
        {1, Type::Ascending, 0, "abcd"},  // by b ascending; ties on b by a then name
        {2, Type::Descending, 0, "dcba"}, // names Z to A
        {0, Type::Ascending, 0, "bcda"},  // the first key itself turned round
        {1, Type::None, 0, "abcd"},       // None sorts small to large
        {1, Type::Ascending, 1, "adbc"},  // key 0 stays first in its own direction, then name A to Z
        {5, Type::Ascending, 0, "bcda"},  // a row past the keys moves nothing; its direction applies first
    };
    for (const Case& c : cases) {
        Sort option("x", c.type);
        option.sortIndex = c.sortIndex;
        EXPECT_EQ(Names(Sort::SortList(items, &option, Keys(), c.offset)), c.expected)
            << "row " << c.sortIndex << " offset " << c.offset;
    }
    const std::vector<Ptr> empty;
    EXPECT_TRUE(Sort::SortList(empty, nullptr, Keys(), 0).empty());
}

TEST(SortList, TextsCompareAsAReaderOrdersThem)
{
    EXPECT_EQ(Sort::CompareValues(std::string("apple"), std::string("Banana")), Sort::SortCompareValue::GreaterThan);
    EXPECT_EQ(Sort::CompareValues(std::string("b"), std::string("B")), Sort::SortCompareValue::LessThan);
    EXPECT_EQ(Sort::CompareValues(3, 3), Sort::SortCompareValue::Equal);
    EXPECT_EQ(Sort::CompareValues(3, 2), Sort::SortCompareValue::LessThan);
}

} // namespace
