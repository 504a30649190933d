/*
 * Turns one JSON title file into checked C++ values. Root parses the file; the other readers take
 * a piece of the tree with the key path that led to it, so a fault can name the exact spot. Grants
 * shows the pattern for a nested record: narrow the value to an object, refuse unknown fields,
 * then read each field by name.
 */
#pragma once

#include "service/content/content_fault.h"
#include "service/content/title_content.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::service {

namespace json = boost::json;

/// Reads one title file with the file name and key path in every error (ContentFault).
class TitleReader {
public:
    explicit TitleReader(std::filesystem::path file) : file(std::move(file)) {}

    json::object Root()
    {
        std::ifstream in(file);
        if (!in)
            throw ContentFault(fmt::format("{}: cannot be read", file.string()));
        std::stringstream text;
        text << in.rdbuf();
        // The error_code overload keeps the parser from throwing its own exception type, so bad
        // JSON also ends as a ContentFault, which is what Check catches.
        std::error_code failure;
        json::value value = json::parse(text.str(), failure);
        if (failure)
            throw ContentFault(fmt::format("{}: not JSON: {}", file.string(), failure.message()));
        return Object(value, "");
    }

    /// The key of a field inside `key`; a field of the top level is its own key.
    static std::string Join(const std::string& key, std::string_view field)
    {
        // Join("", "Count") gives "Count"; Join("Items[2]", "Count") gives "Items[2].Count".
        return key.empty() ? std::string(field) : key + "." + std::string(field);
    }

    // Being noreturn, this lets callers use a value straight after its check, as Need does with
    // its pointer.
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const
    {
        throw ContentFault(fmt::format("{}: {}: {}", file.string(), key.empty() ? "(top)" : key, what));
    }

    // Returns a copy, so the result may outlive the parsed tree it came from.
    json::object Object(const json::value& value, const std::string& key) const
    {
        if (!value.is_object())
            Fail(key, "must be an object");
        return value.get_object();
    }

    // List the optional fields in `known` too. Without this check a misspelt optional field would
    // pass unnoticed and its fallback would be used.
    void Only(const json::object& object, const std::string& key, std::initializer_list<std::string_view> known) const
    {
        for (const auto& entry : object)
            if (std::ranges::find(known, std::string_view(entry.key())) == known.end())
                Fail(Join(key, entry.key()), "unknown field");
    }

    // The reference points into `object`, which must outlive it. A field set to null counts as
    // present here.
    const json::value& Need(const json::object& object, const std::string& key, std::string_view field) const
    {
        const auto* value = object.if_contains(field);
        if (value == nullptr)
            Fail(Join(key, field), "missing");
        return *value;
    }

    std::string Text(const json::object& object, const std::string& key, std::string_view field) const
    {
        const auto& value = Need(object, key, field);
        if (!value.is_string())
            Fail(Join(key, field), "must be text");
        return std::string(value.get_string());
    }

    // The fallback is for an absent field only; a null or a number in its place is a fault.
    bool Bool(const json::object& object, const std::string& key, std::string_view field, bool fallback) const
    {
        const auto* value = object.if_contains(field);
        if (value != nullptr && !value->is_bool())
            Fail(Join(key, field), "must be true or false");
        return value ? value->get_bool() : fallback;
    }

    std::int64_t Integer(const json::value& value, const std::string& key, std::int64_t low = 0) const
    {
        // The type test must come first, since get_int64 may only be called on a value that holds
        // one. A number written as 3.0 is parsed as a double and refused.
        if (!value.is_int64() || value.get_int64() < low || value.get_int64() > 2147483647)
            Fail(key, fmt::format("must be an integer from {} to 2147483647", low));
        return value.get_int64();
    }

    // The fallback is returned as it is, without a test against `low`. With fallback 1 and low 1,
    // an absent field gives 1 and a written 0 is a fault.
    std::int64_t Integer(const json::object& object, const std::string& key, std::string_view field,
                         std::int64_t fallback, std::int64_t low = 0) const
    {
        const auto* value = object.if_contains(field);
        return value ? Integer(*value, Join(key, field), low) : fallback;
    }

    // An absent field gives an empty map. An amount of 0 is kept as an entry, and a negative one
    // is a fault.
    std::map<std::string, std::int64_t> Amounts(const json::object& object, const std::string& key,
                                                std::string_view field) const
    {
        std::map<std::string, std::int64_t> amounts;
        if (const auto* value = object.if_contains(field))
            for (const auto& entry : Object(*value, Join(key, field)))
                amounts[std::string(entry.key())] = Integer(entry.value(), Join(key, entry.key()));
        return amounts;
    }

    std::vector<ItemGrant> Grants(const json::value& value, const std::string& key) const
    {
        if (!value.is_array())
            Fail(key, "must be a list");
        std::vector<ItemGrant> grants;
        for (std::size_t i = 0; i < value.get_array().size(); ++i) {
            std::string at = fmt::format("{}[{}]", key, i);
            auto entry = Object(value.get_array()[i], at);
            Only(entry, at, {"ItemId", "Count", "CustomData", "Weight"});
            // The empty braces stand for customData, which is filled below only if the entry has
            // it. The values follow the order of ItemGrant's members, so reordering those would
            // break this line.
            ItemGrant grant{
                Text(entry, at, "ItemId"), Integer(entry, at, "Count", 1, 1), {}, Integer(entry, at, "Weight", 1, 1)};
            if (const auto* custom = entry.if_contains("CustomData"))
                grant.customData = Object(*custom, at + ".CustomData");
            grants.push_back(std::move(grant));
        }
        return grants;
    }

    const std::filesystem::path file;
};

} // namespace tavorin::service
