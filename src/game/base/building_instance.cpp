/*
 * Answers questions about one placed building and carries out the player's actions on it, using
 * its saved record and its master definition. Queries go through Record() and often on to
 * masterBuildingData(), and fall back to null, zero or an empty value where either is absent. The
 * Try methods check their conditions first, then change the wallet or the record, and then tell
 * the manager, the indicators or the canvas. A timed upgrade seen by Update() and a paid rush both
 * end in FinishUpgrade(), which also redraws the look for the new level.
 */
#include "game/base/building_instance.h"

#include "engine/render/quad_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "game/base/base_builder_manager.h"
#include "game/base/base_building_save_data.h"
#include "game/base/base_wallet.h"
#include "game/base/building_canvas.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"

#include <algorithm>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

} // namespace

// An empty key keeps the sprite already shown, so a level without a picture does not blank the
// building.
void BuildingInstanceRenderer::SetMesh(const engine::assets::PictureKey& mesh)
{
    if (engine::render::QuadRenderer* quad = _renderer.Get(); quad && !mesh.Empty())
        quad->sprite = engine::render::Textures::Sprite(mesh.key);
}

// Needs _instanceID set beforehand. Record() only replaces a record it already holds, so a
// building that finds none here stays without one until this runs again.
void BuildingInstance::Initialize()
{
    _saveableBuildingData = BaseBuildingSaveData::Of(Account()).GetSaveableBuilding(_instanceID);
    spdlog::info("{} Initialized", _instanceID);
    ShowLevelLook();
}

SaveableBuilding* BuildingInstance::Record() const
{
    // An inventory sync rebuilds the account's records; the building then follows its new one.
    const auto& owned = BaseBuildingSaveData::Of(Account()).ownedBuildings;
    // Compares pointers, not ids: a cached record with the right id is still stale once the
    // account's list holds a different object for it, and changes made to it would miss the list.
    if (_saveableBuildingData && std::ranges::find(owned, _saveableBuildingData) == owned.end()) {
        // The id comes from the old record rather than from _instanceID, which may lack the ".0"
        // suffix and would then not equal the full id in the list.
        const std::string id = _saveableBuildingData->instanceID;
        auto fresh =
            std::ranges::find_if(owned, [&](const auto& record) { return record && record->instanceID == id; });
        _saveableBuildingData = fresh == owned.end() ? nullptr : *fresh;
    }
    return _saveableBuildingData.get();
}

// Has to run after a change of level. The node is hidden both without a record and when the record
// has no master definition.
void BuildingInstance::ShowLevelLook()
{
    const BuildingObject* building = masterBuildingData();
    // A building the account does not own (an account older than the building) is not drawn.
    if (_renderer)
        _renderer->Node().SetActive(building != nullptr);
    if (building && _renderer)
        _renderer->SetMesh(building->data.displayData.GetMeshAtLevel(upgradeLevel()));
}

// Null covers two cases, no record and a record without a definition, so the queries built on it
// need one check for both.
const BuildingObject* BuildingInstance::masterBuildingData() const
{
    return Record() ? Record()->buildingObject() : nullptr;
}

// Zero stands both for a building at level 0 and for one without a record; code that must tell
// them apart tests Record() itself.
int BuildingInstance::upgradeLevel() const
{
    return Record() ? Record()->upgradeLevel : 0;
}

bool BuildingInstance::isUpgrading() const
{
    return Record() && Record()->isUpgrading;
}

SpecialBuildingFunction BuildingInstance::specialFunction() const
{
    const BuildingObject* building = masterBuildingData();
    return building ? building->data.specialFunction : SpecialBuildingFunction::Null;
}

std::string BuildingInstance::displayName() const
{
    const BuildingObject* building = masterBuildingData();
    return building ? building->displayName() : std::string();
}

SaveableBuilding::BuildingUpgradeData BuildingInstance::upgradedata() const
{
    return Record() ? Record()->upgradeData() : SaveableBuilding::BuildingUpgradeData{};
}

SaveableBuilding::BuildingCollectionData BuildingInstance::collectionData() const
{
    return Record() ? Record()->collectableData() : SaveableBuilding::BuildingCollectionData{};
}

