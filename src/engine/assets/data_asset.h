#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine::assets {

class DefinitionSet;
class DefinitionLoader;

/// Base of every definition: a record read from content/definitions/ that stays in memory for the
/// whole run, so a pointer to one never dangles. A record's JSON "type" picks its C++ class and
/// its "id" is its master id; every other member is a field described with BOOST_DESCRIBE_CLASS
/// (or BOOST_DESCRIBE_STRUCT) naming DataAsset, or a class derived from it, as a base.
class DataAsset {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;
    virtual ~DataAsset() = default;

    const std::string& MasterId() const { return masterId; }
    /// The registered name of the record's own type ("WeaponObject").
    const std::string& TypeName() const
    {
        static const std::string none;
        return typeChain.empty() ? none : typeChain.front();
    }
    /// The record's registered type names, its own first, then each registered base up to the root.
    const std::vector<std::string>& TypeChain() const { return typeChain; }
    /// The definitions file it came from, relative to the definitions folder.
    const std::string& SourceFile() const { return sourceFile; }

    /// Whether the record is a T or derives from it.
    template <class T> bool Is() const { return dynamic_cast<const T*>(this) != nullptr; }
    /// Whether the record's class is exactly T.
    template <class T> bool IsExactly() const { return typeid(*this) == typeid(T); }
    template <class T> const T* As() const { return dynamic_cast<const T*>(this); }
    /// The same tests by registered type name.
    bool IsTypeOf(std::string_view typeName) const;

private:
    friend class DefinitionLoader;
    std::string masterId;
    std::vector<std::string> typeChain;
    std::string sourceFile;
};

BOOST_DESCRIBE_STRUCT(DataAsset, (), ())

/// The record with `masterId` in `set`, or nullptr.
const DataAsset* FindDefinition(const DefinitionSet& set, std::string_view masterId);

/// A cross reference from one definition (or a save record) to another by master id. It can be
/// held and compared before anything is loaded; once resolved it gives a const pointer that is
/// valid for the whole run. References inside definitions are resolved by the loader once every
/// file is read.
class DefinitionRefBase {
public:
    const std::string& MasterId() const { return masterId; }
    bool Empty() const { return masterId.empty(); }
    /// The resolved record, nullptr while unresolved or empty.
    const DataAsset* Target() const { return target; }

    friend bool operator==(const DefinitionRefBase& a, const DefinitionRefBase& b) { return a.masterId == b.masterId; }

protected:
    DefinitionRefBase() = default;
    explicit DefinitionRefBase(std::string id) : masterId(std::move(id)) {}

private:
    friend class DefinitionLoader;
    std::string masterId;
    const DataAsset* target = nullptr;

    template <class T> friend class DefinitionRef;
};

template <class T> class DefinitionRef : public DefinitionRefBase {
public:
    using Type = T;

    DefinitionRef() = default;
    explicit DefinitionRef(std::string masterId) : DefinitionRefBase(std::move(masterId)) {}
    /// A reference already resolved to `definition`; an empty one for nullptr.
    static DefinitionRef To(const T* definition)
    {
        DefinitionRef ref(definition ? definition->MasterId() : std::string());
        ref.target = definition;
        return ref;
    }

    /// The target, nullptr while unresolved or when it names nothing.
    const T* Get() const { return static_cast<const T*>(target); }
    explicit operator bool() const { return target != nullptr; }
    /// Following an unresolved reference throws; the engine reports it as a fault.
    const T& operator*() const { return Checked(); }
    const T* operator->() const { return &Checked(); }

    /// Looks the master id up in `set`. False (and unresolved) when no record has it or the record
    /// is not a T.
    bool Resolve(const DefinitionSet& set)
    {
        target = dynamic_cast<const T*>(FindDefinition(set, MasterId()));
        return target != nullptr;
    }

private:
    const T& Checked() const
    {
        if (!target)
            throw std::logic_error("unresolved definition reference \"" + MasterId() + "\"");
        return *Get();
    }
};

/// What an asset key names, for the loader's existence check.
enum class AssetKind { Picture, Sound };

/// A definition field that names a picture or a sound by asset key. The loader hands every
/// non-empty key to the game's check, so a missing file is reported with the record that names it.
template <AssetKind K> struct AssetKey {
    static constexpr AssetKind kind = K;
    std::string key;

    bool Empty() const { return key.empty(); }
    friend bool operator==(const AssetKey&, const AssetKey&) = default;
};

using PictureKey = AssetKey<AssetKind::Picture>;
using SoundKey = AssetKey<AssetKind::Sound>;

} // namespace engine::assets
