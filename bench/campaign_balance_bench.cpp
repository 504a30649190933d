// How a party fares on the campaign's levels: each level played by the autopilot over many seeds, with the
// victories, the stars a victory's turn count earns and the mean turns of a victory. Measures balance; asserts
// nothing.
// Run by hand: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/campaign_balance_bench
//   [SEEDS] [PARTY] [LEVEL...]
// PARTY is "Hero_Aster@10,Hero_Bramble@10" (a hero at a level, ":1" after the level for an awaken level),
// optionally followed by "+SupportAlly_Guild_Tarn" to borrow that fixed ally's leader skill; the levels are
// master ids, by default every level of the second and third regions.

#include "engine/assets/definition_loader.h"
#include "engine/render/app_loop.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/level_star_requirement.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/devtools/battle_soak.h"
#include "game/social/support_character_set.h"
#include "scenes/launch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <spdlog/spdlog.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The party of "Hero@level[:awaken],…", or none with the reason printed.
std::unique_ptr<PartyObject> ParseParty(const std::string& text)
{
    auto party = std::make_unique<PartyObject>();
    std::stringstream entries(text);
    std::string entry;
    int slot = 0;
    while (std::getline(entries, entry, ',')) {
        const auto at = entry.find('@');
        const auto colon = entry.find(':');
        const auto* hero = GameDefinitions::Set().Find<CharacterObject>(entry.substr(0, at));
        if (!hero || at == std::string::npos || ++slot > PartyObject::SlotCount) {
            fmt::print(stderr, "not a party slot: {}\n", entry);
            return nullptr;
        }
        party->SetSlotCharacter(slot, hero);
        party->SetSlotLevel(slot, std::atoi(entry.c_str() + at + 1));
        std::array slots{&party->slot1Saveable, &party->slot2Saveable, &party->slot3Saveable, &party->slot4Saveable,
                         &party->slot5Saveable};
        (*slots[static_cast<std::size_t>(slot - 1)])->awaken =
            colon == std::string::npos ? 0 : std::atoi(entry.c_str() + colon + 1);
    }
    return party;
}

/// The fixed ally named after the party's "+", or none with the reason printed.
std::optional<SupportAlly> ParseAlly(const std::string& id)
{
    using Brelvik::Tavorin::SupportCharacter::SupportAllyPreset;
    const auto* preset = GameDefinitions::Set().Find<SupportAllyPreset>(id);
    if (!preset || !preset->supportAlly.character.Get()) {
        fmt::print(stderr, "not a fixed ally: {}\n", id);
        return std::nullopt;
    }
    return preset->supportAlly.Ally();
}

std::vector<const LevelData*> LaterRegionLevels()
{
    auto all = GameDefinitions::Set().All<LevelData>();
    std::erase_if(all, [](const LevelData* level) { return level->Id < 200 || level->Id >= 400; });
    std::ranges::sort(all, {}, [](const LevelData* level) { return level->Id; });
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 40;
    const std::string partyText = argc > 2 ? argv[2] : "Hero_Aster@1,Hero_Bramble@1";
    spdlog::set_level(spdlog::level::critical);

    const fs::path dataDir = fs::temp_directory_path() / fmt::format("campaign-balance-{}", ::getpid());
    engine::World world(engine::World::Options{1});
    engine::render::HeadlessRunner runner(world, 540, 960, false);
    engine::RegisterScene("BalanceIdle", [](engine::Scene&) {});
    scenes::LaunchOptions options;
    options.dataDir = dataDir;
    options.firstScene = "BalanceIdle";
    options.soundOutput = engine::audio::Output::Silent;
    if (!scenes::Launch(world, options)) {
        fmt::print(stderr, "the game did not start\n");
        return 1;
    }
    runner.Step();
    GameDefinitions::Load();
    const auto plus = partyText.find('+');
    const auto party = ParseParty(partyText.substr(0, plus));
    if (!party)
        return 1;
    std::optional<SupportAlly> ally;
    if (plus != std::string::npos) {
        ally = ParseAlly(partyText.substr(plus + 1));
        if (!ally || !ally->saveableCharacterData())
            return 1;
        // The lent hero's record finds its definition through the registry.
        bool loaded = false;
        const std::string hero = ally->saveableCharacterData()->masterID;
        MasterIDManager::LoadAddressableReference(hero, nullptr, [&loaded] { loaded = true; });
        for (int frame = 0; frame < 600 && !loaded; ++frame)
            runner.Step();
    }
    std::vector<const LevelData*> levels;
    for (int i = 3; i < argc; ++i) {
        const auto* level = GameDefinitions::Set().Find<LevelData>(argv[i]);
        if (!level) {
            fmt::print(stderr, "no level {}\n", argv[i]);
            return 1;
        }
        levels.push_back(level);
    }
    if (levels.empty())
        levels = LaterRegionLevels();

    BattleSoak soak(world, [&] { runner.Step(); });
    fmt::print("party {} over {} seeds\n", partyText, seeds);
    for (const LevelData* level : levels) {
        int victories = 0, threeStars = 0, turns = 0, unfinished = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            // A battle's end lets the borrowed ally go.
            RPGGameData::Instance().activeSupportAlly = ally;
            const BattleSoak::Result r = soak.Play(static_cast<std::uint64_t>(seed), *level, *party);
            if (r.outcome == BattleSoak::Outcome::Victory) {
                ++victories;
                turns += r.turns;
                threeStars += LevelStarRequirement::GetStarCount(r.turns) == 3 ? 1 : 0;
            } else if (r.outcome != BattleSoak::Outcome::Defeat) {
                ++unfinished;
            }
        }
        fmt::print("{:<12} victories {:>3}/{} ({:>3.0f} %), three stars {:>3}, mean turns of a victory {:>5.1f}{}\n",
                   level->MasterId(), victories, seeds, 100.0 * victories / seeds, threeStars,
                   victories ? static_cast<double>(turns) / victories : 0.0,
                   unfinished ? fmt::format(", {} unfinished", unfinished) : "");
        std::fflush(stdout);
    }
    world.NotifyQuit();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    return 0;
}
