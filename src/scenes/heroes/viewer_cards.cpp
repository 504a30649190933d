#include "scenes/heroes/viewer_cards.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/heroes/card_info_model.h"
#include "game/heroes/card_instance.h"
#include "scenes/heroes/card_fx.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

// The stone the model stands on; its top's middle is this high above the card's bottom.
constexpr glm::vec2 plinthSize{420, 150};
constexpr float standHeight = 88;

Node& Plinth(Node& root)
{
    Node& plinth = kit::Place(root, "Plinth", {0.5f, 0}, plinthSize, {0, plinthSize.y / 2});
    kit::Picture(plinth, "art/cards/viewer_plinth");
    return plinth;
}

Node& StandPoint(Node& root)
{
    Node& stand = root.AddChild("ModelParent");
    ui::RectOf(stand).Place({0.5f, 0}, {0, 0}, {0, standHeight}, {0.5f, 0});
    return stand;
}

ui::Image& Illustration(Node& root, glm::vec2 size, float above)
{
    Node& node = kit::Place(root, "Illustration", {0.5f, 0}, size, {0, above + size.y / 2});
    auto& image = kit::Picture(node, "");
    node.SetActive(false);
    return image;
}

// A hero of the hero viewer's carousel: its figure on a plinth; a tap on the figure plays an expression.
void BuildHeroModelCard(Node& root)
{
    const glm::vec2 size{460, 660};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    auto& face = root.Add<CardInfoPrefab_CharacterModel>();
    Plinth(root);
    face.illustraionImage = &Illustration(root, {420, 560}, standHeight - 20);
    face.targetModelParent = &StandPoint(root);
    face.modelHeight = 540;
    face.sampleIllustrationSprite = {"art/cards/question_mark"};
    Node& voice = kit::Place(root, "VoiceButton", {0.5f, 0}, {300, 540}, {0, standHeight + 270});
    auto& hit = voice.Add<ui::Image>();
    hit.SetColor(engine::Color{1, 1, 1, 0});
    face.characterVoiceButton = &voice.Add<ui::Button>();
    root.Add<CharacterCardInstance>().cardInfoPrefab = engine::Ref<CardInfoPrefab>(&face);
    AddCardViewerFX(root);
}

// A weapon or accessory of the gear viewer's carousel: its picture floating over the plinth.
void BuildGearModelCard(Node& root)
{
    const glm::vec2 size{460, 460};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    auto& face = root.Add<CardInfoPrefab_EquipableModel>();
    Plinth(root);
    face.illustraionImage = &Illustration(root, {280, 280}, standHeight + 40);
    face.targetModelParent = &StandPoint(root);
    face.sampleIllustrationSprite = {"art/cards/question_mark"};
    root.Add<EquipableCardInstance>().cardInfoPrefab = engine::Ref<CardInfoPrefab>(&face);
}

} // namespace

void RegisterViewerCards()
{
    engine::RegisterTemplates({
        {"HeroModelCard", BuildHeroModelCard},
        {"GearModelCard", BuildGearModelCard},
    });
}

} // namespace scenes
