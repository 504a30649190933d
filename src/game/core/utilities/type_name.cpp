/*
 * Demangles a type's runtime name and strips it to the bare class name.
 */
#include "game/core/utilities/type_name.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace HalvernCore::Utilities {

std::string ShortTypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it is released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments go first because they may contain :: themselves: a::Box<b::C> becomes
    // a::Box, then Box.
    if (const auto angle = name.find('<'); angle != std::string::npos)
        name.erase(angle);
    if (const auto colon = name.rfind("::"); colon != std::string::npos)
        name.erase(0, colon + 2);
    return name;
}

} // namespace HalvernCore::Utilities
