/*
 * Stands heroes and gear on the viewers' stages, as a model or as a flat picture. Binding a record
 * reaches each face's InitValues, which keeps the definition; the hero face then picks a model key
 * by tier and passes it to Stand, while the gear face shows its picture and builds a model only on
 * request. Both build through MakeStageModel, and both drop the old model before making the next.
 * The hero face falls back to its picture when no model can be built.
 */
#include "game/heroes/card_info_model.h"

#include "engine/animation/figure.h"
#include "engine/render/layers.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_view/expression_controller.h"
#include "game/battle_view/units/character_instance_renderer.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/save/saveable_character_data.h"

namespace {

// A figure's authored height, feet to crown, before its node's scale.
constexpr float figureHeight = 1.9f;

void PutOnViewerLayer(engine::Node& node)
{
    node.SetLayer(engine::render::Layers::NameToLayer(cardModelViewerLayer), true);
}

/// Shows or hides a face's flat picture: `picture`, or `sample` when there is none.
void ShowFlatPicture(const engine::Ref<engine::ui::Image>& image, bool show, engine::assets::PictureKey picture,
                     const engine::assets::PictureKey& sample)
{
    if (!image)
        return;
    image->Node().SetActive(show);
    if (!show)
        return;
    // With neither a picture nor a sample, the image is still shown, with the sprite it already
    // has.
    if (picture.Empty())
        picture = sample;
    if (!picture.Empty())
        image->SetSprite(engine::render::Textures::Sprite(picture.key));
}

} // namespace

engine::Node* MakeStageModel(engine::Node& parent, const std::string& key, float height)
{
    if (key.empty())
        return nullptr;
    engine::World& world = engine::World::Current();
    // A registered template keeps its own size: the height is applied to the cut-out figure alone.
    if (engine::World::HasTemplate(key)) {
        engine::Node& built = world.Instantiate(key, &parent);
        built.SetLocalPosition({0, 0, 0});
        PutOnViewerLayer(built);
        return &built;
    }
    auto definition = CharacterInstanceRenderer::LoadFigure(key);
    if (!definition)
        return nullptr;
    engine::Node& model = parent.AddChild("Model");
    engine::ui::RectOf(model).Place({0.5f, 0.5f}, {0, 0});
    engine::Node& body = model.AddChild("Figure");
    // Turns the authored height into the wanted one: 560 units over 1.9 gives a scale of about
    // 294.7.
    const float scale = height / figureHeight;
    body.SetLocalScale({scale, scale, 1});
    auto& figure = body.Add<engine::anim::Figure>();
    figure.SetDefinition(std::move(definition));
    // The viewers run while battles' time may be stopped; the figure breathes all the same.
    figure.SetUnscaledTime(true);
    if (figure.HasAnimation("Idle"))
        figure.SetAnimation(0, "Idle", true);
    // After the figure has made its parts, so they go on the layer too.
    PutOnViewerLayer(model);
    return &model;
}

// The hero model face.

std::string CardInfoPrefab_CharacterModel::MasterId() const
{
    return characterObject ? characterObject->MasterId() : std::string();
}

// Zero when no hero record is bound, for instance when only a definition was given.
int CardInfoPrefab_CharacterModel::Tier() const
{
    const auto hero = std::dynamic_pointer_cast<SaveableCharacterData>(SaveableData());
    return hero ? hero->tier() : 0;
}

// Does not run the base version, so the base's definition pointer and detail hooks play no part
// here. A bound record's change event comes back through this method, so the model is rebuilt on
// each change.
void CardInfoPrefab_CharacterModel::InitValues(const RPGObjectData* definition)
{
    characterObject = dynamic_cast<const ::CharacterObject*>(definition);
    if (!characterObject)
        return;
    Node().SetActive(true);
    ShowSprite(false);
    InstantiateSpineModel(Tier());
}

void CardInfoPrefab_CharacterModel::ShowSprite(bool show)
{
    ShowFlatPicture(illustraionImage, show,
                    characterObject ? characterObject->character.displayStats.GetPortraitWholeBody(Tier())
                                    : engine::assets::PictureKey{},
                    sampleIllustrationSprite);
}

