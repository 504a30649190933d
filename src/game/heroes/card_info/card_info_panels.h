#pragma once

#include "engine/scene/routine.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/requirement_data.h"
#include "game/heroes/viewer/requirement_panel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class CurrencyObject;
class PowerUpCardSelectable;
class SaveableInstancedData;

/// What the older viewers' power-up panels share: other owned cards to feed to the shown one, the
/// experience they add up to the cap, the experience bar and the cost. The kinds give the numbers, the
/// texts and what a power-up does.
class CardInfoPowerUpPanel : public UIListenerHandler {
public:
    engine::Ref<engine::Node> cardParent;
    /// Template of a material card.
    std::string matCardPref = "PowerUpCardSelectable";
    engine::Ref<engine::ui::Text> xpLabel;
    /// The bar's node; its child "Fill" is stretched to the fraction.
    engine::Ref<engine::Node> xpSlider;
    int increasedXPValue = 0;
    int progressXPValue = 0;
    float progressVelocity = 0;
    engine::Ref<engine::ui::Text> powerUpLabel;
    engine::Ref<engine::ui::Button> powerUpButton;
    std::vector<engine::Ref<PowerUpCardSelectable>> loadedCards;
    std::vector<engine::Ref<PowerUpCardSelectable>> selectedCards;

    void CardClicked(PowerUpCardSelectable& card);
    int PowerUpCost() const;
    /// The preview's total: the item's plus the chosen cards', within the cap.
    int NewXp() const;
    bool CanUpgrade();
    void UpdatePowerUpValue();
    void UpdateXPSlider(int newXpValue, float duration);
    void ResetValues();
    void PowerUpButtonClikced();
    std::shared_ptr<SaveableInstancedData> Selected() const { return selected; }
    std::shared_ptr<SaveableInstancedData> Preview() const { return preview; }

protected:
    /// Lists the materials for the item (cards with a definition and another instance id).
    void InitValues(std::shared_ptr<SaveableInstancedData> item, std::shared_ptr<SaveableInstancedData> copy,
                    const std::vector<std::shared_ptr<SaveableInstancedData>>& materials);
    /// Takes the cost and removes every chosen card locally (one unit of a chosen material).
    void ScrapPowerUpRequirements();

    virtual int ItemXp(const SaveableInstancedData& record) const = 0;
    virtual void SetItemXp(SaveableInstancedData& record, int xp) const = 0;
    virtual int ItemTier() const = 0;
    virtual int CurrentMaxXp() const = 0;
    virtual int LevelAt(int xp) const = 0;
    virtual int XpAt(int level) const = 0;
    virtual int CostPerCard() const = 0;
    virtual const CurrencyObject* CostCurrency() const = 0;
    virtual std::string RestCaption() const = 0;
    virtual std::string CostCaption(int cost) const = 0;
    virtual std::string BarText(int intoLevel, int ofLevel, float fraction) const = 0;
    virtual std::string ConfirmText() const = 0;
    virtual void RequirementFailed(const std::string& name, int missing) = 0;
    /// The preview changed (labels beside the bar).
    virtual void PreviewChanged() {}
    /// Drops a fed card from the account and from the viewer.
    virtual void ScrapCard(const std::shared_ptr<SaveableInstancedData>& record) = 0;
    /// The player confirmed: the kind runs the power-up.
    virtual void Confirmed() = 0;

    std::shared_ptr<SaveableInstancedData> selected;
    std::shared_ptr<SaveableInstancedData> preview;

private:
    void ReleaseCards();
    engine::Routine Bar(int target, float duration);

    engine::RoutineSlot xpCoroutine;
};

/// The numbers the older power-ups read alike from a hero or gear record: its experience, its tier and its
/// level table.
template <class Record> class CardInfoRecordPowerUpPanel : public CardInfoPowerUpPanel {
protected:
    std::shared_ptr<Record> Shown() const { return std::dynamic_pointer_cast<Record>(selected); }

    int ItemXp(const SaveableInstancedData& record) const override
    {
        const auto* item = dynamic_cast<const Record*>(&record);
        return item ? item->xpTotal : 0;
    }
    void SetItemXp(SaveableInstancedData& record, int xp) const override
    {
        if (auto* item = dynamic_cast<Record*>(&record))
            item->xpTotal = xp;
    }
    int ItemTier() const override
    {
        const auto item = Shown();
        return item ? item->tier() : 1;
    }
    int LevelAt(int xp) const override
    {
        const auto item = Shown();
        return item ? item->PeekLevel(xp) : 1;
    }
    int XpAt(int level) const override
    {
        const auto item = Shown();
        return item ? item->PeekXP(level) : 0;
    }
};

/// What the older viewers' requirement panels share (the gear upgrade, the hero rank-up and awaken): gold
/// and the listed items, loaded with their definitions, the local check and the local spending.
class CardInfoRequirementPanel : public UIListenerHandler {
public:
    engine::Ref<engine::Node> container;
    engine::Ref<engine::Node> cardParent;
    /// Template of a requirement card.
    std::string materialCardPref = "MaterialRequirementCard";
    /// Shown when nothing beyond the gold is needed.
    engine::Ref<engine::Node> goldOnly;
    RequirementRows rows;

    /// Gold first, then each requirement in order; the first shortage opens the shortage box.
    bool CanUpgrade();
    bool Loaded() const { return goldOnlyShown || rows.Loaded(); }
    virtual void Hide();

protected:
    /// Lists the requirements once their definitions have loaded; the panel's button waits for them.
    void InitValues(const RequirementData* requirementData, int rarity);
    /// Takes the gold and the requirements from the local records.
    void ScrapRequirements();
    void OnDisable() override;

    virtual int GoldRequirement() const = 0;
    /// The tier or awakening level that the requirement amounts are read at.
    virtual int RequirementLevel() const = 0;
    virtual std::string ShownInstanceId() const = 0;
    virtual void RequirementFailed(const std::string& name, int missing) = 0;

private:
    bool goldOnlyShown = false;
};

/// The gold definition that the older panels charge.
const CurrencyObject* Gold();

/// The older viewers' spending. Each cost goes to the backend first and leaves the local records when the
/// backend has taken it, so the next sync never hands a spent cost back while the upgrade stays.
void SpendCurrency(const std::string& masterID, int amount, bool isVc);
void SpendHero(const std::string& instanceID);
void SpendGear(const std::string& instanceID);
