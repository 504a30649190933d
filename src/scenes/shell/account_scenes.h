#pragma once

namespace engine {
class World;
}

namespace scenes {

/// Registers the account screen "AccountLinking", its panel template "AccountLinkPanel", its two popups and the
/// sign-in sheet, and installs the sheet for the world's sign-in stand-ins.
void RegisterAccountScenes(engine::World& world);

} // namespace scenes
