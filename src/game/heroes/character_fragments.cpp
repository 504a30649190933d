/*
 * Lists heroes the player holds fragments for but does not own, and converts a tapped card's
 * fragments into a hero through the backend. Enabling the layout loads the definitions, and cards
 * are built once that load calls back. A tap passes the fragment check, the inventory check and a
 * yes/no question before CreateHero sends the request; its success callback updates the account
 * first and raises EventHeroCreated after. The notification badge listens to that event and
 * recomputes itself from the same Offered test the list uses. Sort option and filters live in
 * statics of DeckBuilderLayout_CharacterDraggableMode, which are read and written here.
 */
#include "game/heroes/character_fragments.h"

#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/error_text.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/upgrade_utilities.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <optional>

using HalvernCore::Models::Response::ItemInstanceData;

namespace {

AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

// A missing recipe or hero definition gives an empty name, so sort keys and messages can call this
// without checking first.
std::string HeroName(const CompositeMaterialData* recipe)
{
    const RPGObjectData* hero = recipe ? recipe->compositeObject() : nullptr;
    return hero ? hero->displayName() : std::string{};
}

// Any owned fragment is enough to be offered: a total of 1 already shows the card, and whether the
// set is complete is decided at tap time by CanCreate. Owning the hero withdraws the offer however
// many fragments are left.
bool Offered(const CompositeMaterialData& recipe)
{
    return !recipe.compositeFragments.empty() && recipe.FragmentTotalOwned() > 0 &&
           !Account().inventorySaveData.ownedCharacters.Find(recipe.compositeObjectID);
}

/// The whole text as a decimal integer; none for anything else.
std::optional<int> WholeNumber(const std::map<std::string, std::string>& data, const char* key)
{
    const auto found = data.find(key);
    if (found == data.end())
        return std::nullopt;
    const std::string& text = found->second;
    int value = 0;
    // from_chars stops at the first character it cannot use, so the end pointer has to be compared
    // too: "120" gives 120, while "12a" stops early and gives none. Empty text, a leading space or
    // plus sign, and a number too large for int give none as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void HideBox(const engine::Ref<MessageBoxPopup>& box)
{
    if (box)
        box->Hide();
}

} // namespace

DeckBuilderLayout_CharacterFragments::DeckBuilderLayout_CharacterFragments()
{
    using Card = engine::Ref<CharacterCardSelectableFragments>;
    // A card without a character record counts as tier 0 instead of being dereferenced inside the
    // comparison.
    const auto tier = [](const Card& card) {
        return card->SaveableCharacter() ? card->SaveableCharacter()->tier() : 0;
    };
    sortFuncList = {
        {[](const Card& a, const Card& b) { return SortOptionData::CompareValues(a->totalOwned(), b->totalOwned()); },
         SortOptionData::SortType::Descending},
        {[tier](const Card& a, const Card& b) { return SortOptionData::CompareValues(tier(a), tier(b)); },
         SortOptionData::SortType::Descending},
        {[](const Card& a, const Card& b) {
             return SortOptionData::CompareValues(HeroName(a->CompositeMaterialData()),
                                                  HeroName(b->CompositeMaterialData()));
         },
         SortOptionData::SortType::Ascending},
    };
}

void DeckBuilderLayout_CharacterFragments::OnEnable()
{
    // masterIds is a member because OnDisable must unload the same ids that were loaded here. It
    // is cleared first so that enabling again does not pile the new ids on top of the previous
    // ones.
    masterIds.clear();
    for (const auto* recipe : compositeMaterialDataList) {
        if (!recipe)
            continue;
        for (const auto& fragment : recipe->compositeFragments)
            masterIds.push_back(fragment.currencyObjectID);
        masterIds.push_back(recipe->compositeObjectID);
    }
    MasterIDManager::LoadAddressableReferences(masterIds, this, [this] { Loaded(); });
    // The hero list's sort and filter apply here too.
    DeckBuilderLayout_CharacterDraggableMode::onSort->Add(this, &DeckBuilderLayout_CharacterFragments::OnSort);
    DeckBuilderLayout_CharacterDraggableMode::onFilter->Add(this, &DeckBuilderLayout_CharacterFragments::OnFilter);
}

void DeckBuilderLayout_CharacterFragments::OnDisable()
{
    DeckBuilderLayout_CharacterDraggableMode::onSort->Remove(this, &DeckBuilderLayout_CharacterFragments::OnSort);
    DeckBuilderLayout_CharacterDraggableMode::onFilter->Remove(this, &DeckBuilderLayout_CharacterFragments::OnFilter);
    MasterIDManager::UnloadAddressableReferences(masterIds);
}

void DeckBuilderLayout_CharacterFragments::Loaded()
{
    InitValues(compositeMaterialDataList);
}

void DeckBuilderLayout_CharacterFragments::Reset()
{
    // The card references go before their nodes are destroyed. A pooled entry may already be
    // empty, since Created destroys a card's node without taking it out of pooled, hence the test
    // on each one.
    loadedCards.clear();
    for (const auto& node : pooled)
        if (node)
            node->Destroy();
    pooled.clear();
}

void DeckBuilderLayout_CharacterFragments::InitValues(const std::vector<const ::CompositeMaterialData*>& recipes)
{
    Reset();
    if (!cardParent)
        return;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const auto* recipe = recipes[i];
        if (!recipe || !Offered(*recipe))
            continue;
        engine::Node& node = engine::World::Current().Instantiate(selecteableCardPref, cardParent.Get());
        node.SetName("Fragment_" + recipe->compositeObjectID);
        auto* card = node.Get<CharacterCardSelectableFragments>();
        if (!card) {
            node.Destroy();
            continue;
        }
        pooled.emplace_back(&node);
        engine::Ref<DeckBuilderLayout_CharacterFragments> self(this);
        engine::Ref<CharacterCardSelectableFragments> tapped(card);
        // The index given here is the recipe's place in the input, gaps included: with the second
        // of three recipes skipped, the third card starts at 2. The sort below replaces it with
        // the display position. The tap handler holds references and tests both, because a later
        // Reset can destroy the card.
        card->Initialize(*recipe, static_cast<int>(i), 1.0f, [self, tapped](int) {
            if (self && tapped)
                self->CardClicked(*tapped);
        });
        loadedCards.emplace_back(card);
    }
    // Sorting and filtering run after all cards exist, so a rebuilt list takes on the remembered
    // option and filters at once.
    Sort();
    const auto& filters = *DeckBuilderLayout_CharacterDraggableMode::filters;
    OnFilter(filters ? &*filters : nullptr);
}

