/*
 * Exercises the card faces and widgets, the party display, the hero list, the sort and filter
 * windows and the gear and item pages against a signed-in account. A test puts records into the
 * account, instantiates a template or adds a component to a bare node, and compares labels,
 * overlays and saved lists. Some changes show at once, others frames later, so Settle, Run or Pump
 * often stands between action and check. Loadout adds saved parties and their display to the base
 * fixture, and HeroList ties a hero list to that display, so a change in one is checked in the
 * other.
 */
#include "engine/animation/animator.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/party_cloud_controller.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/card_info_prefab.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/character_filter.h"
#include "game/heroes/deck_builder_gadget.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/deck_managers.h"
#include "game/heroes/gadgets_cards_manager.h"
#include "game/heroes/inventory_cards_manager.h"
#include "game/heroes/loadout_display.h"
#include "game/heroes/selectable_cards.h"
#include "game/heroes/sort_window.h"
#include "heroes_fixture.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/heroes/deck_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/popups/popup_templates.h"

#include <array>
#include <stdexcept>

namespace {

// Loads the six definitions that most records here are made from; a test that needs others loads
// them itself. The tests subscribe to events under the one key `listener`, so a single RemoveAll
// on an event takes away whatever a test added to it.
struct Cards : heroes_testing::HeroesTest {
    void SetUp() override
    {
        HeroesTest::SetUp();
        // Templates are registered by name before Make asks for any of them.
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        scenes::RegisterDeckTemplates();
        OpenCanvas("CardsTest");
        ASSERT_NO_FATAL_FAILURE(SignIn("cards-player"));
        ASSERT_NO_FATAL_FAILURE(Load({"Character_Angel_Mechanic", "Character_Alice_Calibur", "Hero_Aster",
                                      "Hero_Bramble", "Weapon_IronBlade", "Accessory_OakCharm"}));
    }
    void TearDown() override
    {
        // These events are statics and outlive the test, while their handlers capture the fixture
        // or a test's local counters. A handler left behind would write to memory that is gone.
        // Tests that subscribe to other static events remove their handlers themselves.
        LoadoutDisplayEditableDraggable::onPartyChanges->RemoveAll(&listener);
        PartyCloudController::OnPartyUpdated->RemoveAll(&listener);
        HeroesTest::TearDown();
    }
    /// Definition loads answer on a later frame, and the party cards follow them.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            world->Tick(1.0f / 60);
    }
    engine::Node& Make(const char* templ) { return world->Instantiate(templ, canvas); }
    // An unset label reads "?", so a reference that was never filled in cannot pass for a label
    // with empty text.
    static std::string TextOf(const engine::Ref<engine::ui::Text>& text) { return text ? text->GetText() : "?"; }
    // Counts the stars whose own active flag is set, whether or not the card around them is
    // visible.
    int StarsShown(const CardInfoPrefab& face)
    {
        int shown = 0;
        for (const auto& star : face.rankStars)
            shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Looks for a label with exactly this text whose whole chain of parents is active, so the text
    // of a closed pop-up that is still in the world does not count.
    bool Shows(std::string_view text)
    {
        for (auto* label : world->FindObjectsOfType<engine::ui::Text>())
            if (label->GetText() == text && label->Node().ActiveInHierarchy())
                return true;
        return false;
    }
};

TEST_F(Cards, HeroFaceShowsStatsPowerStarsAndMarksFromTheRecordAndFollowsOnlyItsBoundRecord)
{
    auto hero = Hero("Character_Angel_Mechanic", "h1", 4200, 2);
    auto blade = SaveableEquipableData::NewEquipable("Weapon_IronBlade", 400, "w1");
    Account().AddEquipableToInventory(blade, false);
    hero->EquipWeapon(std::dynamic_pointer_cast<SaveableWeaponData>(blade));
    // If the values with and without gear were equal, a face that showed the bare attack would
    // pass the check below.
    ASSERT_GT(hero->GetAttackLeveledValue(true), hero->GetAttackLeveledValue(false)) << "the weapon adds attack";

    auto& card = Make("HeroCombatStatsCard").Require<CharacterCardInstance>();
    card.Initialize(hero, 0, 1, {});
    // The cast to a reference throws when the template carries another kind of face, which ends
    // the test here instead of at a null pointer later.
    auto& face = dynamic_cast<CardInfoPrefab_Character_CombatStats&>(*card.CardInfoPrefab());
    EXPECT_EQ(TextOf(face.heroName), "Angel");
    EXPECT_EQ(TextOf(face.attackValue), NumberFormatter::RPGNumber(hero->GetAttackLeveledValue(true), 1000));
    EXPECT_EQ(TextOf(face.hpValue), NumberFormatter::RPGNumber(hero->GetHpLeveledValue(true), 1000));
    EXPECT_EQ(TextOf(face.powerValue), PowerText(hero->PowerLevel()));
    EXPECT_EQ(TextOf(face.heroLevel), hero->DisplayLevel());
    EXPECT_EQ(StarsShown(face), hero->tier());
    // Index 1 is the last filled mark and index 2 the first empty one, so these two lines pin the
    // edge between them, as for awaken 2 in the table of the next test.
    EXPECT_EQ(face.awakenImages[1]->GetSprite(), engine::render::Textures::Sprite("art/cards/awaken_filled"));
    EXPECT_EQ(face.awakenImages[2]->GetSprite(), engine::render::Textures::Sprite("art/cards/awaken_empty"));

    // The record changes: the face redraws. Rebound to another, it no longer follows the first.
    hero->xpTotal = hero->PeekXP(hero->PeekMaxLevelInTier(2) + 3);
    // The experience was raised to a level three above the top of tier 2. That lies in tier 3, so
    // the face redrawn by SetDirty has to show three stars.
    hero->SetDirty();
    EXPECT_EQ(TextOf(face.heroLevel), hero->DisplayLevel());
    EXPECT_EQ(StarsShown(face), 3);
    auto other = Hero("Character_Alice_Calibur", "h2");
    card.UpdateInfo(std::shared_ptr<SaveableInstancedData>(other), {});
    // The text is kept before the first hero is marked dirty. Were the card still listening to
    // that record, its signal would redraw the face and could change the name.
    const std::string shown = TextOf(face.heroName);
    hero->SetDirty();
    EXPECT_EQ(TextOf(face.heroName), shown);
    EXPECT_EQ(shown, "Alice");
}

TEST_F(Cards, AwakenMarksAndTierTopLevels)
{
    struct Case {
        int awaken;
        std::array<int, 6> marks;
    };
    // Marks below the awaken count read 1, so awaken 2 gives 1, 1, 0, 0, 0, 0. At 5 the first five
    // read 1 and the sixth reads 2, and 7 gives that same row, so a count beyond the marks changes
    // nothing more.
    for (const Case& c : {Case{0, {0, 0, 0, 0, 0, 0}}, Case{2, {1, 1, 0, 0, 0, 0}}, Case{5, {1, 1, 1, 1, 1, 2}},
                          Case{7, {1, 1, 1, 1, 1, 2}}})
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(AwakenMarkSprite(i, c.awaken), c.marks[static_cast<std::size_t>(i)]) << c.awaken << " mark " << i;

    // At the top of its tier a hero reads "Max" on the full card, its level in the tier on the mini one.
    auto hero = Hero("Character_Alice_Calibur", "top");
    // PeekMaxLevelInTier gives the last level of tier 1 and PeekXP the experience for it.
    // IsMaxLevel therefore means the top of the present tier, not of all tiers.
    hero->xpTotal = hero->PeekXP(hero->PeekMaxLevelInTier(1));
    ASSERT_TRUE(hero->IsMaxLevel());
    auto& full = Make("HeroFullCard").Require<CharacterCardInstance>();
    full.Initialize(hero, 0, 1, {});
    auto& fullFace = dynamic_cast<CardInfoPrefab_Character&>(*full.CardInfoPrefab());
    EXPECT_EQ(TextOf(fullFace.heroLevel), "Max");
    EXPECT_EQ(TextOf(fullFace.awakenValue), "") << "awaken 0 leaves the numeral alone";
    auto& mini = Make("HeroListCard").Require<CharacterCardInstance>();
    mini.Initialize(hero, 0, 1, {});
    EXPECT_EQ(TextOf(dynamic_cast<CardInfoPrefab_Character_Mini&>(*mini.CardInfoPrefab()).heroLevel),
              std::to_string(hero->LevelInTier()));

    // A gear item at its cap.
    auto gear = SaveableEquipableData::NewEquipable("Weapon_IronBlade", 0, "capped");
    // Gear finds its cap from tier and awaken together, and is then given exactly the experience
    // of that level.
    gear->xpTotal = gear->PeekXP(gear->MaxLevelByTierAwaken());
    ASSERT_TRUE(gear->IsMaxLevel());
    auto& gearCard = Make("GearCard").Require<EquipableCardInstance>();
    gearCard.Initialize(gear, 0, 1, {});
    // The plain gear face writes "Lv" and the level as two lines of one label; the combat face
    // further down holds the level alone.
    EXPECT_EQ(TextOf(dynamic_cast<CardInfoPrefab_Equipable&>(*gearCard.CardInfoPrefab()).level), "Lv\nMax");
    auto& combat = Make("GearCardCombatStats").Require<EquipableCardInstance>();
    combat.Initialize(gear, 0, 1, {});
    auto& combatFace = dynamic_cast<CardInfoPrefab_Equipable_CombatStats&>(*combat.CardInfoPrefab());
    EXPECT_EQ(TextOf(combatFace.level), "Max");
    EXPECT_EQ(StarsShown(combatFace), 0);
}

// A small card's name hangs under its frame with a gap, so its letters never touch the frame, and within
// the room the card grids leave under each row (their row spacing).
TEST_F(Cards, SmallCardNamesHangClearOfTheFrameWithinTheRoomUnderTheRow)
{
    // Has to agree with the row spacing of the card grids: a grid with less room would let names
    // run into the row below without this test noticing.
    constexpr float roomUnderRow = 88;
    for (const char* templ : {"GearCard", "GearCardMini", "GearCardCombatInfo", "CurrencyCard"}) {
        SCOPED_TRACE(templ);
        engine::Node& card = Make(templ);
        // ASSERT cannot be used in a function that returns a value, so a missing node is reported
        // by EXPECT and an empty rectangle stands in for it, which avoids following a null
        // pointer.
        const auto rect = [&](std::string_view path) {
            engine::Node* node = card.FindDeep(path);
            EXPECT_NE(node, nullptr) << path;
            return node ? engine::ui::RectOf(*node).WorldRect() : engine::Rect{};
        };
        const engine::Rect frame = rect("Border");
        // With the frame's lower edge at 200, the band's top edge may lie at 194 at the highest
        // and its lower edge at 112 at the lowest.
        const engine::Rect name = rect("NameBand");
        // Screen y grows upwards.
        EXPECT_LE(name.y + name.height, frame.y - 6);
        EXPECT_GE(name.y, frame.y - roomUnderRow);
        // Not every template has this node. Where it exists, its top edge must not rise above the
        // lower edge of the name band, so the stat sits wholly under the name.
        if (engine::Node* attack = card.FindDeep("Attack")) {
            const engine::Rect stat = engine::ui::RectOf(*attack).WorldRect();
            EXPECT_LE(stat.y + stat.height, name.y);
        }
    }
}

// The longest enemy names read on a level's enemy card at no less than the least text size.
TEST_F(Cards, EnemyCardNamesFitAtTheLeastTextSize)
{
    engine::Node& card = Make("HeroEnemyCard");
    engine::Node* node = card.FindDeep("Name");
    ASSERT_NE(node, nullptr);
    auto* name = node->GetInChildren<engine::ui::Text>();
    ASSERT_NE(name, nullptr);
    const float room = engine::ui::RectOf(name->Node()).Size().x;
    // The smallest font gives the narrowest width a name can have, so a name that is too wide here
    // has no size left at which it would fit.
    name->SetFontSize(theme::size::least);
    for (const char* longest : {"Goblin Warlord", "Bandit Captain", "Goblin Shaman", "Iron Colossus"}) {
        name->SetText(longest);
        EXPECT_LE(name->PreferredWidth(), room) << longest;
    }
}

TEST_F(Cards, TheFullCardTurnsOverAndANewHeroTurnsItBackToItsFront)
{
    auto& card = Make("HeroFullCard").Require<CharacterCardInstance>();
    card.Initialize(Hero("Hero_Aster", "f1"), 0, 1, {});
    auto& face = dynamic_cast<CardInfoPrefab_Character&>(*card.CardInfoPrefab());
    ASSERT_TRUE(face.cardFlipAnimator);
    // The flag that says which side is wanted changes within the call, whereas the two side nodes
    // change places only later in the turn. That is why IsFrontView is already false while the
    // front node is still active.
    face.FlipCard();
    EXPECT_FALSE(face.IsFrontView());
    EXPECT_TRUE(face.frontSide->ActiveSelf()) << "the front stays until the card is edge-on";
    Run(0.4f);
    EXPECT_FALSE(face.frontSide->ActiveSelf());
    EXPECT_TRUE(face.backSide->ActiveSelf());

    // The same widget takes another hero while showing its back. The wanted side flips back at
    // once, and the nodes follow after the turn has had its 0.4 seconds.
    card.Initialize(Hero("Hero_Bramble", "f2"), 0, 1, {});
    EXPECT_TRUE(face.IsFrontView());
    Run(0.4f);
    EXPECT_TRUE(face.frontSide->ActiveSelf());
    EXPECT_FALSE(face.backSide->ActiveSelf());
}

TEST_F(Cards, CardWidgetsKeepIndexAndScaleAddHandlersAndRefuseOtherRecords)
{
    auto hero = Hero("Hero_Aster", "a1");
    auto& card = Make("HeroListCard").Require<CharacterCardSelectableDraggable>();
    int taps = 0, anyTaps = 0;
    // This event is a static that TearDown does not clear, and the handler writes to a local, so
    // it is removed further down, before the test ends.
    CardInstance::OnAnyCardInstanceTapped->Add(&listener, [&] { ++anyTaps; });
    card.CardClicked();
    EXPECT_EQ(anyTaps, 1) << "a card without handlers still reports the tap";

    auto handler = [&](int index) { taps += index; };
    // Initialize adds its handler to those already there and does not replace them, so two calls
    // leave two handlers. UpdateInfo with an empty handler adds none and keeps index and scale.
    // One tap then adds 3 + 3 = 6.
    card.Initialize(hero, 3, 0.61f, handler);
    card.Initialize(hero, 3, 0.61f, handler);
    card.UpdateInfo(std::shared_ptr<SaveableInstancedData>(hero), {});
    EXPECT_EQ(card.cardIndex, 3);
    EXPECT_FLOAT_EQ(card.CardInfoPrefab()->Node().LocalScale().x, 0.61f);
    card.CardClicked();
    EXPECT_EQ(taps, 6) << "two handlers, each given index 3";
    // A hero card given gear must throw and not show a half-filled face.
    EXPECT_THROW(card.UpdateInfo(std::shared_ptr<SaveableInstancedData>(
                                     SaveableEquipableData::NewEquipable("Weapon_IronBlade", 0, "x")),
                                 {}),
                 std::invalid_argument);
    CardInstance::OnAnyCardInstanceTapped->RemoveAll(&listener);

    // The equipped marker follows the record, and only the record the card shows.
    auto first = SaveableEquipableData::NewEquipable("Weapon_IronBlade", 0, "g1");
    auto second = SaveableEquipableData::NewEquipable("Weapon_IronBlade", 0, "g2");
    auto& gear = Make("GearCard").Require<EquipableCardInstance>();
    gear.Initialize(first, 0, 1, {});
    EXPECT_FALSE(gear.equippedContainer->ActiveSelf());
    // Setting the wearer is followed by SetDirty, which is the signal the card redraws on.
    first->SetEquippedToCharacterData(hero);
    first->SetDirty();
    EXPECT_TRUE(gear.equippedContainer->ActiveSelf());
    gear.Initialize(second, 0, 1, {});
    EXPECT_FALSE(gear.equippedContainer->ActiveSelf());
    // The second record, now shown, gets a wearer but is not marked dirty. The marker could light
    // up here only if the first record's SetDirty still redrew this card, so its staying dark
    // shows that the card has stopped listening to that record.
    second->SetEquippedToCharacterData(hero);
    first->SetEquippedToCharacterData(nullptr);
    first->SetDirty();
    EXPECT_FALSE(gear.equippedContainer->ActiveSelf()) << "the first record no longer drives the marker";
    gear.Node().Destroy();
    // One frame runs so that the destruction has taken effect before the record signals again.
    world->Tick(1.0f / 60);
    first->SetDirty(); // a destroyed card has left the record's listeners

    // A selectable gear card toggles once per tap.
    auto& selectable = Make("GearCardMini").Require<EquipableCardInstance_Selectable>();
    // Each tap adds one entry with the new state. Three taps from unselected give on, off, on,
    // which leaves the selection mark visible.
    std::vector<bool> states;
    selectable.UpdateInfo(std::shared_ptr<SaveableInstancedData>(first),
                          [&](EquipableCardInstance_Selectable&, bool on) { states.push_back(on); });
    for (int i = 0; i < 3; ++i)
        selectable.CardClicked();
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(selectable.selectedContainer->ActiveSelf());

    // Empty slots by state.
    auto& slot = Make("HeroListCard").AddChild("Slot").Add<NullCardButton>();
    // The component is added to a bare node, so its button and both overlays are wired by hand
    // before SetState uses them.
    auto& button = slot.Node().Add<engine::ui::Button>();
    slot.button = engine::Ref<engine::ui::Button>(&button);
    slot.swapOverlay = engine::Ref<engine::Node>(&slot.Node().AddChild("Swap"));
    slot.lockedOverlay = engine::Ref<engine::Node>(&slot.Node().AddChild("Locked"));
    // Locked comes first and None last, so each round also shows that the marks of the state
    // before are taken away again, including the button's lock.
    for (auto state : {NullCardButton::State::Locked, NullCardButton::State::Swapped, NullCardButton::State::None}) {
        slot.SetState(state);
        EXPECT_EQ(button.Interactable(), state != NullCardButton::State::Locked);
        EXPECT_EQ(slot.swapOverlay->ActiveSelf(), state == NullCardButton::State::Swapped);
        EXPECT_EQ(slot.lockedOverlay->ActiveSelf(), state == NullCardButton::State::Locked);
    }

    // Item stacks: tickets show the second picture group.
    auto& currency = Make("CurrencyCard").Require<CurrencyCardInstance>();
    auto& itemFace = dynamic_cast<CardInfoPrefab_Currency&>(*currency.CardInfoPrefab());
    for (auto [master, group] : {std::pair{"RaidTickets", 2}, std::pair{"Gold", 0}}) {
        itemFace.SetSaveableData(SaveableCurrencyData::NewCurrency(master, 3, ""));
        // The face is driven without its card here, so the picture group is chosen by a call of
        // its own after the record is set. RaidTickets must light index 2 and Gold index 0, with
        // the other two dark.
        itemFace.SetImageGroupActive();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(itemFace.imageGroups[static_cast<std::size_t>(i)]->ActiveSelf(), i == group) << master;
    }
}

TEST_F(Cards, CodexEntriesAreGreyAndCoveredWhileLockedAndMarkedWhenNew)
{
    using Status = CharacterCardSelectableDraggableCodex::Status;
    auto hero = Hero("Hero_Aster", "codex-aster");
    auto& card = Make("HeroCodexCard").Require<CharacterCardSelectableDraggableCodex>();
    int taps = 0;
    struct Case {
        Status status;
        bool grey, cover, fresh;
    };
    // One card goes through all three states in turn. Starting with locked means that the later
    // rounds must also remove the grey and the cover, and the last round the mark for new heroes.
    for (const Case& c : {Case{Status::locked, true, true, false}, Case{Status::newlyUnlocked, false, false, true},
                          Case{Status::unlocked, false, false, false}}) {
        card.Initialize(hero, 0, 1, {}, c.status);
        EXPECT_EQ(card.grayscaleImages[0]->EffectAmount() > 0, c.grey) << static_cast<int>(c.status);
        EXPECT_EQ(card.selectedOverlay->ActiveSelf(), c.cover) << static_cast<int>(c.status);
        EXPECT_EQ(card.newlyUnlockedIcon->ActiveSelf(), c.fresh) << static_cast<int>(c.status);
    }
    card.Initialize(
        hero, 0, 1, [&](int) { ++taps; }, Status::unlocked);
    // The click arrives without a press before it. A card that measured how long it was held would
    // have no start time to go by.
    engine::ui::PointerEventData tap;
    card.OnPointerClick(tap);
    EXPECT_EQ(taps, 1) << "a codex tap needs no timing";
}

// Adds four heroes, three saved parties and the party display to the base fixture. `aster` and
// `asterCopy` are two records of the same hero, which the tests for duplicates rely on, and the
// experience amounts are chosen so that Alice is the strongest, then Angel, then Aster, then the
// copy.
struct Loadout : Cards {
    LoadoutDisplayEditableDraggable* display = nullptr;
    std::shared_ptr<SaveableCharacterData> angel, aster, alice, asterCopy;

