/*
 * Loads a title's social content from JSON and checks it against the catalog and the game's
 * definitions. LoadSocialTitle runs the steps on one shared TitleContent, and their order matters:
 * support heroes come first because a seeded player's leader is looked up among them, and the
 * profile check comes last because it walks the loaded population. The catalog must already be in
 * the content, since hero ids are resolved against it. Faults go to TitleReader's Fail with the
 * path of the bad value, such as Players[2].Heroes[0], and the code after such a call relies on it
 * not returning.
 */
#include "service/functions/social/title_content.h"

#include "service/content/definitions.h"
#include "service/content/title_reader.h"
#include "service/functions/social/raids.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace tavorin::service::functions {

namespace {

// The order of this list matters after loading: UpdateSupportCharacter stores a player's support
// hero as an index into it, so moving or removing an entry changes which hero a stored index
// means. With three heroes the accepted indexes are 0 to 2; an empty list would leave no valid
// index, hence the check for it.
void LoadSocial(TitleContent& content, const std::filesystem::path& folder)
{
    TitleReader reader(folder / "social.json");
    auto root = reader.Root();
    reader.Only(root, "", {"SupportCharacters", "LenderReward"});
    const auto& heroes = reader.Need(root, "", "SupportCharacters");
    if (!heroes.is_array() || heroes.get_array().empty())
        reader.Fail("SupportCharacters", "must be a list of hero ids");
    for (const auto& id : heroes.get_array()) {
        // A value that is not a string becomes null here, so the one check below turns away wrong
        // types, unknown ids and items of another class, and item can be dereferenced after it.
        const auto* item = id.is_string() ? content.Item(std::string(id.get_string())) : nullptr;
        if (item == nullptr || item->itemClass != "character")
            reader.Fail("SupportCharacters", "must list heroes of the catalog");
        content.social.supportCharacters.push_back(item->itemId);
    }
    // RewardSupportCharacter pays these amounts to the lender, one ledger change per code.
    content.social.lenderReward = reader.Amounts(root, "", "LenderReward");
}

SeededHero Hero(const TitleContent& content, const TitleReader& reader, const json::value& value, const std::string& at)
{
    auto entry = reader.Object(value, at);
    reader.Only(entry, at, {"Id", "Experience", "Awaken"});
    SeededHero hero{reader.Text(entry, at, "Id"), reader.Integer(entry, at, "Experience", 0),
                    reader.Integer(entry, at, "Awaken", 0)};
    const auto* item = content.Item(hero.itemId);
    if (item == nullptr || item->itemClass != "character")
        reader.Fail(at + ".Id", "must name a hero of the catalog");
    // Experience and awaken count share one number, experience + awaken x 2^28, when a support
    // hero is published, so experience of 268435456 or more would spill into the awaken count. At
    // the limits, 5 x 268435456 + 268435455 = 1610612735, which still fits a signed 32-bit value.
    if (hero.experience >= (std::int64_t{1} << 28) || hero.awaken > 5)
        reader.Fail(at, "Experience must stay below 2^28 and Awaken at most 5");
    return hero;
}

// Checks what can be decided from this one entry and the support heroes. Names used twice are left
// to LoadPopulation, and whether the avatar, picture and title exist is left to
// CheckSeededProfiles.
SeededPlayer Player(const TitleContent& content, const TitleReader& reader, const json::value& value,
                    const std::string& at)
{
    auto entry = reader.Object(value, at);
    reader.Only(entry, at, {"Name", "Avatar", "Picture", "Title", "Experience", "Heroes", "Answers", "BaseLevel"});
    // The braces fill SeededPlayer's members in declaration order, so a change to that order must
    // be repeated here. The heroes and the answer get their real values further down.
    SeededPlayer player{reader.Text(entry, at, "Name"),
                        reader.Text(entry, at, "Avatar"),
                        reader.Integer(entry, at, "Experience", 0),
                        {},
                        true};
    if (player.name.size() < 3 || player.name.size() > 25)
        reader.Fail(at + ".Name", "must be a name of 3 to 25 characters");
    const auto& heroes = reader.Need(entry, at, "Heroes");
    if (!heroes.is_array() || heroes.get_array().empty() || heroes.get_array().size() > 5)
        reader.Fail(at + ".Heroes", "must be a party of 1 to 5 heroes");
    for (std::size_t i = 0; i < heroes.get_array().size(); ++i)
        player.heroes.push_back(Hero(content, reader, heroes.get_array()[i], fmt::format("{}.Heroes[{}]", at, i)));
    // Others borrow the leader, so he must be one of the heroes a player can lend.
    const auto& lendable = content.social.supportCharacters;
    // Without the social file nothing is lendable, and that file names its own fault.
    if (!lendable.empty() && std::ranges::find(lendable, player.heroes.front().itemId) == lendable.end())
        reader.Fail(at + ".Heroes[0]", "the leader must be one of the support characters");
    // A player without Answers accepts. The text is compared exactly, so "accept" is refused.
    auto answers = entry.contains("Answers") ? reader.Text(entry, at, "Answers") : std::string("Accept");
    if (answers != "Accept" && answers != "Reject")
        reader.Fail(at + ".Answers", "must be Accept or Reject");
    player.accepts = answers == "Accept";
    player.baseLevel = reader.Integer(entry, at, "BaseLevel", 1);
    if (player.baseLevel < 0 || player.baseLevel > 99)
        reader.Fail(at + ".BaseLevel", "must be a building level of 0 to 99");
    // Picture and Title may be left out; the player then keeps the values SeededPlayer starts
    // with, and CheckSeededProfiles tests those just like written ones.
    if (entry.contains("Picture"))
        player.picture = reader.Text(entry, at, "Picture");
    if (entry.contains("Title"))
        player.title = reader.Text(entry, at, "Title");
    return player;
}

void LoadPopulation(TitleContent& content, const std::filesystem::path& file)
{
    TitleReader reader(file);
    auto root = reader.Root();
    reader.Only(root, "", {"AnswerAfterSeconds", "FriendsOfNewAccount", "RequestsToNewAccount", "Players"});
    auto& social = content.social;
    const auto& players = reader.Need(root, "", "Players");
    if (!players.is_array())
        reader.Fail("Players", "must be a list of players");
    for (std::size_t i = 0; i < players.get_array().size(); ++i) {
        auto player = Player(content, reader, players.get_array()[i], fmt::format("Players[{}]", i));
        // Only the players read so far are in seededNames, so the fault points at the later of two
        // equal names.
        if (std::ranges::find(social.seededNames, player.name) != social.seededNames.end())
            reader.Fail(fmt::format("Players[{}].Name", i), "names a player twice");
        // The name is copied before the player is moved from on the next line; swapping the two
        // would store a moved-from string.
        social.seededNames.push_back(player.name);
        social.population.push_back(std::move(player));
    }
    social.answerAfterSeconds = reader.Integer(root, "", "AnswerAfterSeconds", 20);
    social.friendsOfNewAccount = static_cast<int>(reader.Integer(root, "", "FriendsOfNewAccount", 0));
    social.requestsToNewAccount = static_cast<int>(reader.Integer(root, "", "RequestsToNewAccount", 0));
    // The two counts are added because a player is meant to serve a new account as a friend or as
    // a request, not both: with 8 players, 5 friends and 3 requests pass, while 5 and 4 are
    // refused.
    if (social.friendsOfNewAccount + social.requestsToNewAccount > static_cast<int>(social.population.size()))
        reader.Fail("", "asks for more friends and requests than there are players");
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
        reader.Only(entry, at, {"Name", "Min", "Max", "OnlyRises", "ServerOnly", "Reset", "Aggregation"});
        // The limits given for Min and Max are those of a signed 32-bit integer, -2147483648 to
        // 2147483647.
        StatisticDefinition statistic{
            reader.Text(entry, at, "Name"), reader.Integer(entry, at, "Min", 0, -2147483648LL),
            reader.Integer(entry, at, "Max", 2147483647, -2147483648LL), reader.Bool(entry, at, "OnlyRises", false),
            reader.Bool(entry, at, "ServerOnly", false)};
        // A missing Reset becomes the word "Never" and goes through the same lookup as a written
        // one, so there is a single place where names turn into periods.
        const auto reset = entry.contains("Reset") ? reader.Text(entry, at, "Reset") : std::string("Never");
        if (auto period = rules::ResetPeriodNamed(reset))
            statistic.reset = *period;
        else
            reader.Fail(at + ".Reset", "must be Never, Daily, Weekly or Monthly");
        const auto aggregation =
            entry.contains("Aggregation") ? reader.Text(entry, at, "Aggregation") : std::string("Last");
        // "Last" assigns nothing and leaves the aggregation that StatisticDefinition starts with.
        if (aggregation == "Max")
            statistic.aggregation = StatisticDefinition::Aggregation::Max;
        else if (aggregation != "Last")
            reader.Fail(at + ".Aggregation", "must be Last or Max");
        if (statistic.name.empty() || statistic.name.size() > 64)
            reader.Fail(at + ".Name", "must be a name of 1 to 64 characters");
        // This lookup must come before the push at the end of the loop, or the entry would find
        // itself and be refused as a duplicate.
        if (content.Statistic(statistic.name))
            reader.Fail(at + ".Name", "names a statistic twice");
        if (statistic.min > statistic.max)
            reader.Fail(at, "Min is above Max");
        content.statistics.push_back(std::move(statistic));
    }
}