void DeckBuilderLayout_CharacterFragments::Sort()
{
    const auto& remembered = *DeckBuilderLayout_CharacterDraggableMode::SortOptionDataDeck;
    OnSort(remembered ? &*remembered : nullptr);
}

void DeckBuilderLayout_CharacterFragments::OnSort(const SortOptionData* option)
{
    // The option may be the remembered one itself.
    const std::optional<SortOptionData> chosen = option ? std::optional<SortOptionData>(*option) : std::nullopt;
    *DeckBuilderLayout_CharacterDraggableMode::SortOptionDataDeck = chosen;
    // The sort keys call through the card references, so empty ones must be gone before SortList
    // runs.
    std::erase_if(loadedCards, [](const auto& card) { return !card; });
    loadedCards = SortOptionData::SortList(loadedCards, chosen ? &*chosen : nullptr, sortFuncList, 0);
    // Moving each card to the end in turn leaves the siblings in list order: for C, A, B, each
    // goes last after the one before it, ending as C, A, B. cardIndex is renumbered in the same
    // pass to match.
    for (std::size_t i = 0; i < loadedCards.size(); ++i) {
        loadedCards[i]->Node().SetAsLastSibling();
        loadedCards[i]->cardIndex = static_cast<int>(i);
    }
}

void DeckBuilderLayout_CharacterFragments::OnFilter(const CardFilterList* list)
{
    auto& kept = *DeckBuilderLayout_CharacterDraggableMode::filters;
    // InitValues passes the remembered filters themselves, and then there is nothing to copy. Any
    // other list is copied into the static, and null clears it. The loop below reads only the kept
    // copy.
    if (list != (kept ? &*kept : nullptr))
        kept = list ? std::optional<CardFilterList>(*list) : std::nullopt;
    for (const auto& card : loadedCards)
        if (card && card->SaveableCharacter())
            card->Node().SetActive(
                DeckBuilderLayout_CharacterDraggableMode::Passes(kept ? &*kept : nullptr, *card->SaveableCharacter()));
}

void DeckBuilderLayout_CharacterFragments::CardClicked(CharacterCardSelectableFragments& card)
{
    // The name is copied out now because the popups below use it later, when the card may no
    // longer exist. For the same reason the layout and the card are held as references and tested
    // again once the player answers Yes.
    const std::string name = HeroName(card.CompositeMaterialData());
    if (!card.CanCreate()) {
        MessageBoxPopup::CreateOk("Notice", fmt::format("You don't have enough fragments to create {}.", name), "Ok")
            .Show();
        return;
    }
    engine::Ref<DeckBuilderLayout_CharacterFragments> self(this);
    engine::Ref<CharacterCardSelectableFragments> tapped(&card);
    Brelvik::Tavorin::InventoryMethods::CheckInventoryPopup(ItemSlot::Character, [self, tapped, name] {
        MessageBoxPopup::CreateYesNo("Notice", fmt::format("Are you sure you want to create {} at Rank 1 Lv1", name),
                                     "Yes", "No")
            .AddCallbacks({},
                          [self, tapped](MessageBoxPopup::ButtonType answer) {
                              if (answer == MessageBoxPopup::ButtonType::Yes_Ok && self && tapped)
                                  self->CreateHero(*tapped);
                          },
                          {})
            .Show();
    });
}

