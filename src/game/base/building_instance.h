#pragma once

#include "engine/assets/data_asset.h"
#include "engine/events/multicast.h"
#include "engine/render/quad_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/base/building_object.h"
#include "game/base/saveable_building.h"
#include "game/core/popups/message_box_popup.h"

#include <memory>
#include <string>
#include <vector>

class BuildingCanvasManager;

/// Shows a building's look for its level. The tutorials highlight a building through its renderer.
class BuildingInstanceRenderer : public engine::Component {
public:
    engine::Ref<engine::render::QuadRenderer> _renderer;
    int _upgradeIndex = 0;

    void SetMesh(const engine::assets::PictureKey& mesh);
    engine::render::QuadRenderer* Renderer() const { return _renderer.Get(); }
};

/// One building placed in the base, and the rules of every player action on it: upgrade with a free
/// builder, rush for gems, cancel, finish once the time is up, collect what it made. Refusals show a
/// box with a bracketed title and change nothing.
class BuildingInstance : public engine::Component {
public:
    /// Raised after any building of the base was tapped.
    inline static engine::Static<engine::Event<BuildingInstance&>> OnAnyBuildingClickedEvent;

    /// The placed building's id, such as "trainingCenter.0"; one without "." stands for id + ".0".
    std::string _instanceID;
    engine::Ref<BuildingInstanceRenderer> _renderer;
    engine::Ref<BuildingCanvasManager> _buildingCanvas;

    /// Finds the saved record and shows the look of its level.
    virtual void Initialize();
    virtual void FinishUpgrade();
    /// Acts only on Yes_Ok.
    virtual bool TryCancelUpgrade(MessageBoxPopup::ButtonType button);
    virtual bool TryUpgrade();
    /// Only while upgrading and below the maximum level.
    virtual bool TryRushUpgrade();
    virtual bool TryCollectResources();
    virtual void Eval_Upgradeable();
    virtual void OnBuildingClicked();
    void ShowUpgeadeUI();

    /// The saved record; none when the account has none for this building.
    SaveableBuilding* saveableBuilding() const { return Record(); }
    const BuildingObject* masterBuildingData() const;
    const BuildingObject* masterBuildingdata() const { return masterBuildingData(); }
    const std::string& instanceID() const { return _instanceID; }
    int upgradeLevel() const;
    bool isUpgrading() const;
    SpecialBuildingFunction specialFunction() const;
    std::string displayName() const;
    SaveableBuilding::BuildingUpgradeData upgradedata() const;
    SaveableBuilding::BuildingCollectionData collectionData() const;
    /// None at the maximum level.
    const std::vector<BuildingUpgradeRequirement_Currency>* requirementsToLevel_Currency() const;
    const std::vector<BuildingUpgradeRequirement_LeveledBuilding>* requirementsToLevel_Buildings() const;
    const BuildingUpgradeRequirement_Time* requirementToLevel_Time() const;
    /// None at the maximum level or beyond the rush table.
    const BuildingUpgradeRequirement_Currency* rushCost_Now() const;
    int maxUpgradeLevel() const;
    bool isAtMaxUpgrade() const;
    bool canAfford_CurrencyCost() const;
    bool canAfford_LeveledBuildingCost() const;
    /// False at the maximum level, where there is nothing to pay for.
    bool canAffordUpgrade() const;
    /// False at the maximum level.
    bool canAffordRush() const;
    bool isUpgradeable() const { return !isAtMaxUpgrade() && canAffordUpgrade(); }
    bool hasCollectibleResource() const;
    const CurrencyObject* producedResource() const;
    int collectibleResource() const;
    float collectibleResourcePercent() const;
    int maxCollectibleCap() const;
    float upgradePercent() const;
    UniversalTimeSpan upgradeTimeRemaining() const;
    BuildingInstanceRenderer* buildingInstanceRenderer() const { return _renderer.Get(); }

protected:
    /// The upgrade watch: a running upgrade whose time is up finishes here, once.
    void Update() override;

private:
    void ShowLevelLook();
    static void ShowRefusal(std::string title, std::string body);

    SaveableBuilding* Record() const;

    mutable std::shared_ptr<SaveableBuilding> _saveableBuildingData;
};