// The current level picks the row that pays for the next one: at level 2 this is the price of
// going from 2 to 3.
const std::vector<BuildingUpgradeRequirement_Currency>* BuildingInstance::requirementsToLevel_Currency() const
{
    const BuildingObject* building = masterBuildingData();
    return building ? building->data.buildingCurrencyUpgradeCosts(upgradeLevel()) : nullptr;
}

const std::vector<BuildingUpgradeRequirement_LeveledBuilding>* BuildingInstance::requirementsToLevel_Buildings() const
{
    const BuildingObject* building = masterBuildingData();
    return building ? building->data.buildingLeveledBuildingUpgradeCosts(upgradeLevel()) : nullptr;
}

const BuildingUpgradeRequirement_Time* BuildingInstance::requirementToLevel_Time() const
{
    const BuildingObject* building = masterBuildingData();
    return building ? building->data.buildingTimeUpgradeCost(upgradeLevel()) : nullptr;
}

// The rush prices sit in a table of their own, whose length is not tied to the upgrade table. With
// 3 upgrade rows and 5 rush rows, level 3 would still find a price, so the maximum is tested
// first.
const BuildingUpgradeRequirement_Currency* BuildingInstance::rushCost_Now() const
{
    const BuildingObject* building = masterBuildingData();
    if (!building || isAtMaxUpgrade())
        return nullptr;
    return building->data.upgradeData.rushUpgradeCostAtLevel(upgradeLevel());
}

int BuildingInstance::maxUpgradeLevel() const
{
    const BuildingObject* building = masterBuildingData();
    return building ? building->data.upgradeData.maxUpgradeIndex() : 0;
}

// A saved level above the table also counts as the maximum. Without a definition both sides are 0,
// so the answer is true and canAffordUpgrade() refuses.
bool BuildingInstance::isAtMaxUpgrade() const
{
    return upgradeLevel() >= maxUpgradeLevel();
}

// Goes through the whole list instead of stopping at the first miss, so the log names each
// currency that falls short. With two of three costs met, 2 is compared with 3 and the result is
// false. An empty list counts as affordable, a null one does not.
bool BuildingInstance::canAfford_CurrencyCost() const
{
    const auto* costs = requirementsToLevel_Currency();
    if (costs == nullptr)
        return false;
    int met = 0;
    for (const auto& cost : *costs) {
        if (cost.isRequirementMet()) {
            ++met;
            continue;
        }
        const CurrencyObject* currency = cost.requiredCurrencyObject();
        const std::string id = currency ? currency->MasterId() : std::string();
        spdlog::info("Cannot afford {}({}), you only have {}", id, cost.value(),
                     Account().GetSaveableCurrencyCurrentValue(id));
    }
    spdlog::info("[BuildingInstance {}] Components you can afford: {} / {}", displayName(), met, costs->size());
    return met == static_cast<int>(costs->size());
}

// As with the currencies, no table means false, while an empty list of required buildings is met.
bool BuildingInstance::canAfford_LeveledBuildingCost() const
{
    const auto* buildings = requirementsToLevel_Buildings();
    if (buildings == nullptr)
        return false;
    return std::ranges::all_of(*buildings, [](const auto& required) { return required.isRequirementMet(); });
}

bool BuildingInstance::canAffordUpgrade() const
{
    // At the maximum level there is no next level to pay for.
    if (isAtMaxUpgrade())
        return false;
    // Both checks run before the debug switch is read, so their log lines appear even when costs
    // are ignored. The maximum level was refused earlier, so the switch cannot lift a building
    // past its table.
    const bool currency = canAfford_CurrencyCost();
    spdlog::info("canAfford Currency: {}", currency ? "True" : "False");
    const bool buildings = canAfford_LeveledBuildingCost();
    spdlog::info("canAfford LeveledReq: {}", buildings ? "True" : "False");
    if (RPGGameData::Instance().DEBUG_IGNORE_COSTS)
        return true;
    return currency && buildings;
}

