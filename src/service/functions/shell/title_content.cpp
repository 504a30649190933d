/*
 * Fills the shell part of a TitleContent from the title folder and the settings file, then checks
 * that the item ids and currency codes used across the content resolve. Each step goes through its
 * own title.Read call and writes straight into the shared content object. The reference check
 * comes after the loads here because it reads the starter items. It also reads the catalog, the
 * bundles and the currencies, which nothing here loads, so they have to be filled before
 * LoadShellTitle runs.
 */
#include "service/functions/shell/title_content.h"

#include "rules/reward_boosts.h"
#include "service/content/title_reader.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <span>
#include <string>
#include <string_view>

namespace tavorin::service::functions {

namespace {

void LoadStarter(TitleContent& content, const std::filesystem::path& folder)
{
    TitleReader starter(folder / "starter.json");
    auto root = starter.Root();
    starter.Only(root, "", {"Items"});
    // The second argument is the path that names the place in the document, as "ChallengeKeys"
    // does for the nested object in LoadSettings.
    content.starterItems = starter.Grants(starter.Need(root, "", "Items"), "Items");
}

void LoadSettings(TitleContent& content, const std::filesystem::path& settingsFile)
{
    TitleReader settings(settingsFile);
    auto root = settings.Root();
    // The list matches the keys read below one for one, so a new setting is added in both places.
    settings.Only(root, "",
                  {"AcceptedVersions", "Maintenance", "SessionSeconds", "ReadableByOthers", "Developers",
                   "DeveloperFunctions", "ChallengeKeys"});
    content.settings.acceptedVersions = settings.Texts(root, "", "AcceptedVersions", true);
    content.settings.maintenance = settings.Bool(root, "", "Maintenance", false);
    content.settings.sessionSeconds = settings.Integer(root, "", "SessionSeconds", 86400, 60);
    content.settings.readableByOthers = settings.Texts(root, "", "ReadableByOthers", false);
    content.settings.developers = settings.Texts(root, "", "Developers", false);
    content.settings.developerFunctions = settings.Bool(root, "", "DeveloperFunctions", false);
    // The whole ChallengeKeys object is optional. Without it both keys keep the values the content
    // already had; with it Finish and Reset are both read.
    if (root.contains("ChallengeKeys")) {
        const auto keys = settings.Object(settings.Need(root, "", "ChallengeKeys"), "ChallengeKeys");
        settings.Only(keys, "ChallengeKeys", {"Finish", "Reset"});
        content.settings.finishChallengesKey = settings.Text(keys, "ChallengeKeys", "Finish");
        content.settings.resetChallengesKey = settings.Text(keys, "ChallengeKeys", "Reset");
    }
}

/// The multiplier of one of the running event's boosts, 1 when it gives none: a boost never takes a reward away.
double EventMultiplier(const json::object& events, std::string_view key)
{
    // A missing key, a boost that is not an object and a value that is not a number all fall
    // through to 1. A value of 1.5 is returned as it is, while 0.5 is raised to 1.
    if (const auto* boost = events.if_contains(key); boost && boost->is_object())
        if (const auto* value = boost->as_object().if_contains("value"); value && value->is_number())
            return std::max(1.0, value->to_number<double>());
    return 1;
}

void LoadTitleData(TitleContent& content, const std::filesystem::path& folder)
{
    TitleReader title(folder / "title_data.json");
    const json::object root = title.Root();
    // Strings are kept as their bare text and everything else as serialized JSON: "abc" is stored
    // without its quotes, the number 5 becomes the text 5, and an object becomes its JSON text.
    for (const auto& entry : root)
        content.titleData.emplace_back(std::string(entry.key()), entry.value().is_string()
                                                                     ? std::string(entry.value().get_string())
                                                                     : json::serialize(entry.value()));
    // When currentEvents is absent or not an object, both boosts keep their earlier values. The
    // entry has also gone into titleData above, so the boosts are an extra reading of it and not a
    // replacement.
    if (const auto* events = root.if_contains("currentEvents"); events && events->is_object()) {
        content.experienceBoost = EventMultiplier(events->as_object(), "xpBoost");
        content.ruridozoBoost = EventMultiplier(events->as_object(), "ruridozoBoost");
    }
}

void CheckReferences(const TitleContent& content)
{
    // Throws at the first id that does not resolve, so one run reports one fault; `where` becomes
    // the prefix that tells which document to look in.
    auto check = [&](const std::string& where, const std::string& itemId) {
        if (content.Item(itemId) == nullptr)
            throw ContentFault(fmt::format("{}: item {} is not in the catalog", where, itemId));
    };
    for (const auto& grant : content.starterItems)
        check("starter.json", grant.itemId);
    // The game's boost badges and the grants name these items in code, so the catalog must hold what they name;
    // a catalog that could not be read is reported already.
    if (!content.catalog.empty())
        for (const auto& ids : {std::span<const std::string_view>(tavorin::rules::ruridozoBoostItems),
                                std::span<const std::string_view>(tavorin::rules::experienceBoostItems)})
            for (const auto id : ids)
                check("catalog.json boost items", std::string(id));
    for (const auto& bundle : content.bundles) {
        for (const auto& grant : bundle.items)
            check("rewards.json " + bundle.bundleId, grant.itemId);
        // Every grant of every random table is checked, not just a drawn one, so a bad id shows at
        // load time and not at some later roll.
        for (const auto& table : bundle.randomItems)
            for (const auto& grant : table)
                check("rewards.json " + bundle.bundleId, grant.itemId);
        for (const auto& [code, amount] : bundle.currencies)
            if (content.FindCurrency(code) == nullptr)
                throw ContentFault(fmt::format("rewards.json {}: unknown currency {}", bundle.bundleId, code));
    }
    // An item can name others in three ways: the currencies of its prices, the items of its bundle
    // and the currencies of its bundle. The ".Bundle" suffix in the message tells the last two
    // from a bad price.
    for (const auto& item : content.catalog) {
        for (const auto& [code, amount] : item.prices)
            if (content.FindCurrency(code) == nullptr)
                throw ContentFault(fmt::format("catalog.json {}: unknown currency {}", item.itemId, code));
        for (const auto& id : item.bundleItems)
            check("catalog.json " + item.itemId + ".Bundle", id);
        for (const auto& [code, amount] : item.bundleCurrencies)
            if (content.FindCurrency(code) == nullptr)
                throw ContentFault(fmt::format("catalog.json {}.Bundle: unknown currency {}", item.itemId, code));
    }
}

} // namespace

void LoadShellTitle(TitleContent& content, const TitleSource& title)
{
    title.Read([&] { LoadStarter(content, title.folder); });
    title.Read([&] { LoadSettings(content, title.settings); });
    title.Read([&] { LoadTitleData(content, title.folder); });
    // Has to stay behind LoadStarter, or the starter items would not be there to check.
    title.Read([&] { CheckReferences(content); });
    title.Read([&] { content.downloads = Downloads::Load(title.folder); });
}

} // namespace tavorin::service::functions