    void SetUp() override
    {
        Cards::SetUp();
        angel = Hero("Character_Angel_Mechanic", "angel", 4200);
        aster = Hero("Hero_Aster", "aster", 900);
        alice = Hero("Character_Alice_Calibur", "alice", 30000);
        asterCopy = Hero("Hero_Aster", "aster-2", 100);
        auto party = [](int index, std::string name, std::vector<std::string> ids) {
            auto saved = std::make_shared<SaveablePartyData>(index, std::move(name));
            saved->saveableCharacters.idList = std::move(ids);
            return saved;
        };
        // Each party serves a different case: the first has two heroes and three empty slots, the
        // second names a hero the account does not hold, and the third has a list of one id
        // instead of five.
        Account().partySaveData.savedParties = {party(0, "Sky Crew", {"angel", "aster", "", "", ""}),
                                                party(1, "Second", {"alice", "sold-hero", "", "", ""}),
                                                party(2, "Third", {"aster"})};
        // The current party is set before the display is built, so that the display opens on "Sky
        // Crew".
        Account().partySaveData.SetCurrentPartyIndex(0);
        engine::Node& holder = canvas->AddChild("Holder");
        scenes::BuildLoadoutDisplay(holder, "loadout");
        Settle();
        display = holder.GetInChildren<LoadoutDisplayEditableDraggable>();
        ASSERT_NE(display, nullptr);
        // Subscribed after the display has loaded, so that first load does not enter the count.
        LoadoutDisplayEditableDraggable::onPartyChanges->Add(&listener, [this] { ++changes; });
    }
    // Returns the saved list itself, not a copy, so a check reads what would be stored. The
    // position is the slot, and an empty text means an empty slot.
    std::vector<std::string>& SavedIds(int party = 0)
    {
        return Account().partySaveData.savedParties[static_cast<std::size_t>(party)]->saveableCharacters.idList;
    }
    CharacterCardSelectableDraggableParty& PartyCard(int slot)
    {
        return *display->DraggableParty()->charCardSelectables[static_cast<std::size_t>(slot)];
    }
    // Makes a separate card for the hero on each call. It is not one of the hero list's own cards,
    // but it carries the same record, which is what a drop needs.
    CharacterCardSelectableDraggable& ListCard(const std::shared_ptr<SaveableCharacterData>& hero)
    {
        auto& card = Make("HeroListCard").Require<CharacterCardSelectableDraggable>();
        card.Initialize(hero, 0, 1, {});
        return card;
    }
    int changes = 0;
};

TEST_F(Loadout, PartiesLoadWithTheirNamesAndNumbersAndStepRound)
{
    EXPECT_EQ(TextOf(display->_Loadout_PartyName), "Sky Crew");
    const auto& party = display->loadedParty();
    // Adds attack and health with gear, each with the party's bonus for its slot, over the two
    // filled slots and halves the sum in whole numbers. The bonus has to be taken by slot number,
    // because the leader's skill treats the slots differently.
    const int power =
        (angel->GetAttackLeveledValue(true) + party.GetAdditionalAttackArray()[0] + angel->GetHpLeveledValue(true) +
         party.GetAdditionalHpArray()[0] + aster->GetAttackLeveledValue(true) + party.GetAdditionalAttackArray()[1] +
         aster->GetHpLeveledValue(true) + party.GetAdditionalHpArray()[1]) /
        2;
    EXPECT_EQ(party.partyPowerLevel(), power);
    EXPECT_GT(party.GetAdditionalAttackArray()[1], 0) << "the leader's skill lifts the others";
    EXPECT_EQ(TextOf(display->_Loadout_PowerLevel_Display), engine::Format("{0:N0}", power));
    EXPECT_EQ(TextOf(display->_Loadout_PartyMana), std::to_string(party.partyMana()));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(display->GadgetDisplay()->nullCards[static_cast<std::size_t>(i)]->CurrentState(),
                  NullCardButton::State::Locked);

    // Stepping wraps at both ends of the three parties: back from 0 gives 2, forward from 2 gives
    // 0, and one more step gives 1. Settle follows each step because the party's cards load over
    // some frames.
    display->ShowPreviousLoadout();
    Settle();
    EXPECT_EQ(display->PartyIndex(), 2);
    display->ShowNextLoadout();
    Settle();
    EXPECT_EQ(display->PartyIndex(), 0);
    display->ShowNextLoadout();
    Settle();
    EXPECT_EQ(TextOf(display->_Loadout_PartyName), "Second");
    EXPECT_EQ(display->loadedParty().saveableCharacters[0], alice);
    EXPECT_EQ(display->loadedParty().saveableCharacters[1], nullptr) << "a sold hero leaves the slot empty";

    ASSERT_TRUE(display->prevButton && display->nextButton);
    EXPECT_TRUE(display->prevButton->ActiveSelf() && display->nextButton->ActiveSelf());
    // The display stood at index 1, so this reload starts from a party that has just been cut off
    // the end of the list.
    Account().partySaveData.savedParties.resize(1);
    display->LoadData();
    Settle();
    EXPECT_FALSE(display->prevButton->ActiveSelf() || display->nextButton->ActiveSelf())
        << "with one party there is nothing to step to";

    // The callback is not run for a display that is switched off, so a caller must not count on it
    // to continue.
    display->Node().SetActive(false);
    bool finished = false;
    display->SelectParty(display->loadedParty(), [&] { finished = true; });
    EXPECT_FALSE(finished) << "an inactive display shows nothing";
}

TEST_F(Loadout, DropsWriteTheSavedPartyAndRefuseDuplicatesAndAnEmptyLeaderSlot)
{
    auto& slot3 = *display->DraggableParty()->nullCards[3];

    // In these calls the last argument is true for a card that comes from the party and false for
    // one from the list. The copy has another instance id than the Aster in slot 1, so the refusal
    // must go by the hero and not by the id.
    display->CardSwapped(ListCard(asterCopy), 3, false);
    Settle();
    EXPECT_TRUE(Shows("Aster is already on the team!"));
    EXPECT_EQ(SavedIds()[3], "");

    // Moving the leader to an empty slot would leave slot 0 without a hero. The saved list must
    // keep "angel" there and no change may be raised, since a change leads to an upload.
    display->CardSwapped(PartyCard(0), slot3.Index(), true);
    EXPECT_TRUE(Shows("At least 1 Angel has to be the leader!"));
    EXPECT_EQ(SavedIds()[0], "angel");
    EXPECT_EQ(changes, 0);

    // A list hero onto an empty slot, then a party hero moved to another empty slot.
    display->CardSwapped(ListCard(alice), 3, false);
    Settle();
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"angel", "aster", "", "alice", ""}));
    display->CardSwapped(PartyCard(1), 4, true);
    Settle();
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"angel", "", "", "alice", "aster"}));
    // The two accepted drops raise one change each; the two refused ones before them raised none.
    EXPECT_EQ(changes, 2);

    // The leader onto a party card: the two change places. A card onto itself changes nothing.
    display->CardSwapped(PartyCard(0), PartyCard(3), true);
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"alice", "", "", "angel", "aster"}));
    EXPECT_EQ(display->loadedParty().saveableCharacters[0], alice);
    // The exchange of slots 0 and 3 brought the count to 3, and dropping a card on itself must
    // leave it there.
    display->CardSwapped(PartyCard(3), PartyCard(3), true);
    EXPECT_EQ(changes, 3);

    // The second copy of a hero replaces the first when dropped on its card.
    display->CardSwapped(ListCard(asterCopy), PartyCard(4), false);
    // Slot 4 held the first Aster. As that one leaves with the drop, the party still has a single
    // Aster and the duplicate rule does not apply.
    EXPECT_EQ(SavedIds()[4], "aster-2");

    EXPECT_FALSE(display->RemoveCard(3)) << "removal is off by default";
    display->canRemoveCard = true;
    // The count starts afresh, so the 1 below belongs to this removal alone.
    changes = 0;
    EXPECT_TRUE(display->RemoveCard(3));
    Settle();
    EXPECT_EQ(SavedIds()[3], "");
    EXPECT_EQ(changes, 1);

    // Stored lists shorter than five slots grow to take the change.
    display->ShowPreviousLoadout();
    Settle();
    // Stepping back from party 0 leads to the third, whose stored list has one id. Writing slot 2
    // extends it from one entry to three, with an empty text for slot 1, and no further than the
    // slot needs.
    display->CardSwapped(ListCard(alice), 2, false);
    Settle();
    EXPECT_EQ(SavedIds(2), (std::vector<std::string>{"aster", "", "alice"}));
}

