#pragma once

#include "engine/scene/statics.h"

#include <map>
#include <string>
#include <string_view>

namespace SerializedVariable {

/// A shared value that state-machine actions write and read by its asset path ("Challenges/PrizeArray"):
/// the small data asset with one `value` that carries a structured result from one action to the next.
/// Values live for the run; an asset that nothing wrote reads as T's empty value.
template <class T> class VariableAsset {
public:
    static T& Value(std::string_view path) { return Values()[std::string(path)]; }
    static bool Has(std::string_view path) { return Values().contains(std::string(path)); }
    static void Clear(std::string_view path) { Values().erase(std::string(path)); }

private:
    static std::map<std::string, T>& Values()
    {
        static engine::Static<std::map<std::string, T>> values;
        return *values;
    }
};

} // namespace SerializedVariable
