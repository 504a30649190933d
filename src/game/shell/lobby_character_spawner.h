#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine
class SaveableCharacterData;
namespace Brelvik {
class LoadingIndicator;
}

/// Shows the leader of the player's current party in the lobby: the first filled slot that holds an
/// owned hero. A tap on the button over the figure plays one of its expressions.
class LobbyCharacterSpawner : public engine::Component {
public:
    engine::Ref<engine::Node> characterSpineContainer;
    engine::Ref<engine::ui::Button> characterInputButton;
    /// Shows the leader's name; optional.
    engine::Ref<engine::ui::Text> characterNameLabel;
    /// Shown only while a leader is; optional.
    engine::Ref<engine::Node> characterNamePlate;
    engine::Ref<engine::Node> characterSpineObject;
    /// Turns while the leader's art loads; optional.
    engine::Ref<Brelvik::LoadingIndicator> loadingIndicator;
    std::string characterId;
    bool executeOnStart = true;

    /// Replaces the shown leader; with no party or no owned hero in it nothing is shown.
    void SetLobbyCharacterSprite();
    /// The party's leader as the lobby picks it, or none.
    static std::shared_ptr<SaveableCharacterData> FindLeader();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(std::shared_ptr<SaveableCharacterData> leader);
    void ReleaseLeader();
};
