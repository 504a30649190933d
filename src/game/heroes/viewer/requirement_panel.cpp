/*
 * Drives the panels that trade items and currency for a hero's rank-up or awakening. Show keeps
 * the hero, builds a preview and starts loading the requirements, whose answer arrives later in a
 * state shared with the callback. The action button then checks the holdings, calls the server
 * and, on success, opens the result popup, spends the items locally, stores the returned number,
 * saves and announces it. The derived panels supply the level, price, preview, call and storage. A
 * set selectedChar marks the panel as open, and the steps after the call depend on their order,
 * because level and price are read from the hero being changed.
 */
#include "game/heroes/viewer/requirement_panel.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/upgrade_utilities.h"
#include "game/battle/skill_object.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/info_ui_body.h"
#include "game/heroes/upgrade_widgets.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/heroes/viewer/material_picker.h"
#include "game/live/codex/codex_tracker_view.h"
#include "game/shell/app_event_listener.h"

#include <charconv>
#include <spdlog/spdlog.h>

// The whole text must be a number that fits an int: "12" gives 12, while "12a" stops at the "a"
// and gives none. Empty text, a leading space or plus sign, and an overflowing number give none
// too; "-3" is accepted as -3, so callers must limit the range themselves.
std::optional<int> ParseCount(std::string_view text)
{
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [rest, failed] = std::from_chars(text.data(), end, value);
    if (text.empty() || failed != std::errc{} || rest != end)
        return std::nullopt;
    return value;
}

namespace {

// Both the master id and the tier must match, so a copy of the hero at another tier does not
// count.
int OwnedHeroes(const std::string& masterId, int tier)
{
    int count = 0;
    for (const auto& hero : RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters)
        count += hero->masterID == masterId && hero->tier() == tier ? 1 : 0;
    return count;
}

int OwnedGear(const std::string& masterId, int tier)
{
    int count = 0;
    for (const auto& gear : RPGGameData::Instance().AccountData().inventorySaveData.ownedEquipables.ownedEquipables)
        count += gear->masterID == masterId && gear->tier() == tier ? 1 : 0;
    return count;
}

} // namespace

// The record's type decides how the holding is counted. A hero or gear entry needs one matching
// item; a currency entry compares amounts, so 20 held of 50 wanted gives owned 20 and needed 50. A
// record of another type keeps 0 and 0 and so reads as met. Without a record or a definition there
// is no holding at all.
std::optional<RequirementHolding> HoldingOf(const RequirementData::RawData& requirement, int level)
{
    const auto record = requirement.GetSaveableData(level);
    const auto* definition = requirement.requiredObject();
    if (!record || !definition)
        return std::nullopt;
    RequirementHolding holding;
    holding.name = definition->displayName();
    if (auto hero = std::dynamic_pointer_cast<SaveableCharacterData>(record)) {
        holding.owned = OwnedHeroes(record->masterID, hero->tier());
        holding.needed = 1;
    } else if (auto gear = std::dynamic_pointer_cast<SaveableEquipableData>(record)) {
        holding.owned = OwnedGear(record->masterID, gear->tier());
        holding.needed = 1;
    } else if (auto stack = std::dynamic_pointer_cast<SaveableCurrencyData>(record)) {
        holding.owned = OwnedAmount(record->masterID);
        holding.needed = stack->currentValue;
        holding.material = true;
    }
    return holding;
}

// The requirement rows.

void RequirementRows::Clear()
{
    for (auto& row : state->rows)
        if (row) {
            row->Node().SetActive(false);
            row->Node().Destroy();
        }
    // The ids to release live in the state, so this must come before the state is replaced.
    ReleaseDefinitions();
    loads.reset();
    // Callbacks hold the old state weakly. Replacing it lets that state die, so a late answer to
    // an earlier load finds nothing to fill.
    state = std::make_shared<State>();
}

void RequirementRows::ReleaseDefinitions()
{
    // Clearing the ids afterwards makes a second release do nothing, as when OnDisable is followed
    // by Clear. The rows and the loaded flag are left as they are.
    if (!state->masterIds.empty())
        MasterIDManager::UnloadAddressableReferences(state->masterIds);
    state->masterIds.clear();
}

