#pragma once

#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/heroes/viewer/card_model_viewer_information.h"
#include "game/heroes/viewer/material_picker.h"

class EquipableCardInstance_Selectable;
class CardModelViewer_PowerUpSuccessful_Equipable;
class InfoUIBody;
class SaveableEquipableData;

/// The gear viewer: browses weapons or accessories, shows the shown item's information and sell value, and
/// opens its enhance and limit-break panels.
class CardModelViewer_Equipable : public CardModelViewer {
public:
    static constexpr const char* sceneName = "CardModelViewer_Equipable";

    inline static engine::Static<engine::Ref<CardModelViewer_Equipable>> Instance;
    inline static engine::Static<std::vector<std::shared_ptr<SaveableEquipableData>>> saveableEquipables;
    inline static engine::Static<std::string> partyName;
    inline static engine::Static<int> selectedIndex;
    inline static engine::Static<std::function<void()>> onUnloadComplete;

    engine::Ref<engine::ui::Text> partyNameLabel;
    engine::Ref<engine::ui::Text> mainTitleLabel;
    engine::Ref<engine::ui::Text> powerUpTitleLabel;
    engine::Ref<engine::ui::Text> sellLabel;
    engine::Ref<engine::ui::Image> sellIcon;
    engine::Ref<engine::ui::Button> powerUpButton;
    engine::Ref<engine::ui::Button> awakenButton;
    engine::Ref<engine::ui::Button> sellButton;
    /// Hidden while a panel is open.
    engine::Ref<CardModelViewer_EquipableInformation> equipableCardInformation;

    /// Shown only while no panel is open.
    std::vector<engine::Ref<engine::Node>> actionObjects;

    /// Keeps the records that exist and have a definition, keeps the selected one selected, and loads the
    /// scene over the current ones. A list left empty opens nothing.
    static void LoadEquipables(const std::vector<std::shared_ptr<SaveableEquipableData>>& equipables, int selectedIndex,
                               std::string partyName, std::function<void()> onLoadComplete,
                               std::function<void()> onUnloadComplete);
    std::shared_ptr<SaveableEquipableData> CurrentViewedEquipable() const;
    void BackButtonEvent() override;
    bool CanSellCard();
    void SellCurrentCard();

protected:
    void Awake() override;
    void OnDestroy() override;
    int Count() const override;
    std::shared_ptr<SaveableInstancedData> RecordAt(int index) const override;
    int SelectedIndex() const override { return *selectedIndex; }
    void ShowCurrent() override;
    void ShowInformation(bool shown) override;
    void OnViewerButton(const std::string& buttonName) override;

private:
    void Sell(std::shared_ptr<SaveableEquipableData> item);
};

/// The gear viewer's enhance panel: weapon or accessory chips and ruridozo for experience up to the cap.
class CardModelViewer_EquipablePowerUp : public RecordPowerUpPanel<SaveableEquipableData, CardModelViewer_Equipable,
                                                                   CardModelViewer_PowerUpSuccessful_Equipable> {
public:
    inline static engine::Static<engine::Ref<CardModelViewer_EquipablePowerUp>> Instance;
    inline static engine::Static<engine::Event<std::shared_ptr<SaveableEquipableData>>> OnEquipablePowerUp;

    void Show(std::shared_ptr<SaveableEquipableData> gear, std::function<void()> onBack);
    std::shared_ptr<SaveableEquipableData> SelectedEquipable() const;

protected:
    void Awake() override { *Instance = this; }
    int CurrentMaxXp() const override;
    std::string CostCaption(int cost) const override;
    std::string ResetCaption() const override { return "ENHANCE"; }
    std::string NoChipsText() const override { return "Add chips to Enhance."; }
    std::string WaitText() const override;
    std::string ShopText() const override
    {
        return "You don\u2019t have enough materials to enhance. Do you want to go to the shop?";
    }
    void CurrencyShort(const std::string& currencyName, int missing) override;
    void GoToShop() override;
    std::shared_ptr<SaveableInstancedData> BeforeCopy() const override;
    void Announce(const std::shared_ptr<SaveableEquipableData>& gear) override { OnEquipablePowerUp->Raise(gear); }
};

/// The gear viewer's limit-break panel: ruridozo raises the awaken count, and with it the level cap by 10.
class CardModelViewer_EquipableAwaken : public UIListenerHandler {
public:
    inline static engine::Static<engine::Ref<CardModelViewer_EquipableAwaken>> Instance;
    inline static engine::Static<engine::Event<std::shared_ptr<SaveableEquipableData>>> OnEquipableAwaken;

    engine::Ref<engine::Node> container;
    engine::Ref<CardInstance> beforeCard;
    engine::Ref<CardInstance> afterCard;
    engine::Ref<engine::ui::Text> equipableParentTitle;
    engine::Ref<engine::ui::Text> equipableParentSubtitle;
    engine::Ref<engine::ui::Text> equipableName;
    engine::Ref<engine::ui::Text> awakenGoldRequiredLabel;
    engine::Ref<engine::ui::Image> awakenIcon;
    /// The owned copies of the gear's kind, each a card the player may mark.
    engine::Ref<engine::Node> equipableCardsParent;
    std::string equipableCardPref;
    /// The gear's skill after the limit break.
    engine::Ref<InfoUIBody> leaderSkill;
    std::vector<engine::Ref<EquipableCardInstance_Selectable>> loadedEquipableCards;
    std::vector<engine::Ref<EquipableCardInstance_Selectable>> selectedEquipableCards;
    std::function<void()> onBackClicked;

    void Show(std::shared_ptr<SaveableEquipableData> gear, std::function<void()> onBack);
    void Hide();
    void BackButtonEvent();
    bool CanUpgrade();
    void AwakenButtonClikced();
    int Cost() const;
    /// "Select {kind} to use: {marked}/{required}", or that no copy is used; the marks feed only this line.
    void UpdateSubtitle();
    /// The copies the awaken requirement asks for at the gear's awaken count.
    int RequirementItemValue() const;

protected:
    void Awake() override { *Instance = this; }
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void InitValues();
    void ShowSkill();

    std::shared_ptr<SaveableEquipableData> selectedEquipable;
    std::shared_ptr<SaveableEquipableData> preview;
};
