/*
 * Checks how definitions are reached through MasterIDManager's static calls, how a typed list
 * follows what is loaded, and how leveled rows clamp out-of-range levels. The fixture parses a
 * small JSON set, links its references, then publishes both the registry and the set, so that a
 * load request can complete when the world ticks. Tests request ids, tick a frame and read the
 * result back. Teardown expects zero engine faults, so the null, blank and unknown ids tried here
 * must be handled without raising one.
 */
#include "engine/assets/asset_store.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/leveled_data.h"
#include "game/data/definitions/master_data_list.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data_extension.h"

#include <gtest/gtest.h>

namespace {

/// A campaign entry for the typed list.
class Stage : public BaseData {
public:
    BOOST_DESCRIBE_CLASS(Stage, (BaseData), (), (), ())
};

class StageList : public MasterDataList<Stage> {
public:
    BOOST_DESCRIBE_CLASS(StageList, (MasterDataList<Stage>), (), (), ())
};

class MasterIDManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fault count outlives a test, so without this reset the check in TearDown would also
        // see faults raised earlier.
        engine::ResetFaultCount();
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
        // These two types exist just for this test, so RegisterTypes cannot supply them; they must
        // be known before LoadText meets their names.
        loader.Register<Stage>("Stage");
        loader.Register<StageList>("StageList");
        loader.LoadText("test.json", R"([
          {"type": "MasterIDManager", "id": "registry", "virtualCurrencyMasterIDs": ["Rerozode"]},
          {"type": "CurrencyObject", "id": "Rerozode", "_displayName": "Rerozode"},
          {"type": "WeaponObject", "id": "sword"},
          {"type": "EquipableObject", "id": "gadget"},
          {"type": "GadgetObject", "id": "gadgetClass"},
          {"type": "Stage", "id": "A", "Id": 1}, {"type": "Stage", "id": "B", "Id": 2}, {"type": "Stage", "id": "C", "Id": 3},
          {"type": "StageList", "id": "stages", "m_DataListRefs": ["A", "B", "C"]}
        ])");
        // Linking follows the parse, because an id can be linked only once its entry exists.
        loader.ResolveReferences();
        // A fatal failure in SetUp makes googletest skip the test body, so the pointers set below
        // are not used while null. The message is evaluated only on failure.
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
        // Find returns a pointer to const, while the registry still has to take in the references
        // of the set. The set keeps ownership.
        registry = const_cast<MasterIDManager*>(definitions.Find<MasterIDManager>("registry"));
        registry->AddReferences(definitions);
        MasterIDManager::SetInstance(registry);
        engine::assets::Assets().AddDefinitions(definitions);
        stages = definitions.Find<StageList>("stages");
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // Requests the ids and ticks one frame, which delivers the completion, so callers can read the
    // objects straight afterwards.
    void Load(std::vector<std::string> ids)
    {
        MasterIDManager::LoadAddressableReferences(ids, nullptr, [] {});
        world.Tick(1.0f / 60);
    }
    // Keeps the order of DataList, so a comparison checks the order of the loaded entries as well
    // as which ones they are.
    std::vector<std::uint16_t> Loaded() const
    {
        std::vector<std::uint16_t> ids;
        for (const Stage* s : stages->DataList())
            ids.push_back(s->Id);
        return ids;
    }

    engine::assets::DefinitionSet definitions;
    engine::World world;
    MasterIDManager* registry = nullptr;
    const StageList* stages = nullptr;
};

} // namespace

TEST_F(MasterIDManagerTest, DefinitionsAreFoundOnlyWhileLoadedAndTheOldNameMaps)
{
    // The entry is in the registry already, but it cannot be had as an object before it is loaded.
    EXPECT_EQ(MasterIDManager::GetObject("Rerozode"), nullptr);
    bool finished = false;
    const std::string nothing[] = {"nobody"};
    MasterIDManager::LoadAddressableReferences(nothing, nullptr, [&] { finished = true; });
    EXPECT_TRUE(finished); // nothing to load completes at once
    Load({"Ruridozo", "sword"});
    ASSERT_NE(MasterIDManager::GetObject("Ruridozo"), nullptr);
    EXPECT_EQ(MasterIDManager::GetObject("Ruridozo")->MasterId(), "Rerozode");
    // The old name is mapped by GetObject but not by the index lookup, nor by IsVirtualCurrency
    // below.
    EXPECT_EQ(MasterIDManager::GetObjectIndex("Ruridozo"), -1);
    EXPECT_EQ(MasterIDManager::GetObject("   "), nullptr);
    EXPECT_EQ(MasterIDManager::GetObject("nobody"), nullptr);
    EXPECT_TRUE(MasterIDManager::IsVirtualCurrency("Rerozode"));
    EXPECT_FALSE(MasterIDManager::IsVirtualCurrency("Ruridozo"));

    const int sword = MasterIDManager::GetObjectIndex("sword");
    EXPECT_EQ(MasterIDManager::GetObjectByIndex(sword), MasterIDManager::GetObject("sword"));
    EXPECT_EQ(MasterIDManager::GetObjectByIndex(-1), nullptr);
    EXPECT_EQ(MasterIDManager::GetObjectByIndex(1000), nullptr);

    MasterIDManager::UnloadAdressableReference("sword");
    EXPECT_EQ(MasterIDManager::GetObject("sword"), nullptr);
    // Releasing the object leaves its reference in the registry, and the reference can still
    // answer what type it stands for.
    EXPECT_TRUE(AssetReferenceRPGObjectExtension::IsEquipable(MasterIDManager::FindAssetReference("sword")));
}

