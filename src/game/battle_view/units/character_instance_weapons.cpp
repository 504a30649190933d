/*
 * Puts a weapon model into the right hand of a unit's rig. One component finds joints by name
 * under its node; the other asks it for the right hand, picks a weapon by id or falls back to the
 * unit's default, and creates the model under that joint. Both public spawn calls end in the same
 * private step, which replaces the weapon held before, so one instance at a time is tracked.
 */
#include "game/battle_view/units/character_instance_weapons.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/weapon_prefab_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/master_id_manager.h"

#include <array>
#include <spdlog/spdlog.h>

// --- CharacterInstanceWorldBones ---

engine::Node* CharacterInstanceWorldBones::rightWeaponBone()
{
    spdlog::info("[TryGetRightboneOf] {}", Node().Name());
    // A failed search leaves the field null, so the next call searches again. That lets the joint
    // be found once the figure has built it.
    if (!_weaponBone_RightHand)
        _weaponBone_RightHand = Node().FindDeep(WEAPON_BONE_RIGTHAND);
    return _weaponBone_RightHand.Get();
}

engine::Node* CharacterInstanceWorldBones::Editor_FindBone(std::string_view boneName)
{
    engine::Node* bone = Node().FindDeep(boneName);
    if (!bone)
        spdlog::info("[Couldn't find bone] {} On Object {}", boneName, Node().Name());
    return bone;
}

void CharacterInstanceWorldBones::Editor_GetBones()
{
    Node().SetActive(true);
    // The array size has to match the rows: a larger one would leave a null field pointer for the
    // loop below to write through.
    const std::array<std::pair<engine::Ref<engine::Node>*, const char*>, 9> joints{{
        {&_weaponBone_RightHand, WEAPON_BONE_RIGTHAND},
        {&_weaponBone_LeftHand, WEAPON_BONE_LEFTHAND},
        {&_accBone_Head, ACC_BONE_HEAD},
        {&_accBone_Hip_R, ACC_BONE_HIP_R},
        {&_accBone_Hip_L, ACC_BONE_HIP_L},
        {&_accBone_Shoulder_R, ACC_BONE_SHOULDER_R},
        {&_accBone_Shoulder_L, ACC_BONE_SHOULDER_L},
        {&_accBone_Wrist_R, ACC_BONE_WRIST_R},
        {&_accBone_Wrist_L, ACC_BONE_WRIST_L},
    }};
    // A joint that is not found sets its field to null, so no joint from an earlier rig is kept.
    for (auto [field, name] : joints)
        *field = Editor_FindBone(name);
}

bool CharacterInstanceWorldBones::Editor_DebugIsSetupValid()
{
    bool valid = false;
    // Climbs from the joint through its parents until it meets this node. An unset joint, or one
    // from another rig, runs out of parents and stays invalid.
    for (const engine::Node* up = _weaponBone_RightHand.Get(); up && !valid; up = up->Parent())
        valid = up == &Node();
    spdlog::info("Are Bones Setup valud? : {}{}</color> {}", valid ? "<color=green>" : "<color=red>",
                 valid ? "True" : "False", Node().Name());
    return valid;
}

// --- CharacterInstanceWeapons ---

CharacterInstanceWorld* CharacterInstanceWeapons::worldInstance() const
{
    return Node().Get<CharacterInstanceWorld>();
}

engine::Node* CharacterInstanceWeapons::weaponEquipBone()
{
    if (!bones)
        bones = Node().Get<CharacterInstanceWorldBones>();
    return bones ? bones->rightWeaponBone() : nullptr;
}

void CharacterInstanceWeapons::TrySpawn_Weapon(const std::string& weaponID, const CharacterObject& co)
{
    // Stored before any lookup, so it holds the id asked for even when the default weapon is used
    // or nothing is spawned.
    _lastIDPassed = weaponID;
    // An id that belongs to something other than a weapon gives null here and is handled like an
    // unknown id.
    const auto* weapon = dynamic_cast<const WeaponObject*>(MasterIDManager::GetObject(weaponID));
    if (!weapon) {
        // A hero with no weapon equipped holds its own default one; only an id that names nothing is wrong.
        if (!weaponID.empty())
            spdlog::warn("[CharacterInstanceWeapon] Could not find WeaponID {} ToSpawn, using Default as provided by "
                         "CharacterObject",
                         weaponID);
        weapon = co.character.displayStats.defaultWeaponObject.Get();
        if (!weapon) {
            spdlog::warn("[CharacterInstanceWeapon] Could not find WeaponID {} In Default Character Weapon, no longer "
                         "spawning. ",
                         weaponID);
            return;
        }
    }
    // This check and the next return before Spawn, so a definition that cannot be used leaves the
    // weapon already in the hand.
    if (!weapon->isWeaponAssetReadyForUse()) {
        spdlog::error("WeaponObject {} Is not setup properly for use. Will not be spawned. ", weapon->displayName());
        return;
    }
    const std::string& model = weapon->equipable.displayStats.worldAsset;
    if (!engine::World::HasTemplate(model)) {
        spdlog::error("[CharacterInstanceWeapon] No World Asset Associated with WeaponObject {} ToSpawn", weaponID);
        return;
    }
    // A model without WeaponPrefabData gives null here; it still stays in the hand, but is not
    // positioned any further.
    if (WeaponPrefabData* placed = Spawn(model)) {
        placed->Set_ParentWorldInstance(worldInstance());
        placed->ReinitPosition();
    }
}

void CharacterInstanceWeapons::TrySpawn_Weapon(const WeaponPrefabData& weaponPrefab)
{
    // The template is the node the prefab data sits on; its copy is placed with no parent model.
    if (WeaponPrefabData* placed = Spawn(weaponPrefab.Node().Name()))
        placed->ReinitPosition();
}

WeaponPrefabData* CharacterInstanceWeapons::Spawn(std::string_view weaponTemplate)
{
    engine::Node* hand = weaponEquipBone();
    if (!hand || !engine::World::HasTemplate(weaponTemplate)) {
        spdlog::error("[CharacterInstanceWeapon] {} has no hand to hold {}", Node().Name(), weaponTemplate);
        return nullptr;
    }
    // The old weapon is removed only now that the hand and the template are known to exist, so a
    // failed spawn does not empty the hand.
    TryDespawnWeapon();
    engine::Node& copy = engine::World::Current().Instantiate(weaponTemplate, hand);
    _weaponInstance = &copy;
    return copy.Get<WeaponPrefabData>();
}

void CharacterInstanceWeapons::TryDespawnWeapon()
{
    if (auto* weapon = _weaponInstance.Get())
        weapon->Destroy();
    _weaponInstance = nullptr;
}
