#pragma once

#include "engine/assets/data_asset.h"
#include "engine/assets/json.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine::assets {

/// A problem found while loading definitions, with the file and the key it concerns
/// ("heroes.json", "hero_ayla.skills[1].power").
struct DefinitionError {
    std::string file;
    std::string key;
    std::string message;

    /// "heroes.json: hero_ayla.skills[1].power: expects a number, got a string".
    std::string Text() const;
};

/// The loaded definitions. Records are never freed or moved while the set lives.
class DefinitionSet {
public:
    DefinitionSet() = default;
    DefinitionSet(const DefinitionSet&) = delete;
    DefinitionSet& operator=(const DefinitionSet&) = delete;
    DefinitionSet(DefinitionSet&&) = default;
    DefinitionSet& operator=(DefinitionSet&&) = default;

    const DataAsset* Find(std::string_view masterId) const;
    /// The record with that id when it is a T (or derives from it).
    template <class T> const T* Find(std::string_view masterId) const { return dynamic_cast<const T*>(Find(masterId)); }

    /// Every record that is a T, in load order.
    template <class T> std::vector<const T*> All() const
    {
        std::vector<const T*> out;
        for (const auto& r : records)
            if (const T* t = dynamic_cast<const T*>(r.get()))
                out.push_back(t);
        return out;
    }

    /// Every record, in load order (files sorted by path, records in file order).
    const std::vector<std::unique_ptr<DataAsset>>& Records() const { return records; }
    std::size_t Size() const { return records.size(); }

private:
    friend class DefinitionLoader;
    std::vector<std::unique_ptr<DataAsset>> records;
    std::unordered_map<std::string, const DataAsset*> byId;
};

/// Reads definition files into a DefinitionSet and checks them.
///
/// A file holds one record (a JSON object) or an array of them. Each record has "type" (a name
/// given to Register) and "id" (its master id); its other members must be described fields of
/// that class. Unknown types and fields, wrong types, unknown enum names, duplicate ids, broken
/// references and missing pictures or sounds are all collected, so one run lists every problem;
/// a record with a bad field is still kept so that references to it do not fail as well.
class DefinitionLoader {
public:
    /// Answers whether the picture or sound that a field names exists.
    using AssetCheck = std::function<bool(AssetKind, std::string_view key)>;

    explicit DefinitionLoader(DefinitionSet& into) : set(into) {}

    /// Makes `typeName` in a record's "type" build a T. T derives from DataAsset and is described.
    /// Register every type before loading, so each record's type chain names all its bases.
    template <class T> void Register(std::string typeName)
    {
        static_assert(std::is_base_of_v<DataAsset, T>, "a definition type derives from DataAsset");
        static_assert(boost::describe::has_describe_members<T>::value, "describe the definition type");
        TypeEntry entry;
        entry.name = typeName;
        entry.type = std::type_index(typeid(T));
        CollectBases<T>(entry.bases);
        entry.make = [] { return std::unique_ptr<DataAsset>(new T()); };
        entry.read = [](const json::value& node, DataAsset& out, ReadContext& context) {
            context.ReadRecord(node, static_cast<T&>(out), true);
        };
        typeNames[entry.type] = typeName;
        types[std::move(typeName)] = std::move(entry);
    }

    void SetAssetCheck(AssetCheck check) { assetCheck = std::move(check); }

    /// Reads every .json file below `folder`, in path order, then resolves references.
    void LoadFolder(const std::filesystem::path& folder);
    /// Reads the records of one file's text; `fileName` names it in errors.
    void LoadText(std::string_view fileName, std::string_view text);
    /// Resolves and checks the references read so far. LoadFolder calls it; call it after LoadText.
    void ResolveReferences();

    const std::vector<DefinitionError>& Errors() const { return errors; }
    bool Ok() const { return errors.empty(); }
    /// Reports every error as a fault (broken content is a bug that fails every test run).
    void ReportFaults() const;

    /// The registered name of a C++ definition type, or empty.
    std::string NameOf(std::type_index type) const;

    /// Walks a JSON node into a described value, reporting problems with their key path.
    class ReadContext {
    public:
        ReadContext(DefinitionLoader& loader, std::string file, std::string recordKey)
            : loader(loader), file(std::move(file)), path(std::move(recordKey))
        {
        }

        template <class T> void Read(const json::value& node, T& out);
        template <class T> void ReadRecord(const json::value& node, T& out, bool topLevel);

        void Error(std::string message);
        void WrongType(std::string_view expected, const json::value& got);

    private:
        friend class DefinitionLoader;

        template <class T> void ReadEnum(const json::value& node, T& out);
        template <class T> void ReadReference(const json::value& node, DefinitionRef<T>& out);

        /// Appends ".name" or "[i]" to the key path while `f` runs.
        template <class F> void Within(std::string step, F&& f)
        {
            const std::size_t size = path.size();
            path += step;
            f();
            path.resize(size);
        }

        DefinitionLoader& loader;
        std::string file;
        std::string path;
    };

private:
    struct TypeEntry {
        std::string name;
        std::type_index type = std::type_index(typeid(void));
        std::vector<std::type_index> bases;
        std::function<std::unique_ptr<DataAsset>()> make;
        std::function<void(const json::value&, DataAsset&, ReadContext&)> read;
    };

    struct PendingReference {
        DefinitionRefBase* reference = nullptr;
        bool (*accepts)(const DataAsset*) = nullptr;
        std::type_index type = std::type_index(typeid(void));
        std::string file;
        std::string key;
    };

