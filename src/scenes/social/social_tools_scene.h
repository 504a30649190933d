#pragma once

namespace scenes {

/// The testers' social page, "SocialTools", and its row templates.
void RegisterSocialToolsScene();

} // namespace scenes
