#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "scenes/kit/kit.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

class InfoUIBody;

namespace scenes {

/// Where a skill row puts its parts. Positions are of each part's middle, from the row's middle.
struct SkillRowLayout {
    struct Slot {
        glm::vec2 size{0};
        glm::vec2 position{0};
    };
    /// One line of text: where it lies, its style and, when set, its own size and colour.
    struct Line {
        Slot slot;
        kit::TextStyle style = kit::TextStyle::Small;
        float fontSize = 0;
        std::optional<engine::Color> color;
        /// Left-aligned rather than centred.
        bool left = false;
        /// Smallest size a long text may shrink to; 0 keeps the size.
        float shrinkTo = 0;
    };
    glm::vec2 size{0};
    Slot icon;
    Line type, title, description;
    /// The mana cost, for rows of skills that have one.
    std::optional<Line> cost;
};

/// A skill row of a card or an info panel on `row`: icon, kind, name, description and, when laid
/// out, the mana cost. The row takes `layout.size`.
InfoUIBody& BuildSkillRow(engine::Node& row, const SkillRowLayout& layout, std::string_view icon);

} // namespace scenes