void RequirementRows::Load(const RequirementData* data, int rarity, engine::Ref<engine::Node> parent,
                           std::string rowTemplate, int level)
{
    // Clearing comes before the null check, so a call without data still removes the previous
    // hero's rows and leaves the panel not loaded.
    Clear();
    if (!data)
        return;
    std::vector<RequirementData::RawData> wanted;
    // Indexes without an entry for this rarity are skipped. An id wanted by two entries is listed
    // twice, and the same list is later handed to the release.
    for (int i = 0; i < data->GetRequirementCount(); ++i)
        if (const auto* entry = data->GetRequirementAtIndex(i, rarity)) {
            wanted.push_back(*entry);
            state->masterIds.push_back(entry->requiredObjectID);
        }
    loads = std::make_unique<engine::Trackable>();
    // The entries are captured by value because the caller's requirement data may be gone when the
    // answer arrives.
    MasterIDManager::LoadAddressableReferences(
        state->masterIds, loads.get(),
        [weak = std::weak_ptr<State>(state), wanted, parent, rowTemplate = std::move(rowTemplate), level] {
            const auto loaded = weak.lock();
            if (!loaded)
                return;
            for (const auto& requirement : wanted) {
                // Without a parent no card is made, but the requirement is still recorded below:
                // checking and spending work from that list, not from the cards.
                if (parent) {
                    auto& row = engine::World::Current().Instantiate(rowTemplate, parent.Get());
                    if (auto* widget = row.Get<MaterialRequirementCard>()) {
                        widget->Initialize(requirement, level);
                        loaded->rows.emplace_back(widget);
                    }
                }
                loaded->requirements.push_back(requirement);
            }
            // Set last, so nobody sees a half-filled list as loaded. A requirement with no entries
            // also ends up loaded once the answer comes.
            loaded->loaded = true;
        });
}

// The shared panel.

void HeroRequirementPanel::Start()
{
    if (costIcon && Ruridozo() && !Ruridozo()->displayIcon.key.empty())
        costIcon->SetSprite(engine::render::Textures::Sprite(Ruridozo()->displayIcon.key));
    // A Show that ran before Start has already set the hero, and the panel must then stay open.
    if (!selectedChar)
        Hide();
}

void HeroRequirementPanel::OnDisable()
{
    // The next Show loads the definitions again through InitValues.
    rows.ReleaseDefinitions();
    UIListenerHandler::OnDisable();
}

void HeroRequirementPanel::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (!selectedChar)
        return;
    if (buttonName == ActionButton())
        UpgradeButtonClicked();
    else if (buttonName == "BackButton")
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { BackButtonEvent(); });
}

void HeroRequirementPanel::Show(std::shared_ptr<SaveableCharacterData> hero, std::function<void()> onBack)
{
    // A null hero leaves the panel untouched, before anything is registered or replaced. The
    // methods below that use selectedChar unchecked, such as Preview, rely on this.
    if (!hero)
        return;
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<HeroRequirementPanel>(this)] {
        if (self)
            self->BackButtonEvent();
    });
    selectedChar = std::move(hero);
    onBackClicked = std::move(onBack);
    // Preview copies the selected hero, so selectedChar must be set first; Opened further down
    // needs it as well.
    preview = Preview();
    if (beforeCard)
        beforeCard->Initialize(selectedChar, 0, 1, {});
    if (afterCard)
        afterCard->Initialize(preview, 0, 1, {});
    if (container)
        container->SetActive(true);
    Opened();
    InitValues();
    if (costLabel)
        costLabel->SetText(engine::Format("{0:N0}", Cost()));
}

void HeroRequirementPanel::InitValues()
{
    // The requirement object lives just for this call. That is enough, because Load copies the
    // entries it wants before it returns.
    const auto data = Requirement();
    const int rarity =
        selectedChar && selectedChar->CharacterObject() ? selectedChar->CharacterObject()->RarityIndex() : 0;
    rows.Load(selectedChar ? data.get() : nullptr, rarity, cardParent, rowTemplate, Level());
}

