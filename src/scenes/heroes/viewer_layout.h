#pragma once

#include "engine/scene/component.h"
#include "engine/text/text_layout.h"
#include "scenes/kit/kit.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

class CardInstance;
class CardInfoViewer_PowerUp_ExpBoost;
class CardModelViewer_PowerUpSuccessful;
class HeroRequirementPanel;
class MaterialPowerUpPanel;

/// Pieces the viewer scenes share: placed nodes, the carousel, the chip panel, the roulette and the
/// success popup.
namespace scenes::viewer {

/// Scales a node laid out at `designSize` so that it fits inside its parent's rectangle on any screen.
class FitToParent : public engine::Component {
public:
    glm::vec2 designSize{1000, 1400};
    /// The node grows no larger than this.
    float maxScale = 1e6f;

protected:
    void LateUpdate() override;
};

engine::Node& Place(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                    glm::vec2 position = {0, 0});
engine::ui::Text& Text(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                       kit::TextStyle style,
                       engine::text::HorizontalAlign align = engine::text::HorizontalAlign::Center);
/// A card of `templ` at `position`, scaled.
CardInstance& Card(engine::Node& parent, std::string_view templ, std::string name, glm::vec2 position, float scale);
/// The viewers' header across the top: the title and the back button, which broadcasts under `events`.
engine::Node& Header(engine::Node& parent, std::string title, std::string_view events);
/// The text of a header's title.
engine::ui::Text& HeaderTitle(engine::Node& header);
/// A full-screen dimmed layer that takes every tap below it.
engine::Node& Overlay(engine::Node& parent, std::string name);
/// An image of `art` (none when empty), `size` square, that keeps its aspect and lets taps through.
engine::ui::Image& Icon(engine::Node& parent, std::string name, std::string_view art, glm::vec2 anchor, float size,
                        glm::vec2 at);
/// An upgrade panel's box and its gold title.
struct TitledBox {
    engine::Node& box;
    engine::ui::Text& title;
};
/// A dimmed layer, which becomes the panel's `container`, holding a box of `size` with its title, `titleWidth`
/// wide, and a back button that broadcasts under `events`.
TitledBox UpgradeBox(engine::Node& parent, std::string layerName, std::string boxName, glm::vec2 size, float titleWidth,
                     std::string_view events, engine::Ref<engine::Node>& container);
/// A viewer's full-screen canvas at `sortingOrder`, over the menu's backdrop.
engine::Node& Canvas(engine::Scene& scene, std::string name, int sortingOrder);
/// The chip picker panel (before and after cards, bar, rows, Auto and the action button) under `parent`.
void BuildMaterialPanel(engine::Node& parent, MaterialPowerUpPanel& panel, std::string_view events,
                        std::string_view cardTemplate, std::string action);
/// The rank-up or awaken panel: before and after cards, the requirement rows, the cost and the action.
void BuildRequirementPanel(engine::Node& parent, HeroRequirementPanel& panel, std::string_view events,
                           std::string_view cardTemplate, std::string title, std::string action);
/// The roulette overlay with its digits and four footer buttons.
CardInfoViewer_PowerUp_ExpBoost& BuildRoulette(engine::Node& parent, std::string_view events);
/// Fills the success popup: titles per kind, the two cards and the close button.
void BuildSuccessPopup(engine::Node& root, CardModelViewer_PowerUpSuccessful& popup, std::string_view cardTemplate);
void RegisterMaterialRow();

} // namespace scenes::viewer
