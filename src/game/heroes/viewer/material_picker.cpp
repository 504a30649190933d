/*
 * Lets the player spend chips on an item's experience, from the choice of chips to the applied
 * result. A row passes the wanted count to the panel, which cuts it to what the item can still
 * use, keeps it in `scrapXpMats` and redraws cost, bar and preview from that map. The power-up
 * button sends the chosen stacks to the backend, and the answer reaches `OnBoostFinish` directly
 * or through the roulette. `selected` doubles as the open flag, so it has to be set before the
 * values are initialised and cleared only after the result is applied.
 */
#include "game/heroes/viewer/material_picker.h"

#include "engine/math/mathf.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/error_text.h"
#include "game/backend/inventory_keys.h"
#include "game/backend/upgrade_utilities.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/viewer/exp_boost_roulette.h"
#include "game/heroes/xp_bar_ease.h"
#include "game/shell/app_event_listener.h"

#include <algorithm>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

const CurrencyObject* Ruridozo()
{
    return MasterIDManager::DefaultResources().ruridozo.Get();
}

int OwnedAmount(const std::string& masterId)
{
    return RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(masterId);
}

void SaveXp(const std::string& instanceId, int xp)
{
    CloudInventoryController::SaveItemData(instanceId, ItemCustomDataKeys::xpTotalKey, std::to_string(xp));
}

void SaveGameData()
{
    RPGGameData::Instance().Save();
}

// The chip row.

void MaterialPickerRow::Init(std::shared_ptr<SaveableCurrencyData> value, CountCallback count_,
                             std::function<void()> limit)
{
    stack = std::move(value);
    onCount = std::move(count_);
    onLimit = std::move(limit);
    count = 0;
    if (const auto* material = Material()) {
        if (nameLabel)
            nameLabel->SetText(material->displayName());
        if (icon && !material->displayIcon.key.empty())
            icon->SetSprite(engine::render::Textures::Sprite(material->displayIcon.key));
    }
    Show();
}

const CurrencyObject* MaterialPickerRow::Material() const
{
    return stack ? stack->CurrencyObject() : nullptr;
}

int MaterialPickerRow::Owned() const
{
    return stack ? stack->currentValue : 0;
}

// Asking for 6 with 5 owned runs `onLimit` and then goes on with 5. The row keeps the count that
// `onCount` returns, which can be lower than the one asked for.
void MaterialPickerRow::Request(int wanted)
{
    if (wanted > Owned() && onLimit) {
        onLimit();
        wanted = Owned();
    }
    wanted = std::max(wanted, 0);
    count = onCount ? onCount(Material(), wanted) : wanted;
    Show();
}

void MaterialPickerRow::Show()
{
    if (countLabel)
        countLabel->SetText(fmt::format("{}/{}", count, NumberFormatter::ToRPGNumber(Owned(), 0)));
}

// The panel.

bool MaterialPowerUpPanel::Open() const
{
    return selected != nullptr;
}

void MaterialPowerUpPanel::Start()
{
    if (powerUpIcon && Ruridozo() && !Ruridozo()->displayIcon.key.empty())
        powerUpIcon->SetSprite(engine::render::Textures::Sprite(Ruridozo()->displayIcon.key));
    // An `Open` that ran before `Start` has already set `selected`, and the panel must then stay
    // visible.
    if (!selected)
        Hide();
}

void MaterialPowerUpPanel::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (!Open())
        return;
    if (buttonName == "PowerUpButton")
        PowerUpButtonClicked();
    else if (buttonName == "AutoButton")
        AutoButtonClicked();
    else if (buttonName == "BackButton")
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { BackButtonEvent(); });
}

