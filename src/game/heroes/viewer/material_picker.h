#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/ui/ui_listener_handler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class CardInstance;
class CardInfoViewer_PowerUp_ExpBoost;
class CurrencyObject;
class SaveableCurrencyData;
class SaveableInstancedData;
struct RequirementPowerUpData;

/// One chip row of the material picker: the chip, how many are chosen of how many owned, and the
/// buttons that ask for one more or one fewer. The panel decides how many it accepts.
class MaterialPickerRow : public engine::Component {
public:
    using CountCallback = std::function<int(const CurrencyObject*, int)>;

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> nameLabel;
    engine::Ref<engine::ui::Text> countLabel;

    void Init(std::shared_ptr<SaveableCurrencyData> stack, CountCallback onCount, std::function<void()> onLimit);
    /// Asks the panel for `count` (limited to 0 .. owned; asking past the owned amount raises the limit callback).
    void Request(int count);
    void SetCountSilently(int value) { count = value; }
    int Count() const { return count; }
    int Owned() const;
    const CurrencyObject* Material() const;

private:
    void Show();

    std::shared_ptr<SaveableCurrencyData> stack;
    CountCallback onCount;
    std::function<void()> onLimit;
    int count = 0;
};

/// What the hero power-up and the gear enhance share: the chips the player picks (added while the preview is
/// below the item's cap), the experience bar, the power-up call, the roulette and the result. The kinds give
/// the item's numbers and texts.
class MaterialPowerUpPanel : public UIListenerHandler {
public:
    engine::Ref<engine::Node> container;
    engine::Ref<engine::Node> cardParent;
    /// Template of a chip row.
    std::string matCardTemplate = "MaterialPickerRow";
    engine::Ref<CardInstance> beforeCard;
    engine::Ref<CardInstance> afterCard;
    engine::Ref<engine::ui::Text> xpLabel;
    engine::Ref<engine::Node> xpSlider;
    engine::Ref<engine::ui::Text> powerUpLabel;
    engine::Ref<engine::ui::Image> powerUpIcon;
    engine::Ref<engine::ui::Text> itemName;
    engine::Ref<CardInfoViewer_PowerUp_ExpBoost> expBoost;
    int progressXPValue = 0;
    float progressVelocity = 0;
    /// Chosen units per chip kind.
    std::map<const RequirementPowerUpData*, int> scrapXpMats;
    std::vector<engine::Ref<MaterialPickerRow>> loadedCards;
    std::function<void()> onBackClicked;

    int IncreasedXPValue() const;
    int PowerUpCost() const;
    /// Returns the units accepted for the material.
    int OnAddMat(const CurrencyObject* material, int materialCount);
    int ClampMaterialCount(const RequirementPowerUpData& kind, int materialCount) const;
    void AutoButtonClicked();
    void PowerUpButtonClicked();
    void OnBoostFinish(int newXpValue);
    void BackButtonEvent();
    void Hide();
    void UpdateXPSlider(int newXpValue, float duration);
    bool Open() const;

protected:
    /// Opens for the item: the chip kinds in list order, each with the player's stack or an empty one.
    void Open(std::shared_ptr<SaveableInstancedData> item, std::shared_ptr<SaveableInstancedData> preview,
              const std::vector<const RequirementPowerUpData*>& kinds, std::function<void()> onBack);
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

    virtual int ItemXp() const = 0;
    virtual int ItemTier() const = 0;
    virtual int CurrentMaxXp() const = 0;
    virtual bool PreviewAtCap() const = 0;
    virtual void SetPreviewXp(int xp) = 0;
    virtual int LevelAt(int xp) const = 0;
    virtual int XpAt(int level) const = 0;
    /// The caption of the button after a change, for the cost.
    virtual std::string CostCaption(int cost) const = 0;
    virtual std::string ResetCaption() const = 0;
    virtual std::string NoChipsText() const = 0;
    virtual std::string WaitText() const = 0;
    virtual std::string ShopText() const = 0;
    /// The shortage prompt for too little ruridozo.
    virtual void CurrencyShort(const std::string& currencyName, int missing) = 0;
    virtual void GoToShop() = 0;
    /// The record before the change, handed to the result popup.
    virtual std::shared_ptr<SaveableInstancedData> BeforeCopy() const = 0;
    /// Stores the new total and tells the rest of the game.
    virtual void Apply(int newXp) = 0;
    virtual void ShowSuccess(std::shared_ptr<SaveableInstancedData> before) = 0;

