/*
 * Functions that each return a new string with the value inside one tag pair.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {
// A forward declaration is enough because Color takes it by reference.
struct Color;
}

/// Rich-text tags of the text renderer.
namespace Brelvik::Extensions::Text {

std::string Bold(std::string_view value);
std::string Italic(std::string_view value);
std::string Underline(std::string_view value);
std::string Font(std::string_view value, std::string_view font);
std::string Size(std::string_view value, int size);
/// "<color=#RRGGBBAA>value</color>".
std::string Color(std::string_view value, const engine::Color& color);

} // namespace Brelvik::Extensions::Text
