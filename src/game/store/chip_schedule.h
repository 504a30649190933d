#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

#include <array>
#include <map>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// The rank-up chip schedule under the chips on weekdays: which weekday sells a chip, the weekend selling all,
/// and today picked out.
class ChipSchedule : public engine::Component {
public:
    /// Monday to Friday, then the weekend.
    std::array<engine::Ref<engine::ui::Text>, 6> dayNames;
    std::array<engine::Ref<engine::ui::Image>, 6> chips;
    std::array<engine::Ref<engine::ui::Text>, 6> captions;
    engine::Color todayColor = engine::Color::White();
    engine::Color dayColor = engine::Color::White();
    engine::Color soldColor = engine::Color::White();
    engine::Color noneColor = engine::Color::White();
    /// A chip's own picture and short caption by item id; a chip without one keeps the panel's.
    std::map<std::string, std::string> chipPictures;
    std::map<std::string, std::string> chipCaptions;

    void Show(const std::map<engine::DayOfWeek, std::string>& chipsByDay, engine::DayOfWeek today);
};
