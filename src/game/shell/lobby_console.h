#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The lobby console's two screens: the account's level with its progress to the next, and one light a
/// element, lit where the current party holds a hero of it.
class LobbyConsole : public engine::Component {
public:
    engine::Ref<engine::ui::Text> levelText;
    /// The progress bar's fill, stretched from the left by the progress to the next level.
    engine::Ref<engine::Node> experienceFill;
    /// Receives one light per element definition.
    engine::Ref<engine::Node> elementRow;
    float lightSize = 34;
    /// An element's light while no hero of the party has it, as a share of its colour's alpha.
    float unlitAlpha = 0.22f;

    /// Reads the account and the party again.
    void Refresh();
    /// The elements lit now, by definition id, in the row's order.
    const std::vector<std::string>& LitElements() const { return lit; }

protected:
    void Start() override { Refresh(); }

private:
    void ShowLevel();
    void ShowElements();

    std::vector<std::string> lit;
};
