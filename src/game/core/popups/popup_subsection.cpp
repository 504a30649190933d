/*
 * Fills the optional sections of a popup: header, body text, level change, and lists of
 * requirement or item rows. For a list, each Add call goes through NewRow, which shows the
 * section, sets the header and instantiates a row; the row then fills itself from the requirement
 * or item. The manager keeps references to its rows until Clear destroys them, so refilling a list
 * without Clear adds the new rows to the old ones.
 */
#include "game/core/popups/popup_subsection.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/building_upgrade_requirement.h"
#include "game/battle_view/droppable_item.h"
#include "game/core/ui/number_formatter.h"

#include <spdlog/spdlog.h>

void PopupSubsection::Show()
{
    Node().SetActive(true);
}

void PopupSubsection::Hide()
{
    Node().SetActive(false);
}

void PopupSubsection::SetHeaderLabel(std::string val)
{
    _headerLabel->SetText(std::move(val));
    _headerBG->SetActive(true);
}

void PopupSubsection_BodyText::SetBodyText(std::string val)
{
    _bodyLabel->SetText(std::move(val));
}

void PopupSubsection_LevelProgression::SetLevels(int currentLevel, int nextLevel)
{
    _currentLevel_Label->SetText("Lv." + std::to_string(currentLevel));
    _nextLevel_Label->SetText("Lv." + std::to_string(nextLevel));
    // SetLevels(3, 4) shows "Lv.3", the arrow and "Lv.4"; SetLevels(4, 4) leaves only the first
    // "Lv.4" visible.
    const bool differ = currentLevel != nextLevel;
    _nextLevel_Label->Node().SetActive(differ);
    _arrowIcon->Node().SetActive(differ);
}

void PopupRPGObjectManager::Show()
{
    Node().SetActive(true);
    ShowHeaderHolder(true);
}

// Hiding keeps the rows, so they return with the next Show unless Clear has run.
void PopupRPGObjectManager::Hide()
{
    Node().SetActive(false);
    ShowHeaderHolder(false);
}

void PopupRPGObjectManager::ShowHeaderHolder(bool visible)
{
    // The holder is the background's parent; with no background, or one without a parent, there is
    // nothing to switch.
    if (engine::Node* bg = _headerBG.Get())
        if (engine::Node* holder = bg->Parent())
            holder->SetActive(visible);
}

void PopupRPGObjectManager::Clear()
{
    // A row destroyed elsewhere yields null here and is skipped, though the count logged below
    // still includes it.
    for (const auto& row : _instances)
        if (PopupRPGObject* r = row.Get())
            r->Node().Destroy();
    spdlog::info("[PopupRequirementManager] Destroyed {} Requirement Instances", _instances.size());
    _instances.clear();
}

// Writes the amount before looking up the definition, so an item without one still shows how many
// there are, while name and icon stay as the template had them.
void PopupRPGObject::ShowItem(const Droppable_Item& item, int amount)
{
    if (_displayLabelAmount) {
        _displayLabelAmount->SetText(NumberFormatter::RPGNumber(amount, 0));
        // Items carry no condition that could fail, so they take the met colour.
        _displayLabelAmount->SetColor(_col_RequirementMet);
    }
    const RPGObjectData* definition = item.rpgObjectData.Get();
    if (!definition) {
        spdlog::warn("[PopupRPGObject] dropped item \"{}\" has no definition", item.masterID());
        return;
    }
    if (_displayLabelName)
        _displayLabelName->SetText(definition->displayName());
    if (_displayIcon)
        if (const auto picture = definition->displaySprite(); !picture.Empty())
            _displayIcon->SetSprite(engine::render::Textures::Sprite(picture.key));
}

void PopupRPGObject::Initialize_AsBuildingRequirement(const BuildingUpgradeRequirement& requirement)
{
    // The plain value is the fallback, replaced when the requirement is one of the three kinds
    // tested below. A building requirement for level 5 reads "Lv. 5".
    std::string amount = NumberFormatter::RPGNumber(requirement.value(), 0);
    if (const auto* building = dynamic_cast<const BuildingUpgradeRequirement_LeveledBuilding*>(&requirement))
        amount = "Lv. " + std::to_string(building->_requiredObjectLevel);
    else if (const auto* time = dynamic_cast<const BuildingUpgradeRequirement_Time*>(&requirement))
        amount = time->upgradeDuration().ToString();
    else if (const auto* currency = dynamic_cast<const BuildingUpgradeRequirement_Currency*>(&requirement))
        amount = NumberFormatter::RPGNumber(currency->_requiredQuantity, 0);
    if (_displayLabelName)
        _displayLabelName->SetText(requirement.requirementDisplayName());
    // An empty picture leaves the template's icon in place instead of asking for a texture by an
    // empty key.
    if (_displayIcon)
        if (const auto picture = requirement.requirementDisplaySprite(); !picture.Empty())
            _displayIcon->SetSprite(engine::render::Textures::Sprite(picture.key));
    if (_displayLabelAmount) {
        _displayLabelAmount->SetText(std::move(amount));
        _displayLabelAmount->SetColor(GetCostLabelColor(requirement.isRequirementMet()));
    }
}

void PopupRPGObject::Initialize_AsDroppedItem(const Droppable_Item& item)
{
    ShowItem(item, 1);
}

void PopupRPGObject::Initialize_AsStackableDroppedItem(const Droppable_StackableItem& item)
{
    spdlog::info("Adding StackableInstance of amount {}", item.currentStackableValue);
    ShowItem(item, item.currentStackableValue);
}

// Shows the section before checking the template, so the header appears even when no row can be
// made. The callers test for null and then fill nothing.
PopupRPGObject* PopupRPGObjectManager::NewRow()
{
    Show();
    SetHeaderLabel("Requirememts");
    if (!engine::World::HasTemplate(_requirementPrefab)) {
        spdlog::error("[PopupRPGObjectManager] no row template \"{}\"", _requirementPrefab);
        return nullptr;
    }
    // Without a _parent the rows go directly under this section's own node.
    engine::Node& node = engine::World::Current().Instantiate(_requirementPrefab, _parent ? _parent.Get() : &Node());
    auto* row = node.Get<PopupRPGObject>();
    if (!row) {
        spdlog::error("[PopupRPGObjectManager] row template \"{}\" has no PopupRPGObject", _requirementPrefab);
        // The instance already sits under the parent, so without this an unfilled row that Clear
        // does not know about would remain.
        node.Destroy();
        return nullptr;
    }
    _instances.emplace_back(row);
    return row;
}

void PopupRPGObjectManager::AddRequirement(const BuildingUpgradeRequirement& upgradeRequirement)
{
    if (PopupRPGObject* row = NewRow())
        row->Initialize_AsBuildingRequirement(upgradeRequirement);
}

void PopupRPGObjectManager::AddDroppableItem(const Droppable_Item& item)
{
    if (PopupRPGObject* row = NewRow())
        row->Initialize_AsDroppedItem(item);
}

void PopupRPGObjectManager::AddDroppableItemStack(const Droppable_StackableItem& item)
{
    if (PopupRPGObject* row = NewRow())
        row->Initialize_AsStackableDroppedItem(item);
}
