#include "game/store/chip_schedule.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

void ChipSchedule::Show(const std::map<engine::DayOfWeek, std::string>& chipsByDay, engine::DayOfWeek today)
{
    const bool weekend = today == engine::DayOfWeek::Saturday || today == engine::DayOfWeek::Sunday;
    for (std::size_t i = 0; i < 6; ++i) {
        const bool isWeekend = i == 5;
        const auto day = static_cast<engine::DayOfWeek>(i + 1);
        const bool sold = isWeekend || chipsByDay.contains(day);
        if (auto* chip = chips[i].Get())
            chip->SetColor(sold ? soldColor : noneColor);
        if (auto* caption = captions[i].Get())
            caption->SetText(isWeekend ? "All" : sold ? "Chip" : "-");
        if (auto* name = dayNames[i].Get())
            name->SetColor((isWeekend ? weekend : day == today) ? todayColor : dayColor);
    }
}
