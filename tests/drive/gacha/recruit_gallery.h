#pragma once

namespace drive {

/// Registers "RecruitGallery": signs in, brings the account and the store in, and shows the recruitment panel
/// under the currency header, as the shop's recruit tab holds it.
void RegisterRecruitGallery();

} // namespace drive
