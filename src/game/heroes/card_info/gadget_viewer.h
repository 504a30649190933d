#pragma once

#include "engine/scene/statics.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_info/card_info_panels.h"
#include "game/heroes/card_info/card_info_viewer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

class EquipableObject;
class InfoUIBody;

/// The gear card info viewer: gear one card at a time in the endless carousel, its name, passive
/// skill and price, the embedded power-up panel and the upgrade panel. Changes stay in the local records
/// but for a powered-up item's experience total; a sale goes through the backend.
class CardInfoViewer_Gadget : public CardInfoViewerOf<SaveableEquipableData> {
public:
    static constexpr const char* sceneName = "CardInfoViewer_Gadget";

    inline static engine::Static<engine::Ref<CardInfoViewer_Gadget>> Instance;

    /// Cards to show when the scene is opened without a list.
    std::vector<const EquipableObject*> sampleGadget;
    /// Template of a skill line, and the parent the lines go under.
    std::string infoUIBodyPref = "InfoSkillRow";
    engine::Ref<engine::Node> skillPool;
    engine::Ref<engine::ui::Button> powerUpButton;

    static void LoadGadgets(const std::vector<std::shared_ptr<SaveableEquipableData>>& gadgets, int selectedIndex,
                            std::string partyName, std::function<void()> onLoadComplete,
                            std::function<void()> onUnloadComplete);
    std::shared_ptr<SaveableEquipableData> CurrentViewedGadget() const;
    void BackButtonEvent() override;
    /// Sells the shown gear on the backend at once.
    void SellCurrentCard();
    void CreateSkillInfo(const SaveableEquipableData& gadget);

protected:
    void Awake() override { *Instance = this; }
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    void ShowDetails() override;

private:
    void BuildList();
};

/// The viewer's embedded power-up: other gear fed to the shown one for gold.
class CardInfoViewer_GadgetPowerUp : public CardInfoRecordPowerUpPanel<SaveableEquipableData> {
public:
    inline static engine::Static<engine::Ref<CardInfoViewer_GadgetPowerUp>> Instance;

    void InitValues(std::shared_ptr<SaveableEquipableData> gadget);
    std::shared_ptr<SaveableEquipableData> SelectedGadget() const;

protected:
    void Awake() override { *Instance = this; }
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    int CurrentMaxXp() const override;
    int CostPerCard() const override;
    const CurrencyObject* CostCurrency() const override { return Gold(); }
    std::string RestCaption() const override { return "UPGRADE"; }
    std::string CostCaption(int cost) const override;
    std::string BarText(int intoLevel, int ofLevel, float fraction) const override;
    std::string ConfirmText() const override
    {
        return "Are you sure you want to use these gadgets for upgrading?\nGadgets used will not be returned.";
    }
    void RequirementFailed(const std::string& name, int missing) override;
    void ScrapCard(const std::shared_ptr<SaveableInstancedData>& record) override;
    void Confirmed() override;
};

/// The viewer's upgrade panel: gold and the gear's listed materials.
class CardInfoViewer_GadgetUpgrade : public CardInfoRequirementPanel {
public:
    inline static engine::Static<engine::Ref<CardInfoViewer_GadgetUpgrade>> Instance;
    engine::Ref<engine::ui::Text> upgradeLabel;

    void Show(std::shared_ptr<SaveableEquipableData> gadget);
    void Hide() override;
    void UpgradeButtonClicked();
    std::shared_ptr<SaveableEquipableData> SelectedGadget() const { return selectedGadget; }

protected:
    void Awake() override { *Instance = this; }
    void Start() override { Hide(); }
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    int GoldRequirement() const override;
    int RequirementLevel() const override;
    std::string ShownInstanceId() const override;
    void RequirementFailed(const std::string& name, int missing) override;

private:
    std::shared_ptr<SaveableEquipableData> selectedGadget;
};
