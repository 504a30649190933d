/*
 * Shows how much of a currency the account holds and follows its changes. OnEnable joins the
 * currency's saved data by listening to onDataChange, and OnDisable leaves it again. UpdateUI runs
 * on each change, reading the amounts first and then writing label, fill image and name. The
 * joined data is held weakly, so a display does not keep it alive.
 */
#include "game/core/ui/currency_display.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/animation/generic_animator.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"

#include <spdlog/spdlog.h>

namespace {

std::string MasterIdOf(const CurrencyObject* currency)
{
    return currency ? currency->MasterId() : std::string();
}

// An unset currency counts as 0 owned, so sums can include an optional one without a check.
int OwnedAmount(const CurrencyObject* currency)
{
    return currency ? RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(currency->MasterId()) : 0;
}

} // namespace

void CurrencyDisplay::Start()
{
    if (_icon && _currencyObjectBase && !_currencyObjectBase->displayIcon.Empty())
        _icon->SetSprite(engine::render::Textures::Sprite(_currencyObjectBase->displayIcon.key));
}

void CurrencyDisplay::OnEnable()
{
    Join();
    UpdateUI();
}

void CurrencyDisplay::OnDisable()
{
    Leave();
}

void CurrencyDisplay::Join()
{
    const std::string id = MasterIdOf(_currencyObjectBase);
    auto current = id.empty() ? nullptr : RPGGameData::Instance().AccountData().GetSaveableCurrencyData(id);
    // Comparing the objects themselves avoids a second listener on the same data, yet moves the
    // display over when the account holds a new object for the same id.
    if (current && current == joined.lock())
        return;
    Leave();
    if (!current)
        return;
    current->onDataChange.Add(this, &CurrencyDisplay::UpdateUI);
    joined = current;
}

void CurrencyDisplay::Leave()
{
    if (auto stack = joined.lock())
        stack->onDataChange.Remove(this, &CurrencyDisplay::UpdateUI);
    joined.reset();
}

void CurrencyDisplay::UpdateUI()
{
    // Joining on each refresh catches a currency or data object replaced since OnEnable. The check
    // keeps a disabled display, which has already left, from listening again.
    if (IsActiveAndEnabled())
        Join();
    GetAmount();
    SetLabel(engine::Format("{0:N0}", _amountFromAccount));
    if (_fillImage)
        amountpercent();
    if (_currencyObjectBase)
        SetDisplayLabel(_currencyObjectBase->displayName());
}

void CurrencyDisplay::GetAmount()
{
    _amountFromAccount = OwnedAmount(_currencyObjectBase);
    _maxAmountFromAccount = 0;
}

float CurrencyDisplay::amountpercent()
{
    if (!_fillImage)
        return 0;
    // A maximum of 0 means there is none and must not be divided by. With one, owning 30 of 120
    // gives a fill of 0.25.
    const float value = _maxAmountFromAccount > 0
                            ? static_cast<float>(_amountFromAccount) / static_cast<float>(_maxAmountFromAccount)
                            : static_cast<float>(_amountFromAccount);
    _fillImage->SetFillAmount(value);
    return value;
}

void CurrencyDisplay::SetLabel(const std::string& text)
{
    if (_label)
        _label->SetText(text);
}

void CurrencyDisplay::SetDisplayLabel(const std::string& text)
{
    if (_displayNameLabel)
        _displayNameLabel->SetText(text);
}

void CurrencyDisplay::Play(const engine::Ref<UIAnimator>& animator, const char* caller)
{
    // Refreshed before the animator check, so the amount is up to date even when no animator is
    // set.
    UpdateUI();
    if (!animator) {
        spdlog::error("[{}] {} missing uiAnimator", caller, Node().Name());
        return;
    }
    animator->Refresh();
    animator->PlayAnimations();
}

void CurrencyDisplay::OnAmountIncrease()
{
    Play(_uiAnimator_ValueIncrease, "OnAmountIncrease");
}

void CurrencyDisplay::OnAmountDecrease()
{
    Play(_uiAnimator_ValueDecrease, "OnAmountDecrease");
}

void CurrencySpecialDisplay::GetAmount()
{
    const RPGGameData& hub = RPGGameData::Instance();
    // The sum may exceed the maximum: 100 owned, 5 above the cap and 10 of the additional currency
    // against a limit of 100 reads "115/100".
    _amountFromAccount = OwnedAmount(_currencyObjectBase) + hub.energyAboveCap + OwnedAmount(additionalCurrency);
    _maxAmountFromAccount = hub.maxEnergyLimit;
}

void CurrencySpecialDisplay::UpdateUI()
{
    // The base call comes first because it writes the label with the amount alone, which the line
    // below replaces with the pair.
    CurrencyDisplay::UpdateUI();
    SetLabel(engine::Format("{0:N0}/{1:N0}", _amountFromAccount, _maxAmountFromAccount));
}
