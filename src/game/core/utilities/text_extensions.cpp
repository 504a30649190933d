/*
 * Wraps a value in rich-text tags. The value goes in as it is, so the output of one call can be
 * the value of another to combine styles.
 */
#include "game/core/utilities/text_extensions.h"

#include "engine/math/color.h"

#include <fmt/format.h>

namespace Brelvik::Extensions::Text {

std::string Bold(std::string_view value)
{
    return fmt::format("<b>{}</b>", value);
}
std::string Italic(std::string_view value)
{
    return fmt::format("<i>{}</i>", value);
}
std::string Underline(std::string_view value)
{
    return fmt::format("<u>{}</u>", value);
}
std::string Font(std::string_view value, std::string_view font)
{
    return fmt::format("<font=\"{}\">{}</font>", font, value);
}
std::string Size(std::string_view value, int size)
{
    return fmt::format("<size={}>{}</size>", size, value);
}

std::string Color(std::string_view value, const engine::Color& color)
{
    const engine::Color32 c = engine::ToColor32(color);
    // Padding each component to two digits keeps the tag at eight: a component of 10 prints as 0A.
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", c.r, c.g, c.b, c.a, value);
}

} // namespace Brelvik::Extensions::Text
