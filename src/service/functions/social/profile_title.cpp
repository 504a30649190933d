/*
 * Reads profiles.json into content.profiles, the source for the name and avatar calls. The
 * economy's currencies must be loaded first, because the price is checked against them.
 */
#include "service/content/title_reader.h"
#include "service/functions/social/title_content.h"

#include <filesystem>

namespace tavorin::service::functions {

void LoadProfiles(TitleContent& content, const std::filesystem::path& folder)
{
    TitleReader reader(folder / "profiles.json");
    auto root = reader.Root();
    reader.Only(root, "", {"FreeNameChanges", "NameChangeCost", "ProfaneWords", "UnlockedAvatars"});
    auto& profiles = content.profiles;
    profiles.freeNameChanges = static_cast<int>(reader.Integer(root, "", "FreeNameChanges", 0));
    auto cost = reader.Amounts(root, "", "NameChangeCost");
    // The size is tested first, so begin() is not dereferenced on an empty map. The two
    // assignments below rely on there being exactly one entry.
    if (cost.size() != 1 || !content.FindCurrency(cost.begin()->first))
        reader.Fail("NameChangeCost", "must name one currency of the economy and its amount");
    profiles.nameChangeCurrency = cost.begin()->first;
    profiles.nameChangeCost = cost.begin()->second;
    profiles.profaneWords = reader.Texts(root, "", "ProfaneWords", true);
    profiles.unlockedAvatars = reader.Texts(root, "", "UnlockedAvatars", true);
    if (profiles.unlockedAvatars.empty())
        reader.Fail("UnlockedAvatars", "must name at least one avatar");
}

} // namespace tavorin::service::functions