    std::shared_ptr<SaveableInstancedData> selected;
    std::shared_ptr<SaveableInstancedData> preview;

private:
    void InitValues(const std::vector<std::shared_ptr<SaveableCurrencyData>>& stacks);
    void ResetValues();
    void UpdatePowerUpValue();
    void GoToShopDialog();
    bool CanUpgrade();
    void ScrapPowerUpRequirements();
    const RequirementPowerUpData* Kind(const CurrencyObject* material) const;
    engine::Routine Bar(int target, float duration);

    std::vector<const RequirementPowerUpData*> kinds;
    std::vector<std::shared_ptr<SaveableCurrencyData>> stacks;
    engine::RoutineSlot xpCoroutine;
};

/// Writes an item's experience total to its backend custom data.
void SaveXp(const std::string& instanceId, int xp);
/// The game data's save, which every applied upgrade asks for.
void SaveGameData();

/// What the hero and gear power-ups do alike with their record and its preview copy: the numbers they read,
/// the result popup of their viewer, and the steps that apply a new total. `Viewer` and `Popup` are the
/// viewer that lists the record and its result popup, each reached through its `Instance`.
template <class Record, class Viewer, class Popup> class RecordPowerUpPanel : public MaterialPowerUpPanel {
protected:
    /// Raises the kind's own power-up event.
    virtual void Announce(const std::shared_ptr<Record>& record) = 0;

    void ShowSuccess(std::shared_ptr<SaveableInstancedData> before) override
    {
        if (auto popup = *Popup::Instance)
            popup->Show(std::move(before), preview, Popup::PlayType::PowerUp, onBackClicked);
        else if (auto back = onBackClicked)
            back();
    }
    void Apply(int newXp) override
    {
        auto record = Selected();
        if (!record)
            return;
        StoreXp(*record, newXp);
        Announce(record);
        SaveGameData();
        if (auto viewer = *Viewer::Instance)
            viewer->RefreshAllCards();
        record->SetDirty();
    }

    std::shared_ptr<Record> Selected() const { return std::dynamic_pointer_cast<Record>(selected); }
    std::shared_ptr<Record> Previewed() const { return std::dynamic_pointer_cast<Record>(preview); }

    int ItemXp() const override
    {
        const auto record = Selected();
        return record ? record->xpTotal : 0;
    }
    int ItemTier() const override
    {
        const auto record = Selected();
        return record ? record->tier() : 1;
    }
    bool PreviewAtCap() const override
    {
        const auto copy = Previewed();
        return copy && copy->IsMaxLevel();
    }
    void SetPreviewXp(int xp) override
    {
        if (auto copy = Previewed())
            copy->xpTotal = xp;
    }
    int LevelAt(int xp) const override
    {
        const auto copy = Previewed();
        return copy ? copy->PeekLevel(xp) : 1;
    }
    int XpAt(int level) const override
    {
        const auto copy = Previewed();
        return copy ? copy->PeekXP(level) : 0;
    }
    /// Takes the new total; the backend item is written only when it grew.
    bool StoreXp(Record& record, int newXp)
    {
        const bool grew = newXp > record.xpTotal;
        record.xpTotal = newXp;
        if (grew)
            SaveXp(record.instanceID, newXp);
        return grew;
    }
};

/// The ruridozo definition every upgrade is paid in.
const CurrencyObject* Ruridozo();
/// The owned amount of a currency or material by master id.
int OwnedAmount(const std::string& masterId);
