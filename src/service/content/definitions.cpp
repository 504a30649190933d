/*
 * Loads a folder of JSON records into one map by id and answers lookups in it. Load is the one
 * place that fills the map; the other methods read it. At walks dotted paths, and both the lenient
 * and the strict readers build on it: Text gives an empty string when the value is missing or of
 * another kind, while Need, Integer, Number and List end in Fail, which throws with the record's
 * file and path.
 */
#include "service/content/definitions.h"

#include "service/content/content_fault.h"

#include <algorithm>
#include <boost/json/parse.hpp>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <vector>

namespace tavorin::service {

namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

// Directory order is unspecified, so the paths are sorted to give the same load order everywhere.
// That order decides which record survives when two share an id.
std::vector<fs::path> Files(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code failure;
    // Stepping with increment(failure) keeps an error in the code instead of throwing a filesystem
    // error, so that the caller gets a ContentFault.
    for (auto it = fs::recursive_directory_iterator(folder, failure);
         !failure && it != fs::recursive_directory_iterator(); it.increment(failure))
        if (it->is_regular_file(failure) && it->path().extension() == ".json")
            files.push_back(it->path());
    if (failure)
        throw ContentFault(fmt::format("{}: cannot be read", folder.string()));
    std::ranges::sort(files);
    return files;
}

} // namespace

Definitions Definitions::Load(const fs::path& folder)
{
    Definitions definitions;
    for (const auto& file : Files(folder)) {
        std::ifstream in(file);
        if (!in)
            throw ContentFault(fmt::format("{}: (top): cannot be read", file.string()));
        std::stringstream text;
        text << in.rdbuf();
        std::error_code failure;
        const json::value root = json::parse(text.str(), failure);
        if (failure)
            throw ContentFault(fmt::format("{}: (top): not JSON: {}", file.string(), failure.message()));
        // A file holding one record is treated as a list of one, so the loop below handles both
        // shapes.
        const json::array single{root};
        const json::array& list = root.is_array() ? root.get_array() : single;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto* record = list[i].if_object();
            // An entry that is not an object has no id either and ends in the same fault. The
            // index counts from 0, so a bad second record is reported as "[1].id: missing".
            const auto* id = record ? record->if_contains("id") : nullptr;
            if (!id || !id->is_string())
                throw ContentFault(fmt::format("{}: [{}].id: missing", file.string(), i));
            // A later record replaces an earlier one with the same id: if a.json and b.json both
            // define "hero", the one from b.json stays. The path is kept relative to the folder's
            // parent, such as "definitions/a.json", for use in Fail.
            definitions.records.insert_or_assign(
                std::string(id->get_string()),
                Record{*record, fs::relative(file, folder.parent_path()).generic_string()});
        }
    }
    return definitions;
}

// The pointer leads into the map, so it must not outlive this object.
const json::object* Definitions::Find(std::string_view id) const
{
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second.json;
}

// For "character.fragmentMaterial" the first round finds "character" and cuts the path to
// "fragmentMaterial"; the second finds no dot and returns that value. A step through something
// that is not an object ends the loop with null. List elements and keys that contain a dot cannot
// be reached, and a JSON null comes back as a value, not as a null pointer.
const json::value* Definitions::At(std::string_view id, std::string_view path) const
{
    const json::object* object = Find(id);
    while (object) {
        const auto dot = path.find('.');
        const json::value* value = object->if_contains(path.substr(0, dot));
        if (!value || dot == std::string_view::npos)
            return value;
        object = value->if_object();
        path.remove_prefix(dot + 1);
    }
    return nullptr;
}

std::string Definitions::Text(std::string_view id, std::string_view path) const
{
    const json::value* value = At(id, path);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

std::string Definitions::IdWhere(std::string_view type, std::string_view field, std::int64_t value) const
{
    // Records without the field or with a non-integer there are passed over, so 5.0 does not match
    // 5. The field is a plain key here, not a dotted path.
    for (const auto& [id, record] : records) {
        const auto* kind = record.json.if_contains("type");
        const auto* number = record.json.if_contains(field);
        if (kind && kind->is_string() && kind->get_string() == type && number && number->is_int64() &&
            number->get_int64() == value)
            return id;
    }
    return {};
}

std::vector<std::string> Definitions::IdsOf(std::string_view type) const
{
    std::vector<std::string> ids;
    for (const auto& [id, record] : records)
        if (const auto* kind = record.json.if_contains("type"); kind && kind->is_string() && kind->get_string() == type)
            ids.push_back(id);
    return ids;
}

void Definitions::Fail(std::string_view id, std::string_view path, std::string_view what) const
{
    // An unknown id has no file to name, so the message then starts with "definitions".
    const auto found = records.find(id);
    throw ContentFault(
        fmt::format("{}: {}.{}: {}", found == records.end() ? "definitions" : found->second.file, id, path, what));
}

const json::value& Definitions::Need(std::string_view id, std::string_view path) const
{
    const json::value* value = At(id, path);
    // Fail throws, so the dereference below is reached with a value present.
    if (!value)
        Fail(id, path, Find(id) ? "missing" : "no such definition");
    return *value;
}

std::int64_t Definitions::Integer(std::string_view id, std::string_view path, std::int64_t low) const
{
    const json::value& value = Need(id, path);
    // A whole number written as 3.0 is parsed as a double and refused. The upper limit is the
    // largest 32-bit signed integer, though the result is 64 bits wide.
    if (!value.is_int64() || value.get_int64() < low || value.get_int64() > 2147483647)
        Fail(id, path, fmt::format("must be an integer from {} to 2147483647", low));
    return value.get_int64();
}

double Definitions::Number(std::string_view id, std::string_view path) const
{
    const json::value& value = Need(id, path);
    // Integers are accepted as well and converted, so 2 and 2.0 both give 2.0.
    if (!value.is_number())
        Fail(id, path, "must be a number");
    return value.to_number<double>();
}

const json::array& Definitions::List(std::string_view id, std::string_view path) const
{
    const json::value& value = Need(id, path);
    if (!value.is_array())
        Fail(id, path, "must be a list");
    return value.get_array();
}

} // namespace tavorin::service