TEST_F(MasterIDManagerTest, TypeTestsAndEqualityByMasterId)
{
    const auto* gadget = definitions.Find<RPGObjectData>("gadget");
    EXPECT_TRUE(EquipableObjectExtension::IsGadget(gadget));
    EXPECT_FALSE(EquipableObjectExtension::IsGadget(definitions.Find<RPGObjectData>("gadgetClass")));
    EXPECT_TRUE(EquipableObjectExtension::IsWeapon(definitions.Find<RPGObjectData>("sword")));
    EXPECT_TRUE(RPGObjectDataExtension::IsEquipable(definitions.Find<RPGObjectData>("sword")));
    EXPECT_TRUE(EquipableObjectExtension::IsTypeOfEquipable<WeaponObject>(definitions.Find<RPGObjectData>("sword")));
    // The template asks for the exact type: the sword passes IsEquipable above, yet is not a plain
    // EquipableObject here.
    EXPECT_FALSE(
        EquipableObjectExtension::IsTypeOfEquipable<EquipableObject>(definitions.Find<RPGObjectData>("sword")));
    EXPECT_TRUE(EquipableObjectExtension::IsTypeOfEquipable<EquipableObject>(gadget));
    EXPECT_FALSE(EquipableObjectExtension::IsTypeOfEquipable<EquipableObject>(nullptr));
    EXPECT_FALSE(RPGObjectDataExtension::IsCharacter(nullptr));
    EXPECT_TRUE(RPGObjectData::Equals(nullptr, nullptr));
    EXPECT_FALSE(RPGObjectData::Equals(gadget, nullptr));
    EXPECT_TRUE(RPGObjectData::Equals(gadget, gadget));
}

TEST_F(MasterIDManagerTest, TypedListsFollowLoadHistoryUntilAReleaseAndStepWithinTheList)
{
    const std::string c[] = {"C"}, a[] = {"A"}, b[] = {"B"};
    // One id per frame makes the load history C, A, B, which gives the Ids 3, 1, 2.
    stages->LoadAddressableReferences(c, nullptr, {});
    world.Tick(1.0f / 60);
    stages->LoadAddressableReferences(a, nullptr, {});
    world.Tick(1.0f / 60);
    stages->LoadAddressableReferences(b, nullptr, {});
    world.Tick(1.0f / 60);
    EXPECT_EQ(Loaded(), (std::vector<std::uint16_t>{3, 1, 2}));
    // The unknown id releases nothing, but the call still rebuilds the list in reference order.
    stages->UnloadAddressableReferences(std::vector<std::string>{"nobody"});
    EXPECT_EQ(Loaded(), (std::vector<std::uint16_t>{1, 2, 3}));

    const Stage& A = *definitions.Find<Stage>("A");
    const Stage& B = *definitions.Find<Stage>("B");
    const Stage& C = *definitions.Find<Stage>("C");
    EXPECT_EQ(stages->GetNextData(B), &C);
    EXPECT_EQ(stages->GetNextData(C), &C);
    EXPECT_EQ(stages->GetLastData(B), &A);
    EXPECT_EQ(stages->GetLastData(A), &A);
    EXPECT_EQ(stages->GetLastData(), &C);

    stages->UnloadAddressableReferences(std::vector<std::string>{"B"});
    EXPECT_EQ(stages->GetLastData(B), nullptr); // not in the list
    // With B gone the list is A, C. An absent entry has no predecessor, while its successor is
    // taken to be the first entry.
    EXPECT_EQ(stages->GetNextData(B), &A);
    stages->UnloadAllAddressableReferences();
    EXPECT_EQ(stages->GetFirstData(), nullptr);
    EXPECT_EQ(stages->GetLastData(), nullptr);
    EXPECT_EQ(stages->GetNextData(B), nullptr);
}

TEST(LeveledData, LevelsPastTheEndReadTheLastAndNegativeLevelsTheFirst)
{
    LeveledData<int> data{{10, 20, 30}};
    // With three rows the valid indexes are 0 to 2, so 99 reads row 2 and -3 reads row 0; without
    // rows the result is null.
    EXPECT_EQ(*data.GetData(99), 30);
    EXPECT_EQ(*data.GetData(-3), 10);
    EXPECT_EQ(LeveledData<int>{}.GetData(0), nullptr);
    EXPECT_EQ(GetLeveledData(std::vector<int>{}, 2), nullptr);
}
