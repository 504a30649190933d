/*
 * Drives three ways to improve a hero: feeding it other heroes, raising its rank and awakening it.
 * Each panel holds the live record together with a changed copy that serves as the preview. Once
 * an upgrade goes ahead, the celebration is started, the costs are spent, the new value is written
 * to the live hero and stored, and the viewer is refreshed. The order matters, because the
 * celebration and the costs read the hero as it was, and hiding a panel clears its selection. The
 * viewer and the celebration overlay are reached through class-wide instances, and their steps are
 * skipped when there is none.
 */
#include "game/heroes/card_info/character_panels.h"

#include "engine/math/random.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/inventory_keys.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_info/character_viewer.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/upgrade_success_panel.h"
#include "game/heroes/viewer/exp_boost_roulette.h"
#include "game/heroes/viewer/material_picker.h"
#include "game/shell/app_event_listener.h"

#include <spdlog/spdlog.h>

namespace {

using PlayType = CardInfoViewer_PowerUpSuccessful::PlayType;

// Gives null for a null record and for one of another kind, so callers test the result once for
// both.
std::shared_ptr<SaveableCharacterData> AsHero(const std::shared_ptr<SaveableInstancedData>& record)
{
    return std::dynamic_pointer_cast<SaveableCharacterData>(record);
}

int Rarity(const SaveableCharacterData& hero)
{
    const auto* definition = hero.CharacterObject();
    return definition ? definition->RarityIndex() : 0;
}

// Must run before the hero is changed: the overlay gets a copy made here as the "before" state,
// and later writes to the live record do not reach it. `after` is passed on as the same shared
// object.
void Celebrate(const std::shared_ptr<SaveableCharacterData>& hero, std::shared_ptr<SaveableInstancedData> after,
               PlayType kind)
{
    if (auto overlay = *CardInfoViewer_PowerUpSuccessful::Instance)
        overlay->Show(std::make_shared<SaveableCharacterData>(*hero), std::move(after), kind);
}

void RefreshViewer(bool all)
{
    auto viewer = *CardInfoViewer_Character::Instance;
    if (!viewer)
        return;
    // Feeding heroes erases records from the viewer's list directly, so the wrapped index has to
    // be worked out again for the new length. Position 4 in a list of 5 is index 4; with 4 records
    // left it becomes index 0.
    viewer->SetCurrentCardIndexRaw(viewer->currentCardIndexRaw());
    if (all)
        viewer->RefreshAllCards();
    else
        viewer->RefreshCurrentCard();
}

void ShortOf(const std::string& name, int missing)
{
    if (auto viewer = *CardInfoViewer_Character::Instance)
        viewer->RequirementFailed(name, missing);
}

} // namespace

// The preview labels.

void UpgradePreviewLabels::Show(const std::shared_ptr<SaveableCharacterData>& hero,
                                const std::shared_ptr<SaveableCharacterData>& after)
{
    // The cards are initialized even when a record is null; the differences below need both.
    if (beforeCard)
        beforeCard->Initialize(hero, 0, 1.0f, {});
    if (afterCard)
        afterCard->Initialize(after, 0, 1.0f, {});
    if (!hero || !after)
        return;
    if (addAttack)
        addAttack->SetText(
            engine::Format("+{0}", after->GetAttackLeveledValue(true, 1) - hero->GetAttackLeveledValue(true, 1)));
    if (addHp)
        addHp->SetText(engine::Format("+{0}", after->GetHpLeveledValue(true, 1) - hero->GetHpLeveledValue(true, 1)));
}

// The power-up panel.

void CardInfoViewer_CharacterPowerUp::Start()
{
    if (powerUpIcon)
        if (const auto* ruridozo = Ruridozo(); ruridozo && !ruridozo->displayIcon.key.empty())
            powerUpIcon->SetSprite(engine::render::Textures::Sprite(ruridozo->displayIcon.key));
    // Show may already have run by now; the panel closes only if no hero has been chosen.
    if (!selected)
        Hide();
}