// Checks the price first, then the requirements in order, and reports the first shortage alone.
// With a price of 1000 and 400 held, the viewer hears of 600 missing. Without a viewer the answer
// is still false, just unreported.
bool HeroRequirementPanel::CanUpgrade()
{
    auto viewer = *CardModelViewer_Character::Instance;
    const auto* currency = Ruridozo();
    // If the currency cannot be found the player counts as owning 0, so any positive price fails.
    const int owned = currency ? OwnedAmount(currency->MasterId()) : 0;
    if (owned < Cost()) {
        if (viewer)
            viewer->RequirementFailed(currency ? currency->displayName() : "Rerozode", Cost() - owned, true,
                                      ShopTab::Currency, ShopSection::Rerozode);
        return false;
    }
    for (const auto& requirement : rows.Requirements()) {
        // An entry whose holding cannot be worked out does not block the upgrade here.
        const auto holding = HoldingOf(requirement, Level());
        if (!holding || holding->owned >= holding->needed)
            continue;
        const auto [tab, section] = ShopFor(requirement);
        if (viewer)
            viewer->RequirementFailed(holding->name, holding->needed - holding->owned, false, tab, section);
        return false;
    }
    return true;
}

void HeroRequirementPanel::UpgradeButtonClicked()
{
    // Before the definitions load there is nothing to check or send; the server checks on its own anyway.
    if (!Loaded() || !CanUpgrade())
        return;
    // Maps a currency record's instance id to the amount spent. Required heroes and gear are not
    // listed, nor is the price from Cost.
    std::map<std::string, int> spent;
    for (const auto& requirement : rows.Requirements()) {
        auto stack = std::dynamic_pointer_cast<SaveableCurrencyData>(requirement.GetSaveableData(Level()));
        if (stack && !stack->instanceID.empty() && stack->currentValue != 0)
            spent[stack->instanceID] = stack->currentValue;
    }
    auto& loading = MessageBoxPopup::CreateLoading("Notice", WaitText());
    loading.Show();
    auto box = engine::Ref<MessageBoxPopup>(&loading);
    auto self = engine::Ref<HeroRequirementPanel>(this);
    // The callback keeps its own pointer to the hero, both to compare with the selection later and
    // to go on using it after Hide has reset selectedChar.
    auto hero = selectedChar;
    // Shared by the call's failure and by an unreadable result. The panel stays open with its
    // hero, and nothing is spent locally.
    auto failed = [box](std::string message) {
        if (box)
            box->Hide();
        MessageBoxPopup::CreateOk("Error", std::move(message), "Ok").Show();
    };
    Call(
        hero->instanceID, spent,
        [self, box, hero, failed](std::optional<int> value) {
            if (!value) {
                failed("The server's answer could not be read.");
                return;
            }
            if (box)
                box->Hide();
            // The steps below read the level, price and preview from the panel, so they run just
            // when it still exists and still shows the hero that was sent.
            if (!self || self->selectedChar != hero)
                return;
            AppEventListener::Instance().RemovePopupBackButtonEvent(self.Get());
            // The popup gets a copy as its "before" hero, since Store is about to change the
            // original.
            if (auto popup = *CardModelViewer_PowerUpSuccessful_Character::Instance)
                popup->Show(std::make_shared<SaveableCharacterData>(*hero), self->preview, self->Kind(),
                            self->onBackClicked);
            // Must run before Store. An awakening from 2 to 3 is priced at level 3; once 3 is
            // stored, Level would give 4 and the wrong amounts would be spent.
            self->ScrapRequirements(self->Level());
            self->Store(*hero, *value);
            // Saved after both the spending and the new number, so the two reach the save
            // together.
            RPGGameData::Instance().Save();
            if (auto viewer = *CardModelViewer_Character::Instance)
                viewer->RefreshCurrentCard();
            self->Announce(hero);
            hero->SetDirty();
            // Last, because it resets selectedChar, which the steps above still read.
            self->Hide();
        },
        failed);
}

