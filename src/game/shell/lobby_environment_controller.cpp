/*
 * Switches the lobby's layers between two looks and scrolls single layers. Awake turns the colour
 * codes into colours before Start applies the stored look, so codes changed after Awake have no
 * effect. SetDarkModeOn stores the choice and shows it, while SetDarkMode and SetLightMode alone
 * change only the view. BackgroundParallax works apart from this and moves its own rectangle each
 * frame.
 */
#include "game/shell/lobby_environment_controller.h"

#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <charconv>
#include <spdlog/spdlog.h>

std::optional<engine::Color> LobbyEnvironmentController::ParseHtmlColor(std::string_view text)
{
    // The length test comes first, so text[0] is not read from an empty text; short forms such as
    // "#FFF" are refused as well.
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    std::uint32_t rgb = 0;
    // Reading stops at the first character that is no hexadecimal digit and reports no error for
    // it. "#12G456" would pass as 12, so the end must also lie at the text's end.
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return engine::Color::Hex(rgb);
}

void LobbyEnvironmentController::Awake()
{
    // A code that cannot be read leaves its colour as it was, white by default, and the other
    // codes are still parsed.
    auto parse = [](const std::string& code, engine::Color& into) {
        if (auto color = ParseHtmlColor("#" + code))
            into = *color;
        else
            spdlog::warn("lobby colour {} is not six hexadecimal digits", code);
    };
    parse(m_BackgroundLightMode, m_BackgroundLightModeColor);
    parse(m_BackgroundDarkMode, m_BackgroundDarkModeColor);
    parse(m_CockpitLightMode, m_CockpitLightModeColor);
    parse(m_CockpitDarkMode, m_CockpitDarkModeColor);
    parse(m_CloudLightMode, m_CloudLightModeColor);
    parse(m_CloudDarkMode, m_CloudDarkModeColor);
}

void LobbyEnvironmentController::Start()
{
    if (IsDarkModeOn())
        SetDarkMode();
    else
        SetLightMode();
}

bool LobbyEnvironmentController::IsDarkModeOn()
{
    // Only a stored 1 means dark; any other number gives the light look.
    return engine::Prefs().GetInt(DARK_MODE_ON, 0) == 1;
}

void LobbyEnvironmentController::SetDarkModeOn(bool on)
{
    engine::Prefs().SetInt(DARK_MODE_ON, on ? 1 : 0);
    if (on)
        SetDarkMode();
    else
        SetLightMode();
}

void LobbyEnvironmentController::SetDarkMode()
{
    SetBackgroundColor(m_BackgroundDarkModeColor);
    SetCockpitColor(m_CockpitDarkModeColor);
    SetCloudColor(m_CloudDarkModeColor);
    SetStarObjectActive(true);
    SetFlareObjectActive(false);
}

void LobbyEnvironmentController::SetLightMode()
{
    SetBackgroundColor(m_BackgroundLightModeColor);
    SetCockpitColor(m_CockpitLightModeColor);
    SetCloudColor(m_CloudLightModeColor);
    SetStarObjectActive(false);
    SetFlareObjectActive(true);
}

void LobbyEnvironmentController::SetBackgroundColor(engine::Color color)
{
    if (m_BackgroundImage)
        m_BackgroundImage->SetColor(color);
}

void LobbyEnvironmentController::SetCockpitColor(engine::Color color)
{
    if (m_CockpitImage)
        m_CockpitImage->SetColor(color);
}

void LobbyEnvironmentController::SetCloudColor(engine::Color color)
{
    for (const auto& cloud : m_CloudImage)
        if (cloud)
            cloud->SetColor(color);
}

void LobbyEnvironmentController::SetStarObjectActive(bool active)
{
    if (m_StarsObject)
        m_StarsObject->SetActive(active);
}

void LobbyEnvironmentController::SetFlareObjectActive(bool active)
{
    if (m_FlareObject)
        m_FlareObject->SetActive(active);
}

void BackgroundParallax::Update()
{
    // A UI layer's place is its anchored position, which the rectangle keeps applying.
    auto& rect = engine::ui::RectOf(Node());
    // Scaled by the frame's time, so the pace does not depend on the frame rate: at the default
    // speed of 20, a frame of 0.05 seconds moves the layer 1 unit to the left.
    glm::vec2 moved = rect.AnchoredPosition() + glm::vec2(direction) * (engine::Time().DeltaTime() * speed);
    // Only falling below the end counts, which suits a layer that moves left. The overshoot is
    // dropped, not carried over, and y returns to its start too.
    if (willTriggerAxisX && moved.x < endPosition.x)
        moved = glm::vec2(startPosition);
    rect.SetAnchoredPosition(moved);
}
