#pragma once

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace scenes::live {

/// The login calendars' cell template and the welcome gift's popup.
void RegisterDailyTemplates();
/// Adds the login calendars to a menu scene, hidden until the lobby's daily button opens them.
void AddDailyRewardScreen(engine::Scene& scene);
/// Adds the day's login gift to a menu scene: the calendars show by themselves when the first check of the run
/// granted a day, and their close button hands the welcome gift over.
void AddDailyLoginGift(engine::Scene& scene);
/// Makes the lobby's daily button open the calendars.
void WireDailyRewardEntry(engine::Node& entry);

} // namespace scenes::live
