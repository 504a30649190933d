#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Text;
}
} // namespace engine

namespace Brelvik::Tavorin::Settings {

/// One heading and its text on a support page.
struct SupportPageSection {
    std::string heading;
    std::string text;
};

/// A page the settings show inside the game: help, the terms of service or the privacy policy.
struct SupportPage {
    std::string title;
    std::vector<SupportPageSection> sections;
};

/// The pages of content/pages/support.json, read on every call; each is {"title", "sections": [{"heading",
/// "text"}]}.
class SupportPages {
public:
    static constexpr const char* FILE = "pages/support.json";
    static constexpr std::string_view HELP = "help";
    static constexpr std::string_view TERMS = "terms";
    static constexpr std::string_view PRIVACY = "privacy";

    /// The page under `key`, or nothing with `error` saying what is wrong.
    static std::optional<SupportPage> Load(std::string_view key, std::string& error);
};

/// One section of an open support page.
class SupportPageSectionView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> heading;
    engine::Ref<engine::ui::Text> text;
};

/// An open support page over the screen that asked for it; its close button destroys it.
class SupportPageView : public engine::Component {
public:
    /// The registered templates of the page and of one section.
    static constexpr const char* TEMPLATE = "SupportPage";
    static constexpr const char* SECTION_TEMPLATE = "SupportPageSection";

    engine::Ref<engine::ui::Text> title;
    /// The column that receives the sections.
    engine::Ref<engine::Node> sections;
    /// The width the section texts wrap at.
    float textWidth = 700;
    /// The gap between a section's heading and its text; the section template's column uses the same.
    float sectionSpacing = 8;

    /// Opens the page under `key` over `parent`; a page that cannot be read says so in its own text.
    static SupportPageView& Open(std::string_view key, engine::Node& parent);
    void Show(const SupportPage& page);
    void Close();
};

} // namespace Brelvik::Tavorin::Settings
