#include "engine/assets/definition_loader.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/devtools/soak_world.h"
#include "game/heroes/loaded_party.h"

#include <memory>

namespace {

using GearInBattle = tavorin::test::SoakWorld;

// The party a battle start makes from a loadout fights with the gear its heroes wear: the same
// hero on the same level and the same seed hits harder with a blade than without one.
TEST_F(GearInBattle, TheSameHeroDealsMoreDamageWithItsWeaponOnTheSameSeed)
{
    GameDefinitions::Load();
    const auto* level = GameDefinitions::Set().Find<LevelData>("Level_105");
    ASSERT_NE(level, nullptr);
    // The loadout loads the party's heroes and gear before a battle can start.
    bool loaded = false;
    const std::string ids[] = {"Hero_Aster", "Weapon_IronBlade"};
    MasterIDManager::LoadAddressableReferences(ids, nullptr, [&loaded] { loaded = true; });
    for (int frame = 0; frame < 600 && !loaded; ++frame)
        runner->Step();
    ASSERT_TRUE(loaded);
    auto hero = std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "aster");
    LoadedParty party;
    party.saveableCharacters[0] = hero;

    const auto bare = party.ToPartyObject();
    ASSERT_FALSE(bare->slot1Saveable->weapon);

    const auto without = soak->Play(3, *level, *bare);

    auto blade = std::dynamic_pointer_cast<SaveableWeaponData>(
        SaveableEquipableData::NewEquipable("Weapon_IronBlade", 400, "blade"));
    ASSERT_TRUE(blade);
    hero->EquipWeapon(blade);
    const auto armed = party.ToPartyObject();
    ASSERT_TRUE(armed->slot1Saveable->weapon);
    EXPECT_GT(armed->GetAdditionalAttackArray(true)[0], bare->GetAdditionalAttackArray(true)[0]);
    const auto with = soak->Play(3, *level, *armed);

    EXPECT_EQ(without.faults, 0);
    EXPECT_EQ(with.faults, 0);
    ASSERT_GT(without.damageToEnemies, 0);
    ASSERT_GT(without.turns, 0);
    ASSERT_GT(with.turns, 0);
    // A lone hero loses this level, so the whole damage depends on how long he lasts: compare a turn's.
    const auto perTurn = [](const auto& result) { return double(result.damageToEnemies) / result.turns; };
    EXPECT_GT(perTurn(with), perTurn(without))
        << "with the blade: " << BattleSoak::OutcomeName(with.outcome) << " after " << with.turns
        << " turns; without: " << BattleSoak::OutcomeName(without.outcome) << " after " << without.turns;
}

} // namespace
