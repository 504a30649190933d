/*
 * Turns the credits text into one template copy per line, or logs the first cell of each line in
 * the two-column case. Both paths cut the text with Split.
 */
#include "game/shell/credits_screen_utility.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/utilities/core_extensions.h"

#include <boost/json.hpp>
#include <ranges>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Empty parts between separators are kept, so a blank line in the credits still gets its own
    // copy. An empty text gives no parts at all.
    std::vector<std::string> parts;
    for (auto part : text | std::views::split(separator))
        parts.emplace_back(part.begin(), part.end());
    return parts;
}

/// The first text of `node` or of its children, depth first.
engine::ui::Text* FirstText(engine::Node& node)
{
    if (auto* text = node.Get<engine::ui::Text>())
        return text;
    for (const auto& child : node.Children())
        if (auto* text = FirstText(*child))
            return text;
    return nullptr;
}

} // namespace

// Earlier copies are not removed, so a second call adds the lines again below the parent.
void CreditsScreenUtility::ConfigureSingleColumn()
{
    if (!templateParent || !engine::World::HasTemplate(singleColumnTemplate))
        return;
    auto& world = engine::World::Current();
    for (const std::string& line : Split(input, '\n')) {
        engine::Node& copy = world.Instantiate(singleColumnTemplate, templateParent.Get());
        if (auto* text = FirstText(copy))
            text->SetText(line);
        copy.SetActive(true);
    }
}

void CreditsScreenUtility::ConfigureDoubleColumn()
{
    for (const std::string& line : Split(input, '\n')) {
        const auto cells = Split(line, '\t');
        // An empty line has no cells, hence the check before `front`. Serializing puts the cell in
        // quotes and escapes it.
        Brelvik::CoreExtensions::Print(boost::json::serialize(boost::json::value(cells.empty() ? "" : cells.front())));
    }
}
