#pragma once

#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_info/card_info_panels.h"

#include <memory>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class CardInstance;
class CardInfoViewer_PowerUp_ExpBoost;

/// Shows the before and after cards and the attack and life the upgrade adds.
struct UpgradePreviewLabels {
    engine::Ref<CardInstance> beforeCard;
    engine::Ref<CardInstance> afterCard;
    engine::Ref<engine::ui::Text> addAttack;
    engine::Ref<engine::ui::Text> addHp;

    void Show(const std::shared_ptr<SaveableCharacterData>& hero, const std::shared_ptr<SaveableCharacterData>& after);
};

/// Other heroes fed to the shown one for ruridozo, then the experience boost roulette.
class CardInfoViewer_CharacterPowerUp : public CardInfoRecordPowerUpPanel<SaveableCharacterData> {
public:
    inline static engine::Static<engine::Ref<CardInfoViewer_CharacterPowerUp>> Instance;

    engine::Ref<engine::Node> container;
    UpgradePreviewLabels labels;
    engine::Ref<engine::ui::Text> oldLevel;
    engine::Ref<engine::ui::Text> newLevel;
    engine::Ref<CardInfoViewer_PowerUp_ExpBoost> expBoost;
    engine::Ref<engine::ui::Image> powerUpIcon;

    void Show(std::shared_ptr<SaveableCharacterData> hero);
    void Hide();
    void OnBoostFinish(int newXpValue);
    std::shared_ptr<SaveableCharacterData> SelectedCharacter() const;

protected:
    void Awake() override { *Instance = this; }
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    int CurrentMaxXp() const override;
    int CostPerCard() const override;
    const CurrencyObject* CostCurrency() const override;
    std::string RestCaption() const override { return "POWER UP"; }
    std::string CostCaption(int cost) const override;
    std::string BarText(int intoLevel, int ofLevel, float fraction) const override;
    std::string ConfirmText() const override
    {
        return "Are you sure you want to use these heroes for powering-up?\nHeroes used will not be returned.";
    }
    void RequirementFailed(const std::string& name, int missing) override;
    void PreviewChanged() override;
    void ScrapCard(const std::shared_ptr<SaveableInstancedData>& record) override;
    void Confirmed() override;
};

/// What the hero rank-up and awaken panels share: the shown hero, its preview and the labels.
class CardInfoViewer_CharacterUpgradePanel : public CardInfoRequirementPanel {
public:
    UpgradePreviewLabels labels;
    engine::Ref<engine::ui::Text> actionLabel;

    void Show(std::shared_ptr<SaveableCharacterData> hero);
    void Hide() override;
    std::shared_ptr<SaveableCharacterData> SelectedCharacter() const { return selectedChar; }

protected:
    void Start() override { Hide(); }
    std::string ShownInstanceId() const override;
    void RequirementFailed(const std::string& name, int missing) override;
    /// The hero after the upgrade.
    virtual std::shared_ptr<SaveableCharacterData> MakePreview() const = 0;
    virtual std::unique_ptr<RequirementData> Requirement() const = 0;
    /// Fills the kind's own labels once the preview is made.
    virtual void Opened() = 0;
    /// Whether the panel registers its back action on the pop-up back-action list.
    virtual bool UsesBackList() const { return true; }
    void Finish();

    std::shared_ptr<SaveableCharacterData> selectedChar;
    std::shared_ptr<SaveableCharacterData> preview;

private:
    std::unique_ptr<RequirementData> requirementData;
};

/// Raises a hero at the top of its tier to the first level of the next, for gold and its materials.
class CardInfoViewer_CharacterRankUp : public CardInfoViewer_CharacterUpgradePanel {
public:
    inline static engine::Static<engine::Ref<CardInfoViewer_CharacterRankUp>> Instance;
    engine::Ref<engine::ui::Text> oldRank;
    engine::Ref<engine::ui::Text> newRank;

    void RankUpButtonClikced();

protected:
    void Awake() override { *Instance = this; }
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    int GoldRequirement() const override;
    int RequirementLevel() const override;
    std::shared_ptr<SaveableCharacterData> MakePreview() const override;
    std::unique_ptr<RequirementData> Requirement() const override;
    void Opened() override;
};

/// Raises a hero's awakening level by one, up to five, for gold and its materials.
class CardInfoViewer_CharacterAwaken : public CardInfoViewer_CharacterUpgradePanel {
public:
    inline static engine::Static<engine::Ref<CardInfoViewer_CharacterAwaken>> Instance;
    engine::Ref<engine::ui::Text> awakenInfo;

    void AwakenButtonClikced();
    /// Owned heroes of the shown one's master id and tier, less the shown one; at least 0.
    int GetCardDuplicateCount() const;

protected:
    void Awake() override { *Instance = this; }
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    int GoldRequirement() const override;
    int RequirementLevel() const override;
    std::shared_ptr<SaveableCharacterData> MakePreview() const override;
    std::unique_ptr<RequirementData> Requirement() const override;
    void Opened() override;
    bool UsesBackList() const override { return false; }
};