TEST_F(Loadout, ALiftedListCardGrowsGlidesBackOverNothingAndIsBackAtOnceOverASlot)
{
    auto& card = ListCard(alice);
    Settle();
    // The body is the part that is lifted, while the card's own node stays in the list.
    engine::Node& body = *card.Node().Find("Body");
    auto& rect = engine::ui::RectOf(body);
    const glm::vec2 rest = rect.AnchoredPosition();
    const float restScale = body.LocalScale().x;
    // The size is also taken in world space, because the lifted body need not keep its parent; a
    // later check expects it back under the card.
    const float restWorld = body.LossyScale().x;
    const glm::vec2 grab = rect.WorldRect().Center();
    auto& input = world->Input();
    // Plays one frame of mouse input: +1 presses, -1 releases and 0 only moves. NewFrame has to
    // come first, so that the press or release belongs to the frame that the tick then handles.
    const auto frame = [&](glm::vec2 at, int edge) {
        input.NewFrame();
        input.MouseMoved(at);
        if (edge != 0)
            input.MouseButton(0, edge > 0, at);
        world->Tick(1.0f / 60);
    };
    // The press goes both to the input state and straight to the card, at the same spot. The
    // sixteen frames that follow take about 0.27 seconds, just past the quarter second that lifts
    // a card.
    const auto lift = [&] {
        frame(grab, +1);
        engine::ui::PointerEventData press;
        press.position = grab;
        card.OnPointerDown(press);
        for (int i = 0; i < 16; ++i)
            frame(grab, 0);
    };

    lift();
    ASSERT_TRUE(card.Dragging()) << "a press held still for a quarter second lifts the card";
    EXPECT_GT(body.LossyScale().x, restWorld * 1.01f) << "it grows over a tenth of a second";
    // Eight more frames are about 0.13 seconds, longer than the tenth of a second the growth
    // takes, so the card must have reached 1.1 times its size.
    for (int i = 0; i < 8; ++i)
        frame(grab, 0);
    EXPECT_NEAR(body.LossyScale().x, restWorld * 1.1f, restWorld * 1e-3f);

    // Let go over nothing: it glides back over a quarter second and shrinks to its size.
    const glm::vec2 away = grab + glm::vec2(0, 600);
    // The pointer moves in one frame and lets go in the next, so the card has followed it to the
    // far place before the release.
    frame(away, 0);
    frame(away, -1);
    EXPECT_TRUE(card.Returning());
    const auto gapNow = [&] { return glm::length(glm::vec2(body.Position()) - grab); };
    const float gap = gapNow();
    EXPECT_GT(gap, 100.0f);
    // Six frames are 0.1 seconds, inside the quarter-second glide, so the card must be between the
    // two places. The twelve frames after that bring the time to 0.3 seconds, past its end.
    for (int i = 0; i < 6; ++i)
        frame(away, 0);
    EXPECT_LT(gapNow(), gap) << "on its way back";
    EXPECT_GT(gapNow(), 1.0f);
    for (int i = 0; i < 12; ++i)
        frame(away, 0);
    EXPECT_FALSE(card.Returning());
    EXPECT_EQ(body.Parent(), &card.Node());
    // The place is compared exactly: the glide has to end by setting the resting position, not
    // merely by coming close to it.
    EXPECT_EQ(rect.AnchoredPosition(), rest);
    EXPECT_FLOAT_EQ(body.LocalScale().x, restScale);

    // Let go over an empty slot: back at once, and the party takes the hero.
    lift();
    ASSERT_TRUE(card.Dragging());
    const glm::vec2 slot = engine::ui::RectOf(display->DraggableParty()->nullCards[3]->Node()).WorldRect().Center();
    // Two frames over the slot come before the release, so the card is already above it when the
    // button goes up.
    frame(slot, 0);
    frame(slot, 0);
    frame(slot, -1);
    // Checked before Settle: the card is back in its place without a glide, although the party's
    // own cards still need some frames to show the hero.
    EXPECT_FALSE(card.Returning());
    EXPECT_EQ(rect.AnchoredPosition(), rest);
    EXPECT_FLOAT_EQ(body.LocalScale().x, restScale);
    Settle();
    EXPECT_EQ(SavedIds()[3], "alice");
}