void MaterialPowerUpPanel::Open(std::shared_ptr<SaveableInstancedData> item,
                                std::shared_ptr<SaveableInstancedData> previewRecord,
                                const std::vector<const RequirementPowerUpData*>& chipKinds,
                                std::function<void()> onBack)
{
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<MaterialPowerUpPanel>(this)] {
        if (self)
            self->BackButtonEvent();
    });
    // Set before `InitValues`, because resetting the bar there reads the item's experience through
    // `selected`.
    selected = std::move(item);
    preview = std::move(previewRecord);
    onBackClicked = std::move(onBack);
    if (beforeCard)
        beforeCard->Initialize(selected, 0, 1, {});
    if (afterCard)
        afterCard->Initialize(preview, 0, 1, {});
    if (container)
        container->SetActive(true);
    kinds = chipKinds;
    scrapXpMats.clear();
    std::vector<std::shared_ptr<SaveableCurrencyData>> owned;
    auto& account = RPGGameData::Instance().AccountData();
    // Pushes one stack per kind, even when the player owns none, so that `stacks[i]` belongs to
    // `kinds[i]`. `PowerUpButtonClicked` pairs the two lists by index.
    for (const auto* kind : kinds) {
        const auto* material = kind->currencyObject.Get();
        const std::string id = material ? material->MasterId() : std::string();
        auto stack = account.GetSaveableCurrencyData(id);
        owned.push_back(stack ? stack : SaveableCurrencyData::NewCurrency(id, 0, ""));
        scrapXpMats[kind] = 0;
    }
    InitValues(owned);
}

void MaterialPowerUpPanel::InitValues(const std::vector<std::shared_ptr<SaveableCurrencyData>>& owned)
{
    ResetValues();
    stacks = owned;
    for (const auto& stack : stacks) {
        if (!cardParent)
            break;
        auto* widget = engine::World::Current().Instantiate(matCardTemplate, cardParent.Get()).Get<MaterialPickerRow>();
        if (!widget)
            continue;
        auto self = engine::Ref<MaterialPowerUpPanel>(this);
        // The row can call back at any later time, so both callbacks check the panel first; with
        // the panel gone, no unit is accepted.
        widget->Init(
            stack,
            [self](const CurrencyObject* material, int count) { return self ? self->OnAddMat(material, count) : 0; },
            [self] {
                if (self)
                    self->GoToShopDialog();
            });
        loadedCards.emplace_back(widget);
    }
}

void MaterialPowerUpPanel::ResetValues()
{
    if (powerUpLabel)
        powerUpLabel->SetText(ResetCaption());
    // The rows go at the end of the frame; they are hidden at once so the layout drops them now.
    for (auto& card : loadedCards) {
        if (!card)
            continue;
        card->Node().SetActive(false);
        card->Node().Destroy();
    }
    loadedCards.clear();
    // Start and target of the bar are made equal, so a newly opened item does not animate from the
    // previous item's experience.
    progressXPValue = ItemXp();
    UpdateXPSlider(progressXPValue, 0.5f);
}

// Matches by master id rather than by pointer, so another object for the same material still finds
// its kind. Null when the material is null or not among the panel's kinds.
const RequirementPowerUpData* MaterialPowerUpPanel::Kind(const CurrencyObject* material) const
{
    if (!material)
        return nullptr;
    for (const auto* kind : kinds)
        if (kind->currencyObject.Get() && kind->currencyObject.Get()->MasterId() == material->MasterId())
            return kind;
    return nullptr;
}

// Experience the chosen chips give at the item's tier, not limited to the cap: 3 chips of 100 and
// 2 of 250 give 800.
int MaterialPowerUpPanel::IncreasedXPValue() const
{
    int sum = 0;
    for (const auto& [kind, count] : scrapXpMats)
        sum += kind->ScapForXPValue(ItemTier()) * count;
    return sum;
}

int MaterialPowerUpPanel::PowerUpCost() const
{
    int sum = 0;
    for (const auto& [kind, count] : scrapXpMats)
        sum += kind->scrapCost * count;
    return sum;
}

// Lowering a count is accepted as it is; raising it adds units one by one while the total before
// the next unit is below the cap. With 900 experience, a cap of 1000, nothing chosen and 30 per
// chip, a request for 10 yields 4: the totals 900, 930, 960 and 990 each allow one more, and 1020
// stops. The last unit may therefore overshoot the cap.
int MaterialPowerUpPanel::ClampMaterialCount(const RequirementPowerUpData& kind, int materialCount) const
{
    const auto found = scrapXpMats.find(&kind);
    const int current = found == scrapXpMats.end() ? 0 : found->second;
    if (materialCount < current)
        return materialCount;
    const int each = kind.ScapForXPValue(ItemTier());
    int i = 0;
    // `IncreasedXPValue` already contains the `current` units of this kind, so `i` counts just the
    // added ones.
    while (i < materialCount - current && ItemXp() + IncreasedXPValue() + i * each < CurrentMaxXp())
        ++i;
    return current + i;
}

