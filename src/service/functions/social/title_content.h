#pragma once

#include "service/content/title_content.h"

#include <filesystem>

namespace tavorin::service::functions {

/// Reads the social subsystem's title data: social.json and statistics.json.
void LoadSocialTitle(TitleContent& content, const TitleSource& title);
/// Reads profiles.json: the rules of names and the avatars every account may show.
void LoadProfiles(TitleContent& content, const std::filesystem::path& folder);

} // namespace tavorin::service::functions