TEST_F(Loadout, EveryPartyChangeIsUploaded)
{
    canvas->AddChild("Party").Add<PartyCloudController>();
    int uploads = 0;
    // The count rises when the controller reports an update, which takes a Pump to come about.
    PartyCloudController::OnPartyUpdated->Add(&listener, [&](const PartySaveData&) { ++uploads; });
    display->CardSwapped(ListCard(alice), 2, false);
    Settle();
    ASSERT_TRUE(Pump());
    EXPECT_EQ(uploads, 1);
    std::string stored;
    // Reads the stored text back, so the test also shows that the new hero's id reached the cloud
    // and not only that the event was raised.
    HalvernCore::CloudDataUtility::CloudDataUtility::LoadPlayerCloudData(
        "partyDataKey", [&](const std::string& text) { stored = text; });
    ASSERT_TRUE(Pump());
    EXPECT_NE(stored.find("alice"), std::string::npos);
}

// Ties a hero list to the party display of Loadout. The display needs the list for its order when
// it fills a party, and the list needs the display to mark the heroes of the shown party.
struct HeroList : Loadout {
    DeckBuilderLayout_CharacterDraggableMode* list = nullptr;

    void SetUp() override
    {
        Loadout::SetUp();
        engine::Node& node = canvas->AddChild("List");
        list = &node.Add<DeckBuilderLayout_CharacterDraggableMode>();
        list->cardParent = engine::Ref<engine::Node>(&node.AddChild("Cards"));
        // Both references are set before Init, which builds and marks the cards.
        list->loadoutDisplay = engine::Ref<LoadoutDisplayEditableDraggable>(display);
        display->heroList = engine::Ref<DeckBuilderLayout_CharacterDraggableMode>(list);
        list->Init();
    }
    // Gives the instance ids in the order of the loaded cards, with a star after each marked one.
    // Hidden cards are included, as no active flag is looked at.
    std::string Order() const
    {
        std::string out;
        for (const auto& card : list->loadedCards)
            out += (out.empty() ? "" : " ") + card->SaveableData()->instanceID + (card->IsSelected() ? "*" : "");
        return out;
    }
    // Shows the saved slots of the first party in one line, with "-" for an empty slot.
    std::string Slots()
    {
        std::string out;
        for (const auto& id : SavedIds())
            out += (out.empty() ? "" : " ") + (id.empty() ? std::string("-") : id);
        return out;
    }
};

TEST_F(HeroList, CardsSortByAttackMarkThePartyAndKeepTheChosenOrderThroughPartyChanges)
{
    // Attack high to low by default; the shown party's heroes carry the mark.
    EXPECT_EQ(Order(), "alice angel* aster* aster-2");
    // Each card's index must be its place after sorting, since tap handlers are given that index
    // and not the record.
    for (std::size_t i = 0; i < list->loadedCards.size(); ++i)
        EXPECT_EQ(list->loadedCards[i]->cardIndex, static_cast<int>(i));

    SortOptionData byName("NAME", SortOptionData::SortType::Descending);
    // Index 2 is the sort by name. Descending runs from the end of the alphabet, so Aster comes
    // before Angel and Angel before Alice, with the two Asters side by side.
    byName.sortIndex = 2;
    list->OnSort(&byName);
    EXPECT_EQ(Order(), "aster* aster-2 angel* alice");
    display->CardSwapped(ListCard(alice), 2, false);
    Settle();
    EXPECT_EQ(Order(), "aster* aster-2 angel* alice*") << "the party change keeps the chosen order";

    // A new hero gets its card at once, sorted; a sold one loses it; the count follows.
    Hero("Hero_Bramble", "bramble", 500);
    // No frame runs between adding the hero and this check, so the list must answer the account's
    // change at once. Bramble comes first because B follows A and the order is descending.
    EXPECT_EQ(Order(), "bramble aster* aster-2 angel* alice*");
    Account().inventorySaveData.ownedCharacters.ScrapCharacter({asterCopy});
    EXPECT_EQ(Order(), "bramble aster* angel* alice*");
}