int MaterialPowerUpPanel::OnAddMat(const CurrencyObject* material, int materialCount)
{
    const auto* kind = Kind(material);
    if (!kind)
        return 0;
    const int allowed = ClampMaterialCount(*kind, materialCount);
    // Cost, bar and preview are redrawn only when the accepted count really changes.
    if (allowed != scrapXpMats[kind]) {
        scrapXpMats[kind] = allowed;
        UpdatePowerUpValue();
    }
    return scrapXpMats[kind];
}

void MaterialPowerUpPanel::UpdatePowerUpValue()
{
    if (powerUpLabel)
        powerUpLabel->SetText(CostCaption(PowerUpCost()));
    // The last chip may pass the cap, so the shown total is cut: 1020 with a cap of 1000 appears
    // as 1000. The preview record takes the total before `afterCard` redraws from it.
    const int total = std::min(ItemXp() + IncreasedXPValue(), CurrentMaxXp());
    UpdateXPSlider(total, 1);
    SetPreviewXp(total);
    if (afterCard)
        afterCard->UpdateInfo(preview, {});
}

// Asks for all owned chips row by row, so earlier rows fill the room below the cap first. Asking
// for exactly the owned amount does not trigger the limit prompt; the shop is offered once at the
// end if no chip was chosen.
void MaterialPowerUpPanel::AutoButtonClicked()
{
    for (auto& card : loadedCards) {
        if (!card)
            continue;
        // Resets the row's own number only. The panel's earlier picks stay in `scrapXpMats`, and
        // the request builds on them.
        card->SetCountSilently(0);
        card->Request(card->Owned());
    }
    int chosen = 0;
    for (const auto& entry : scrapXpMats)
        chosen += entry.second;
    if (chosen == 0)
        GoToShopDialog();
}

bool MaterialPowerUpPanel::CanUpgrade()
{
    const auto* currency = Ruridozo();
    const int owned = currency ? OwnedAmount(currency->MasterId()) : 0;
    if (owned >= PowerUpCost())
        return true;
    // The prompt gets the missing part, not the price: 300 owned against a cost of 450 reports
    // 150.
    CurrencyShort(currency ? currency->displayName() : "Rerozode", PowerUpCost() - owned);
    return false;
}

void MaterialPowerUpPanel::PowerUpButtonClicked()
{
    // Checked before the currency, because without chips there is nothing to pay for and the cost
    // check would pass.
    if (IncreasedXPValue() == 0) {
        MessageBoxPopup::CreateOk("Notice", NoChipsText(), "Ok").Show();
        return;
    }
    if (!CanUpgrade())
        return;
    // The backend is told stack instance ids and counts. Kinds with no chosen units or with a
    // stack that has no instance id are left out.
    Feature::UpgradeUtility::Requirements requirements;
    for (std::size_t i = 0; i < kinds.size() && i < stacks.size(); ++i) {
        const int count = scrapXpMats[kinds[i]];
        if (count > 0 && !stacks[i]->instanceID.empty())
            requirements[stacks[i]->instanceID] = count;
    }
    auto& loading = MessageBoxPopup::CreateLoading("Notice", WaitText());
    loading.Show();
    auto box = engine::Ref<MessageBoxPopup>(&loading);
    auto self = engine::Ref<MaterialPowerUpPanel>(this);
    Feature::PowerUpUtility::PowerUpUtility::PowerUp(
        selected->instanceID, requirements,
        [self, box](const Feature::PowerUpUtility::Models::Result::PowerUp& result) {
            // The box is hidden before the panel is checked, so it also goes away when the panel
            // was closed during the call.
            if (box)
                box->Hide();
            if (!self || !self->Open())
                return;
            // At the cap, or without a roulette, the backend's total is applied at once. Otherwise
            // nothing is applied until the roulette hands over its final total, and the panel is
            // checked again because it may have closed meanwhile.
            if (self->PreviewAtCap() || !self->expBoost)
                self->OnBoostFinish(result.Exp);
            else
                self->expBoost->Show(
                    [self](int xp) {
                        if (self && self->Open())
                            self->OnBoostFinish(xp);
                    },
                    result.BoostIndex);
        },
        [box](const backend::BackendError& error) {
            if (box)
                box->Hide();
            backend::ShowErrorBox("Error", error);
        });
}

