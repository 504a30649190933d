#pragma once

namespace scenes {

/// The battle's result screen ("RPGMissionResultCanvas") and its loot row ("LootItemRow").
void RegisterResultTemplates();

} // namespace scenes
