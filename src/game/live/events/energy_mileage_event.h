#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/list_display.h"

#include <boost/json/object.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin::Events::Energy {

/// One milestone: reached at this fraction of the goal, rewarding this catalog item.
struct Rewards {
    float progressTarget = 0;
    std::string itemId;
};

/// The title-wide event as the title data "energyMileage" holds it.
struct State {
    int current = 0;
    int goal = 0;
    /// The end, in 100-nanosecond ticks since the start of year 1, as decimal text.
    std::string expiration;
    std::vector<Rewards> rewards;

    /// current / goal; 0 for a goal of 0, which would otherwise reach every milestone.
    float Progress() const;
    /// None for a value that is not an object of this shape.
    static std::optional<State> FromJson(const boost::json::value& value);
};

} // namespace Brelvik::Tavorin::Events::Energy

namespace Brelvik::Tavorin::Events {

/// A catalog item's custom data naming the definition whose picture stands for it.
struct ItemDisplayData {
    std::string rpgObjectId;
};

/// A milestone item's custom data: the picture's definition and the line shown under the milestone.
struct EnergyMileageItemDisplayData : ItemDisplayData {
    std::string description;

    /// None for custom data that is blank or not an object.
    static std::optional<EnergyMileageItemDisplayData> FromCatalogItem(const boost::json::object& catalogItem);
};

/// One milestone of the energy mileage panel.
class EnergyMileageEventElement : public engine::Component {
public:
    engine::Ref<engine::ui::Text> header;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::Node> claimedOverlay;
    engine::Ref<engine::Node> glow;
    engine::Ref<engine::ui::Button> button;

    bool IsReached() const { return isReached; }
    void SetIsReached(bool reached);
    bool IsClaimed() const { return isClaimed; }
    void SetIsClaimed(bool claimed);
    float ProgressTarget() const { return progressTarget; }
    void SetProgressTarget(float target);
    void SetItem(const boost::json::object& catalogItem);
    void ResetDisplay();

private:
    bool isReached = false;
    bool isClaimed = false;
    float progressTarget = 0;
};

} // namespace Brelvik::Tavorin::Events

namespace Brelvik::Tavorin::Events::Energy {

/// The energy mileage panel: the title's progress towards its goal and a claim for each reached milestone.
class EnergyMileageEvent : public HalvernCore::UI::ListDisplay<EnergyMileageEventElement> {
public:
    static constexpr const char* KEY = "energyMileage";

    engine::Ref<engine::ui::Image> progressBar;
    engine::Ref<engine::ui::Text> progressLabel;
    engine::Ref<engine::ui::Text> expiration;
    engine::Ref<engine::Node> loadingIndicator;

    void Refresh();
    void UpdateDisplay(const State& state);

protected:
    void Start() override;

private:
    void Claim(int index, std::string itemId, engine::Ref<EnergyMileageEventElement> element);

    std::vector<int> claimed;
};

} // namespace Brelvik::Tavorin::Events::Energy
