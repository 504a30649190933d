#pragma once

#include "engine/ui/pointer_event.h"
#include "game/heroes/card_info_prefab.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
}
namespace engine::anim {
class Figure;
}

class EquipableObject;

/// The faces of the viewers' stages draw on this layer, which the viewer's own camera films.
inline constexpr const char* cardModelViewerLayer = "CardModelViewer";

/// Makes the stage model of a hero or gear face under `parent`: the registered template `key` when
/// there is one, else the cut-out figure of that content key standing `height` canvas units tall,
/// its feet at the parent's origin. Everything goes on the viewers' layer; none when neither loads.
engine::Node* MakeStageModel(engine::Node& parent, const std::string& key, float height);

/// The hero on the hero viewer's stage: its illustration model for a tier, standing in front of the
/// flat picture, which shows only when the hero has no model. A tap on the voice button plays one of
/// the figure's expressions.
class CardInfoPrefab_CharacterModel : public CardInfoPrefab, public engine::ui::PointerClickHandler {
public:
    /// Where the model stands.
    engine::Ref<engine::Node> targetModelParent;
    engine::Ref<engine::ui::Image> illustraionImage;
    /// Shown when the hero has none of its own.
    std::string sampleWorldAsset;
    std::string sampleSpineAsset;
    engine::assets::PictureKey sampleIllustrationSprite;
    engine::Ref<engine::ui::Button> characterVoiceButton;
    /// The model's root: the node that expressions move.
    engine::Ref<engine::Node> modelRootTransform;
    /// How tall the model stands, in the face's units.
    float modelHeight = 560;
    /// Cycles through the six battle clips that Animate names; nothing is played.
    int animIndex = 0;
    std::function<void()> onClicked;

    engine::Node* CharObject() const { return charObject.Get(); }
    std::string MasterId() const;
    const ::CharacterObject* CharacterObject() const { return characterObject; }

    /// Keeps the definition and stands its illustration model for the bound hero's tier.
    void InitValues(const RPGObjectData* definition) override;
    using CardInfoPrefab::InitValues;
    /// Shows or hides the flat picture: the whole-body portrait for the tier, else the sample.
    void ShowSprite(bool show);
    /// Replaces the model by the hero's illustration model for `tier` (the battle figure when the
    /// hero has no illustration of its own); nothing more when there is neither.
    void InstantiateSpineModel(int tier);
    /// Replaces the model by the hero's battle model for the bound record's tier, a little larger.
    void InstantiateModel();
    void DestoryModel();
    void Animate();
    void OnPointerClick(engine::ui::PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    int Tier() const;
    void Stand(const std::string& key, float height);

    engine::Ref<engine::Node> charObject;
    const ::CharacterObject* characterObject = nullptr;
};

/// The gear on the gear viewer's stage: its picture, or its model when asked for.
class CardInfoPrefab_EquipableModel : public CardInfoPrefab, public engine::ui::PointerClickHandler {
public:
    engine::Ref<engine::Node> targetModelParent;
    engine::Ref<engine::ui::Image> illustraionImage;
    std::string sampleWorldAsset;
    engine::assets::PictureKey sampleIllustrationSprite;
    engine::Ref<engine::Node> modelRootTransform;
    float modelHeight = 300;
    std::function<void()> onClicked;

    engine::Node* Model() const { return model.Get(); }
    const ::EquipableObject* EquipableObject() const { return equipableObject; }

    /// Keeps the definition and shows the gear's picture.
    void InitValues(const RPGObjectData* definition) override;
    using CardInfoPrefab::InitValues;
    void ShowSprite(bool show);
    /// Replaces the model by the gear's world model (or the sample).
    void InstantiateModel();
    void DestoryModel();
    void OnPointerClick(engine::ui::PointerEventData& data) override;

private:
    engine::Ref<engine::Node> model;
    const ::EquipableObject* equipableObject = nullptr;
};
