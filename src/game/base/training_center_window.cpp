/*
 * Keeps the training centre's menu items in step with the player's slots and carries start, rush,
 * cancel and claim from a button press to the account. The first three ask through a yes/no box,
 * with the pressed item kept in _activeMenuItem until the answer arrives. For start and rush the
 * answer checks the funds, then changes the slot, and pays after that succeeded. A claim asks the
 * backend for the hero, and its answer updates the account even when the window is gone. Changes
 * end in a refresh of the whole list, because the options share a limited number of active slots.
 */
#include "game/base/training_center_window.h"

#include "engine/flow/machine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/error_text.h"
#include "game/backend/login_check.h"
#include "game/backend/server_time_utility.h"
#include "game/base/base_building_save_data.h"
#include "game/base/building_upgrade_requirement.h"
#include "game/base/feature_window.h"
#include "game/base/saveable_training_slot.h"
#include "game/base/training_center_menu_item.h"
#include "game/base/training_slot_hero.h"
#include "game/base/training_slot_object.h"
#include "game/base/training_slot_save_data.h"
#include "game/battle_view/droppable_item.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/character_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/hub/shop_focus.h"
#include "game/data/save/account_data.h"
#include "game/data/save/inventory_cloud.h"
#include "game/data/save/saveable_character_data.h"
#include "protocol/functions/backend.h"

#include <fmt/format.h>
#include <memory>
#include <spdlog/spdlog.h>

namespace {

namespace wire = tavorin::protocol::functions;
using ButtonType = MessageBoxPopup::ButtonType;

AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

// Looked up again at each use, so no reference to the slots is kept across a box or a backend
// call.
TrainingSlotSaveData& Slots()
{
    return TrainingSlotSaveData::Of(Account());
}

int Owned(const BuildingUpgradeRequirement_Currency& cost)
{
    const auto* currency = cost.requiredCurrencyObject();
    // A currency without a definition counts as none owned, so a positive cost in it cannot be
    // met.
    return currency ? Account().GetSaveableCurrencyCurrentValue(currency->MasterId()) : 0;
}

bool Affords(const BuildingUpgradeRequirement_Currency& cost)
{
    // Owning exactly the price is enough: 500 owned covers 500. A cost of zero or less passes
    // before the currency is looked at.
    return cost.value() <= 0 || Owned(cost) >= cost.value();
}

/// Takes a cost on the device and sends the same change to the backend, so that the next
/// inventory sync confirms the spend instead of handing it back.
void Spend(const BuildingUpgradeRequirement_Currency& cost)
{
    const auto* currency = cost.requiredCurrencyObject();
    if (currency == nullptr || cost.value() <= 0)
        return;
    // The backend hears of the spend only if the account on the device could take it, so a refused
    // local spend sends nothing.
    if (Account().ConsumeResource(currency->MasterId(), cost.value(), false))
        InventoryCloud::SendRemoveCurrency(currency->MasterId(), cost.value(), {});
}

/// The custom data the backend gives a new hero of its own: level 1, rank 1, no gear.
std::optional<boost::json::object> NewHeroData()
{
    // The numbers travel as strings. TakeTrainedHero builds the local hero with the same start
    // values, 0 XP, tier 1 and awaken level 0, so a change here needs the same change there.
    return boost::json::object{
        {"xpTotalKey", "0"}, {"awakenKey", "0"}, {"tierKey", "1"}, {"weaponId", " "}, {"accessoryId", " "}};
}

void Hide(const engine::Ref<MessageBoxPopup>& box)
{
    if (box)
        box->Hide();
}

/// The account takes the granted hero and the slot becomes idle, whether or not the window still exists.
void TakeTrainedHero(const std::string& slotID, const wire::ItemInstance& granted)
{
    // The instance id is the one the backend assigned, which ties the local hero to the granted
    // item.
    Account().AddCharacterToInventory(
        std::make_shared<SaveableCharacterData>(granted.ItemId, 0, 1, 0, granted.ItemInstanceId), false);
    // Hero and slot are both changed before the single Save, so the saved data holds the two
    // together. The event comes last, so listeners see the finished state.
    Slots().TryClaimTrainingSlot(slotID);
    RPGGameData::Instance().Save();
    TrainingCenterWindow::onTrainingChanged->Raise();
}

} // namespace

