/*
 * Paints the six columns of the chip schedule in one pass, Monday to Friday from the day-to-item
 * map and the sixth for the whole weekend.
 */
#include "game/store/chip_schedule.h"

#include "engine/render/textures.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void ChipSchedule::Show(const std::map<engine::DayOfWeek, std::string>& chipsByDay, engine::DayOfWeek today)
{
    const bool weekend = today == engine::DayOfWeek::Saturday || today == engine::DayOfWeek::Sunday;
    for (std::size_t i = 0; i < 6; ++i) {
        const bool isWeekend = i == 5;
        // Column 0 is day 1, Monday, and column 4 is day 5, Friday; the 6 that column 5 yields
        // goes unused.
        const auto day = static_cast<engine::DayOfWeek>(i + 1);
        const auto entry = isWeekend ? chipsByDay.end() : chipsByDay.find(day);
        const std::string* itemId = entry != chipsByDay.end() ? &entry->second : nullptr;
        const bool sold = isWeekend || itemId;
        if (auto* chip = chips[i].Get()) {
            // Without an item or a picture for it, the sprite stays as it was and only the tint
            // changes.
            if (itemId)
                if (auto picture = chipPictures.find(*itemId); picture != chipPictures.end())
                    chip->SetSprite(engine::render::Textures::Sprite(picture->second));
            chip->SetColor(sold ? soldColor : noneColor);
        }
        if (auto* caption = captions[i].Get()) {
            const auto named = itemId ? chipCaptions.find(*itemId) : chipCaptions.end();
            // A weekday item with no entry in chipCaptions reads "Chip".
            caption->SetText(isWeekend ? "All" : named != chipCaptions.end() ? named->second : sold ? "Chip" : "-");
        }
        if (auto* name = dayNames[i].Get())
            name->SetColor((isWeekend ? weekend : day == today) ? todayColor : dayColor);
    }
}
