#pragma once

#include "rules/leaderboard_periods.h"
#include "service/content/content_fault.h"
#include "service/content/definitions.h"
#include "service/content/downloads.h"
#include "service/content/live_rewards.h"
#include "service/content/upgrade_rules.h"

#include <boost/json/value.hpp>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavorin::service {

struct ItemGrant {
    std::string itemId;
    std::int64_t count = 1;
    boost::json::object customData;
    std::int64_t weight = 1;
};

struct CatalogItem {
    std::string itemId;
    std::string itemClass;
    std::string displayName;
    std::string description;
    std::vector<std::string> tags;
    boost::json::object customData;
    std::map<std::string, std::int64_t> prices;
    /// A real-money product's price by ISO currency code, in hundredths; the product id is the item id.
    std::map<std::string, std::int64_t> realPrices;
    /// What the server pays per unit when the player sells one; empty: the item cannot be sold.
    std::map<std::string, std::int64_t> sellPrices;
    bool stackable = false;
    std::vector<std::string> containerItems;
    std::map<std::string, std::int64_t> containerCurrencies;
    /// What a purchase grants in place of the item itself (ids repeat once per unit).
    std::vector<std::string> bundleItems;
    std::map<std::string, std::int64_t> bundleCurrencies;
    /// The item as the catalog call lists it.
    boost::json::object json;
};

struct Currency {
    std::string code;
    std::string name;
    std::int64_t initial = 0;
    /// The recharge cap is rechargeBase + level x rechargePerLevel; a base of 0: the currency does not recharge.
    std::int64_t rechargeBase = 0;
    std::int64_t rechargePerLevel = 0;
    std::int64_t rechargeSeconds = 0;
};

struct RewardBundle {
    std::string bundleId;
    std::vector<ItemGrant> items;
    std::vector<std::vector<ItemGrant>> randomItems; ///< one draw from each table.
    std::map<std::string, std::int64_t> currencies;
    std::int64_t experience = 0;
};

struct Settings {
    std::vector<std::string> acceptedVersions;
    bool maintenance = false;
    std::int64_t sessionSeconds = 86400;
    std::vector<std::string> readableByOthers;
    /// The accounts whose sessions may use the developer calls (such as linking two friends at once).
    std::vector<std::string> developers;
    /// Whether the testers' functions (free currency and items, another weekday's dungeons, the challenge
    /// statistics) answer; off, they refuse every caller.
    bool developerFunctions = false;
    /// The keys that the finish and the reset of the challenge statistics must be sent with.
    std::string finishChallengesKey;
    std::string resetChallengesKey;
};

/// A store: its listing in order; each item sells at its one catalog price.
struct Store {
    std::string storeId;
    std::string displayName;
    std::string description;
    std::vector<std::string> itemIds;
};

/// How often a limited item may be bought: "Daily", "Weekly" (from Monday), "Monthly" or "Once", in UTC.
struct PurchaseLimit {
    std::string itemId;
    std::string type;
    std::int64_t maxLimit = 1;
};

/// The support heroes a player may publish (the index is the published id), the lender's thanks and the other
/// players every new database starts with.
/// One hero of a seeded player, first the party's leader.
struct SeededHero {
    std::string itemId;
    std::int64_t experience = 0;
    std::int64_t awaken = 0;
};

/// One of the other players a new server starts with (content/social/population.json).
struct SeededPlayer {
    std::string name;
    std::string avatar;
    std::int64_t experience = 0;
    std::vector<SeededHero> heroes;
    /// How this player answers the friend requests he receives.
    bool accepts = true;
    /// The level of every building of his base, which has the starter's buildings.
    std::int64_t baseLevel = 1;
    /// The profile picture and title his profile shows.
    std::string picture = "dp.default";
    std::string title = "title.default";
};

