#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <string>
#include <string_view>

class CharacterInstanceWorld;
class CharacterObject;
class WeaponPrefabData;

/// The joints of a model's rig that carry weapons and accessories, by their names in the rig.
/// A joint left unset is looked up by its name under the rig on first use, since the figure
/// builds its joints only when it loads.
class CharacterInstanceWorldBones : public engine::Component {
public:
    static constexpr const char* WEAPON_BONE_RIGTHAND = "FEM01_R_Weapon_JNT";
    static constexpr const char* WEAPON_BONE_LEFTHAND = "FEM01_L_Weapon_JNT";
    static constexpr const char* ACC_BONE_HEAD = "FEM01_Head_JNT";
    static constexpr const char* ACC_BONE_HIP_R = "FEM01_R_HipAttach_JNT";
    static constexpr const char* ACC_BONE_HIP_L = "FEM01_L_HipAttach_JNT";
    static constexpr const char* ACC_BONE_SHOULDER_R = "FEM01_R_ShoulderPad_JNT";
    static constexpr const char* ACC_BONE_SHOULDER_L = "FEM01_L_ShoulderPad_JNT";
    static constexpr const char* ACC_BONE_WRIST_R = "FEM01_R_Wrist_JNT";
    static constexpr const char* ACC_BONE_WRIST_L = "FEM01_L_Wrist_JNT";

    engine::Ref<engine::Node> _weaponBone_RightHand, _weaponBone_LeftHand, _accBone_Head, _accBone_Hip_R,
        _accBone_Hip_L, _accBone_Shoulder_R, _accBone_Shoulder_L, _accBone_Wrist_R, _accBone_Wrist_L;

    /// The right hand's weapon joint; none when the rig has no such joint.
    engine::Node* rightWeaponBone();

    /// Fills every joint field from the rig by name.
    void Editor_GetBones();
    /// Logs whether the right hand's joint lies under this rig.
    bool Editor_DebugIsSetupValid();
    /// The joint of that name under the rig, logged when there is none.
    engine::Node* Editor_FindBone(std::string_view boneName);
};

/// The weapon an enemy's model holds: the model of its equipped weapon, or of the unit's default
/// weapon, created in the right hand. Every missing piece is logged and leaves the hand empty.
class CharacterInstanceWeapons : public engine::Component {
public:
    /// Found on the same node on first use.
    engine::Ref<CharacterInstanceWorldBones> bones;

    CharacterInstanceWorld* worldInstance() const;
    engine::Node* weaponEquipBone();
    engine::Node* weaponInstance() const { return _weaponInstance.Get(); }
    const std::string& lastIDPassed() const { return _lastIDPassed; }

    /// The weapon of that master id, else the default weapon of `co`'s looks.
    void TrySpawn_Weapon(const std::string& weaponID, const CharacterObject& co);
    /// A copy of the given weapon model in the hand, placed without a parent model.
    void TrySpawn_Weapon(const WeaponPrefabData& weaponPrefab);
    void TryDespawnWeapon();

protected:
    /// A weapon that left the hand to be launched goes with the model that held it.
    void OnDestroy() override { TryDespawnWeapon(); }

private:
    WeaponPrefabData* Spawn(std::string_view weaponTemplate);

    engine::Ref<engine::Node> _weaponInstance;
    std::string _lastIDPassed;
};