void CardInfoViewer_CharacterPowerUp::Show(std::shared_ptr<SaveableCharacterData> hero)
{
    if (!hero)
        return;
    AppEventListener::Instance().AddPopupBackButtonEvent(this,
                                                         [self = engine::Ref<CardInfoViewer_CharacterPowerUp>(this)] {
                                                             if (self)
                                                                 self->Hide();
                                                         });
    std::vector<std::shared_ptr<SaveableInstancedData>> materials;
    const auto& account = RPGGameData::Instance().AccountData();
    // Heroes in a party are not offered as material, and neither is the shown hero itself.
    for (const auto& owned : account.inventorySaveData.ownedCharacters.ownedCharacters)
        if (owned && owned != hero && !account.partySaveData.IsCharacterInstanceInParty(owned->instanceID))
            materials.push_back(owned);
    if (container)
        container->SetActive(true);
    // The preview is a separate object, so choosing cards can change its experience without
    // touching the owned hero. It has to be made before `hero` is moved away on the next line.
    auto copy = std::make_shared<SaveableCharacterData>(*hero);
    InitValues(std::move(hero), std::move(copy), materials);
}

void CardInfoViewer_CharacterPowerUp::Hide()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    // With the selection gone, SelectedCharacter returns null, so a boost callback that arrives
    // after closing ends without spending anything.
    selected.reset();
    if (container)
        container->SetActive(false);
}

std::shared_ptr<SaveableCharacterData> CardInfoViewer_CharacterPowerUp::SelectedCharacter() const
{
    return AsHero(selected);
}

void CardInfoViewer_CharacterPowerUp::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "PowerUpButton")
        PowerUpButtonClikced();
    else if (buttonName == "BackButton")
        AppEventListener::Instance().ExceutePopupBackButtonEvent(
            this, [self = engine::Ref<CardInfoViewer_CharacterPowerUp>(this)] {
                if (self)
                    self->Hide();
            });
}

int CardInfoViewer_CharacterPowerUp::CurrentMaxXp() const
{
    const auto hero = SelectedCharacter();
    // Feeding stops at the experience of the highest level in the hero's present tier; getting
    // into the next tier is left to the rank-up.
    return hero ? hero->PeekXP(SaveableCharacterData::PeekMaxLevelInTier(hero->tier())) : 0;
}

int CardInfoViewer_CharacterPowerUp::CostPerCard() const
{
    const auto hero = SelectedCharacter();
    const auto* definition = hero ? hero->CharacterObject() : nullptr;
    // The price for one fed card depends on the tier of the hero that receives it, not on the
    // card.
    return definition ? definition->PowerUpGoldRequirement(hero->tier()) : 0;
}

const CurrencyObject* CardInfoViewer_CharacterPowerUp::CostCurrency() const
{
    return Ruridozo();
}

std::string CardInfoViewer_CharacterPowerUp::CostCaption(int cost) const
{
    return "POWER UP " + NumberFormatter::ToRPGNumber(cost, 0);
}

std::string CardInfoViewer_CharacterPowerUp::BarText(int intoLevel, int ofLevel, float) const
{
    return NumberFormatter::ToRPGNumber(intoLevel, 0) + "/" + NumberFormatter::ToRPGNumber(ofLevel, 0);
}

void CardInfoViewer_CharacterPowerUp::RequirementFailed(const std::string& name, int missing)
{
    ShortOf(name, missing);
}

void CardInfoViewer_CharacterPowerUp::PreviewChanged()
{
    const auto hero = SelectedCharacter();
    const auto after = AsHero(preview);
    // Called before the null check so that the two cards are still handed their records when one
    // is missing.
    labels.Show(hero, after);
    if (!hero || !after)
        return;
    if (oldLevel)
        oldLevel->SetText("Lv " + hero->DisplayLevel());
    if (newLevel)
        newLevel->SetText(after->DisplayLevel());
}

void CardInfoViewer_CharacterPowerUp::ScrapCard(const std::shared_ptr<SaveableInstancedData>& record)
{
    auto hero = AsHero(record);
    if (!hero)
        return;
    // Takes the hero off the account; the viewer keeps a list of its own, from which the next line
    // removes the same record.
    SpendHero(hero->instanceID);
    std::erase(*CardInfoViewer_Character::saveableRecords, hero);
}

void CardInfoViewer_CharacterPowerUp::Confirmed()
{
    const auto hero = SelectedCharacter();
    if (!hero)
        return;
    // Without a roulette the chosen cards' experience is applied at once.
    if (!expBoost) {
        OnBoostFinish(NewXp());
        return;
    }
    // This power-up is not rolled on the backend, so a claim for the hero is refused unless a boost of its
    // own waits there; the chosen heroes' experience then stands without a boost.
    const engine::Ref<CardInfoViewer_CharacterPowerUp> self(this);
    // Both callbacks end in OnBoostFinish: the first with the total the roulette reports, the
    // second with the unboosted NewXp. The selection has to stay in place until then, as the
    // spending happens there and not here.
    expBoost->Show(
        [self](int xp) {
            if (self)
                self->OnBoostFinish(xp);
        },
        0, hero->instanceID,
        [self] {
            if (self)
                self->OnBoostFinish(self->NewXp());
        });
}