TEST_F(HeroList, FiltersHideByTierAndTheCountTurnsRedOverTheLimit)
{
    CardFilterList filters(MessageCharacterFilter::filterCount);
    // A filter function returns true for heroes that may stay visible, so this one hides Alice's
    // tier. Places in the list without a function restrict nothing, and the tier is captured by
    // value so that the function does not depend on Alice's record.
    filters[alice->tier() - 1] = [tier = alice->tier()](const FilterSubject& hero) { return hero.tier != tier; };
    list->OnFilter(&filters);
    for (const auto& card : list->loadedCards)
        EXPECT_EQ(card->Node().ActiveSelf(), card->SaveableCharacter()->tier() != alice->tier());
    list->OnFilter(nullptr);
    for (const auto& card : list->loadedCards)
        EXPECT_TRUE(card->Node().ActiveSelf());

    auto& label = canvas->AddChild("Count").Add<engine::ui::Text>();
    list->cardsCount = engine::Ref<engine::ui::Text>(&label);
    // Four heroes are owned. A limit of 3 is exceeded and gives the red "4/3"; a limit of 4 is
    // exactly reached, which is not over it, so the colour must differ.
    Account().inventorySaveData.ownedCharacters.instanceLimit = 3;
    list->RefreshCardCount();
    EXPECT_EQ(label.GetText(), "4/3");
    const auto red = label.GetColor();
    Account().inventorySaveData.ownedCharacters.instanceLimit = 4;
    list->RefreshCardCount();
    EXPECT_NE(label.GetColor(), red) << "red only when over the limit";
}

TEST_F(HeroList, AutoFillTakesTheStrongestOfEachKindEmptiesTheRestAndIsUploaded)
{
    // These assertions guard the data: the expected slots below hold only while the heroes'
    // strengths stand in this order.
    ASSERT_GT(alice->PowerLevel(), angel->PowerLevel());
    ASSERT_GT(angel->PowerLevel(), aster->PowerLevel());
    ASSERT_GT(aster->PowerLevel(), asterCopy->PowerLevel());
    changes = 0;
    display->AutoFillParty();
    Settle();
    // Alice, Angel and Aster are taken in turn. The copy is left out because its hero is already
    // in the party, so two slots stay empty although a fourth record is there.
    EXPECT_EQ(Slots(), "alice angel aster - -") << "one copy of each hero, strongest first";
    EXPECT_GE(changes, 1) << "the new party reaches the upload";
    EXPECT_EQ(Order(), "alice* angel* aster* aster-2");

    // Remembered ascending order: the weakest leads. Hidden heroes count too.
    SortOptionData weakest("ATTACK", SortOptionData::SortType::Ascending);
    list->OnSort(&weakest);
    // Every place holds a function that refuses each hero, so the list shows no card at all, and
    // the filling must still find its heroes.
    CardFilterList hideAll(MessageCharacterFilter::filterCount, [](const FilterSubject&) { return false; });
    list->OnFilter(&hideAll);
    display->AutoFillParty();
    Settle();
    // Ascending order meets the copy first, so this time it is the stronger Aster that is left
    // out, and Angel and Alice follow.
    EXPECT_EQ(Slots(), "aster-2 angel alice - -");
    // The list was given the address of a local filter list, so the filter is taken off before
    // that local ends.
    list->OnFilter(nullptr);
}

TEST_F(HeroList, TheFilterPopupClearsAWholeUntickedGroupAndAlwaysReportsTheSort)
{
    std::vector<SortOptionData> options{SortOptionData("ATTACK"), SortOptionData("HP"), SortOptionData("NAME")};
    CardFilterList filters(MessageCharacterFilter::filterCount);
    std::optional<CardFilterList> confirmed;
    int closes = 0;
    const SortOptionData* reported = nullptr;
    // Each opening gets the same filters and options, which the pop-up changes in place. What one
    // opening leaves in them is what the next one starts with.
    auto open = [&] {
        return &MessageCharacterFilter::CreateAndShow(
            &filters, [&](const CardFilterList& list) { confirmed = list; }, &options,
            [&](const SortOptionData* option) {
                ++closes;
                reported = option;
            });
    };
    auto* popup = open();
    // The first six toggles are the tiers. Switching all of them off would hide every hero, so
    // confirming turns that into no tier filter at all.
    for (int tier = 0; tier < 6; ++tier)
        popup->filterToggles[static_cast<std::size_t>(tier)]->Toggle()->SetIsOn(false);
    EXPECT_TRUE(filters[0]) << "the caller's list follows the toggles";
    popup->ConfirmClicked();
    ASSERT_TRUE(confirmed);
    EXPECT_TRUE(std::ranges::none_of(*confirmed, [](const CardFilter& f) { return bool(f); }))
        << "unticking every tier means every tier";
    // The sort callback runs on confirming too, although no sort row was touched.
    EXPECT_EQ(closes, 1);

    popup = open();
    popup->filterToggles[5]->Toggle()->SetIsOn(false);
    // Row 1 is chosen and the pop-up is then closed without confirming. The sort is still
    // reported, as a pointer into the caller's own options, so that vector must not be resized
    // while the pop-up is open.
    popup->sortWindow_Character->sortOptionItems[1]->OnClicked();
    popup->Hide();
    EXPECT_EQ(closes, 2);
    ASSERT_EQ(reported, &options[1]);
    EXPECT_EQ(options[1].sortType, SortOptionData::SortType::Descending);
    EXPECT_TRUE(filters[5]) << "closing keeps the toggles for the next filtering";

    popup = open();
    // Reset works on the open pop-up and leaves it open. It empties the filters and moves the
    // choice from the second option back to the first, descending.
    popup->Reset();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(std::ranges::none_of(filters, [](const CardFilter& f) { return bool(f); }));
    EXPECT_EQ(options[0].sortType, SortOptionData::SortType::Descending) << "reset chooses the first option";
    EXPECT_EQ(options[1].sortType, SortOptionData::SortType::None);
    popup->Hide();
}

TEST_F(HeroList, TheFilterPopupLetsGoOfTheOptionsOfAHeroSortButtonThatIsGone)
{
    // The pop-up is kept for reuse; the hero list's sort button that holds its options is not.
    engine::Node& node = world->CreateNode("FilterButton");
    auto& field = node.Add<SortField_Character>();
    field.sortOptionDataList = {SortOptionData("ATTACK"), SortOptionData("HP")};
    std::vector<const SortOptionData*> reports;
    // The last argument names the component that owns the options. Through that reference the
    // pop-up can tell that the options are gone, which the plain pointer to the vector could not
    // show.
    auto& popup = MessageCharacterFilter::CreateAndShow(
        nullptr, {}, &field.sortOptionDataList, [&](const SortOptionData* option) { reports.push_back(option); },
        engine::Ref<engine::Component>(&field));
    const auto& rows = popup.sortWindow_Character->sortOptionItems;
    ASSERT_EQ(rows[0]->data(), &field.sortOptionDataList[0]);

    node.Destroy();
    // Two frames pass, so that the node is really destroyed and the pop-up has had a frame in
    // which to notice.
    world->Tick(1.0f / 60);
    world->Tick(1.0f / 60);
    for (const auto& row : rows)
        EXPECT_EQ(row->data(), nullptr) << "no row keeps an option of the gone button";
    rows[1]->OnClicked();
    popup.Reset();
    popup.Hide();
    // The reports are compared with null and never followed, because the options they might point
    // to no longer exist. An empty list of reports passes as well.
    EXPECT_TRUE(std::ranges::all_of(reports, [](const SortOptionData* option) { return option == nullptr; }))
        << "nothing reports an option of the gone button";
}