void TrainingCenterWindow::Awake()
{
    listenEventIDList = {events};
}

void TrainingCenterWindow::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "CloseButton")
        ClosePopup();
}

int TrainingCenterWindow::trainingCenterUpgrdadeLevel() const
{
    // The level belongs to the one building whose instance id this window carries.
    return BaseBuildingSaveData::Of(Account()).GetUpgradeLevel(_trainingCenterInstanceID);
}

bool TrainingCenterWindow::isSlotAvailable() const
{
    // With one slot fewer than the maximum running, another may start; at the maximum none may.
    return Slots().currentActiveSlots() < TrainingSlotSaveData::MAX_ACTIVE_SLOTS;
}

bool TrainingCenterWindow::isSlotTraining(const std::string& masterID) const
{
    const auto slot = Slots().GetSlotWithMasterID(masterID);
    // A slot without a record counts as not training.
    return slot && slot->isTraining;
}

void TrainingCenterWindow::Initialize()
{
    // The player may come back hours later: the count-downs follow the server's clock as it is now.
    if (backend::BackendClient::IsClientLoggedIn())
        ServerTimeUtility::Instance().Try_UpdateServerTime();
    _serverTime.Restart();
    // The handlers are added once in the window's life. Adding them at each opening would make one
    // press run its handler several times.
    if (!_hasInitializedSubcomponents) {
        _hasInitializedSubcomponents = true;
        Init_MenuItems();
    }
    UpdateMenuItems();
}

void TrainingCenterWindow::Update()
{
    _serverTime.Step(engine::Time().DeltaTime());
}

void TrainingCenterWindow::Init_MenuItems()
{
    UpdateMenuItems();
    for (const auto& item : _menuItems) {
        if (!item)
            continue;
        item->tryClaim.Add(this, &TrainingCenterWindow::MenuItem_TryClaimDroppables);
        item->tryStart.Add(this, &TrainingCenterWindow::MenuItem_TryStartTraining);
        item->tryRush.Add(this, &TrainingCenterWindow::MenuItem_TryRush);
        item->tryCancel.Add(this, &TrainingCenterWindow::MenuItem_TryCancel);
    }
}

void TrainingCenterWindow::UpdateMenuItems()
{
    // Level and availability are read once per pass, so the items are all judged by the same
    // values.
    const int level = trainingCenterUpgrdadeLevel();
    const bool available = isSlotAvailable();
    for (const auto& item : _menuItems) {
        if (!item)
            continue;
        // Initialize comes first because it reloads the record's flags, which the state below is
        // worked out from.
        item->Initialize();
        item->SetEnabled_ByUpgradeLevel(level);
        // Set directly rather than through SetEnabled_BySlotAvailability, which would redraw the
        // item once more just before the two calls below do it.
        item->_isUsableByAvailability = available;
        item->UpdateState();
        item->UpdateUI();
    }
}

void TrainingCenterWindow::OpenPopup()
{
    SetFeatureWindowOpen(*this, true);
}

void TrainingCenterWindow::ClosePopup()
{
    SetFeatureWindowOpen(*this, false);
}

void TrainingCenterWindow::ShowYesNo(MessageBoxPopup& box, void (TrainingCenterWindow::*handler)(int))
{
    // The box can outlast the window, so its callback tests the window before calling the handler.
    // The answer is passed as an int, which the handlers cast back to ButtonType.
    _yesNoPopup = engine::Ref<MessageBoxPopup>(&box);
    box.AddCallbacks({},
                     [self = engine::Ref<TrainingCenterWindow>(this), handler](ButtonType answer) {
                         if (self)
                             ((*self).*handler)(static_cast<int>(answer));
                     },
                     {});
    box.Show();
}