// `newXpValue` is the hero's new total, not an amount to add. A caller passing NewXp has it worked
// out before the chosen cards are scrapped below.
void CardInfoViewer_CharacterPowerUp::OnBoostFinish(int newXpValue)
{
    const auto hero = SelectedCharacter();
    if (!hero)
        return;
    Celebrate(hero, preview, PlayType::PowerUp);
    // Remembered because the hero's total is overwritten before the comparison further down.
    const int before = hero->xpTotal;
    ScrapPowerUpRequirements();
    UpdateXPSlider(newXpValue, 1);
    // The preview was built without the boost. The overlay was handed this same object, so the
    // final total is written into it too.
    if (preview)
        SetItemXp(*preview, newXpValue);
    hero->xpTotal = newXpValue;
    // An unchanged total needs no backend write: a hero already at 500 that ends at 500 skips
    // SaveXp.
    if (newXpValue > before)
        SaveXp(hero->instanceID, newXpValue);
    hero->SetDirty();
    SaveGameData();
    // The neighbouring cards are reloaded as well, since fed heroes may have been among them.
    RefreshViewer(true);
    Hide();
}

// The rank-up and awaken panels.

void CardInfoViewer_CharacterUpgradePanel::Show(std::shared_ptr<SaveableCharacterData> hero)
{
    if (!hero)
        return;
    if (UsesBackList())
        AppEventListener::Instance().AddPopupBackButtonEvent(
            this, [self = engine::Ref<CardInfoViewer_CharacterUpgradePanel>(this)] {
                if (self)
                    self->Hide();
            });
    // Set first, because MakePreview and Opened dereference it without a check, and Opened also
    // reads the preview.
    selectedChar = std::move(hero);
    preview = MakePreview();
    labels.Show(selectedChar, preview);
    Opened();
    // The panel owns the requirement, since InitValues is given just a raw pointer. It is null for
    // a hero without a definition.
    requirementData = Requirement();
    InitValues(requirementData.get(), Rarity(*selectedChar));
    if (container)
        container->SetActive(true);
}

void CardInfoViewer_CharacterUpgradePanel::Hide()
{
    if (UsesBackList())
        AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    // ShownInstanceId is empty from here on, so the panel no longer stands for a hero while the
    // base class hides.
    selectedChar.reset();
    CardInfoRequirementPanel::Hide();
}

std::string CardInfoViewer_CharacterUpgradePanel::ShownInstanceId() const
{
    return selectedChar ? selectedChar->instanceID : std::string();
}

void CardInfoViewer_CharacterUpgradePanel::RequirementFailed(const std::string& name, int missing)
{
    ShortOf(name, missing);
}

// Hide clears `selectedChar`, so whatever is still to be written to the hero has to be done before
// this call.
void CardInfoViewer_CharacterUpgradePanel::Finish()
{
    SaveGameData();
    Hide();
}

void CardInfoViewer_CharacterRankUp::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "RankUpButton")
        RankUpButtonClikced();
    else if (buttonName == "BackButton")
        AppEventListener::Instance().ExceutePopupBackButtonEvent(
            this, [self = engine::Ref<CardInfoViewer_CharacterRankUp>(this)] {
                if (self)
                    self->Hide();
            });
}

int CardInfoViewer_CharacterRankUp::GoldRequirement() const
{
    const auto* definition = selectedChar ? selectedChar->CharacterObject() : nullptr;
    return definition ? definition->RankUpGoldRequirement(selectedChar->tier()) : 0;
}

int CardInfoViewer_CharacterRankUp::RequirementLevel() const
{
    return selectedChar ? selectedChar->tier() : 1;
}

std::shared_ptr<SaveableCharacterData> CardInfoViewer_CharacterRankUp::MakePreview() const
{
    auto copy = std::make_shared<SaveableCharacterData>(*selectedChar);
    // A rank-up sets the experience to the start of the next tier: a hero of tier 2 gets the total
    // that the lowest level of tier 3 needs. No other field of the copy changes.
    copy->xpTotal = copy->PeekXP(SaveableCharacterData::PeekMinLevelInTier(selectedChar->tier() + 1));
    return copy;
}

