#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::service {

/// The game's definitions (content/definitions/) as the service reads them: each record's JSON by its id.
/// A number that the definitions hold is read from here rather than kept in the title files a second time.
class Definitions {
public:
    /// Reads every file of `folder` (each one record or a list of records with "type" and "id"); a file
    /// that cannot be read, or a record without an id, throws ContentFault naming the file and the key.
    static Definitions Load(const std::filesystem::path& folder);

    /// A record by id, or null.
    const boost::json::object* Find(std::string_view id) const;
    /// The value at a dotted path inside a record ("character.fragmentMaterial"), or null.
    const boost::json::value* At(std::string_view id, std::string_view path) const;
    /// The text at a dotted path inside a record, or empty.
    std::string Text(std::string_view id, std::string_view path) const;

    /// The id of the record of a type whose top-level `field` is the number `value` (the first by id when several
    /// are), or empty.
    std::string IdWhere(std::string_view type, std::string_view field, std::int64_t value) const;

    /// The ids of every record of a type, in id order.
    std::vector<std::string> IdsOf(std::string_view type) const;

    /// The value at a dotted path of a record that must be there; throws ContentFault "file: id.path: message".
    const boost::json::value& Need(std::string_view id, std::string_view path) const;
    /// A whole number from `low` that must be there.
    std::int64_t Integer(std::string_view id, std::string_view path, std::int64_t low = 0) const;
    /// A number that must be there.
    double Number(std::string_view id, std::string_view path) const;
    /// A list that must be there.
    const boost::json::array& List(std::string_view id, std::string_view path) const;
    [[noreturn]] void Fail(std::string_view id, std::string_view path, std::string_view what) const;

private:
    struct Record {
        boost::json::object json;
        std::string file;
    };
    std::map<std::string, Record, std::less<>> records;
};

} // namespace tavorin::service
