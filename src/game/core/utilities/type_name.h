#pragma once

#include <string>
#include <typeinfo>

namespace HalvernCore::Utilities {

/// The class name of a type without its namespaces or template arguments: "EnergyController".
std::string ShortTypeName(const std::type_info& type);

template <class T> std::string ShortTypeName()
{
    return ShortTypeName(typeid(T));
}

} // namespace HalvernCore::Utilities