TEST_F(Cards, TheSharedSortWindowShowsARowPerOptionChoosesOneAndReportsItOnClosing)
{
    std::vector<SortOptionData> six;
    for (const char* label : {"A", "B", "C", "D", "E", "F"})
        six.emplace_back(label);
    std::vector<SortOptionData> three{SortOptionData("X"), SortOptionData("Y", SortOptionData::SortType::Ascending),
                                      SortOptionData("Z")};
    // Without options there is nothing to choose from, so no window is opened and null comes back.
    EXPECT_EQ(SortWindow::Show(nullptr, {}), nullptr);
    // Counts the visible rows. The window keeps the rows of an earlier, longer list, so the number
    // of rows alone would not tell what is shown.
    const auto shownRows = [](const SortWindow& window) {
        int shown = 0;
        for (const auto& row : window.sortOptionItems)
            shown += row->Node().ActiveSelf() ? 1 : 0;
        return shown;
    };
    std::vector<const SortOptionData*> reports;
    const auto report = [&](const SortOptionData* option) { reports.push_back(option); };

    SortWindow* window = SortWindow::Show(&six, report);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownRows(*window), 6);
    window->OnClose();
    // The second list is shorter: the same window shows three rows and hides the other three. Its
    // second option already carries a direction, which is how the window knows what to highlight.
    window = SortWindow::Show(&three, report);
    EXPECT_EQ(window, &SortWindow::Instance()) << "one window, shown again";
    EXPECT_EQ(shownRows(*window), 3);
    EXPECT_EQ(window->selectedSortOption, &three[1]) << "the last choice is highlighted again";

    // Tapping the chosen row flips it; another row takes the choice, descending.
    window->sortOptionItems[1]->OnClicked();
    EXPECT_EQ(three[1].sortType, SortOptionData::SortType::Descending);
    // A different row always starts descending, and the option that was chosen before goes back to
    // None, so one option at most carries a direction.
    window->sortOptionItems[2]->OnClicked();
    EXPECT_EQ(three[2].sortType, SortOptionData::SortType::Descending);
    EXPECT_EQ(three[1].sortType, SortOptionData::SortType::None);
    EXPECT_EQ(six[3].sortType, SortOptionData::SortType::None) << "hidden rows are left alone";
    window->OnClose();
    EXPECT_FALSE(window->Node().ActiveSelf());
    // Closing leaves the option with its place in the list, 2 for the third, which the sorting
    // code can go by.
    EXPECT_EQ(three[2].sortIndex, 2);

    SortWindow::Show(&three, report)->OnClear();
    // One report for each closing: null for the first list, where nothing was chosen, then the
    // third option, then null again because OnClear drops the choice.
    EXPECT_EQ(reports, (std::vector<const SortOptionData*>{nullptr, &three[2], nullptr}));
    EXPECT_EQ(three[2].sortType, SortOptionData::SortType::None) << "clear means the list's own order";
    world->Tick(1.0f / 60);
}

TEST_F(Cards, TheSharedSortWindowLetsGoOfTheOptionsOfASortButtonThatIsGone)
{
    // The window outlives scenes; the button that holds its options does not.
    engine::Node& node = world->CreateNode("SortButton");
    auto& field = node.Add<SortField>();
    field.sortOptionDataList = {SortOptionData("X"), SortOptionData("Y")};
    int reports = 0;
    field.OnSort.Add(&listener, [&](const SortOptionData*) { ++reports; });
    // The click opens the shared window on the field's own vector, so the rows now point into
    // memory that ends with the field.
    field.OnClick();
    SortWindow& window = SortWindow::Instance();
    ASSERT_TRUE(window.Node().ActiveSelf());
    ASSERT_EQ(window.sortOptionItems[0]->data(), &field.sortOptionDataList[0]);

    node.Destroy();
    world->Tick(1.0f / 60);
    world->Tick(1.0f / 60);
    EXPECT_FALSE(window.Node().ActiveSelf()) << "the window closes with its button";
    for (const auto& row : window.sortOptionItems)
        EXPECT_EQ(row->data(), nullptr) << "no row keeps an option of the gone button";
    // The hidden window is still used once more: a row without an option and a clear without a
    // list must both do nothing, and the count must stay at zero.
    window.sortOptionItems[0]->OnClicked();
    window.OnClear();
    EXPECT_EQ(reports, 0);
}

TEST_F(Cards, TheCardsTabShowsThePartyOverTheHeroesAndRenamesTheShownParty)
{
    Hero("Character_Angel_Mechanic", "angel", 4200);
    Hero("Hero_Aster", "aster", 900);
    auto saved = std::make_shared<SaveablePartyData>(0, "Sky Crew");
    saved->saveableCharacters.idList = {"angel", "", "", "", ""};
    // The second party is there to show that a rename touches the shown one alone.
    auto other = std::make_shared<SaveablePartyData>(1, "Other");
    Account().partySaveData.savedParties = {saved, other};
    Account().partySaveData.SetCurrentPartyIndex(0);
    int changes = 0;
    // Subscribed before the tab is made, so the count of 1 further down also shows that loading
    // the tab raises no change of its own.
    LoadoutDisplayEditableDraggable::onPartyChanges->Add(&listener, [&] { ++changes; });

    engine::Node& tab = Make("CardsTabRoot");
    Settle();
    auto* view = tab.GetInChildren<DeckViewManager>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->DeckBuilder_Character(), nullptr);
    EXPECT_EQ(view->DeckBuilder_Character()->loadedCards.size(), 2u);
    auto& field = *view->loadoutDisplay->_Loadout_PartyName_Input;
    EXPECT_EQ(field.Text(), "Sky Crew");
    field.SetText("Night Watch");
    // SetText does not finish an edit, so the event for its end is raised by hand with the field's
    // text, as it would be when the player leaves the field.
    field.onEndEdit.Raise(field.Text());
    EXPECT_EQ(saved->partyDisplayName, "Night Watch");
    EXPECT_EQ(other->partyDisplayName, "Other");
    EXPECT_EQ(changes, 1) << "the rename reaches the upload";
    // The name already matches the saved one, so this second end of editing must not lead to
    // another upload.
    field.onEndEdit.Raise(field.Text());
    EXPECT_EQ(changes, 1) << "an unchanged name uploads nothing";
}

// Provides one selectable hero card and the means to press it for a given time. The counters add 1
// for the expected index 3 and 100 for any other, so a handler called with a wrong index shows up
// as a wrong count.
struct Selectable : Cards {
    engine::ui::PointerEventData press;
    int taps = 0;
    int holds = 0;

    CharacterCardSelectable& MakeSelectable()
    {
        engine::Node& node = canvas->AddChild("Selectable");
        auto& card = node.Add<CharacterCardSelectable>();
        card.selectedOverlay = engine::Ref<engine::Node>(&node.AddChild("Selected"));
        card.swapOverlay = engine::Ref<engine::Node>(&node.AddChild("Swap"));
        card.Initialize(Hero("Hero_Aster", "aster"), 3, 1, [this](int index) { taps += index == 3 ? 1 : 100; });
        card.onHoldClick.Add(&listener, [this](int index) { holds += index == 3 ? 1 : 100; });
        return card;
    }
    // Runs whole frames until the time is used up, so the wait may last slightly longer than
    // asked, by less than about a frame.
    void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            world->Tick(1.0f / 60);
    }
    /// A press held for `seconds`, the pointer drifting by `drift` pixels in one frame half way.
    void Press(CharacterCardSelectable& card, float seconds, float drift = 0)
    {
        world->Input().MouseMoved({100, 100});
        card.OnPointerDown(press);
        Wait(seconds / 2);
        // The whole drift happens between two frames, because the card judges the movement of a
        // single frame. Spread over several frames the same distance would be a different case.
        world->Input().MouseMoved({100 + drift, 100});
        Wait(seconds / 2);
        card.OnPointerClick(press);
        // The pointer goes back to its starting place after the click, so the next press begins
        // without movement.
        world->Input().MouseMoved({100, 100});
    }
};

TEST_F(Selectable, StatusFollowsTheMarksAndSelectionRule)
{
    using S = CharacterCardSelectable::Status;
    auto& card = MakeSelectable();
    struct Case {
        S from, to;
        bool selected;
    };
    // Selected sets the selection, None clears it and Swapped leaves it as it was: Selected then
    // Swapped stays selected, None then Swapped stays unselected. The card is reused, and the
    // first call of each round brings it into the starting state.
    const Case cases[] = {{S::None, S::Selected, true},  {S::Selected, S::Swapped, true},
                          {S::None, S::Swapped, false},  {S::Swapped, S::None, false},
                          {S::Selected, S::None, false}, {S::Swapped, S::Selected, true}};
    for (const Case& c : cases) {
        card.CardSelected(c.from);
        card.CardSelected(c.to);
        EXPECT_EQ(card.IsSelected(), c.selected) << static_cast<int>(c.from) << "->" << static_cast<int>(c.to);
        EXPECT_EQ(card.selectedOverlay->ActiveSelf(), c.to == S::Selected);
        EXPECT_EQ(card.swapOverlay->ActiveSelf(), c.to == S::Swapped);
    }
    card.SetIsSelected(true);
    card.CardSelected(card.CurrentStatus());
    EXPECT_TRUE(card.IsSelected()) << "the current status changes nothing";
}

TEST_F(Selectable, AQuickReleaseTapsAStillHoldHoldsAndMovementOrAVetoCancels)
{
    auto& card = MakeSelectable();
    // 0.3 seconds is short enough for a tap and 0.7 long enough for a hold, so the limit between
    // the two lies somewhere in that range.
    Press(card, 0.3f);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(holds, 0);
    Press(card, 0.7f);
    EXPECT_EQ(taps, 1) << "a release after the hold is no tap";
    EXPECT_EQ(holds, 1);
    Press(card, 0.7f, 11);
    EXPECT_EQ(holds, 1) << "an 11 pixel drift in one frame cancels the hold";
    Press(card, 0.7f, 10);
    EXPECT_EQ(holds, 2) << "10 pixels do not";

    card.CardSelected(CharacterCardSelectable::Status::Selected);
    Press(card, 0.7f);
    EXPECT_EQ(holds, 2) << "a marked card watches no hold";
    // The total of 2 also shows that none of the four long presses before it counted as a tap,
    // neither the cancelled one nor the one on the marked card.
    Press(card, 0.2f);
    EXPECT_EQ(taps, 2) << "but still taps";

    // The mark is taken off first, so that the missing hold below is due to the veto and not to
    // the card's status.
    card.CardSelected(CharacterCardSelectable::Status::None);
    // A handler that returns false refuses the press, for taps and holds alike. The event is a
    // static that TearDown does not clear, so the handler is removed at the end of this test.
    CharacterCardSelectable::OnAnyPicked->Add(&listener, [](const std::string&) { return false; });
    Press(card, 0.2f);
    Press(card, 0.7f);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(holds, 2);
    CharacterCardSelectable::OnAnyPicked->RemoveAll(&listener);
}

