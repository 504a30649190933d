#pragma once

#include <boost/describe/class.hpp>
#include <vector>

/// Values kept one per level: entry `level`, and the last entry for every level past the end.
/// A negative level reads entry 0; an empty list has no entry (nullptr).
template <class T> const T* GetLeveledData(const std::vector<T>& array, int level)
{
    if (array.empty())
        return nullptr;
    const auto last = static_cast<int>(array.size()) - 1;
    return &array[static_cast<std::size_t>(level < 0 ? 0 : (level < last ? level : last))];
}

/// One value per level (index), read with the rule of GetLeveledData.
template <class T> struct LeveledData {
    std::vector<T> dataList;

    const T* GetData(int level) const { return GetLeveledData(dataList, level); }
    T& operator[](std::size_t index) { return dataList[index]; }
    const T& operator[](std::size_t index) const { return dataList[index]; }

    BOOST_DESCRIBE_CLASS(LeveledData, (), (dataList), (), ())
};

/// One list of values per level (index), read with the rule of GetLeveledData.
template <class T> struct LeveledDataList {
    std::vector<std::vector<T>> dataList;

    const std::vector<T>* GetData(int level) const { return GetLeveledData(dataList, level); }
    std::vector<T>& operator[](std::size_t index) { return dataList[index]; }
    const std::vector<T>& operator[](std::size_t index) const { return dataList[index]; }

    BOOST_DESCRIBE_CLASS(LeveledDataList, (), (dataList), (), ())
};