/// The ids of a profile definition's list, such as the avatars of ProfileAvatars.
std::vector<std::string> ProfileIds(const Definitions& definitions, const std::string& id, const std::string& list)
{
    std::vector<std::string> ids;
    const auto* entries = definitions.At(id, list);
    // A missing or malformed list gives an empty result instead of a fault; entries without a
    // string "id" are likewise skipped below.
    if (entries == nullptr || !entries->is_array())
        return ids;
    for (const auto& entry : entries->get_array())
        if (const auto* name = entry.is_object() ? entry.get_object().if_contains("id") : nullptr;
            name && name->is_string())
            ids.emplace_back(name->get_string());
    return ids;
}

/// Every seeded player wears one of the game's avatars, pictures and titles, so the games can draw him.
void CheckSeededProfiles(const TitleContent& content, const Definitions& definitions, const std::filesystem::path& file)
{
    // Ties a field name used in faults to the member that holds its value and to the definition
    // and list of its allowed ids, so one loop can check the three fields through a pointer to
    // member.
    struct Worn {
        const char* field;
        std::string SeededPlayer::*member;
        const char* definition;
        const char* list;
    };
    for (const auto& [field, member, definition, list] :
         {Worn{"Avatar", &SeededPlayer::avatar, "ProfileAvatars", "profileAvatarDataDictionary"},
          Worn{"Picture", &SeededPlayer::picture, "ProfileDisplayPics", "displayPics"},
          Worn{"Title", &SeededPlayer::title, "ProfileDisplayTitles", "displayTitles"}}) {
        const auto ids = ProfileIds(definitions, definition, list);
        // No ids means there is nothing to compare with, so the field goes unchecked rather than
        // failing for the whole population.
        if (ids.empty())
            continue;
        const auto& population = content.social.population;
        for (std::size_t i = 0; i < population.size(); ++i)
            if (std::ranges::find(ids, population[i].*member) == ids.end())
                TitleReader(file).Fail(fmt::format("Players[{}].{}", i, field),
                                       fmt::format("must name one of {}", definition));
    }
}

} // namespace

void LoadSocialTitle(TitleContent& content, const TitleSource& title)
{
    title.Read([&] { LoadSocial(content, title.folder); });
    // The population lies in a "social" folder beside the title's own, so titles under the same
    // parent folder read the same players.
    title.Read([&] { LoadPopulation(content, title.folder.parent_path() / "social" / "population.json"); });
    title.Read([&] { LoadStatistics(content, title.folder); });
    title.Read([&] { LoadProfiles(content, title.folder); });
    title.Read([&] { LoadFriendshipQuests(content, title.definitions); });
    // Before LoadPopulation has run the population would be empty and this check would pass
    // without looking at anyone.
    title.Read([&] {
        CheckSeededProfiles(content, title.definitions, title.folder.parent_path() / "social" / "population.json");
    });
}

} // namespace tavorin::service::functions
