#include "service/functions/social/title_content.h"

#include "service/content/title_reader.h"
#include "service/functions/social/raids.h"

#include <filesystem>
#include <fmt/format.h>
#include <string>

namespace tavorin::service::functions {

namespace {

void LoadSocial(TitleContent& content, const std::filesystem::path& folder)
{
    TitleReader reader(folder / "social.json");
    auto root = reader.Root();
    reader.Only(root, "", {"SupportCharacters", "LenderReward", "SeededPlayers"});
    const auto& heroes = reader.Need(root, "", "SupportCharacters");
    if (!heroes.is_array() || heroes.get_array().empty())
        reader.Fail("SupportCharacters", "must be a list of hero ids");
    for (const auto& id : heroes.get_array()) {
        const auto* item = id.is_string() ? content.Item(std::string(id.get_string())) : nullptr;
        if (item == nullptr || item->itemClass != "character")
            reader.Fail("SupportCharacters", "must list heroes of the catalog");
        content.social.supportCharacters.push_back(item->itemId);
    }
    content.social.lenderReward = reader.Amounts(root, "", "LenderReward");
    auto seeded = reader.Object(reader.Need(root, "", "SeededPlayers"), "SeededPlayers");
    reader.Only(seeded, "SeededPlayers", {"Names", "FriendsOfNewAccount", "RequestsToNewAccount"});
    const auto& names = reader.Need(seeded, "SeededPlayers", "Names");
    if (!names.is_array())
        reader.Fail("SeededPlayers.Names", "must be a list of names");
    for (const auto& name : names.get_array()) {
        if (!name.is_string() || name.get_string().size() < 3 || name.get_string().size() > 25)
            reader.Fail("SeededPlayers.Names", "must be names of 3 to 25 characters");
        content.social.seededNames.emplace_back(name.get_string());
    }
    auto count = static_cast<std::int64_t>(content.social.seededNames.size());
    content.social.friendsOfNewAccount =
        static_cast<int>(reader.Integer(seeded, "SeededPlayers", "FriendsOfNewAccount", 0));
    content.social.requestsToNewAccount =
        static_cast<int>(reader.Integer(seeded, "SeededPlayers", "RequestsToNewAccount", 0));
    if (content.social.friendsOfNewAccount + content.social.requestsToNewAccount > count)
        reader.Fail("SeededPlayers", "asks for more friends and requests than there are players");
}

void LoadStatistics(TitleContent& content, const std::filesystem::path& folder)
{
    TitleReader reader(folder / "statistics.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Statistics"});
    const auto& list = reader.Need(root, "", "Statistics");
    if (!list.is_array())
        reader.Fail("Statistics", "must be a list");
    for (std::size_t i = 0; i < list.get_array().size(); ++i) {
        const std::string at = fmt::format("Statistics[{}]", i);
        auto entry = reader.Object(list.get_array()[i], at);
        reader.Only(entry, at, {"Name", "Min", "Max", "OnlyRises", "ServerOnly"});
        StatisticDefinition statistic{
            reader.Text(entry, at, "Name"), reader.Integer(entry, at, "Min", 0, -2147483648LL),
            reader.Integer(entry, at, "Max", 2147483647, -2147483648LL), reader.Bool(entry, at, "OnlyRises", false),
            reader.Bool(entry, at, "ServerOnly", false)};
        if (statistic.name.empty() || statistic.name.size() > 64)
            reader.Fail(at + ".Name", "must be a name of 1 to 64 characters");
        if (content.Statistic(statistic.name))
            reader.Fail(at + ".Name", "names a statistic twice");
        if (statistic.min > statistic.max)
            reader.Fail(at, "Min is above Max");
        content.statistics.push_back(std::move(statistic));
    }
}

} // namespace

void LoadSocialTitle(TitleContent& content, const TitleSource& title)
{
    title.Read([&] { LoadSocial(content, title.folder); });
    title.Read([&] { LoadStatistics(content, title.folder); });
    title.Read([&] { LoadFriendshipQuests(content, title.definitions); });
}

} // namespace tavorin::service::functions