    template <class T> static void CollectBases(std::vector<std::type_index>& out)
    {
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>([&](auto base) {
            using Base = typename decltype(base)::type;
            out.emplace_back(typeid(Base));
            CollectBases<Base>(out);
        });
    }

    void LoadRecord(const std::string& file, const json::value& node, std::size_t index);
    void AddError(std::string file, std::string key, std::string message);
    std::vector<std::string> ChainOf(const TypeEntry& entry) const;
    std::string DescribeType(std::type_index type) const;

    DefinitionSet& set;
    std::map<std::string, TypeEntry, std::less<>> types;
    std::unordered_map<std::type_index, std::string> typeNames;
    AssetCheck assetCheck;
    std::vector<PendingReference> pending;
    std::vector<DefinitionError> errors;
};

namespace detail {
template <class T> struct IsVector : std::false_type {
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {
};
template <class T> struct IsStringMap : std::false_type {
};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {
};
template <class T> struct IsOptional : std::false_type {
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
};
template <class T> struct IsDefinitionRef : std::false_type {
};
template <class T> struct IsDefinitionRef<DefinitionRef<T>> : std::true_type {
};
template <class T> struct IsAssetKey : std::false_type {
};
template <AssetKind K> struct IsAssetKey<AssetKey<K>> : std::true_type {
};
} // namespace detail

template <class T> void DefinitionLoader::ReadContext::Read(const json::value& node, T& out)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (const bool* b = node.if_bool())
            out = *b;
        else
            WrongType("a boolean", node);
    } else if constexpr (std::is_integral_v<T>) {
        const auto wide = json::GetInt64(&node);
        if (!wide || *wide < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (*wide > 0 &&
             static_cast<std::uint64_t>(*wide) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            WrongType("an integer in range", node);
        else
            out = static_cast<T>(*wide);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (const auto real = json::GetReal(&node))
            out = static_cast<T>(*real);
        else
            WrongType("a number", node);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* s = node.if_string())
            out.assign(s->data(), s->size());
        else
            WrongType("a string", node);
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(node, out);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (node.is_null()) {
            out.reset();
        } else {
            out.emplace();
            Read(node, *out);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (node.is_null())
            return;
        const json::array* a = node.if_array();
        if (!a)
            return WrongType("an array", node);
        // Sized first, so references inside the elements keep their addresses.
        out.clear();
        out.resize(a->size());
        for (std::size_t i = 0; i < a->size(); ++i)
            Within("[" + std::to_string(i) + "]", [&] { Read((*a)[i], out[i]); });
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (node.is_null())
            return;
        const json::object* o = node.if_object();
        if (!o)
            return WrongType("an object", node);
        out.clear();
        for (const auto& member : *o) {
            std::string key(member.key().data(), member.key().size());
            auto& slot = out[key];
            Within("." + key, [&] { Read(member.value(), slot); });
        }
    } else if constexpr (detail::IsDefinitionRef<T>::value) {
        ReadReference(node, out);
    } else if constexpr (detail::IsAssetKey<T>::value) {
        if (node.is_null())
            return;
        const auto* s = node.if_string();
        if (!s)
            return WrongType("an asset key", node);
        out.key.assign(s->data(), s->size());
        if (!out.key.empty() && loader.assetCheck && !loader.assetCheck(T::kind, out.key))
            Error(std::string(T::kind == AssetKind::Picture ? "missing picture \"" : "missing sound \"") + out.key +
                  "\"");
    } else {
        static_assert(boost::describe::has_describe_members<T>::value, "field type cannot be read from JSON");
        // A nested record is always there: null or a missing member keeps its defaults.
        if (!node.is_null())
            ReadRecord(node, out, false);
    }
}

template <class T> void DefinitionLoader::ReadContext::ReadRecord(const json::value& node, T& out, bool topLevel)
{
    const json::object* o = node.if_object();
    if (!o)
        return WrongType("an object", node);
    for (const auto& member : *o) {
        const std::string_view key(member.key().data(), member.key().size());
        if (topLevel && (key == "type" || key == "id"))
            continue;
        bool found = false;
        using Members =
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>([&](auto field) {
            if (found || key != field.name)
                return;
            found = true;
            Within("." + std::string(key), [&] { Read(member.value(), out.*field.pointer); });
        });
        if (!found)
            Within("." + std::string(key), [&] { Error("unknown field"); });
    }
}

template <class T> void DefinitionLoader::ReadContext::ReadEnum(const json::value& node, T& out)
{
    static_assert(boost::describe::has_describe_enumerators<T>::value, "describe the enum with BOOST_DESCRIBE_ENUM");
    const auto* s = node.if_string();
    if (!s)
        return WrongType("an enum name", node);
    const std::string name(s->data(), s->size());
    if (boost::describe::enum_from_string(name.c_str(), out))
        return;
    std::string allowed;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
        allowed += allowed.empty() ? "" : ", ";
        allowed += e.name;
    });
    Error("unknown value \"" + name + "\" (one of " + allowed + ")");
}

template <class T> void DefinitionLoader::ReadContext::ReadReference(const json::value& node, DefinitionRef<T>& out)
{
    if (node.is_null()) {
        out = DefinitionRef<T>();
        return;
    }
    const auto* s = node.if_string();
    if (!s)
        return WrongType("a master id", node);
    out = DefinitionRef<T>(std::string(s->data(), s->size()));
    if (out.Empty())
        return;
    PendingReference p;
    p.reference = &out;
    p.accepts = [](const DataAsset* d) { return dynamic_cast<const T*>(d) != nullptr; };
    p.type = std::type_index(typeid(T));
    p.file = file;
    p.key = path;
    loader.pending.push_back(std::move(p));
}

} // namespace engine::assets
