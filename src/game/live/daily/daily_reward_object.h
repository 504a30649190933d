#pragma once

#include "engine/scene/component.h"
#include "game/live/daily/daily_reward_data.h"

#include <memory>
#include <string>
#include <vector>

class SaveableInstancedData;
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

/// One day of a login calendar: the day's item, "Day N", and the markers of today and of claimed days.
class DailyRewardObject : public engine::Component {
public:
    using Status = DailyRewardStatus;

    engine::Ref<engine::ui::Image> displayImage;
    engine::Ref<engine::ui::Text> dayLabel;
    engine::Ref<engine::ui::Text> displayName;
    engine::Ref<engine::ui::Text> displayLabel;
    engine::Ref<engine::Node> currentObject;
    engine::Ref<engine::Node> claimedObject;
    engine::Ref<engine::ui::Button> button;

    const std::shared_ptr<SaveableInstancedData>& saveableData() const { return record; }
    Status currentStatus = Status::Available;

    void InitValues(std::shared_ptr<SaveableInstancedData> saveableData, Status status, int dayIndex);
    /// Today's cell wears both markers: its reward is granted when the cell is built.
    void UpdateStatus(Status status);
    /// A box on the day's item.
    void OnClicked();
    /// A sample fill; obsolete random look-ups leave the cell as it is.
    void InitRandomItem(Status status, int day);

protected:
    void Awake() override;

private:
    std::shared_ptr<SaveableInstancedData> record;
};

/// One calendar panel: a cell per day made from its template, or the empty note for a calendar without days.
class DailyRewardManager : public engine::Component {
public:
    engine::Ref<engine::Node> dailyRewardObjectParent;
    /// The day cell template's name.
    std::string dailyRewardObjectPref;
    std::vector<engine::Ref<engine::ui::Text>> tabLabels;
    engine::Ref<engine::Node> emptyReward;
    std::vector<engine::Ref<DailyRewardObject>> dailyRewardObjects;

    void InitValues(const std::optional<std::vector<DailyRewardData>>& days);
    void InitRandomValues(int currentDay);
};
