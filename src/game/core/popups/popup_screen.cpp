#include "game/core/popups/popup_screen.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <spdlog/spdlog.h>
#include <string>
#include <string_view>

namespace Brelvik::Tavorin::Popup {
namespace {

// Scene loads finish in the order they were asked for, so each starting screen takes the oldest
// configuration that is still waiting.
engine::Static<std::deque<PopupScreen::Config>> pending;
// Screens asked to close whose scene is still there until the end of the frame.
engine::Static<std::vector<engine::Ref<engine::Scene>>> closing;

bool Closing(const engine::Scene& scene)
{
    std::erase_if(*closing, [](const auto& s) { return !s; });
    return std::ranges::any_of(*closing, [&](const auto& s) { return s.Get() == &scene; });
}

/// Each button of a screen is named after its caption ("Confirm" makes "ConfirmButton"), so two
/// buttons of one screen never share a path; a caption with no letters or digits is named by position.
std::string ButtonName(std::string_view caption, int index)
{
    std::string name;
    bool upper = true;
    for (const char c : caption) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return (name.empty() ? "Popup" + std::to_string(index + 1) : name) + "Button";
}

} // namespace

const engine::render::Sprite& PopupButton::Image() const
{
    return image->GetSprite();
}

void PopupButton::SetImage(const engine::render::Sprite& sprite)
{
    image->SetSprite(sprite);
}

const std::string& PopupButton::Text() const
{
    return text->GetText();
}

void PopupButton::SetText(std::string value)
{
    text->SetText(std::move(value));
}

engine::Event<>& PopupButton::OnClick() const
{
    return button->onClick;
}

void PopupScreen::Display(Config config, std::vector<PopupButton::Config> popupButtonConfig)
{
    config.popupButtons = std::move(popupButtonConfig);
    pending->push_back(std::move(config));
    engine::World::Current().LoadSceneAsync(SCENE_NAME, engine::LoadMode::Additive);
}

void PopupScreen::Hide()
{
    auto& world = engine::World::Current();
    const auto& scenes = world.Scenes();
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        engine::Scene& scene = **it;
        if (scene.Name() != SCENE_NAME || Closing(scene))
            continue;
        closing->emplace_back(&scene);
        world.UnloadScene(scene);
        return;
    }
    // Only screens still loading: the newest of them will find nothing to show and leave.
    if (!pending->empty())
        pending->pop_back();
}

int PopupScreen::PendingCount()
{
    return static_cast<int>(pending->size());
}

std::optional<engine::render::Sprite> PopupScreen::GetDefaultSprite(int idx) const
{
    if (idx < 0 || idx >= static_cast<int>(defaultSprites.size()))
        return std::nullopt;
    return defaultSprites[static_cast<std::size_t>(idx)];
}

void PopupScreen::Start()
{
    if (pending->empty()) {
        // Closed before it appeared.
        engine::World::Current().UnloadScene(Node().Scene());
        return;
    }
    config = std::move(pending->front());
    pending->pop_front();
    Fill();
}

void PopupScreen::Fill()
{
    header->SetText(config.header);
    message->SetText(config.message);
    if (engine::Node* custom = config.customLayout.Get()) {
        custom->SetParent(&*panel, false);
        custom->SetSiblingIndex(2);
        custom->SetLocalScale(1);
        custom->SetActive(true);
    }
    ClearDisplay();
    int index = 0;
    for (const PopupButton::Config& entry : config.popupButtons) {
        PopupButton& button = UpdateDisplay<PopupButton::Config>(
            entry, [](PopupButton&, const PopupButton::Config&) {}, false);
        if (entry.sprite)
            button.SetImage(*entry.sprite);
        else if (auto fallback = GetDefaultSprite(index))
            button.SetImage(*fallback);
        button.SetText(entry.text);
        button.Node().SetName(ButtonName(entry.text, index));
        if (entry.onClick)
            button.OnClick().Add(&button, entry.onClick);
        button.Node().SetActive(true);
        ++index;
    }
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(*panel));
}

} // namespace Brelvik::Tavorin::Popup
