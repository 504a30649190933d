#pragma once

#include "engine/assets/data_asset.h"
#include "engine/math/color.h"
#include "game/battle_view/hud/world_ui_number.h"

#include <string>
#include <vector>

class DisplayedStatusEffect;

namespace engine::ui {
class Image;
}

/// One message that pops up over a unit: an effect's name and icon.
struct StatusEventUIData {
    std::string displayString;
    engine::assets::PictureKey displaySprite;
    engine::Color displaySpriteColor = engine::Color::White();
    bool isShowable = true;

    /// From an effect: its name and icon, shown when the effect asks for a message on apply.
    explicit StatusEventUIData(const DisplayedStatusEffect& se);
    StatusEventUIData(std::string message, engine::assets::PictureKey sprite, engine::Color col, bool isShowable);
};

/// The messages over a unit as its effects land, shown one a second in the order they came.
class StatusEventUIInstance : public WorldUINumber {
public:
    static constexpr std::string_view EVENT_MESSAGE_ANIMATION_STATE = "StatusEventMessage";
    static constexpr float DELAY_BETWEEN_MULTIPLE_MESSAGES = 1;

    engine::Ref<engine::ui::Image> _statusSpriteImage;

    std::string_view UI_ANIM_STATE() const override { return EVENT_MESSAGE_ANIMATION_STATE; }
    const std::vector<StatusEventUIData>& pending() const { return _eventUIDataToApply; }
    bool IsPlaying() const { return sequence.Running(); }

    void AddEventUIData(const DisplayedStatusEffect& se) { _eventUIDataToApply.emplace_back(se); }
    void AddEventUIData(StatusEventUIData data) { _eventUIDataToApply.push_back(std::move(data)); }
    /// Shows the queued messages in order, skipping those not to be shown, then empties the queue.
    void ExecuteEventUIData();
    void InitValues(const StatusEventUIData& data);

private:
    engine::Routine Sequence(std::vector<StatusEventUIData> messages);

    std::vector<StatusEventUIData> _eventUIDataToApply;
    engine::RoutineSlot sequence;
};