TEST_F(Selectable, RefusedCardsShakeWholeAndSettleWhereTheyStood)
{
    for (const char* name : {"HeroGridCard", "GadgetListCard", "PowerUpCardSelectable"}) {
        engine::Node& root = world->Instantiate(name, canvas);
        // The place is not the origin, so a shake that ended at zero instead of where the card
        // stood would be caught.
        root.SetLocalPosition({120, -40, 0});
        const glm::vec3 rest = root.LocalPosition();
        bool moved = false;
        // The three templates carry different components at their root, each with its own
        // ShakeAnimate, so the one that is present is looked up.
        auto shake = [&] {
            if (auto* hero = root.Get<CharacterCardSelectable>())
                hero->ShakeAnimate();
            else if (auto* gear = root.Get<EquipableCardSelectable>())
                gear->ShakeAnimate();
            else
                root.Get<PowerUpCardSelectable>()->ShakeAnimate();
        };
        shake();
        // The place is looked at in each of six frames, since a shaking card can pass through its
        // resting place in any one of them.
        for (int frame = 0; frame < 6; ++frame) {
            world->Tick(1.0f / 60);
            moved = moved || root.LocalPosition() != rest;
        }
        EXPECT_TRUE(moved) << name << " shakes as a whole";
        Wait(0.4f);
        // The comparison is exact, so the shake must put the stored place back and not leave a
        // small remainder.
        EXPECT_EQ(root.LocalPosition(), rest) << name;
    }
}

TEST_F(Selectable, FragmentCardsCountTowardsTheRecipeAndGearStatsReadZeroWithoutARecord)
{
    Load({"Fragment_Aster"});
    engine::Node& node = canvas->AddChild("Fragments");
    auto& card = node.Add<CharacterCardSelectableFragments>();
    card.fragmentCount = engine::Ref<engine::ui::Text>(&node.AddChild("Count").Add<engine::ui::Text>());
    card.readyContainer = engine::Ref<engine::Node>(&node.AddChild("Ready"));
    card.notReadyContainer = engine::Ref<engine::Node>(&node.AddChild("NotReady"));
    auto& picture = node.AddChild("Picture").Add<engine::ui::Image>();
    card.grayscaleImages.emplace_back(&picture);
    CompositeMaterialData recipe;
    recipe.compositeObjectID = "Hero_Aster";
    // The recipe asks for ten fragments while the account is given three, which gives "3/10" and a
    // card that cannot be made yet.
    recipe.compositeFragments = {{10, "Fragment_Aster"}};
    Account().inventorySaveData.ownedMaterials.AddNewMaterial(
        SaveableCurrencyData::NewCurrency("Fragment_Aster", 3, ""));
    card.Initialize(recipe, 0, 1, {});
    EXPECT_EQ(card.fragmentCount->GetText(), "3/10");
    EXPECT_FALSE(card.CanCreate());
    EXPECT_TRUE(card.notReadyContainer->ActiveSelf());
    EXPECT_EQ(picture.EffectAmount(), 1);
    // The amount is changed without SetDirty, so the card is told to refresh by hand. Exactly ten
    // is enough: the rule is at least, not more than.
    Account().inventorySaveData.ownedMaterials.GetSaveableCurrency("Fragment_Aster")->currentValue = 10;
    card.RefreshInfo();
    EXPECT_TRUE(card.CanCreate());
    EXPECT_TRUE(card.readyContainer->ActiveSelf());
    EXPECT_FALSE(card.notReadyContainer->ActiveSelf());
    EXPECT_EQ(picture.EffectAmount(), 1) << "grey whether or not it can be made";

    const auto shown = card.SaveableData();
    CompositeMaterialData gearRecipe;
    gearRecipe.compositeObjectID = "Weapon_IronBlade";
    // This card can show heroes only. A recipe for a weapon must leave the hero of the last recipe
    // in place instead of clearing it.
    card.Initialize(gearRecipe, 1, 1, {});
    EXPECT_EQ(card.SaveableData(), shown) << "a recipe for gear leaves the hero untouched";

    engine::Node& gearNode = canvas->AddChild("Gear");
    auto& gear = gearNode.Add<EquipableCardSelectable_CombatInfo>();
    gear.attackLabel = engine::Ref<engine::ui::Text>(&gearNode.AddChild("A").Add<engine::ui::Text>());
    gear.hpLabel = engine::Ref<engine::ui::Text>(&gearNode.AddChild("H").Add<engine::ui::Text>());
    // A gear card may be set up without a record, and its stats must then read "0" and not keep an
    // old text or fail.
    gear.Initialize(nullptr, 0, 1, {});
    EXPECT_EQ(gear.attackLabel->GetText(), "0");
    EXPECT_EQ(gear.hpLabel->GetText(), "0");
}

TEST_F(Cards, SoldAmountsAreAddedOnlyWhenEveryOneIsAWholeNumber)
{
    const int gold = Account().GetSaveableCurrencyCurrentValue("Gold");
    // The second amount ends in the letter O, not a zero. The first is a proper number, yet it
    // must not be added either, so all amounts have to be read before the first one reaches the
    // account.
    EXPECT_FALSE(AddSoldCurrencies({{"GO", "80"}, {"GM", "8O"}}));
    EXPECT_FALSE(AddSoldCurrencies({{"GO", ""}}));
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Gold"), gold) << "a bad amount adds nothing";
    EXPECT_TRUE(AddSoldCurrencies({{"GO", "80"}}));
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Gold"), gold + 80);
}

TEST_F(Cards, TheGearPageSellsAnAccessoryThroughTheBackendAndRefusesAWornOne)
{
    // The backend names the new item, and the local charm is made with that id, so that a sale can
    // find it there. `stray` gets an id the backend does not know, for the sale that must fail.
    std::string held;
    HalvernCore::CloudInventoryUtility::CloudInventoryUtility::AddItem(
        "Accessory_OakCharm",
        [&](const HalvernCore::Models::Response::ItemInstanceData& item) { held = item.ItemInstanceId; });
    ASSERT_TRUE(Pump([&] { return !held.empty(); }));
    auto charm = SaveableEquipableData::NewEquipable("Accessory_OakCharm", 0, held);
    auto stray = SaveableEquipableData::NewEquipable("Accessory_OakCharm", 0, "not-on-the-backend");
    auto worn = SaveableEquipableData::NewEquipable("Accessory_OakCharm", 0, "worn");
    auto blade = SaveableEquipableData::NewEquipable("Weapon_IronBlade", 0, "blade");
    for (const auto& gear : {charm, stray, worn, blade})
        Account().AddEquipableToInventory(gear, false);
    Hero("Hero_Aster", "aster")->EquipAccessory(std::dynamic_pointer_cast<SaveableAccessoryData>(worn));

    engine::Node& page = canvas->AddChild("GearPage");
    auto& gear = page.Add<GadgetsCardsManager>();
    gear.weaponsCardParent = engine::Ref<engine::Node>(&page.AddChild("Weapons"));
    gear.accessoriesCardParent = engine::Ref<engine::Node>(&page.AddChild("Accessories"));
    auto& count = page.AddChild("Count").Add<engine::ui::Text>();
    gear.cardsCount = engine::Ref<engine::ui::Text>(&count);
    Settle();
    ASSERT_EQ(gear.loadedAccessoryCards.size(), 3u);
    // The count covers weapons and accessories together: three charms and a blade make 4.
    EXPECT_EQ(count.GetText(), engine::Format("4/{0}", Account().inventorySaveData.ownedEquipables.instanceLimit));
    for (std::size_t i = 0; i < gear.loadedAccessoryCards.size(); ++i)
        EXPECT_EQ(gear.loadedAccessoryCards[i]->cardIndex, static_cast<int>(i));

    // Finds a record's card by pointer, through the common base type of the records, and gives its
    // index for the click. The result is -1 when the record has no card.
    const auto indexOf = [&](const std::shared_ptr<SaveableEquipableData>& record) {
        for (const auto& card : gear.loadedAccessoryCards)
            if (card->SaveableData() == std::static_pointer_cast<SaveableInstancedData>(record))
                return card->cardIndex;
        return -1;
    };
    gear.AccessoryCardClick(indexOf(worn));
    EXPECT_TRUE(Shows("This is equipped to Aster. Unable to sell."));

    const int gold = Account().GetSaveableCurrencyCurrentValue("Gold");
    // Plays one whole sale: ask, confirm, wait for the backend and let the page redraw. The text
    // of the box is checked before the answer is given, because the box that refused the worn
    // charm may still be there.
    const auto sell = [&](const std::shared_ptr<SaveableEquipableData>& record) {
        gear.ShowSellMessage(record);
        world->Tick(1.0f / 60);
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>())
            if (box->IsShown() && TextOf(box->bodyLabel).starts_with("Are you sure"))
                box->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
        ASSERT_TRUE(Pump());
        Settle();
    };
    sell(stray);
    EXPECT_FALSE(Shows("Validating item.")) << "a refused sale closes its wait";
    // The backend refused, so the local record must stay; removing it before the answer would lose
    // the item.
    EXPECT_NE(Account().inventorySaveData.ownedEquipables.FindSaveableEquipableData("not-on-the-backend"), nullptr);

    sell(charm);
    EXPECT_GT(Account().GetSaveableCurrencyCurrentValue("Gold"), gold);
    EXPECT_EQ(Account().inventorySaveData.ownedEquipables.FindSaveableEquipableData(held), nullptr);
    // The sold charm leaves its list and the count, so 3 cards become 2 and the total drops from 4
    // to 3.
    EXPECT_EQ(gear.loadedAccessoryCards.size(), 2u);
    EXPECT_EQ(count.GetText(), engine::Format("3/{0}", Account().inventorySaveData.ownedEquipables.instanceLimit));
}