void TrainingCenterWindow::MenuItem_TryStartTraining(TrainingCenterMenuItem& item)
{
    // Remembered for OnStartTrainingResult, which is told the button but not the item.
    _activeMenuItem = engine::Ref<TrainingCenterMenuItem>(&item);
    spdlog::info("[TrainingCenterPopup] TryStartTraining {}", item.Node().Name());
    const auto* slot = item.trainingSlotObject();
    if (slot == nullptr)
        return;
    const auto& data = slot->data();
    auto& box = MessageBoxPopup::CreateYesNo("RECRUIT", "Are you sure you want to " + data.descriptionString(),
                                             "Recruit", "Cancel");
    // Rows are cleared before this question adds its own, so it shows no costs of an earlier one.
    box.ClearRequirements();
    if (data.goldCost().value() > 0)
        box.AddRequirement(data.goldCost());
    if (data.rerozodeCost().value() > 0)
        box.AddRequirement(data.rerozodeCost());
    box.SetTimeValue("Time to train: " + data.trainingDuration().ToString());
    ShowYesNo(box, &TrainingCenterWindow::OnStartTrainingResult);
}

void TrainingCenterWindow::OnStartTrainingResult(int button)
{
    // The item is tested again because it may have disappeared while the box was open.
    if (static_cast<ButtonType>(button) == ButtonType::Yes_Ok && _activeMenuItem)
        StartTraining(*_activeMenuItem);
}

TrainingCenterMenuItem* TrainingCenterWindow::ItemOf(const TrainingSlotObject& slot) const
{
    // Matches by address, not by master ID: an equal definition at another address is not found,
    // and the result is then nullptr.
    for (const auto& item : _menuItems)
        if (item && item->trainingSlotObject() == &slot)
            return item.Get();
    return nullptr;
}

void TrainingCenterWindow::StartTraining(TrainingCenterMenuItem& item)
{
    _activeMenuItem = engine::Ref<TrainingCenterMenuItem>(&item);
    if (!item.trainingSlotObject())
        return;
    const auto& data = item.trainingSlotObject()->data();
    // Both prices are checked before either is taken. With costs of 1000 gold and 5 rerozode
    // against 2000 and 3 owned, the second check stops the start and the gold stays at 2000.
    if (!Affords(data.goldCost())) {
        ShowInsufficient("Gold", ShopSection::Gold);
        return;
    }
    if (!Affords(data.rerozodeCost())) {
        ShowInsufficient("Rerozode", ShopSection::Rerozode);
        return;
    }
    spdlog::info("Conditions met, start training session");
    // Paid only when the slot really started: a refused start costs nothing.
    if (!Slots().TryActivateMasterSlot(item.masterID())) {
        // A refusal means that the item may have shown an outdated state, so the list is drawn
        // again.
        Refresh(item);
        return;
    }
    // Both costs can be passed on as they are, since Spend ignores a cost of zero.
    Spend(data.goldCost());
    Spend(data.rerozodeCost());
    Refresh(item);
}

void TrainingCenterWindow::MenuItem_TryRush(TrainingCenterMenuItem& item)
{
    _activeMenuItem = engine::Ref<TrainingCenterMenuItem>(&item);
    const auto* slot = item.trainingSlotObject();
    // The question quotes the time left, which comes from the record, so an item without one
    // cannot ask.
    if (slot == nullptr || !item.saveableTrainingSlot())
        return;
    auto& box = MessageBoxPopup::CreateYesNo("[Rush Training]", " Finish this training session now? ", "Yes", "No");
    box.ClearRequirements();
    box.AddRequirement(slot->data().rushCost());
    box.SetTimeValue("Time remaining: " + item.saveableTrainingSlot()->timeUntilFinished().ToString());
    ShowYesNo(box, &TrainingCenterWindow::OnRushTrainingResult);
}

