#pragma once

#include <string_view>

class RPGObjectData;

/// The definition an owned record resolved last. It is looked up again only when the record's
/// master id no longer matches, so a record keeps showing its definition after a screen releases it.
class CachedDefinition {
public:
    /// The cached definition when its master id is `masterID`, else the registry's answer (also
    /// when that is none), which is then cached.
    const RPGObjectData* Resolve(std::string_view masterID) const;

private:
    mutable const RPGObjectData* cached = nullptr;
};