struct SocialContent {
    std::vector<std::string> supportCharacters;
    std::map<std::string, std::int64_t> lenderReward;
    std::vector<std::string> seededNames;
    int friendsOfNewAccount = 0;
    int requestsToNewAccount = 0;
    std::vector<SeededPlayer> population;
    /// How long a seeded player takes to answer a friend request.
    std::int64_t answerAfterSeconds = 20;
};

/// The rules of names and avatars: the free renames after the first chosen name and the price of each later one,
/// the words no name may hold, and the
/// avatars every account may show.
struct ProfileContent {
    int freeNameChanges = 0;
    std::string nameChangeCurrency = "GM";
    std::int64_t nameChangeCost = 0;
    std::vector<std::string> profaneWords;
    std::vector<std::string> unlockedAvatars;
};

/// A statistic that the game keeps on the server: the only names a player may write, with the values that play
/// can give them. Experience only ever grows.
struct StatisticDefinition {
    std::string name;
    std::int64_t min = 0;
    std::int64_t max = 2147483647;
    bool onlyRises = false;
    /// Written by the server's functions only; the game reads it but cannot write it.
    bool serverOnly = false;
    /// When the statistic starts over, empty; each period keeps its own values and ranking.
    rules::ResetPeriod reset = rules::ResetPeriod::Never;
    /// How a write meets the value already in the period: it replaces it, or only a better one counts.
    enum class Aggregation { Last, Max } aggregation = Aggregation::Last;
};

/// One milestone of a friendship quest template: the raid score that reaches it and the inbox gift it pays.
struct QuestMilestone {
    std::int64_t targetScore = 0;
    std::string rewardId;
    std::string iconKey;
};

/// A friendship quest the game offers: its packed raid data (open flag, type, difficulty) and its milestones in
/// the order the game sends them.
struct FriendshipQuestTemplate {
    std::int64_t raidData = 0;
    std::vector<QuestMilestone> milestones;
};

/// One dungeon record as the game reads it, per difficulty.
struct DungeonRecord {
    std::string levelData;
    std::string rewardId;
};

/// A day-of-week dungeon in four difficulties; `schedule` is a mask with bit 0 for Sunday.
struct Dungeon {
    std::string dungeonId;
    std::string dungeonType; ///< "Affinity", "RuridozoRush" or "Exp"
    std::string dungeonName;
    std::string keyObject; ///< the pass currency's name
    std::string description;
    std::string scheduleText;
    int schedule = 0;
    bool showSchedule = true;
    bool showEnemyIntel = true;
    std::string lootShowType;
    std::map<std::string, DungeonRecord> difficulties; ///< "Easy", "Normal", "Hard", "Extreme"
};

/// One tier of a leaderboard's rewards: every player whose final position (from 0) lies from `min` to `max`
/// gets one gift `bundleId`, worth `value` as the leaderboard screen shows it.
struct LeaderboardTier {
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t value = 0;
    std::string bundleId;
};

/// What a leaderboard pays at the end of each of its periods.
struct LeaderboardRewards {
    std::string statistic;
    std::vector<LeaderboardTier> tiers;
};

/// A coupon code and the items one redemption grants; each player redeems a code once.
struct Coupon {
    std::string code;
    std::vector<ItemGrant> items;
};

/// A dungeon pass: the currency of that name and what one start costs, one value per pass.
struct DungeonPass {
    std::string keyObject;
    std::string code;
    std::int64_t keyCost = 1;
};

/// What the title data is read from: content/title/, the settings file in force, and the game's definitions
/// beside them, the one source of the numbers that the game shows and the service decides by.
struct TitleSource {
    std::filesystem::path folder;
    std::filesystem::path settings;
    const Definitions& definitions;
    /// Set while the content is only checked: each step's fault is kept here and reading goes on.
    std::vector<std::string>* problems = nullptr;

