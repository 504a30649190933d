#pragma once

#include "engine/render/draw_list.h"
#include "game/core/ui/list_display.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin::Popup {

/// One button of the popup screen: picture, caption, click.
class PopupButton : public engine::Component {
public:
    struct Config {
        std::optional<engine::render::Sprite> sprite;
        std::string text;
        std::function<void()> onClick;
    };

    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> text;

    const engine::render::Sprite& Image() const;
    void SetImage(const engine::render::Sprite& sprite);
    const std::string& Text() const;
    void SetText(std::string value);
    engine::Event<>& OnClick() const;
};

/// The popup that lives in a scene of its own, "PopupScreen", loaded over the current scenes:
/// header, message, an optional custom layout and a row of buttons. Callers close it from their
/// button callbacks with Hide.
class PopupScreen : public HalvernCore::UI::ListDisplay<PopupButton> {
public:
    static constexpr const char* SCENE_NAME = "PopupScreen";

    struct Config {
        std::string header;
        std::string message;
        /// Moved into the panel, as its third child, when the screen starts.
        engine::Ref<engine::Node> customLayout;
        std::vector<PopupButton::Config> popupButtons;
    };

    engine::Ref<engine::ui::Text> header;
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::Node> panel;
    /// Pictures of buttons that bring none, by position.
    std::vector<engine::render::Sprite> defaultSprites;

    /// Loads a popup screen showing `config` with these buttons. Every call loads a screen of its
    /// own and each keeps its own configuration, even when several are asked for in one frame.
    static void Display(Config config, std::vector<PopupButton::Config> popupButtonConfig);
    /// Closes the newest popup screen (one still loading never appears).
    static void Hide();
    /// Screens asked for and not yet started.
    static int PendingCount();

    std::optional<engine::render::Sprite> GetDefaultSprite(int idx) const;
    /// The configuration this screen shows.
    const Config& Shown() const { return config; }

protected:
    void Start() override;

private:
    void Fill();

    Config config;
};

} // namespace Brelvik::Tavorin::Popup
