#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"

#include <memory>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class InfoUIBody;

/// What the viewers' information panels share: the container that shows or hides the panel and the
/// record it shows, kept only while that record's definition is loaded.
template <class T> class CardModelViewer_Information : public engine::Component {
public:
    static constexpr float TRANSITION_DURATION = 0;
    engine::Ref<engine::Node> infoContainer;
    std::shared_ptr<T> saveableData;

    virtual void Show(bool isShow)
    {
        if (infoContainer)
            infoContainer->SetActive(isShow);
    }
    virtual void InitValues(std::shared_ptr<T> data)
    {
        if (data && data->RPGObjectData())
            saveableData = std::move(data);
    }
};

/// The gear viewer's information: name, rarity, level, attack and life with the passive skill on one page,
/// the origin and the description on the other.
class CardModelViewer_EquipableInformation : public CardModelViewer_Information<SaveableEquipableData> {
public:
    engine::Ref<engine::ui::Text> equipableName;
    engine::Ref<engine::ui::Image> originIcon;
    engine::Ref<engine::ui::Text> originLabel;
    engine::Ref<engine::ui::Text> equipableRarity;
    engine::Ref<engine::ui::Text> equipableLevel;
    engine::Ref<engine::ui::Text> attackValue;
    engine::Ref<engine::ui::Text> hpValue;
    engine::Ref<InfoUIBody> passiveSkill;
    engine::Ref<engine::ui::Text> passiveSkillDescription;
    engine::Ref<engine::ui::Text> equipableDescription;
    /// The stats page and the origin page, one shown at a time.
    engine::Ref<engine::Node> statsScrollRect;
    engine::Ref<engine::Node> originScrollRect;
    engine::Ref<engine::ui::Text> statsOrginButtonLabel;

    /// Nothing for no record or one without its definition.
    void InitValues(std::shared_ptr<SaveableEquipableData> data) override;
    void SetStatsOriginCliked(bool isStats);
    void OnStatsOriginToggle();
    /// Gear has no rank or awaken marks on this panel.
    void SetTier(int) {}
    void SetAwaken(int) {}

protected:
    void Awake() override { SetStatsOriginCliked(true); }
};