void TrainingCenterWindow::OnRushTrainingResult(int button)
{
    if (static_cast<ButtonType>(button) != ButtonType::Yes_Ok || !_activeMenuItem ||
        !_activeMenuItem->trainingSlotObject())
        return;
    const auto& price = _activeMenuItem->trainingSlotObject()->data().rushCost();
    // The funds are checked before the slot is touched: once it is marked as rushed it counts as
    // finished, so a shortage found later would come too late.
    if (!Affords(price)) {
        ShowInsufficient("Gems", ShopSection::Gem);
        return;
    }
    // A slot that finished or was cancelled meanwhile is not rushed, and nothing is paid.
    if (!Slots().TryRushMasterSlot(_activeMenuItem->masterID())) {
        Refresh(*_activeMenuItem);
        return;
    }
    // Paying before Save puts the lower balance and the rushed slot into the same saved state; the
    // slots then go to the cloud.
    Spend(price);
    RPGGameData::Instance().Save();
    Slots().SaveToCloud();
    Refresh(*_activeMenuItem);
}

void TrainingCenterWindow::MenuItem_TryCancel(TrainingCenterMenuItem& item)
{
    _activeMenuItem = engine::Ref<TrainingCenterMenuItem>(&item);
    auto& box = MessageBoxPopup::CreateYesNo(
        "NOTICE", " Are you sure you want to cancel this training session? You won't get your resources back.  ", "Yes",
        "No");
    box.ClearRequirements();
    ShowYesNo(box, &TrainingCenterWindow::OnCancelTrainingResult);
}

void TrainingCenterWindow::OnCancelTrainingResult(int button)
{
    if (static_cast<ButtonType>(button) == ButtonType::Yes_Ok && _activeMenuItem)
        CancelTraining(*_activeMenuItem);
}

void TrainingCenterWindow::CancelTraining(TrainingCenterMenuItem& item)
{
    _activeMenuItem = engine::Ref<TrainingCenterMenuItem>(&item);
    // The ID is kept in a local string because the view passed below points into it and must stay
    // valid during the call.
    const std::string id = item.masterID();
    // Cancelling gives no currency back, as the question has told the player.
    Slots().TryCancelTrainingSlot(std::string_view(id));
    RPGGameData::Instance().Save();
    spdlog::info("Canceled Training Slot {}", id);
    Refresh(item);
}