    /// Runs one step of reading (one file, one cross-check). The service stops at the first fault; a check
    /// keeps it and goes on with the next step, so one run names the faults of every file.
    template <class Step> void Read(Step&& step) const
    {
        if (problems == nullptr)
            return step();
        try {
            step();
        } catch (const ContentFault& fault) {
            problems->emplace_back(fault.what());
        }
    }
};

/// Everything the service reads from content/title/: catalog, currencies, levels, rewards, starter grant,
/// settings and title data. Loaded once, each subsystem's module reading its own files; a bad file throws ContentFault.
struct TitleContent {
    // Out of line: the members' many containers would otherwise be built and torn down inline in every user.
    TitleContent();
    ~TitleContent();
    TitleContent(TitleContent&&) noexcept;
    TitleContent& operator=(TitleContent&&) noexcept;

    std::vector<CatalogItem> catalog;
    std::vector<Currency> currencies;
    std::vector<std::int64_t> accountLevelXp;
    /// The most slots each inventory ("Material", "Gear", "Character") can ever be expanded to.
    std::map<std::string, std::int64_t> inventoryHardLimits;
    /// What one inventory slot purchase costs and how many slots it adds.
    struct SlotPurchase {
        std::string currency;
        std::int64_t price = 0;
        std::int64_t slots = 0;
    } slotPurchase;
    std::map<std::string, std::int64_t> levelUpCurrencies;
    std::map<std::int64_t, std::int64_t> levelEnergyCost;
    std::map<std::int64_t, std::string> levelRewardBundle;
    /// Each campaign region's levels, all of which its mastery asks for.
    std::map<std::int64_t, std::set<std::int64_t>> regionLevels;
    std::vector<RewardBundle> bundles;
    /// The bundle that the ads building draws for each watched video, and how many it pays a UTC day.
    struct RewardHub {
        std::string bundleId;
        std::int64_t dailyLimit = 0;
    } rewardHub;
    std::vector<ItemGrant> starterItems;
    Settings settings;
    std::vector<Store> stores;
    std::vector<PurchaseLimit> purchaseLimits;
    /// The real-money gem packs whose first purchase earns the pack once more.
    std::vector<std::string> gemBonusPacks;
    SocialContent social;
    ProfileContent profiles;
    std::vector<StatisticDefinition> statistics;
    std::vector<FriendshipQuestTemplate> friendshipQuests;
    std::vector<Dungeon> dungeons;
    std::vector<DungeonPass> passes;
    std::vector<Coupon> coupons;
    LiveRewards live;
    /// From the title data "leaderboardRewards".
    std::vector<LeaderboardRewards> leaderboardRewards;
    UpgradeRules upgrades;
    std::vector<std::pair<std::string, std::string>> titleData; ///< key, JSON text
    /// The experience multiplier of the running event in "currentEvents", which the game's boost badge announces:
    /// 1 without one; a boost never takes experience away.
    double experienceBoost = 1;
    /// The rerozode multiplier of the running event in "currentEvents", read as the experience one is.
    double ruridozoBoost = 1;
    Downloads downloads;

    /// Reads `folder`; `settingsOverride`, when it names an existing file, replaces settings.json.
    static TitleContent Load(const std::filesystem::path& folder, const std::filesystem::path& settingsOverride = {});
    /// Reads `folder` as Load does and returns every fault, "file: key: message", in place of stopping at the first.
    static std::vector<std::string> Check(const std::filesystem::path& folder);

    const CatalogItem* Item(const std::string& itemId) const;
    const Currency* FindCurrency(const std::string& code) const;
    const RewardBundle* Bundle(const std::string& bundleId) const;
    const Store* FindStore(const std::string& storeId) const;
    const PurchaseLimit* Limit(const std::string& itemId) const;
    const DungeonPass* Pass(const std::string& keyObject) const;
    const Coupon* FindCoupon(const std::string& code) const;
    const StatisticDefinition* Statistic(const std::string& name) const;
    /// Account level (from 1) for total experience.
    int AccountLevel(std::int64_t experience) const;
};

} // namespace tavorin::service