std::unique_ptr<RequirementData> CardInfoViewer_CharacterRankUp::Requirement() const
{
    const auto* definition = selectedChar ? selectedChar->CharacterObject() : nullptr;
    return definition ? definition->RankUpRequirement() : nullptr;
}

void CardInfoViewer_CharacterRankUp::Opened()
{
    if (oldRank)
        oldRank->SetText(engine::Format("Rank {0}", selectedChar->tier()));
    if (newRank)
        newRank->SetText(engine::Format("Rank {0}", preview->tier()));
    if (actionLabel)
        actionLabel->SetText(engine::Format("RANK UP {0:N0}", GoldRequirement()));
}

void CardInfoViewer_CharacterRankUp::RankUpButtonClikced()
{
    // The resource check has to wait until the requirement rows have loaded.
    if (!selectedChar || !Loaded())
        return;
    if (!CanUpgrade()) {
        MessageBoxPopup::CreateOk("UNABLE TO RANK UP", "Not enough resources.", "Ok").Show();
        return;
    }
    auto hero = selectedChar;
    Celebrate(hero, preview, PlayType::RankUp);
    // Spent while the hero still has its old tier, because GoldRequirement and RequirementLevel
    // read it; after the new total they could give the next rank's costs.
    ScrapRequirements();
    hero->xpTotal = preview->xpTotal;
    SaveXp(hero->instanceID, hero->xpTotal);
    hero->SetDirty();
    Finish();
    RefreshViewer(false);
}

void CardInfoViewer_CharacterAwaken::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "AwakenButton")
        AwakenButtonClikced();
    else if (buttonName == "BackButton")
        Hide();
}

int CardInfoViewer_CharacterAwaken::GoldRequirement() const
{
    const auto* definition = selectedChar ? selectedChar->CharacterObject() : nullptr;
    // Costs are looked up by the level to be reached, not the present one: a hero at awaken 2 pays
    // the entry for 3. RequirementLevel follows the same rule.
    return definition ? definition->AwakenGoldRequirement(selectedChar->awaken + 1) : 0;
}

int CardInfoViewer_CharacterAwaken::RequirementLevel() const
{
    return selectedChar ? selectedChar->awaken + 1 : 1;
}

std::shared_ptr<SaveableCharacterData> CardInfoViewer_CharacterAwaken::MakePreview() const
{
    auto copy = std::make_shared<SaveableCharacterData>(*selectedChar);
    copy->awaken = selectedChar->awaken + 1;
    return copy;
}

std::unique_ptr<RequirementData> CardInfoViewer_CharacterAwaken::Requirement() const
{
    const auto* definition = selectedChar ? selectedChar->CharacterObject() : nullptr;
    return definition ? definition->AwakenRequirement() : nullptr;
}

void CardInfoViewer_CharacterAwaken::Opened()
{
    if (awakenInfo)
        awakenInfo->SetText(engine::Format("Awaken {0} of {1}", selectedChar->awaken, 5));
    if (actionLabel)
        actionLabel->SetText(engine::Format("Awaken {0:N0}", GoldRequirement()));
}

void CardInfoViewer_CharacterAwaken::AwakenButtonClikced()
{
    // CanUpgrade reports a shortage through RequirementFailed, so nothing more is shown here.
    if (!selectedChar || !Loaded() || !CanUpgrade())
        return;
    auto hero = selectedChar;
    Celebrate(hero, preview, PlayType::Awaken);
    ScrapRequirements();
    // Comes after the spending, since the costs are read at `awaken + 1`: raising 2 to 3 first
    // would look up level 4.
    hero->awaken += 1;
    CloudInventoryController::SaveItemData(hero->instanceID, ItemCustomDataKeys::awakenKey,
                                           std::to_string(hero->awaken));
    hero->SetDirty();
    Finish();
    RefreshViewer(true);
}

// Counts the owned heroes with the same master id and tier, without the shown one: three matches
// give 2.
int CardInfoViewer_CharacterAwaken::GetCardDuplicateCount() const
{
    if (!selectedChar)
        return 0;
    int count = 0;
    for (const auto& owned : RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters)
        count += owned->masterID == selectedChar->masterID && owned->tier() == selectedChar->tier() ? 1 : 0;
    // The shown hero is normally among the matches and is taken off; the lower bound keeps the
    // result at 0 when nothing matched.
    return std::max(count - 1, 0);
}
