#pragma once

#include "game/backend/cloud_inventory_utility.h"

#include <memory>

class SaveableCharacterData;
class SaveableEquipableData;

namespace HalvernCore::Models::Response {

/// The hero record of a granted character: its experience, rank and awakening as its custom data holds them.
std::shared_ptr<SaveableCharacterData> HeroRecord(const ItemInstanceData& item);
/// The gear record of a granted weapon or accessory, with the experience its custom data holds.
std::shared_ptr<SaveableEquipableData> GearRecord(const ItemInstanceData& item);

} // namespace HalvernCore::Models::Response
