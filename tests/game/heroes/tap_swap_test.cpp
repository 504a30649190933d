/*
 * Drives the party editors by tap: two taps pair a slot with a card or another slot, and the
 * result is read from both the saved party and the display. TapSwap prepares the player, the first
 * party and a counter of party changes; HeroTaps and GearTaps each add an editor wired to a
 * loadout display. Open must run first in their tests, since it sets the static start indices,
 * builds the display inactive, links both sides and only then activates it. Each tap is followed
 * by a few frames, so that the cards are up to date before the next lookup.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/deck_builder_character.h"
#include "game/heroes/deck_builder_gadget.h"
#include "game/heroes/deck_managers.h"
#include "game/heroes/loadout_display.h"
#include "game/heroes/loadout_display_swappable.h"
#include "game/shell/main_menu_canvas.h"
#include "game/shell/scene_transition.h"
#include "heroes_fixture.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/heroes/deck_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/shell/shell_scenes.h"

#include <stdexcept>

namespace {

/// A player with four heroes and two gadgets; the first party holds two heroes and the drone.
struct TapSwap : heroes_testing::HeroesTest {
    // Null until BuildDisplay runs; the tests on the plain TapSwap fixture never set it.
    LoadoutDisplay* display = nullptr;
    // Kept as the same shared objects that the inventory holds, because the card lookups below
    // compare pointers and not ids.
    std::shared_ptr<SaveableCharacterData> angel, aster, alice, bramble;
    std::shared_ptr<SaveableEquipableData> drone, lens;
    // Raised once per party change event and never reset, so a test compares it with the total of
    // its own changes.
    int changes = 0;

    void SetUp() override
    {
        HeroesTest::SetUp();
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        scenes::RegisterDeckTemplates();
        scenes::RegisterTransitionTemplate();
        OpenCanvas("TapSwapTest");
        ASSERT_NO_FATAL_FAILURE(SignIn("tap-swap-player"));
        angel = Hero("Character_Angel_Mechanic", "angel", 4200);
        aster = Hero("Hero_Aster", "aster", 900);
        alice = Hero("Character_Alice_Calibur", "alice", 30000);
        bramble = Hero("Hero_Bramble", "bramble", 500);
        drone = Gear("Gadget_PocketDrone", "drone", 600);
        lens = Gear("Gadget_FieldLens", "lens", 0);
        auto party = std::make_shared<SaveablePartyData>(0, "Sky Crew");
        // Entries are instance ids by slot position, not master ids: angel stands in slot 0 and
        // aster in slot 1.
        party->saveableCharacters.idList = {"angel", "aster", "", "", ""};
        party->saveableGadgets.idList = {"drone", "", "", "", ""};
        Account().partySaveData.savedParties = {party};
        Account().partySaveData.SetCurrentPartyIndex(0);
        ASSERT_NO_FATAL_FAILURE(Load({"Character_Angel_Mechanic", "Character_Alice_Calibur", "Hero_Aster",
                                      "Hero_Bramble", "Gadget_PocketDrone", "Gadget_FieldLens"}));
        Settle();
        // Added last, so that nothing done during the set-up is counted.
        LoadoutDisplayEditableDraggable::onPartyChanges->Add(&listener, [this] { ++changes; });
    }
    void TearDown() override
    {
        // The event is static and the callback holds this fixture, so it must be removed before
        // the fixture goes, or a later change would call into a destroyed test.
        LoadoutDisplayEditableDraggable::onPartyChanges->RemoveAll(&listener);
        HeroesTest::TearDown();
    }

    /// Definition loads answer on a later frame, and the party cards follow them.
    void Settle()
    {
        for (int i = 0; i < 6; ++i)
            world->Tick(1.0f / 60);
    }
    bool Until(const std::function<bool()>& done)
    {
        // Gives up after 300 ticks, five seconds of game time. The condition is asked once more
        // for the result, so it must be harmless to repeat.
        for (int i = 0; i < 300 && !done(); ++i)
            world->Tick(1.0f / 60);
        return done();
    }
    /// The display is made inactive, so that its rows are wired to their editor before it shows.
    void BuildDisplay(scenes::LoadoutKind kind)
    {
        // Both Open methods find this node by its name to activate it, so the name has to stay the
        // same in all three places.
        engine::Node& holder = canvas->AddChild("Holder");
        holder.SetActive(false);
        display = &scenes::BuildLoadoutDisplay(holder, "tapswap", kind, false);
    }
    static std::string Join(const std::vector<std::string>& ids)
    {
        std::string out;
        // An empty id becomes a dash, so the text is never empty after the first entry and the
        // separators stay right: an empty slot followed by "a" gives "- a".
        for (const auto& id : ids)
            out += (out.empty() ? "" : " ") + (id.empty() ? std::string("-") : id);
        return out;
    }
    // Read from the account, whereas ShownHeroes reads the display's own copy of the party; a swap
    // has to reach both.
    std::string HeroIds() { return Join(Account().partySaveData.savedParties[0]->saveableCharacters.idList); }
    std::string GadgetIds() { return Join(Account().partySaveData.savedParties[0]->saveableGadgets.idList); }
    /// The shown party's hero slots as instance ids.
    std::string ShownHeroes()
    {
        std::vector<std::string> ids;
        for (const auto& hero : display->loadedParty().saveableCharacters)
            ids.push_back(hero ? hero->instanceID : "");
        return Join(ids);
    }
};

struct HeroTaps : TapSwap {
    DeckBuilderLayout_CharacterEditMode* editor = nullptr;

    // Minus one stands for no pick. Both indices are static and are written on each call, so a
    // value from an earlier test cannot carry over; they must be set before the editor starts.
    void Open(int partySlot = -1, int deckPosition = -1)
    {
        *DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInParty = partySlot;
        *DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInDeck = deckPosition;
        BuildDisplay(scenes::LoadoutKind::TapSwap);
        engine::Node& node = canvas->AddChild("Editor");
        editor = &node.Add<DeckBuilderLayout_CharacterEditMode>();
        editor->cardParent = engine::Ref<engine::Node>(&node.AddChild("Grid"));
        editor->loadoutDisplay = engine::Ref<LoadoutDisplay>(display);
        // The link goes both ways: the editor knows the display, and the display's row knows the
        // editor it reports taps to. The cast is unchecked and relies on the TapSwap kind building
        // an editable display.
        static_cast<LoadoutDisplayEditable*>(display)->PartySwappable()->editLayout =
            engine::Ref<DeckBuilderLayout_CharacterEditMode>(editor);
        // Last step, once both links are in place.
        canvas->Find("Holder")->SetActive(true);
        Settle();
    }
    // The slot must hold a hero, because the result of the cast is dereferenced. The card is
    // looked up on each call, so a test need not keep a reference across a swap.
    CharacterCardSelectable& PartyCard(int slot)
    {
        auto* row = static_cast<LoadoutDisplayEditable*>(display)->PartySwappable();
        return *dynamic_cast<CharacterCardSelectable*>(
            row->charCardSelectablesOld[static_cast<std::size_t>(slot)].Get());
    }
    CharacterCardSelectable& GridCard(const std::shared_ptr<SaveableCharacterData>& hero)
    {
        // Matches the very object the test owns. A missing card throws, which the test framework
        // reports as a failure, as a reference cannot be null.
        for (const auto& card : editor->loadedCardsOld)
            if (card->SaveableData() == std::static_pointer_cast<SaveableInstancedData>(hero))
                return *card;
        throw std::runtime_error("no card");
    }
    NullCardButton& EmptySlot(int slot)
    {
        return *static_cast<LoadoutDisplayEditable*>(display)
                    ->PartySwappable()
                    ->nullCards[static_cast<std::size_t>(slot)];
    }
    void Tap(CardInstance& card)
    {
        card.CardClicked();
        Settle();
    }
    void Tap(NullCardButton& button)
    {
        button.OnClick();
        Settle();
    }
};

TEST_F(HeroTaps, PartyHeroesTradeSlotsAListHeroReplacesOneAndAnEmptySlotTakesAMember)
{
    Open();
    using S = CharacterCardSelectable::Status;
    // Selected marks a hero that is in the party, Swapped one that is picked, and None the rest.
    EXPECT_EQ(GridCard(angel).CurrentStatus(), S::Selected);
    EXPECT_EQ(GridCard(alice).CurrentStatus(), S::None);

    // Two party heroes trade slots, in the display and in the saved party.
    Tap(PartyCard(0));
    // The first tap only holds the card; the party changes with the second.
    EXPECT_EQ(editor->CardHoldClicked(), &PartyCard(0));
    Tap(PartyCard(1));
    EXPECT_EQ(HeroIds(), "aster angel - - -");
    EXPECT_EQ(ShownHeroes(), "aster angel - - -");
    EXPECT_EQ(editor->CardHoldClicked(), nullptr);

    // A list hero, then a party hero: the list hero takes the slot; the replaced one loses its mark.
    Tap(GridCard(alice));
    EXPECT_EQ(GridCard(alice).CurrentStatus(), S::Swapped);
    Tap(GridCard(bramble));
    EXPECT_EQ(editor->CardHoldClicked(), &GridCard(bramble)) << "a second list hero only moves the pick";
    Tap(PartyCard(1));
    // Bramble lands in slot 1, where the trade had put angel. Alice, picked first, changes
    // nothing.
    EXPECT_EQ(HeroIds(), "aster bramble - - -");
    EXPECT_EQ(GridCard(angel).CurrentStatus(), S::None);
    EXPECT_EQ(GridCard(bramble).CurrentStatus(), S::Selected);

    // A hero of the party takes no tap from the list, even with something picked.
    Tap(EmptySlot(3));
    // Aster is already in the party. The refused tap also leaves the pick on slot 3 alone, which
    // the next tap depends on.
    Tap(GridCard(aster));
    EXPECT_EQ(HeroIds(), "aster bramble - - -");
    // An empty slot, then a party hero: the hero moves there.
    Tap(PartyCard(1));
    // Bramble moves from slot 1 to slot 3 and leaves a gap; the others do not close up.
    EXPECT_EQ(HeroIds(), "aster - - bramble -");
    // An empty slot, then a second one: the pick is cancelled.
    Tap(EmptySlot(1));
    EXPECT_EQ(EmptySlot(1).CurrentState(), NullCardButton::State::Swapped);
    Tap(EmptySlot(2));
    EXPECT_EQ(EmptySlot(1).CurrentState(), NullCardButton::State::None);
    EXPECT_EQ(HeroIds(), "aster - - bramble -");

    // The remove button empties its slot; every change reached the party upload.
    PartyCard(3).Node().Require<CharacterCardSelectableParty>().OnRemoveClick();
    Settle();
    EXPECT_EQ(HeroIds(), "aster - - - -");
    // Four changes: the trade, bramble in for angel, bramble's move and the removal. Picks, the
    // refused tap and the cancelled pick add none.
    EXPECT_EQ(changes, 4);
}

TEST_F(HeroTaps, TheEditorOpensWithThePartySlotOrListCardItWasOpenedFor)
{
    Open(1);
    EXPECT_EQ(editor->CardHoldClicked(), &PartyCard(1));
    // The held card is the one in the party row, but the same hero is marked as picked in the list
    // as well.
    EXPECT_EQ(GridCard(aster).CurrentStatus(), CharacterCardSelectable::Status::Swapped);
    // One tap is enough here, because opening the editor already made the first pick: aster in
    // slot 1 gives way to alice.
    Tap(GridCard(alice));
    EXPECT_EQ(HeroIds(), "angel alice - - -");
}

TEST_F(HeroTaps, AListCardPickedBeforeOpeningStartsPickedAndNothingElse)
{
    Open(-1, 0);
    const auto* picked = editor->CardHoldClicked();
    ASSERT_NE(picked, nullptr);
    // Party cards are the derived type, so a failed cast tells that the pick came from the list.
    EXPECT_EQ(dynamic_cast<const CharacterCardSelectableParty*>(picked), nullptr) << "a list card";
    EXPECT_EQ(picked->CurrentStatus(), CharacterCardSelectable::Status::Swapped);
    EXPECT_EQ(changes, 0);
}

struct GearTaps : TapSwap {
    DeckBuilderLayout_GadgetEditMode* editor = nullptr;

    // Works as in HeroTaps, but with a single index, as only a party slot is passed on for
    // gadgets.
    void Open(int partySlot)
    {
        *DeckBuilderLayout_GadgetEditMode::CardToSwapIndexInParty = partySlot;
        BuildDisplay(scenes::LoadoutKind::DeckBuilder);
        engine::Node& node = canvas->AddChild("GearEditor");
        editor = &node.Add<DeckBuilderLayout_GadgetEditMode>();
        editor->cardParent = engine::Ref<engine::Node>(&node.AddChild("Grid"));
        editor->loadoutDisplay = engine::Ref<LoadoutDisplay>(display);
        // The row has to know its editor before the holder is activated below.
        Row().editLayout = engine::Ref<DeckBuilderLayout_GadgetEditMode>(editor);
        canvas->Find("Holder")->SetActive(true);
        Settle();
    }
    LoadoutDisplay_GadgetSwappable& Row()
    {
        return *dynamic_cast<LoadoutDisplay_GadgetSwappable*>(display->GadgetDisplay());
    }
    // Returns a pointer where the hero version returns a reference: it is null when the slot holds
    // no gadget card, so a test checks it first.
    EquipableCardSelectable* PartyCard(int slot)
    {
        return dynamic_cast<EquipableCardSelectable*>(
            Row().gadgetCardSelectables[static_cast<std::size_t>(slot)].Get());
    }
    EquipableCardSelectable& ListCard(const std::shared_ptr<SaveableEquipableData>& gadget)
    {
        for (const auto& card : editor->loadedCards)
            if (card->SaveableData() == std::static_pointer_cast<SaveableInstancedData>(gadget))
                return *card;
        throw std::runtime_error("no card");
    }
    void Tap(CardInstance& card)
    {
        card.CardClicked();
        Settle();
    }
};

TEST_F(GearTaps, TheSlotItWasOpenedForTakesAListedGadgetAndTheRemoveButtonEmptiesIt)
{
    Open(0);
    ASSERT_NE(PartyCard(0), nullptr);
    // Opening for slot 0 counts as the first tap, so the next valid one completes the swap.
    EXPECT_EQ(editor->CardHoldClicked(), PartyCard(0));
    EXPECT_TRUE(PartyCard(0)->swapOverlay->ActiveSelf());

    // The party's own drone in the list takes no tap: it would fill two slots.
    Tap(ListCard(drone));
    EXPECT_EQ(editor->CardHoldClicked(), PartyCard(0));
    Tap(ListCard(lens));
    EXPECT_EQ(GadgetIds(), "lens - - - -");
    // The display holds the same object as the inventory, not just one with an equal id.
    EXPECT_EQ(display->loadedParty().saveableGadgets[0], lens);
    EXPECT_EQ(editor->CardHoldClicked(), nullptr);

    // A picked list gadget and a locked empty slot that a caller picked: the gadget goes there.
    auto& slot2 = *Row().nullCards[2];
    EXPECT_EQ(slot2.CurrentState(), NullCardButton::State::Locked);
    // The drone takes a tap now, because the lens has replaced it in the party.
    Tap(ListCard(drone));
    slot2.OnClick();
    Settle();
    EXPECT_EQ(GadgetIds(), "lens - drone - -");

    PartyCard(2)->Node().Require<GadgetCardSelectableParty>().OnRemoveClick();
    Settle();
    EXPECT_EQ(GadgetIds(), "lens - - - -");
    // Three changes: the lens in for the drone, the drone into slot 2 and its removal. The refused
    // tap counts for nothing.
    EXPECT_EQ(changes, 3);
}

TEST_F(GearTaps, OpenedWithNoSlotNothingIsPickedAndTheListSortsByRarityThenLevelThenName)
{
    Open(-1);
    EXPECT_EQ(editor->CardHoldClicked(), nullptr);
    // Same master as the first lens, so rarity ties and the 5000 experience against 0 decides
    // between the two.
    auto other = Gear("Gadget_FieldLens", "lens-2", 5000);
    // Only the new gadget is passed, yet all three are expected below: the call adds to the loaded
    // cards and does not replace them.
    editor->InitValues({other});
    std::string order;
    for (const auto& card : editor->loadedCards)
        order += card->SaveableData()->instanceID + " ";
    // The drone leads with 600 experience against 5000, which shows that rarity is compared before
    // level.
    EXPECT_EQ(order, "drone lens-2 lens ") << "rare first, then the higher level";
}

TEST_F(GearTaps, TheCountTurnsRedOnlyOverTheCapacityAndASoldGadgetLeaves)
{
    Open(-1);
    // The editor gets its label by hand here, since Open sets none.
    auto& count = canvas->AddChild("Count").Add<engine::ui::Text>();
    editor->cardsCount = engine::Ref<engine::ui::Text>(&count);
    const int capacity = RPGGameData::Instance().currentGadgetMaxInventory();
    editor->RefreshCardCount();
    EXPECT_EQ(count.GetText(), "2/" + std::to_string(capacity));
    EXPECT_EQ(count.GetColor(), editor->countColor);

    Account().inventorySaveData.ownedEquipables.ScrapEquipable({lens});
    // The scrapped lens is gone from the inventory, and the refresh drops its card and rewrites
    // the count without a separate call.
    editor->RefreshCards();
    EXPECT_EQ(editor->loadedCards.size(), 1u);
    EXPECT_EQ(count.GetText(), "1/" + std::to_string(capacity));

    std::vector<std::shared_ptr<SaveableEquipableData>> many;
    // The loop includes its upper bound, so it makes one gadget more than the capacity. With a
    // capacity of 10 that is 11, and the drone makes 12.
    for (int i = 0; i <= capacity; ++i)
        many.push_back(Gear("Gadget_FieldLens", ("extra-" + std::to_string(i)).c_str(), 0));
    editor->InitValues(many);
    editor->RefreshCardCount();
    EXPECT_EQ(count.GetColor(), editor->overLimitColor);
}

TEST_F(TapSwap, CardHoldsSetWhatTheDeckBuilderStartsWithAndASecondOpeningWaits)
{
    // The flag chooses the index that is set: true gives the party slot, as here, and false the
    // position in the list, as in the last hold below.
    MainMenuCanvas::OnCardHold_Character(2, true);
    EXPECT_EQ(*DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInParty, 2);
    EXPECT_EQ(*DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInDeck, -1);
    EXPECT_EQ(*DeckBuilderLayout_GadgetEditMode::CardToSwapIndexInParty, -1);
    // While the first opening runs, another one changes nothing of it.
    MainMenuCanvas::OnCardHold_Gadget(1, true);
    // The start indices do follow the second hold, and the hero slot goes back to minus one. What
    // stays from the first is the tab, checked below as Characters.
    EXPECT_EQ(*DeckBuilderLayout_GadgetEditMode::CardToSwapIndexInParty, 1);
    EXPECT_EQ(*DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInParty, -1);
    EXPECT_EQ(*DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInDeck, -1) << "a gear hold leaves the list card";
    // Opening takes longer than the few frames of Settle, so this waits for the manager itself to
    // appear.
    ASSERT_TRUE(Until([] { return DeckBuilderManager::Instance() != nullptr; }));
    EXPECT_EQ(*DeckBuilderManager::LoadCard, DeckBuilderManager::CardParent::Characters);

    MainMenuCanvas::OnCardHold_Character(3, false);
    EXPECT_EQ(*DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInDeck, 3);
    // Frames in which a second deck builder would have time to appear, so that the count of one
    // below means something.
    Settle();
    EXPECT_EQ(world->FindObjectsOfType<DeckBuilderManager>().size(), 1u) << "an open deck builder is not opened twice";
}

} // namespace
