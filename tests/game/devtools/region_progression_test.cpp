#include "engine/assets/definition_loader.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/party_object.h"
#include "game/data/save/saveable_character_data.h"
#include "game/devtools/soak_world.h"
#include "service/backend_fixture.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

/// A new account on the backend, and the game's battle scene to fight with its party.
class RegionProgression : public tavorin::test::SoakWorld {
protected:
    void SetUp() override
    {
        SoakWorld::SetUp();
        GameDefinitions::Load();
        token = backend.Login("climber");
        backend.Function(token, "GrantInitialItems");
    }

    json::array Items()
    {
        return backend.Call("GetInventory", json::object{}, token).Value().at("Inventory").as_array();
    }

    std::string Instance(std::string_view itemId)
    {
        for (const auto& item : Items())
            if (item.at("ItemId").as_string() == itemId)
                return std::string(item.at("ItemInstanceId").as_string());
        return "";
    }

    std::int64_t Uses(std::string_view itemId)
    {
        for (const auto& item : Items())
            if (item.at("ItemId").as_string() == itemId && item.as_object().contains("RemainingUses"))
                return item.at("RemainingUses").as_int64();
        return 0;
    }

    /// The owned heroes as the game's records, by item id, as the starter party takes them.
    std::vector<std::shared_ptr<SaveableCharacterData>> Heroes()
    {
        std::vector<std::shared_ptr<SaveableCharacterData>> heroes;
        for (const auto& value : Items()) {
            const auto& item = value.as_object();
            if (item.at("ItemClass").as_string() != "character")
                continue;
            const auto& data = item.at("CustomData").as_object();
            heroes.push_back(std::make_shared<SaveableCharacterData>(
                std::string(item.at("ItemId").as_string()), std::stoi(std::string(data.at("xpTotalKey").as_string())),
                1, std::stoi(std::string(data.at("awakenKey").as_string())),
                std::string(item.at("ItemInstanceId").as_string())));
        }
        std::ranges::stable_sort(heroes, {}, [](const auto& hero) { return hero->masterID; });
        return heroes;
    }

    /// The party a player fills from the owned heroes: the first five in item order. The first party that
    /// the sync makes holds only two of them, and the second region is tuned for a full party.
    std::vector<std::shared_ptr<SaveableCharacterData>> PartyHeroes()
    {
        auto heroes = Heroes();
        if (heroes.size() > PartyObject::SlotCount)
            heroes.resize(PartyObject::SlotCount);
        return heroes;
    }

    /// The party as a battle start makes it from the loadout: each hero at its level and awaken count.
    void MakeParty(PartyObject* party)
    {
        const auto heroes = PartyHeroes();
        const std::array slots{&party->slot1Saveable, &party->slot2Saveable, &party->slot3Saveable,
                               &party->slot4Saveable, &party->slot5Saveable};
        for (std::size_t i = 0; i < heroes.size() && i < slots.size(); ++i) {
            const int slot = static_cast<int>(i) + 1;
            const auto* hero = GameDefinitions::Set().Find<CharacterObject>(heroes[i]->masterID);
            ASSERT_NE(hero, nullptr) << heroes[i]->masterID;
            const auto* rarity = hero->CardRarityData();
            party->SetSlotCharacter(slot, hero);
            party->SetSlotLevel(slot, PlayerLevelInterpreterMasterList::ConvertXpToLevel(
                                          rarity ? static_cast<int>(rarity->rarity) : 0, heroes[i]->xpTotal));
            (*slots[i])->awaken = heroes[i]->awaken;
        }
    }
    std::shared_ptr<PartyObject> Party()
    {
        auto party = std::make_shared<PartyObject>();
        MakeParty(party.get());
        return party;
    }

    /// What a won battle of `type` pays: the reward the result screen previews, then claims.
    void Win(const std::string& type, const std::string& bundle)
    {
        backend.Function(token, "PreviewReward", {{"RewardType", type}, {"ItemIds", json::array{bundle}}});
        backend.Function(token, "GrantPreviewReward", {{"RewardType", type}});
    }

