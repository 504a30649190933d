#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "protocol/functions/arena.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace Brelvik::Tavorin::Arena {

/// The arena fight's result: reports it to the backend, then shows the rating change, the rating, the wins and
/// losses and the win streak, with the ways back to the menu. A failed report offers a retry.
class ArenaResultScreen : public engine::Component {
public:
    static constexpr const char* menuScene = "MainMenu";

    engine::Color winColor = engine::Color::Hex(0x2BB673);
    engine::Color loseColor = engine::Color::Hex(0xE0524A);
    engine::Ref<engine::Node> container;
    engine::Ref<engine::Node> winImage;
    engine::Ref<engine::Node> loseImage;
    engine::Ref<engine::Node> loadingImage;
    engine::Ref<engine::ui::Text> mmrGainedLabel;
    engine::Ref<engine::ui::Text> mmrGainedText;
    engine::Ref<engine::ui::Text> mmrCurrentText;
    engine::Ref<engine::ui::Text> winText;
    engine::Ref<engine::ui::Text> loseText;
    engine::Ref<engine::ui::Text> winStreakText;
    engine::Ref<engine::ui::Image> mmrCurrentBG;
    engine::Ref<engine::ui::Button> mainMenuButton;
    engine::Ref<engine::ui::Button> playAgainButton;
    engine::Ref<engine::ui::Text> errorMsgText;
    engine::Ref<engine::ui::Button> errorTryAgainButton;
    bool hasWon = false;
    int maxDamage = 0;

    void ShowResultScreen(bool hasWon, int maxDamage);
    void OnClickMainMenu();
    void OnClickPlayAgain();
    void OnClickErrorTryAgainButton();

private:
    void Report();
    void OnReported(const tavorin::protocol::functions::ArenaUpdateMMRResult& result);
    void OnReportFailed();
};

} // namespace Brelvik::Tavorin::Arena
