/*
 * Stores string pairs in a vector and searches it from the front, so iteration follows insertion
 * order and a lookup takes longer as the map grows; entries go in through Set alone, which keeps
 * keys unique.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

/// Keys to texts in the order they were added (request or answer order); setting a present key keeps its place.
class TextMap {
public:
    using Entry = std::pair<std::string, std::string>;

    TextMap() = default;
    TextMap(std::initializer_list<Entry> entries)
    {
        // Going through Set merges repeated keys: {a,1}, {b,2}, {a,3} becomes a=3, b=2.
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    void Set(const std::string& key, std::string value)
    {
        for (auto& entry : entries)
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        entries.emplace_back(key, std::move(value));
    }
    // The pointer leads into the vector, so a later Set that adds a key may invalidate it.
    const std::string* Find(std::string_view key) const
    {
        for (const auto& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

} // namespace backend