void HeroRequirementPanel::ScrapRequirements(int level)
{
    auto& account = RPGGameData::Instance().AccountData();
    auto& inventory = account.inventorySaveData;
    // The price is taken separately from the requirement entries, and skipped if the currency
    // cannot be found.
    if (const auto* currency = Ruridozo())
        account.ConsumeResource(currency->MasterId(), Cost(), false);
    for (const auto& requirement : rows.Requirements()) {
        const auto record = requirement.GetSaveableData(level);
        if (auto hero = std::dynamic_pointer_cast<SaveableCharacterData>(record)) {
            // One entry takes one hero of the same master id and tier, never the one being
            // upgraded. The loop must end right after the scrap, because the list it walks may
            // have changed.
            for (const auto& owned : inventory.ownedCharacters.ownedCharacters)
                if (owned->masterID == hero->masterID && owned->tier() == hero->tier() && owned != selectedChar) {
                    inventory.ScrapSaveableCharacter(owned);
                    break;
                }
        } else if (auto gear = std::dynamic_pointer_cast<SaveableEquipableData>(record)) {
            // Gear equipped to a hero is passed over, so the first unequipped match is taken.
            for (const auto& owned : inventory.ownedEquipables.ownedEquipables)
                if (owned->masterID == gear->masterID && owned->tier() == gear->tier() &&
                    !owned->EquippedToCharacterData()) {
                    inventory.ScrapSaveableEquipable(owned);
                    break;
                }
        } else if (auto stack = std::dynamic_pointer_cast<SaveableCurrencyData>(record)) {
            // Local spending finds the currency by master id, while the server call names it by
            // instance id.
            account.ConsumeResource(stack->masterID, stack->currentValue, false);
            spdlog::info("RPGGameData.Instance.AccountData.ConsumeResource: {}:{}", stack->masterID,
                         stack->currentValue);
        }
    }
}

void HeroRequirementPanel::BackButtonEvent()
{
    // Runs a copy, so the callback may replace onBackClicked while it is running. The hero is
    // still selected at this point; Hide follows, so a panel reopened from the callback would be
    // closed again.
    if (auto back = onBackClicked)
        back();
    Hide();
}

void HeroRequirementPanel::Hide()
{
    // Without a hero the buttons do nothing and a late server answer is dropped. The rows stay
    // until the next Show loads new ones.
    selectedChar.reset();
    if (container)
        container->SetActive(false);
}

// Rank-up.

std::unique_ptr<RequirementData> CardModelViewer_CharacterRankUp::Requirement() const
{
    const auto* definition = selectedChar ? selectedChar->CharacterObject() : nullptr;
    // A null result makes InitValues load nothing, so the panel never counts as loaded and its
    // button stays without effect.
    return definition ? definition->RankUpRequirement() : nullptr;
}

int CardModelViewer_CharacterRankUp::Level() const
{
    // Rank-up amounts are read at the tier the hero has now, unlike awakening, which uses the
    // count to be reached.
    return selectedChar ? selectedChar->tier() : 1;
}

int CardModelViewer_CharacterRankUp::Cost() const
{
    const auto* definition = selectedChar ? selectedChar->CharacterObject() : nullptr;
    return definition ? definition->RankUpGoldRequirement(Level()) : 0;
}

std::shared_ptr<SaveableCharacterData> CardModelViewer_CharacterRankUp::Preview() const
{
    // Works on a copy, so the selected hero keeps its own experience until the server answers. A
    // hero of tier 2 is previewed with the experience given for tier 3.
    auto copy = std::make_shared<SaveableCharacterData>(*selectedChar);
    copy->xpTotal = selectedChar->PeekXPByTier(selectedChar->tier() + 1);
    return copy;
}

std::pair<ShopTab, ShopSection>
CardModelViewer_CharacterRankUp::ShopFor(const RequirementData::RawData& requirement) const
{
    // Matched by case-sensitive text within the id, and "Chip" is tested first, so an id holding
    // both words goes to the material tab.
    if (requirement.requiredObjectID.find("Chip") != std::string::npos)
        return {ShopTab::Material, ShopSection::RankUp};
    if (requirement.requiredObjectID.find("Fragment") != std::string::npos)
        return {ShopTab::Pack, ShopSection::Default};
    return {ShopTab::Currency, ShopSection::Current};
}

