#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Graphic;
}
} // namespace engine

/// Tints the lobby's background, cockpit and clouds for a light or a dark look, and shows the stars
/// (dark) or the sun's flare (light). The look follows the preference "DARK_MODE_ON" (default off).
class LobbyEnvironmentController : public engine::Component {
public:
    static constexpr std::string_view DARK_MODE_ON = "DARK_MODE_ON";

    engine::Ref<engine::ui::Graphic> m_BackgroundImage;
    engine::Ref<engine::ui::Graphic> m_CockpitImage;
    std::vector<engine::Ref<engine::ui::Graphic>> m_CloudImage;
    engine::Ref<engine::Node> m_StarsObject;
    engine::Ref<engine::Node> m_FlareObject;

    /// Six hexadecimal digits without "#".
    std::string m_BackgroundLightMode = "FFFFFF";
    std::string m_BackgroundDarkMode = "11005B";
    std::string m_CockpitLightMode = "FFFFFF";
    std::string m_CockpitDarkMode = "8252F5";
    std::string m_CloudLightMode = "FFFFFF";
    std::string m_CloudDarkMode = "04053F";

    engine::Color m_BackgroundLightModeColor = engine::Color::White();
    engine::Color m_BackgroundDarkModeColor = engine::Color::White();
    engine::Color m_CockpitLightModeColor = engine::Color::White();
    engine::Color m_CockpitDarkModeColor = engine::Color::White();
    engine::Color m_CloudLightModeColor = engine::Color::White();
    engine::Color m_CloudDarkModeColor = engine::Color::White();

    /// "#RRGGBB" as a colour; anything else is none.
    static std::optional<engine::Color> ParseHtmlColor(std::string_view text);

    void SetDarkMode();
    void SetLightMode();
    /// Whether the stored look is the dark one.
    static bool IsDarkModeOn();
    /// Stores the look under "DARK_MODE_ON" and shows it.
    void SetDarkModeOn(bool on);
    void SetBackgroundColor(engine::Color color);
    void SetCockpitColor(engine::Color color);
    void SetCloudColor(engine::Color color);
    void SetStarObjectActive(bool active);
    void SetFlareObjectActive(bool active);

protected:
    void Awake() override;
    void Start() override;
};

/// Moves its object steadily along `direction`; with willTriggerAxisX it jumps back to
/// `startPosition` once its x passes below `endPosition`.x, so a wide layer scrolls for ever.
class BackgroundParallax : public engine::Component {
public:
    glm::vec3 startPosition{0};
    glm::vec3 endPosition{0};
    glm::vec3 direction{-1, 0, 0};
    float speed = 20;
    bool willTriggerAxisX = true;
    /// Kept for layouts that set them; they change nothing.
    bool willTriggerAxisY = false;
    bool willTriggerAxisZ = false;

protected:
    void Update() override;
};