void TrainingCenterWindow::MenuItem_TryClaimDroppables(TrainingCenterMenuItem& item)
{
    _activeMenuItem = engine::Ref<TrainingCenterMenuItem>(&item);
    spdlog::info("_MenuItem Claim");
    // Room is checked before the backend is asked, because the granted hero goes straight into the
    // inventory when the answer comes.
    if (!RPGGameData::Instance().canAcceptMoreCharacters()) {
        auto& box =
            MessageBoxPopup::CreateOk("[INVENTORY FULL]", "Cannot claim character. Your Barracks is full", "Ok");
        box.ClearRequirements();
        _okPopup = engine::Ref<MessageBoxPopup>(&box);
        box.Show();
        return;
    }
    spdlog::info("[TrainingCenterPopup] TryClaimDroppable {}", item.Node().Name());
    const auto* slot = item.trainingSlotObject();
    // The finish test is repeated here, so a press on an option that is not finished finds no hero
    // and ends in the notice below.
    const CharacterObject* hero = slot && item.canClaimDroppables() ? TrainedHero(slot->data()) : nullptr;
    if (hero == nullptr) {
        // The slot stays finished, so a mended drop table still pays it out.
        spdlog::error("Training Slot {} names no hero to give", item.masterID());
        _okPopup = engine::Ref<MessageBoxPopup>(
            &MessageBoxPopup::CreateOk("NOTICE", "This training has no hero to give yet.", "Ok"));
        _okPopup->Show();
        return;
    }
    if (!backend::RequireLogin())
        return;

    // Hides the claim button until the answer, so a second press cannot ask for another hero. Both
    // callbacks clear the flag before they update the items, which brings the button back after a
    // failure.
    item._isClaiming = true;
    item.UpdateUI();
    auto& waiting = MessageBoxPopup::CreateLoading("Claiming", "Please wait.");
    waiting.Show();
    const engine::Ref<MessageBoxPopup> loading(&waiting);
    // The answer may arrive after the window, the item or the box is gone. The callbacks therefore
    // hold references that they test, and the slot's ID as a copy, which needs no item to be read
    // from.
    const engine::Ref<TrainingCenterWindow> self(this);
    const engine::Ref<TrainingCenterMenuItem> claimed(&item);
    const std::string slotID = item.masterID();
    backend::Execute<wire::AddItemData>(
        wire::AddItemDataArguments::Entries({{hero->MasterId(), NewHeroData()}}), true,
        [self, claimed, loading, slotID, hero](const backend::FunctionAnswer<wire::AddItemData>& answer) {
            Hide(loading);
            if (claimed)
                claimed->_isClaiming = false;
            // The order of the tests matters: front() is reached only when there is a result with
            // at least one entry. An entry without an instance ID counts as a failure, and no hero
            // is added for it.
            if (!answer.Result || answer.Result->empty() || answer.Result->front().ItemInstanceId.empty()) {
                // The slot stays finished: the claim can be tried again.
                HalvernCore::CloudInventoryUtility::CloudInventoryUtility::OnInternalError(answer);
                MessageBoxPopup::CreateOk("NOTICE", "The hero could not be claimed. Please try again.", "Ok").Show();
                if (self)
                    self->UpdateMenuItems();
                return;
            }
            // Runs before the window is tested: the backend has granted the hero by now, so the
            // account must take it even if the player has left.
            TakeTrainedHero(slotID, answer.Result->front());
            if (!self)
                return;
            // Describes the hero for display alone; the record in the account was made in
            // TakeTrainedHero.
            Droppable_Character drop;
            drop.rpgObjectData = engine::assets::DefinitionRef<RPGObjectData>::To(hero);
            drop.tierLevel = 1;
            self->UpdateMenuItems();
            // A listener of onHeroClaimed takes over showing the hero. Without one, or when the
            // item is gone, the plain message box below does it.
            if (self->onHeroClaimed.HasListeners() && claimed && claimed->trainingSlotObject()) {
                self->onHeroClaimed.Raise(*claimed->trainingSlotObject(), drop);
                return;
            }
            auto& box = MessageBoxPopup::CreateOk(
                "Training Complete", fmt::format("{} finished training and joins your heroes.", hero->displayName()),
                "Ok");
            box.ClearRequirements();
            box.AddDroppableItem(drop);
            self->_okPopup = engine::Ref<MessageBoxPopup>(&box);
            box.Show();
        },
        [self, claimed, loading](const backend::BackendError& error) {
            // Account and slot are untouched on this path, so the training stays finished and
            // claimable.
            Hide(loading);
            if (claimed)
                claimed->_isClaiming = false;
            backend::ShowErrorBox("NOTICE", error);
            if (self)
                self->UpdateMenuItems();
        });
}

void TrainingCenterWindow::ShowInsufficient(const std::string& currencyName, ShopSection section)
{
    auto& box = MessageBoxPopup::CreateYesNo(
        "NOTICE",
        fmt::format("You don't have enough {} to start this session. Would you like to purchase more?", currencyName),
        "Yes", "No");
    box.ClearRequirements();
    _yesNoPopup = engine::Ref<MessageBoxPopup>(&box);
    const engine::Ref<TrainingCenterWindow> self(this);
    box.AddCallbacks({},
                     [self, section](ButtonType answer) {
                         if (answer != ButtonType::Yes_Ok)
                             return;
                         spdlog::info("[TrainingCenter] missing a resource: opening the shop's currencies");
                         // The window closes before the shop is asked for, so it is not left open
                         // over it. The event is sent even if the window has already gone.
                         if (self)
                             self->ClosePopup();
                         engine::flow::Broadcast(ShopCurrencyEvent(section));
                     },
                     {});
    box.Show();
}

void TrainingCenterWindow::Refresh(TrainingCenterMenuItem& /*item*/)
{
    // The event is raised before this window updates its own items. All of them are updated,
    // whichever one changed: when a start takes the last free slot, the other options go from
    // Ready to NeedsMoreSlots.
    onTrainingChanged->Raise();
    UpdateMenuItems();
}