void CardModelViewer_CharacterRankUp::Call(const std::string& instanceId, const std::map<std::string, int>& spent,
                                           Success success, Failure failure)
{
    Feature::RankUpUtility::RankUpUtility::RankUp(
        instanceId, spent,
        [success](const Feature::RankUpUtility::Models::Result::RankUp& result) {
            // Zero or less counts as no result and ends in the error message, leaving the hero's
            // experience as it was.
            success(result.Exp > 0 ? std::optional<int>(result.Exp) : std::nullopt);
        },
        [failure](const backend::BackendError& error) { failure(error.message); });
}

void CardModelViewer_CharacterRankUp::Store(SaveableCharacterData& hero, int value)
{
    // The server's number is the new total and replaces the old one; it is not added.
    hero.xpTotal = value;
}

void CardModelViewer_CharacterRankUp::Announce(const std::shared_ptr<SaveableCharacterData>& hero)
{
    OnHeroRankUp->Raise(hero);
    // A new rank waits in the codex for its collection reward: the codex's badges say so.
    KTR::Codex::CodexTrackerView::CheckHasNewlyUnlocked_Cloud(
        [](bool waiting) { KTR::Codex::CodexNotification::SetHasNotification(waiting); });
}

// Awaken.

std::unique_ptr<RequirementData> CardModelViewer_CharacterAwaken::Requirement() const
{
    const auto* definition = selectedChar ? selectedChar->CharacterObject() : nullptr;
    return definition ? definition->AwakenRequirement() : nullptr;
}

int CardModelViewer_CharacterAwaken::Level() const
{
    // The count the hero will have: with 2 awakenings, the requirement, price and leader skill are
    // all read at 3.
    return selectedChar ? selectedChar->awaken + 1 : 1;
}

int CardModelViewer_CharacterAwaken::Cost() const
{
    const auto* definition = selectedChar ? selectedChar->CharacterObject() : nullptr;
    return definition ? definition->AwakenGoldRequirement(Level()) : 0;
}

std::shared_ptr<SaveableCharacterData> CardModelViewer_CharacterAwaken::Preview() const
{
    auto copy = std::make_shared<SaveableCharacterData>(*selectedChar);
    copy->awaken = selectedChar->awaken + 1;
    return copy;
}

void CardModelViewer_CharacterAwaken::Opened()
{
    if (!leaderSkill)
        return;
    // Reads the hero unchecked, which holds because Show sets it before calling this.
    const auto* definition = selectedChar->CharacterObject();
    const auto* skill = definition ? definition->character.skills.GetLeaderSkill(Level()) : nullptr;
    if (!skill) {
        leaderSkill->Node().SetActive(false);
        return;
    }
    const auto& data = skill->passiveSkillData;
    leaderSkill->InitValues(data.displayIcon, "Leader Skill", data.debugName, data.desription, 0);
}

int CardModelViewer_CharacterAwaken::GetCardDuplicateCount() const
{
    // One of the counted heroes is the selected one itself, so 3 matches give 2 duplicates. The
    // lower limit keeps a count of 0 from becoming -1.
    return selectedChar ? std::max(OwnedHeroes(selectedChar->masterID, selectedChar->tier()) - 1, 0) : 0;
}

void CardModelViewer_CharacterAwaken::Call(const std::string& instanceId, const std::map<std::string, int>& spent,
                                           Success success, Failure failure)
{
    Feature::AwakenUtility::AwakenUtility::Awaken(
        instanceId, spent,
        [success](const Feature::AwakenUtility::Models::Result::Awaken& result) {
            // The result arrives as text: "3" becomes 3, and text that is not a number gives none,
            // which the panel reports as an error.
            success(ParseCount(result.AwakenKey));
        },
        [failure](const backend::BackendError& error) { failure(error.message); });
}

void CardModelViewer_CharacterAwaken::Store(SaveableCharacterData& hero, int value)
{
    // ParseCount accepts any int, so the range is enforced here: a negative number is stored as 0,
    // and one above MaxAwaken as MaxAwaken.
    hero.awaken = std::clamp(value, 0, SaveableCharacterData::MaxAwaken);
}

void CardModelViewer_CharacterAwaken::Announce(const std::shared_ptr<SaveableCharacterData>& hero)
{
    // Raised after Store, so listeners see the new count in the hero.
    OnHeroAwaken->Raise(hero);
}