TEST_F(Cards, TheGearPageFiltersItsGearAndGadgetsByOriginWithTheHeroesFilterPopup)
{
    ASSERT_NO_FATAL_FAILURE(Load({"Gadget_PocketDrone", "Weapon_MechWrench"}));
    for (const auto& [id, instance] : std::vector<std::pair<const char*, const char*>>{{"Weapon_IronBlade", "blade"},
                                                                                       {"Weapon_MechWrench", "wrench"},
                                                                                       {"Accessory_OakCharm", "charm"},
                                                                                       {"Gadget_PocketDrone", "drone"}})
        Account().AddEquipableToInventory(SaveableEquipableData::NewEquipable(id, 0, instance), false);

    engine::Node& page = canvas->AddChild("GearPage");
    auto& gear = page.Add<GadgetsCardsManager>();
    gear.weaponsCardParent = engine::Ref<engine::Node>(&page.AddChild("Weapons"));
    gear.accessoriesCardParent = engine::Ref<engine::Node>(&page.AddChild("Accessories"));
    // Index 0 belongs to the weapons and index 1 to the accessories. The starting text is set here
    // so that the test can see the page replace it while a filter is on.
    for (std::size_t i = 0; i < 2; ++i) {
        engine::Node& marker = page.AddChild("Empty" + std::to_string(i));
        marker.Add<engine::ui::Text>().SetText("Nothing here yet");
        gear.emptyContainer[i] = engine::Ref<engine::Node>(&marker);
    }
    // The gadgets are shown by a separate list, which the page reaches through `gadgetList`.
    // Without that link the page's filter would not touch them.
    engine::Node& gadgetNode = page.AddChild("Gadgets");
    auto& gadgets = gadgetNode.Add<DeckBuilderLayout_Gadget>();
    gadgets.selectableCardPref = "GadgetListCard";
    gadgets.cardParent = engine::Ref<engine::Node>(&gadgetNode);
    gear.gadgetList = engine::Ref<DeckBuilderLayout_Gadget>(&gadgets);
    Settle();
    ASSERT_EQ(gear.loadedWeaponCards.size(), 2u);
    ASSERT_EQ(gadgets.loadedCards.size(), 1u);

    // Joins the instance ids of the active cards. Filtering hides cards without unloading them, so
    // the length of the list would not show its effect.
    const auto shown = [](const auto& cards) {
        std::string out;
        for (const auto& card : cards)
            if (card->Node().ActiveSelf())
                out += (out.empty() ? "" : " ") + card->SaveableData()->instanceID;
        return out;
    };
    std::vector<SortOptionData> options{SortOptionData("RARITY"), SortOptionData("LEVEL"), SortOptionData("NAME")};
    const auto showOnly = [&](std::string_view originName) {
        gear.OnFilterClicked(&options, {});
        auto* popup = world->FindObjectOfType<MessageCharacterFilter>();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->originList.size(), 5u);
        // Toggles 0 to 5 are the tiers, so the five origins start at 6. One is left on and four go
        // off; the tiers are not touched.
        for (std::size_t i = 0; i < 5; ++i)
            popup->filterToggles[6 + i]->Toggle()->SetIsOn(popup->originList[i]->originName == originName);
        popup->ConfirmClicked();
    };

    showOnly("Tidehaven");
    EXPECT_EQ(shown(gear.loadedWeaponCards), "blade");
    EXPECT_EQ(shown(gear.loadedAccessoryCards), "");
    EXPECT_EQ(shown(gadgets.loadedCards), "") << "the page's gadgets follow the same filter";
    EXPECT_TRUE(gear.emptyContainer[1]->ActiveSelf());
    EXPECT_EQ(gear.emptyContainer[1]->Get<engine::ui::Text>()->GetText(), "None match the filter");
    // The blade still matches, so the weapons need no notice while the accessories have one.
    EXPECT_FALSE(gear.emptyContainer[0]->ActiveSelf());

    showOnly("Skyfleet");
    EXPECT_EQ(shown(gear.loadedWeaponCards), "wrench");
    EXPECT_EQ(shown(gadgets.loadedCards), "drone");
    // A gear card that comes later is filtered as it arrives.
    Account().AddEquipableToInventory(SaveableEquipableData::NewEquipable("Weapon_IronBlade", 0, "blade-2"), false);
    Settle();
    // The new blade is in the list of cards but hidden, because the filter from the last
    // confirmation still applies to cards that arrive later.
    EXPECT_EQ(shown(gear.loadedWeaponCards), "wrench");

    gear.OnFilterClicked(&options, {});
    auto* popup = world->FindObjectOfType<MessageCharacterFilter>();
    // Reset empties the filters inside the pop-up, and the confirmation after it hands them to the
    // page, which then shows its cards again.
    popup->Reset();
    popup->ConfirmClicked();
    EXPECT_EQ(shown(gear.loadedAccessoryCards), "charm");
    EXPECT_EQ(shown(gadgets.loadedCards), "drone");
    // The three are the blade, the wrench and the second blade, which arrived while the filter hid
    // it.
    EXPECT_EQ(ShownCardCount(gear.loadedWeaponCards), 3);
    EXPECT_FALSE(gear.emptyContainer[1]->ActiveSelf());
}

TEST_F(Cards, TheItemPageGroupsMaterialsUnderSortedHeadingsOpensOneBoxAtATimeAndDropsSpentItems)
{
    Load({"Material_PowerUpChip_S", "Material_RankUpChip", "Fragment_Aster", "Gems"});
    auto& materials = Account().inventorySaveData.ownedMaterials;
    // Whatever the account started with is removed, so the counts below come from the four entries
    // alone.
    materials.ownedMaterials.clear();
    for (const auto& [id, amount] : std::vector<std::pair<const char*, int>>{
             {"Material_RankUpChip", 2}, {"Fragment_Aster", 0}, {"Gems", 40}, {"Material_PowerUpChip_S", 5}})
        materials.AddNewMaterial(SaveableCurrencyData::NewCurrency(id, amount, ""));

    engine::Node& page = canvas->AddChild("ItemsPage");
    auto& items = page.Add<InventoryCardsManager>();
    items.cardParent = engine::Ref<engine::Node>(&page.AddChild("Content"));
    items.emptyContainer = engine::Ref<engine::Node>(&page.AddChild("Empty"));
    auto& count = page.AddChild("Count").Add<engine::ui::Text>();
    items.cardsCount = engine::Ref<engine::ui::Text>(&count);
    Settle();
    // No card for a spent material or a currency; headings in alphabetical order.
    ASSERT_EQ(items.loadedCards.size(), 2u);
    // The rank-up chip was added before the power-up chip, so "Power-Up" in front can come only
    // from sorting and not from the order of the account.
    std::vector<std::string> headings;
    for (const auto& group : items.categoryObjectList)
        headings.push_back(group->category());
    EXPECT_EQ(headings, (std::vector<std::string>{"Power-Up", "Rank-Up"}));
    // The number counts cards, not amounts: the chips number 2 and 5, yet the label starts with 2
    // for the two stacks.
    EXPECT_EQ(count.GetText(), engine::Format("2/{0}", materials.instanceLimit));
    EXPECT_FALSE(items.emptyContainer->ActiveSelf());

    auto chip = materials.GetSaveableCurrency("Material_PowerUpChip_S");
    items.CardClicked(chip);
    // The second tap comes with no frame in between, so the list must mark itself busy within the
    // first call and not when the box appears.
    items.CardClicked(materials.GetSaveableCurrency("Material_RankUpChip"));
    int shown = 0;
    for (auto* box : world->FindObjectsOfType<MessageBoxPopup>())
        shown += box->IsShown() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "a second tap while a box is open opens nothing";
    for (auto* box : world->FindObjectsOfType<MessageBoxPopup>())
        if (box->IsShown())
            box->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
    Settle();
    EXPECT_FALSE(items.hasActiveCard) << "closing the box frees the list";

    // A stack spent to zero is marked dirty, which is what makes its card leave. Both go here, so
    // the page also has to switch to its empty state.
    chip->currentValue = 0;
    chip->SetDirty();
    materials.GetSaveableCurrency("Material_RankUpChip")->currentValue = 0;
    materials.GetSaveableCurrency("Material_RankUpChip")->SetDirty();
    Settle();
    EXPECT_TRUE(items.loadedCards.empty());
    EXPECT_TRUE(items.emptyContainer->ActiveSelf());
    // An empty page shows a bare "0" without the limit.
    EXPECT_EQ(count.GetText(), "0");
}

} // namespace