// The order matters. The preview takes the new total before the result popup shows it, and
// `BeforeCopy` is taken before `Apply` overwrites the record. Chips and currency are deducted
// before `Apply`, whose save in `RecordPowerUpPanel` then includes them. `Hide` comes last because
// it clears `selected`, which `Apply` needs.
void MaterialPowerUpPanel::OnBoostFinish(int newXpValue)
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    SetPreviewXp(newXpValue);
    if (afterCard)
        afterCard->UpdateInfo(preview, {});
    ShowSuccess(BeforeCopy());
    ScrapPowerUpRequirements();
    UpdateXPSlider(newXpValue, 1);
    Apply(newXpValue);
    Hide();
}

// Deducts locally what the power-up cost, worked out from the same `scrapXpMats` counts that were
// sent to the backend. The counts must not change between the request and this step.
void MaterialPowerUpPanel::ScrapPowerUpRequirements()
{
    auto& account = RPGGameData::Instance().AccountData();
    if (const auto* currency = Ruridozo())
        account.ConsumeResource(currency->MasterId(), PowerUpCost(), false);
    for (const auto& [kind, count] : scrapXpMats) {
        const auto* material = kind->currencyObject.Get();
        if (!material || count <= 0)
            continue;
        account.ConsumeResource(material->MasterId(), count, false);
        spdlog::info("{} scraped for {} xp", material->displayName(), kind->scrapCost * count);
    }
}

void MaterialPowerUpPanel::GoToShopDialog()
{
    // The prompt can outlast the panel, so the answer goes through a checked handle, and only the
    // confirming button leads to the shop.
    MessageBoxPopup::CreateOkCancel("Notice", ShopText(), "Shop", "Cancel")
        .AddCallbacks({},
                      [self = engine::Ref<MaterialPowerUpPanel>(this)](MessageBoxPopup::ButtonType answer) {
                          if (self && answer == MessageBoxPopup::ButtonType::Yes_Ok)
                              self->GoToShop();
                      },
                      {})
        .Show();
}

void MaterialPowerUpPanel::BackButtonEvent()
{
    // Calls a copy, which stays alive while it runs even if the callback replaces `onBackClicked`.
    if (auto back = onBackClicked)
        back();
    Hide();
}

// Clearing `selected` makes `Open()` false, so later button clicks and a late power-up answer are
// ignored.
void MaterialPowerUpPanel::Hide()
{
    selected.reset();
    if (container)
        container->SetActive(false);
}

void MaterialPowerUpPanel::UpdateXPSlider(int newXpValue, float duration)
{
    // The single slot keeps one bar animation at a time; a new one starts from the current
    // `progressXPValue`, so quick changes to the chip count continue from there.
    xpCoroutine.Restart(this, Bar(newXpValue, duration));
}

// `LevelAt` and `XpAt` convert between total experience and levels for the bar. The label prints
// the frame's values within the level, not the item's total.
engine::Routine MaterialPowerUpPanel::Bar(int target, float duration)
{
    return PlayXpBar(
        XpBarEase(progressXPValue, target, duration), target, progressXPValue, progressVelocity,
        [this](int xp) { return LevelAt(xp); }, [this](int level) { return XpAt(level); }, xpSlider,
        [this](const XpBarFrame& frame) {
            if (xpLabel)
                xpLabel->SetText(fmt::format("{}/{}", NumberFormatter::ToRPGNumber(frame.intoLevel, 0),
                                             NumberFormatter::ToRPGNumber(frame.ofLevel, 0)));
        });
}