// Judges the price only. Whether an upgrade is running is tested in TryRushUpgrade(), and the
// debug switch plays no part here.
bool BuildingInstance::canAffordRush() const
{
    const BuildingUpgradeRequirement_Currency* price = rushCost_Now();
    return price != nullptr && price->isRequirementMet();
}

bool BuildingInstance::hasCollectibleResource() const
{
    return producedResource() != nullptr;
}

const CurrencyObject* BuildingInstance::producedResource() const
{
    const BuildingObject* building = masterBuildingData();
    return building ? building->data.producedResource() : nullptr;
}

int BuildingInstance::collectibleResource() const
{
    return Record() ? Record()->currentHarvestableAmount() : 0;
}

// Clamped for display: a value of 1.2 from the record is given out as 1.0.
float BuildingInstance::collectibleResourcePercent() const
{
    return Record() ? std::clamp(Record()->currentHarvestablePercent(), 0.0f, 1.0f) : 0.0f;
}

int BuildingInstance::maxCollectibleCap() const
{
    const BuildingObject* building = masterBuildingData();
    return building ? building->data.resourceData.maxCollectible(upgradeLevel()) : 0;
}

float BuildingInstance::upgradePercent() const
{
    return Record() ? Record()->currentUpgradePercent() : 0.0f;
}

UniversalTimeSpan BuildingInstance::upgradeTimeRemaining() const
{
    return Record() ? Record()->upgradeTimeRemaining() : UniversalTimeSpan{};
}

void BuildingInstance::ShowRefusal(std::string title, std::string body)
{
    MessageBoxPopup::CreateOk(std::move(title), std::move(body), "Ok").Show();
}

// The three refusals come before the first Spend(), so a refused upgrade costs nothing.
bool BuildingInstance::TryUpgrade()
{
    if (isUpgrading()) {
        ShowRefusal("[Upgrade: Already Upgrading]", "This building is upgrading already.");
        return false;
    }
    // A building at its maximum level is turned away here too, because canAffordUpgrade() is false
    // there.
    if (!Record() || !canAffordUpgrade()) {
        ShowRefusal("[Upgrade: Missing Materials]", "Missing resources to upgrade building. Check debug logs.");
        return false;
    }
    if (!BaseBuildingSaveData::Of(Account()).canUpgradeNewBuilding()) {
        ShowRefusal("[Upgrade: All Builders busy]",
                    "No Builders available. Wait for a running upgrade to finish, or rush it with gems.");
        return false;
    }
    // Holds only the costs really taken from the wallet, which is what the manager is told. If the
    // debug switch lets through an upgrade costing two currencies and one falls short, the list
    // has one entry.
    std::vector<BuildingUpgradeRequirement_Currency> paid;
    if (const auto* costs = requirementsToLevel_Currency())
        for (const auto& cost : *costs) {
            const CurrencyObject* currency = cost.requiredCurrencyObject();
            // All or nothing per currency: with the debug switch on, a currency short of its price is skipped.
            if (currency && BaseWallet::Spend(currency->MasterId(), cost.value()))
                paid.push_back(cost);
        }
    Record()->StartUpgrade();
    BaseBuilderManager::RefreshIndicators();
    if (BaseBuilderManager* manager = BaseBuilderManager::Instance())
        manager->OnUpgradeStarted(*this, paid);
    // Saved after both the payment and the start of the upgrade, so the two are stored together.
    RPGGameData::Instance().Save();
    BaseBuilderManager::ClosePopups();
    return true;
}

bool BuildingInstance::TryRushUpgrade()
{
    const BuildingUpgradeRequirement_Currency* price = rushCost_Now();
    // Only a running upgrade below the maximum can be rushed; anything else would raise a level unpaid.
    if (!isUpgrading() || price == nullptr) {
        ShowRefusal("[Rush: Not Upgrading]", "This building has no upgrade running.");
        return false;
    }
    // Spend() is the last condition: when it fails, the method returns before FinishUpgrade() and
    // the upgrade keeps running.
    const CurrencyObject* currency = price->requiredCurrencyObject();
    const std::string id = currency ? currency->MasterId() : std::string();
    if (!currency || !BaseWallet::Spend(id, price->value())) {
        const std::string text = fmt::format("[Not Enough resources to rush upgrade] {} {}", price->value(), id);
        ShowRefusal("[Rush: Missing Materials]", text);
        spdlog::error("{}", text);
        return false;
    }
    FinishUpgrade();
    BaseBuilderManager::ClosePopups();
    return true;
}

