#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <memory>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class CurrencyObject;
class SaveableCurrencyData;
class UIAnimator;

/// Shows the player's amount of one currency and refreshes whenever its owned stack changes.
///
/// The account may hold no stack of the currency yet, and the inventory rebuild replaces stacks:
/// the display then shows 0, listens to the stack it actually joined, and joins the account's
/// current stack again on every UpdateUI.
class CurrencyDisplay : public engine::Component {
public:
    /// The currency shown; required. Definitions live for the whole run.
    const CurrencyObject* _currencyObjectBase = nullptr;
    int _amountFromAccount = 0;
    /// 0 means no maximum.
    int _maxAmountFromAccount = 0;

    engine::Ref<engine::ui::Text> _displayNameLabel;
    engine::Ref<engine::ui::Text> _label;
    /// Optional: amount against maximum.
    engine::Ref<engine::ui::Image> _fillImage;
    engine::Ref<engine::ui::Image> _icon;
    /// Optional animations for a rise and a fall; a missing one is logged as an error.
    engine::Ref<UIAnimator> _uiAnimator_ValueIncrease;
    engine::Ref<UIAnimator> _uiAnimator_ValueDecrease;

    const CurrencyObject* currencyObjectBase() const { return _currencyObjectBase; }

    /// Joins the account's current stack if it changed, reads the amount and writes the labels.
    virtual void UpdateUI();
    /// Reads the amount and maximum from the account.
    virtual void GetAmount();

    /// The fill for amount against maximum (the amount itself without a maximum); 0 without a fill
    /// image. Reading it sets the fill image.
    float amountpercent();

    void SetLabel(const std::string& text);
    void SetDisplayLabel(const std::string& text);

    /// Refreshes and plays the rise or fall animation, after a change another screen caused.
    void OnAmountIncrease();
    void OnAmountDecrease();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The stack the display listens to, or none. It may be gone from the account already.
    std::shared_ptr<SaveableCurrencyData> JoinedStack() const { return joined.lock(); }

private:
    void Play(const engine::Ref<UIAnimator>& animator, const char* caller);
    void Join();
    void Leave();

    std::weak_ptr<SaveableCurrencyData> joined;
};

/// The energy display: regular plus purchased energy, out of the player's energy cap ("35/120").
/// It listens to the base currency's stack only; the additional one shows at the next refresh.
class CurrencySpecialDisplay : public CurrencyDisplay {
public:
    const CurrencyObject* additionalCurrency = nullptr;

    const CurrencyObject* additionalCurrencyBase() const { return additionalCurrency; }

    void UpdateUI() override;
    void GetAmount() override;
};
