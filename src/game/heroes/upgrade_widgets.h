#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/popup_box.h"
#include "game/data/definitions/requirement_data.h"

#include <functional>
#include <memory>

class CardInfoPrefab;
class CardInfoPrefab_Currency;
class CurrencyObject;
class SaveableCurrencyData;

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
} // namespace engine::ui

/// A material picker row: one owned stack with a chosen count, a slider, add and decrement
/// buttons and an info tap. The owner's callback may accept less than was asked for.
class PowerUpMaterial : public engine::Component {
public:
    /// (the stack's currency, the count asked for) -> the count accepted.
    using AddCallback = std::function<int(const CurrencyObject*, int)>;

    engine::Ref<CardInfoPrefab_Currency> cardInfoPrefab_Currency;
    engine::Ref<engine::ui::Text> qtyLabel;
    engine::Ref<engine::ui::Slider> qtySlider;
    engine::Ref<engine::ui::Button> decButton;
    engine::Ref<engine::ui::Button> addButton;
    AddCallback onAddMat;
    std::shared_ptr<SaveableCurrencyData> currencyData;
    /// Short numbers when set, thousands separators otherwise.
    bool useRpgNumber = true;
    MessageBoxPopup::Data msgData;
    /// Raised when more than the owned amount is asked for.
    std::function<void(const std::shared_ptr<SaveableCurrencyData>&)> onAddLimitReached;

    int CurrentMaterialQty() const { return count; }
    int MaxMaterialQty() const;

    /// Hides the row until the stack's definition has loaded; a stack that is no currency or
    /// material then removes the row. The flag does not change the row's own number format.
    void Initialize(std::shared_ptr<SaveableCurrencyData> stack, AddCallback onAdd, bool rpgNumber);
    void AddQty(int value) { OnAddMat(count + value, true); }
    void OnAddMat(int newQty) { OnAddMat(newQty, true); }
    void OnAddMat(int newQty, bool updateSlider);
    void OnSliderChange(float value);
    /// The count only; the label and slider stay.
    void Reset() { count = 0; }
    void OnClick();

protected:
    void OnDestroy() override;

private:
    void Loaded(std::shared_ptr<SaveableCurrencyData> stack, AddCallback onAdd);
    void UpdateQtyLabel(bool updateSlider);

    int count = 0;
    std::string heldId;
};

/// One line of an upgrade's needs (a hero, gear item or material) with the counts had and needed.
class MaterialRequirementCard : public engine::Component {
public:
    engine::Ref<CardInfoPrefab> cardInfoPrefab_Character;
    engine::Ref<CardInfoPrefab> cardInfoPrefab_Gadget;
    engine::Ref<CardInfoPrefab_Currency> cardInfoPrefab_Currency;
    MessageBoxPopup::Data msgData;
    engine::Ref<engine::ui::Text> requirementLabel;
    /// The entry shown.
    RequirementData::RawData rankUpRequirement;

    /// Shows the face of the entry's kind with what the entry asks for at `tierNumber`, and the count held
    /// against the count needed: a material's amount, or the heroes or gear items of that kind and tier.
    void Initialize(const RequirementData::RawData& entry, int tierNumber);
    void OnClick();
};

/// Sells a chosen number of a material stack; opened from the item list.
class MessageSellItemPopup : public PopupBox {
public:
    static constexpr const char* templateName = "MessageSellItemPopup";

    engine::Ref<PowerUpMaterial> powerUpMaterial;
    engine::Ref<engine::ui::Image> sellIcon;
    engine::Ref<engine::ui::Text> sellValue;
    /// A copy of the stack: same master id and amount, no instance id.
    std::shared_ptr<SaveableCurrencyData> currencyData;
    std::function<void(int)> onSell;

    static MessageSellItemPopup& CreateAndShow(const std::shared_ptr<SaveableCurrencyData>& stack,
                                               std::function<void(int)> onSell);
    void UpdateSellValue();
    void SellClicked();
    int OnAddMat(const CurrencyObject* material, int count);
    void ClearCallbacks() override;

private:
    void ShowValue(int chosen);
};
