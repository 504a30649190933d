#pragma once

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace scenes::live {

/// The login calendars' cell template and the welcome gift's popup.
void RegisterDailyTemplates();
/// Adds the login calendars to a menu scene, hidden until its side entry opens them.
void AddDailyRewardScreen(engine::Scene& scene);
/// Makes the menu's side entry open the calendars.
void WireDailyRewardEntry(engine::Node& entry);

} // namespace scenes::live
