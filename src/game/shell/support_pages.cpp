/*
 * Reads a support page from a content file into plain data and builds a view of it from templates,
 * one node per section. Loading comes first and is all or nothing, so the view gets either a
 * complete page or a built-in notice in its place. Section heights are measured from the wrapped
 * text and handed to the layout. Closing destroys the view's node.
 */
#include "game/shell/support_pages.h"

#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Settings {

namespace json = engine::json;

std::optional<SupportPage> SupportPages::Load(std::string_view key, std::string& error)
{
    const auto text = engine::assets::ReadContentText(FILE, error);
    if (!text)
        return std::nullopt;
    const json::Parsed parsed = json::Parse(*text);
    if (!parsed) {
        error = fmt::format("{}: {}", FILE, parsed.error);
        return std::nullopt;
    }
    const json::value* node = json::Find(parsed.result, key);
    // Puts the file and the key before each complaint. A bad second section of "terms" reads
    // "pages/support.json: terms: section 1 needs ...", as sections count from zero.
    const auto fail = [&](std::string_view what) {
        error = fmt::format("{}: {}: {}", FILE, key, what);
        return std::nullopt;
    };
    if (node == nullptr || !node->is_object())
        return fail("no such page");
    SupportPage page;
    if (auto title = json::GetString(json::Find(*node, "title")); title && !title->empty())
        page.title = *title;
    else
        return fail("no \"title\"");
    const json::value* sections = json::Find(*node, "sections");
    if (sections == nullptr || !sections->is_array() || json::Count(sections) == 0)
        return fail("no \"sections\"");
    for (std::size_t i = 0; i < json::Count(sections); ++i) {
        const json::value* section = json::At(*sections, i);
        auto heading = json::GetString(json::Find(section, "heading"));
        auto body = json::GetString(json::Find(section, "text"));
        // A heading may be an empty string but must be present, while an empty text is refused.
        // One bad section drops the whole page.
        if (!heading || !body || body->empty())
            return fail(fmt::format("section {} needs a \"heading\" and a \"text\"", i));
        page.sections.push_back({*heading, *body});
    }
    return page;
}

SupportPageView& SupportPageView::Open(std::string_view key, engine::Node& parent)
{
    engine::Node& root = engine::World::Current().Instantiate(TEMPLATE, &parent);
    auto& view = root.Require<SupportPageView>();
    std::string error;
    if (auto page = SupportPages::Load(key, error)) {
        view.Show(*page);
    } else {
        spdlog::error("[Settings] {}", error);
        // The empty heading makes Show hide the heading label, so the notice stands alone without
        // a gap above it.
        view.Show({"Support", {{"", "This page cannot be shown right now. Please try again after an update."}}});
    }
    return view;
}

namespace {

// Sizes a label to its text wrapped at `width`, for the column it stands in.
float FitHeight(engine::ui::Text& label, float width)
{
    const float height = label.PreferredSize(width).y;
    auto& rect = engine::ui::RectOf(label.Node());
    rect.SetSizeDelta({width, height});
    if (auto* element = label.Node().Get<engine::ui::LayoutElement>()) {
        element->SetPreferredWidth(width);
        element->SetPreferredHeight(height);
    }
    return height;
}

} // namespace

void SupportPageView::Show(const SupportPage& page)
{
    if (title)
        title->SetText(page.title);
    if (!sections)
        return;
    // Rows are appended and none are removed, so a second call on the same view would add to the
    // first page's rows.
    for (const SupportPageSection& section : page.sections) {
        engine::Node& node = engine::World::Current().Instantiate(SECTION_TEMPLATE, sections.Get());
        auto* view = node.Get<SupportPageSectionView>();
        if (view == nullptr)
            continue;
        float height = 0;
        if (view->heading) {
            // The text goes in before measuring, because FitHeight sizes the label from its
            // current content.
            view->heading->SetText(section.heading);
            view->heading->Node().SetActive(!section.heading.empty());
            // With a heading 40 high, a text 200 high and a spacing of 8 the section is 248 high;
            // with an empty heading it is 200.
            if (!section.heading.empty())
                height += FitHeight(*view->heading, textWidth) + sectionSpacing;
        }
        if (view->text) {
            view->text->SetText(section.text);
            height += FitHeight(*view->text, textWidth);
        }
        engine::ui::RectOf(node).SetSizeDelta({textWidth, height});
        if (auto* element = node.Get<engine::ui::LayoutElement>()) {
            element->SetPreferredWidth(textWidth);
            element->SetPreferredHeight(height);
        }
    }
}

void SupportPageView::Close()
{
    Node().Destroy();
}

} // namespace Brelvik::Tavorin::Settings