    void RunDungeon(const std::string& pass, const std::string& bundle)
    {
        const auto spent = backend.Function(token, "ConsumeDungeonPasses", {{"Type", pass}});
        ASSERT_TRUE(spent.as_object().contains("Result")) << json::serialize(spent);
        Win("DailyMissions", bundle);
    }

    /// Spends the chips a few at a time on each of the party's heroes in turn, claiming each boost, until
    /// the chips, the Rerozode or the heroes' caps run out.
    void PowerUpEveryone()
    {
        for (bool spent = true; spent;) {
            spent = false;
            for (const auto& hero : PartyHeroes()) {
                const auto chips = std::min<std::int64_t>(Uses("Material_PowerUpChip_S"), 3);
                if (chips == 0 || backend.Balance(token, "EM") < 50 * chips)
                    return;
                const auto answer = backend.Call("ExecuteFunction",
                                                 {{"FunctionName", "Powerup"},
                                                  {"FunctionParameter",
                                                   {{"ItemInstanceId", hero->instanceID},
                                                    {"Requirements", {{Instance("Material_PowerUpChip_S"), chips}}}}}},
                                                 token);
                if (!answer.Ok() || !answer.Value().as_object().contains("Result"))
                    continue;
                spent = true;
                backend.Call("ExecuteFunction", {{"FunctionName", "ClaimBoost"}, {"FunctionParameter", {}}}, token);
            }
        }
    }

    /// The seeds of `seeds` on which `party` wins `level`.
    std::set<std::uint64_t> Victories(const LevelData& level, const PartyObject& party,
                                      const std::vector<std::uint64_t>& seeds)
    {
        std::set<std::uint64_t> won;
        for (const auto seed : seeds) {
            const auto result = soak->Play(seed, level, party);
            EXPECT_EQ(result.faults, 0) << result.party;
            if (result.outcome == BattleSoak::Outcome::Victory)
                won.insert(seed);
        }
        return won;
    }

    tavorin::test::Backend backend;
    std::string token;
};

// The road the second region asks for: a new account's heroes, all five in the party, lose its last level
// about as often as they win it; the rewards of the levels before it and a few dungeon runs, spent on
// power-ups through the backend, win it more often with the same heroes and the same battle seeds.
TEST_F(RegionProgression, FullPartyWinsTheSecondRegionsLastLevelMoreOftenOncePoweredUp)
{
    const auto* level = GameDefinitions::Set().Find<LevelData>("Level_205");
    ASSERT_NE(level, nullptr);
    // Enough battles that the few levels the power-ups give show through the board's luck.
    std::vector<std::uint64_t> seeds(24);
    std::iota(seeds.begin(), seeds.end(), std::uint64_t{1});

    const auto starter = Party();
    ASSERT_GT(starter->ActiveHeroCount(), 0);
    const auto before = Victories(*level, *starter, seeds);
    EXPECT_LE(before.size(), seeds.size() * 2 / 3)
        << "a new party should often lose " << level->MasterId() << ": won " << before.size();

    for (const int id : {101, 102, 103, 104, 105, 201, 202, 203, 204})
        Win("Campaign", "Reward_Campaign_" + std::to_string(id));
    for (int run = 0; run < 2; ++run)
        RunDungeon("ExpMissionPass", "Reward_Dungeon_Exp_Easy");
    RunDungeon("RuridozoRushMissionPass", "Reward_Dungeon_RuridozoRush_Easy");
    PowerUpEveryone();

    const auto powered = Party();
    for (const auto* slot : powered->saveableCharacters()) {
        if (slot && slot->Character()) {
            EXPECT_GT(slot->level, 1) << slot->Character()->MasterId() << " was not powered up";
        }
    }
    const auto after = Victories(*level, *powered, seeds);
    EXPECT_GE(after.size(), before.size() + 2) << "the power-ups should win more of " << level->MasterId() << ": "
                                               << before.size() << " then " << after.size();
    // Some battle the starter party lost, with the same draws, is won now.
    EXPECT_TRUE(std::ranges::any_of(after, [&](std::uint64_t seed) { return !before.contains(seed); }));
    EXPECT_EQ(engine::FaultCount(), 0);
}

} // namespace