// Handles the answer to a confirmation box. The upgrade may have finished while the box was open,
// so isUpgrading() is asked again; being false without a record, it also guards the Record() call
// that follows.
bool BuildingInstance::TryCancelUpgrade(MessageBoxPopup::ButtonType button)
{
    if (button == MessageBoxPopup::ButtonType::No) {
        spdlog::info("[Upgrade Cancel Denied]");
        return false;
    }
    if (button != MessageBoxPopup::ButtonType::Yes_Ok || !isUpgrading())
        return false;
    Record()->CancelUpgrade();
    BaseBuilderManager::RefreshIndicators();
    spdlog::info("[Upgrade Cancel Approved]");
    if (BuildingCanvasManager* canvas = BuildingCanvasManager::Instance())
        canvas->ReinitializeActiveUI();
    return true;
}

// The record is finished first, so the indicators, the manager, the save and the look all work
// from the state after the upgrade.
void BuildingInstance::FinishUpgrade()
{
    if (!Record())
        return;
    Record()->FinishUpgrade();
    BaseBuilderManager::RefreshIndicators();
    if (BaseBuilderManager* manager = BaseBuilderManager::Instance())
        manager->OnUgradeFinished(*this);
    RPGGameData::Instance().Save();
    ShowLevelLook();
    // A menu open on this building shows its new level and buttons at once.
    if (BuildingCanvasManager* canvas = BuildingCanvasManager::Instance())
        canvas->ReinitializeActiveUI();
}

bool BuildingInstance::TryCollectResources()
{
    const CurrencyObject* produced = producedResource();
    if (produced == nullptr || !Record())
        return false;
    // A full stack refuses before anything is collected, so the building keeps what it made. A
    // currency with no stack in the account yet does not count as full.
    if (const auto stack = Account().GetSaveableCurrencyData(produced->MasterId()); stack && stack->isResourceFull()) {
        ShowRefusal("Cannot Collect", fmt::format("Your {} storage is full. ", produced->displayName()));
        return false;
    }
    // The manager is told before the collection, while the record still holds the amount about to
    // be taken.
    if (BaseBuilderManager* manager = BaseBuilderManager::Instance())
        manager->OnResourceCollected(*this);
    // The definition can be dereferenced because a non-null producedResource() is read from that
    // same definition.
    BaseBuildingSaveData::Of(Account()).CollectFromBuilding(*masterBuildingData(), _instanceID);
    BaseBuilderManager::RefreshIndicators();
    return true;
}

// The result is dropped on purpose: the call is made for the affordability lines that
// canAffordUpgrade() logs.
void BuildingInstance::Eval_Upgradeable()
{
    if (!isAtMaxUpgrade())
        static_cast<void>(canAffordUpgrade());
}

// A building without a record ignores taps. The menu opens first, then the manager is told, and
// listeners of the static event come last.
void BuildingInstance::OnBuildingClicked()
{
    if (!Record())
        return;
    if (BuildingCanvasManager* canvas = _buildingCanvas.Get())
        canvas->Open_AccessMenu(*this, specialFunction());
    if (BaseBuilderManager* manager = BaseBuilderManager::Instance())
        manager->OnBuildingInstanceClicked(*this);
    if (OnAnyBuildingClickedEvent->HasListeners())
        OnAnyBuildingClickedEvent->Raise(*this);
}

void BuildingInstance::ShowUpgeadeUI()
{
    if (BuildingCanvasManager* canvas = _buildingCanvas.Get())
        canvas->Open_Upgrade_Window(*this);
}

// The percentage alone is not enough, since BuildingData::upgradePercent() also gives 1.0f at the
// maximum level. FinishUpgrade() must take the record out of its upgrading state, or it would run
// again on the next update.
void BuildingInstance::Update()
{
    if (isUpgrading() && upgradePercent() >= 1.0f)
        FinishUpgrade();
}