// On success both references name the same new node, which also carries the expression player; a
// failed build leaves them null, as DestoryModel has already cleared them.
void CardInfoPrefab_CharacterModel::Stand(const std::string& key, float height)
{
    DestoryModel();
    engine::Node* parent = targetModelParent ? targetModelParent.Get() : &Node();
    engine::Node* built = MakeStageModel(*parent, key, height);
    if (!built) {
        // A hero with no model at all still shows who it is.
        ShowSprite(true);
        return;
    }
    ShowSprite(false);
    charObject = built;
    modelRootTransform = built;
    auto& expressions = built->Add<ExpressionController>();
    if (characterVoiceButton)
        expressions.ListenToButton(*characterVoiceButton);
}

void CardInfoPrefab_CharacterModel::InstantiateSpineModel(int tier)
{
    if (!characterObject)
        return;
    const auto& display = characterObject->character.displayStats;
    // Illustrations of their own are templates; a hero without one stands as its battle figure.
    std::string key = display.GetIllustrationSpineAsset(tier);
    // Keys are tried in order: the tier's illustration if it is a registered template, the battle
    // figure, sampleSpineAsset, then sampleWorldAsset. An illustration key without a template is
    // passed over even though it is not empty.
    if (key.empty() || !engine::World::HasTemplate(key))
        key = display.worldAsset.empty() ? (sampleSpineAsset.empty() ? sampleWorldAsset : sampleSpineAsset)
                                         : display.worldAsset;
    Stand(key, modelHeight);
}

void CardInfoPrefab_CharacterModel::InstantiateModel()
{
    if (!characterObject)
        return;
    std::string key = characterObject->character.displayStats.GetAvailableWorldAsset_AtRank(Tier());
    // A quarter taller than the illustration: 560 becomes 700, a figure scale of about 368.4.
    Stand(key.empty() ? sampleWorldAsset : key, modelHeight * 1.25f);
}

void CardInfoPrefab_CharacterModel::DestoryModel()
{
    // The expression player's listener on the voice button ends with the model.
    if (charObject)
        charObject->Destroy();
    // Cleared so that CharObject and later calls see no model.
    charObject = nullptr;
    modelRootTransform = nullptr;
}

void CardInfoPrefab_CharacterModel::Animate()
{
    // Attack, skill, spawn, hurt, death and revive, in turn.
    animIndex = (animIndex + 1) % 6;
}

void CardInfoPrefab_CharacterModel::OnPointerClick(engine::ui::PointerEventData&)
{
    if (onClicked)
        onClicked();
}

// Drops the button's listeners, then lets the base leave the record's change event; without the
// base call the record would keep this face as a listener.
void CardInfoPrefab_CharacterModel::OnDestroy()
{
    if (characterVoiceButton)
        characterVoiceButton->onClick.Clear();
    CardInfoPrefab::OnDestroy();
}

// The gear model face.

void CardInfoPrefab_EquipableModel::InitValues(const RPGObjectData* definition)
{
    // A definition that is not gear stores null here, and the face then keeps its present look.
    equipableObject = dynamic_cast<const ::EquipableObject*>(definition);
    if (!equipableObject)
        return;
    Node().SetActive(true);
    ShowSprite(true);
}

void CardInfoPrefab_EquipableModel::ShowSprite(bool show)
{
    ShowFlatPicture(illustraionImage, show,
                    equipableObject ? equipableObject->displaySprite() : engine::assets::PictureKey{},
                    sampleIllustrationSprite);
}

void CardInfoPrefab_EquipableModel::InstantiateModel()
{
    DestoryModel();
    // The sample stands in both for a missing definition and for gear whose world asset is empty;
    // the flat picture is left as it is.
    const std::string key = equipableObject && !equipableObject->equipable.displayStats.worldAsset.empty()
                                ? equipableObject->equipable.displayStats.worldAsset
                                : sampleWorldAsset;
    engine::Node* parent = targetModelParent ? targetModelParent.Get() : &Node();
    model = MakeStageModel(*parent, key, modelHeight);
    modelRootTransform = model;
}

void CardInfoPrefab_EquipableModel::DestoryModel()
{
    if (model)
        model->Destroy();
    model = nullptr;
    modelRootTransform = nullptr;
}

void CardInfoPrefab_EquipableModel::OnPointerClick(engine::ui::PointerEventData&)
{
    if (onClicked)
        onClicked();
}