void DeckBuilderLayout_CharacterFragments::CreateHero(CharacterCardSelectableFragments& card)
{
    const CompositeMaterialData* recipe = card.CompositeMaterialData();
    // The conversion needs the instance id of an owned fragment stack. Without one nothing is
    // sent, and the player is told before any loading box opens.
    const auto stack = recipe ? recipe->GetMainCurrencyRequirement() : nullptr;
    if (!stack) {
        ShowFailure("You don't have these fragments any more.");
        return;
    }
    auto& box = MessageBoxPopup::CreateLoading("Converting Fragments", "Please wait.");
    box.Show();
    const engine::Ref<MessageBoxPopup> loading(&box);
    engine::Ref<DeckBuilderLayout_CharacterFragments> self(this);
    engine::Ref<CharacterCardSelectableFragments> created(&card);
    ConvertUtility::ConvertUtility::ConvertToCharacter(
        stack->instanceID,
        [self, created, recipe, loading](const ItemInstanceData& item) {
            // Everything needed from the answer is checked before the account is touched, so an
            // unreadable one leaves hero list and fragment counts as they were. Each way out of
            // the two callbacks hides the loading box first.
            const auto xp = WholeNumber(item.CustomData, "xpTotalKey");
            const auto awaken = WholeNumber(item.CustomData, "awakenKey");
            if (item.ItemId.empty() || item.ItemInstanceId.empty() || !xp || !awaken) {
                HideBox(loading);
                MessageBoxPopup::CreateOk("Notice", "The server's answer could not be read.", "Ok").Show();
                return;
            }
            // The account takes the hero and loses the fragments whether or not the list still exists.
            Account().AddCharacterToInventory(
                std::make_shared<SaveableCharacterData>(item.ItemId, *xp, 0, *awaken, item.ItemInstanceId), false);
            if (const auto* main = recipe->GetMainFragment())
                Account().ConsumeResource(main->currencyObjectID, main->fragmentCountRequirement, false);
            // The event is raised once on either path, by Created if the layout is still there and
            // directly if not. It must follow the account changes above, because listeners run
            // Offered against the owned heroes and fragment totals.
            if (self)
                self->Created(created, item);
            else
                DeckBuilderLayout_CharacterFragments::EventHeroCreated->Raise();
            HideBox(loading);
            MessageBoxPopup::CreateOk("Notice", fmt::format("You have obtain {} at Rank 1 Lv1", HeroName(recipe)), "Ok")
                .Show();
        },
        [loading](const backend::BackendError& error) {
            HideBox(loading);
            backend::ShowErrorBox("Notice", error);
        });
}

void DeckBuilderLayout_CharacterFragments::Created(engine::Ref<CharacterCardSelectableFragments> card,
                                                   const ItemInstanceData&)
{
    if (card) {
        // The entry is removed before its node is destroyed, then Sort closes the gap: when B of
        // A, B, C is made into a hero, C's cardIndex goes from 2 to 1.
        std::erase_if(loadedCards, [&card](const auto& entry) { return entry.Get() == card.Get(); });
        card->Node().Destroy();
    }
    Sort();
    EventHeroCreated->Raise();
}

void DeckBuilderLayout_CharacterFragments::ShowFailure(const std::string& message)
{
    MessageBoxPopup::CreateOk("Notice", message, "Ok").Show();
}

void FragmentAvailableNotification::Awake()
{
    ShowNotificationIcon(false);
}

void FragmentAvailableNotification::Start()
{
    // Subscribed from Start until OnDestroy, not per enable, so disabling the badge does not drop
    // the subscription. The event is static and can outlive this component, which is why OnDestroy
    // has to remove the handler.
    DeckBuilderLayout_CharacterFragments::EventHeroCreated->Add(this, &FragmentAvailableNotification::Refresh);
}

void FragmentAvailableNotification::OnDestroy()
{
    DeckBuilderLayout_CharacterFragments::EventHeroCreated->RemoveAll(this);
}

void FragmentAvailableNotification::OnEnable()
{
    // With doInitialize off, enabling leaves the icon as it is, and it next changes on a
    // hero-created event or a direct call to ShowNotificationIcon.
    if (doInitialize)
        Refresh();
}

void FragmentAvailableNotification::Refresh()
{
    ShowNotificationIcon(hasCreateableHero());
}

void FragmentAvailableNotification::ShowNotificationIcon(bool show)
{
    if (notificationIcon)
        notificationIcon->SetActive(show);
}

// Null recipes are skipped, and an empty list gives false, which hides the icon.
bool FragmentAvailableNotification::hasCreateableHero() const
{
    return std::ranges::any_of(compositeMaterialDataList,
                               [](const CompositeMaterialData* recipe) { return recipe && Offered(*recipe); });
}
