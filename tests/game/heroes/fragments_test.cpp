/*
 * Checks the fragment list, its badge and the material widgets against stacks placed straight into
 * the local account. The fragment fixture supplies held amounts and recipes, then switches the
 * list's node off and on so that its cards are built from them. Sorting and filtering arrive
 * through static events shared with the hero list, and conversion results are judged by the
 * message boxes on screen and by the unchanged account. A second fixture adds the templates for
 * the picker row, requirement line and sell popup, whose counts are settled by a callback from
 * their owner.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/heroes/character_fragments.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/upgrade_widgets.h"
#include "heroes_fixture.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/heroes/hero_panel_scenes.h"
#include "scenes/heroes/viewer_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_templates.h"

namespace {

struct Fragments : heroes_testing::HeroesTest {
    // Number of times EventHeroCreated has fired; a refused conversion must leave it at zero.
    int created = 0;

    void SetUp() override
    {
        HeroesTest::SetUp();
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        OpenCanvas("FragmentsTest");
        ASSERT_NO_FATAL_FAILURE(SignIn("fragments-player"));
        // The event is reached through the class and not through one list, so the fixture can join
        // it before a test calls List().
        DeckBuilderLayout_CharacterFragments::EventHeroCreated->Add(&listener, [this] { ++created; });
    }
    // Hides the base Run to fix the step at 1/30 second; the default 0.2 seconds is about six
    // frames.
    void Run(float seconds = 0.2f) { HeroesTest::Run(seconds, 1.0f / 30); }
    static std::vector<const CompositeMaterialData*> Recipes()
    {
        const auto all = GameDefinitions::Set().All<CompositeMaterialData>();
        return {all.begin(), all.end()};
    }
    // Puts a stack in the local account only, under an id such as "local-Fragment_Ember". The
    // backend knows nothing of it, so any request to spend it is refused.
    static void Hold(const char* fragment, int amount)
    {
        Account().inventorySaveData.ownedMaterials.AddNewMaterial(
            SaveableCurrencyData::NewCurrency(fragment, amount, std::string("local-") + fragment));
    }
    // Call this after the stacks and owned heroes are in place, since the cards reflect the
    // account as it is when the list is enabled. The component is added to a node that is already
    // active, so the node is toggled once the fields are set and the list enables with its recipes
    // and card parent present.
    DeckBuilderLayout_CharacterFragments& List()
    {
        engine::Node& grid = canvas->AddChild("Grid");
        auto& list = grid.Add<DeckBuilderLayout_CharacterFragments>();
        list.selecteableCardPref = "HeroFragmentCard";
        list.cardParent = engine::Ref<engine::Node>(&grid);
        list.compositeMaterialDataList = Recipes();
        grid.SetActive(false);
        grid.SetActive(true);
        Run();
        return list;
    }
    // Joins title and body of each visible box, as in "Notice: You do not own these fragments."
    // Hidden boxes may still exist in the world, so IsShown decides. Tests compare the whole
    // vector, which means an extra box fails them too.
    std::vector<std::string> ShownBoxes()
    {
        std::vector<std::string> shown;
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown())
                shown.push_back(box->titleLabel->GetText() + ": " + box->bodyLabel->GetText());
        return shown;
    }
};

TEST_F(Fragments, OnlyHeldFragmentsOfHeroesNotOwnedMakeCardsAndTheBadgeFollows)
{
    Hold("Fragment_Tarn", 12);
    Hold("Fragment_Ember", 50);
    // Aster has a full stack, so only owning the hero can keep its card out of the list.
    Hold("Fragment_Aster", 50);
    Account().inventorySaveData.ownedCharacters.AddNewCharacter(
        {std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "owned-aster")});

    auto& list = List();
    ASSERT_EQ(list.loadedCards.size(), 2u) << "Aster is owned and the others have no fragments";
    EXPECT_EQ(list.loadedCards[0]->Node().Name(), "Fragment_Hero_Ember") << "most fragments first";
    // Ember holds 50 of the 50 needed, so the exact amount is enough.
    EXPECT_TRUE(list.loadedCards[0]->CanCreate());
    auto& tarn = *list.loadedCards[1];
    EXPECT_EQ(tarn.fragmentCount->GetText(), "12/50");
    EXPECT_FALSE(tarn.CanCreate());
    EXPECT_FALSE(tarn.readyContainer->ActiveSelf());

    tarn.CardClicked();
    Run();
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"Notice: You don't have enough fragments to create Tarn."}));

    auto& badge = canvas->AddChild("Badge").Add<FragmentAvailableNotification>();
    badge.compositeMaterialDataList = Recipes();
    EXPECT_TRUE(badge.hasCreateableHero());
    // The stacks stay as they were: Ember still has 50 of 50, and only ownership changes the
    // badge's answer.
    Account().inventorySaveData.ownedCharacters.AddNewCharacter(
        {std::make_shared<SaveableCharacterData>("Hero_Ember", 0, 1, 0, "owned-ember"),
         std::make_shared<SaveableCharacterData>("Hero_Tarn", 0, 1, 0, "owned-tarn")});
    EXPECT_FALSE(badge.hasCreateableHero()) << "fragments of owned heroes light nothing";
}

TEST_F(Fragments, TheListFollowsTheHeroListsSortAndFilter)
{
    // Tarn and Marin tie at 12, so the tie-breakers have to place them, while Ember leads with 30.
    Hold("Fragment_Tarn", 12);
    Hold("Fragment_Ember", 30);
    Hold("Fragment_Marin", 12);
    auto& list = List();
    // Lists the cards in order with "Fragment_Hero_" cut off and "-" after each inactive one, so a
    // hidden Marin reads "Marin-". A node name shorter than that prefix would make substr throw.
    const auto order = [&] {
        std::string out;
        for (const auto& card : list.loadedCards)
            out += (out.empty() ? "" : " ") + card->Node().Name().substr(std::string("Fragment_Hero_").size()) +
                   (card->Node().ActiveSelf() ? "" : "-");
        return out;
    };
    EXPECT_EQ(order(), "Ember Marin Tarn") << "most fragments, then tier, then name";

    // The hero list's third option (its name key) sorts this list by name.
    SortOptionData byName("NAME", SortOptionData::SortType::Descending);
    // The index counts from zero, so 2 is the third option. Descending by name turns Ember, Marin,
    // Tarn into Tarn, Marin, Ember.
    byName.sortIndex = 2;
    DeckBuilderLayout_CharacterDraggableMode::onSort->Raise(&byName);
    // No frame runs after Raise, so the list has to reorder within the call itself.
    EXPECT_EQ(order(), "Tarn Marin Ember");
    // Tarn moved from last place to first, and its stored index must move with it.
    EXPECT_EQ(list.loadedCards[0]->cardIndex, 0);

    // A filter that hides the heroes of Marin's origin hides its card; none shows them all.
    const auto* marin = GameDefinitions::Set().Find<CharacterObject>("Hero_Marin");
    ASSERT_NE(marin, nullptr);
    const std::string origin = marin->character.displayStats.origin->originName;
    CardFilterList filters(11);
    // A filter returns true to keep a hero. Only slot 6 is set, and the list has to pass over the
    // slots left empty.
    filters[6] = [origin](const FilterSubject& hero) { return hero.origin->originName != origin; };
    DeckBuilderLayout_CharacterDraggableMode::onFilter->Raise(&filters);
    // The filtered card is deactivated but keeps its place, so lifting the filter needs no new
    // sort.
    EXPECT_EQ(order(), "Tarn Marin- Ember");
    DeckBuilderLayout_CharacterDraggableMode::onFilter->Raise(nullptr);
    // The selected sort is static and outlives this test, so it is cleared afterwards to give the
    // next list its default order.
    EXPECT_EQ(order(), "Tarn Marin Ember");
    *DeckBuilderLayout_CharacterDraggableMode::SortOptionDataDeck = std::nullopt;
}

TEST_F(Fragments, ARefusedConversionClosesTheWaitAndChangesNothing)
{
    // The stack is held here only, so the backend refuses it.
    Hold("Fragment_Ember", 50);
    auto& list = List();
    ASSERT_EQ(list.loadedCards.size(), 1u);
    // Compared with the count before the attempt, as the signed-in account may already own heroes.
    const auto heroes = Account().inventorySaveData.ownedCharacters.ownedCharacters.size();
    list.CreateHero(*list.loadedCards[0]);
    // The wait box must be up before any reply has been delivered.
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"Converting Fragments: Please wait."}));
    Run(0.5f);
    ASSERT_TRUE(Pump());
    Run(0.5f);
    // One entry in the vector means the wait box has closed and only the refusal remains.
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"Notice: You do not own these fragments."}));
    EXPECT_EQ(Account().inventorySaveData.ownedCharacters.ownedCharacters.size(), heroes);
    EXPECT_EQ(Account().inventorySaveData.ownedMaterials.GetSaveableCurrency("Fragment_Ember")->currentValue, 50);
    EXPECT_EQ(list.loadedCards.size(), 1u);
    EXPECT_EQ(created, 0);
}

/// The picker row, the requirement line and the sell popup, on the game's own templates.
struct MaterialWidgets : Fragments {
    void SetUp() override
    {
        Fragments::SetUp();
        scenes::RegisterHeroPanelScenes();
        scenes::viewer::RegisterMaterialRow();
    }
    // The callback gets the count asked for and returns the count it accepts, which becomes the
    // row's quantity. It is moved into the row, so whatever it captures must outlive the row's use
    // of it.
    PowerUpMaterial& Row(const std::shared_ptr<SaveableCurrencyData>& stack, PowerUpMaterial::AddCallback onAdd)
    {
        auto& row = engine::World::Current().Instantiate("PowerUpMaterialRow", canvas).Require<PowerUpMaterial>();
        row.Initialize(stack, std::move(onAdd), true);
        Run();
        return row;
    }
};

TEST_F(MaterialWidgets, TheSliderFollowsTheCountTheOwnerAccepts)
{
    Hold("Material_PowerUpChip_S", 40);
    const auto chips = Account().inventorySaveData.ownedMaterials.GetSaveableCurrency("Material_PowerUpChip_S");
    auto& row = Row(chips, [](const CurrencyObject*, int asked) { return std::min(asked, 10); });
    EXPECT_FALSE(row.decButton->Interactable());
    // A full slider asks for all 40; the owner accepts 10, and the slider settles at 10/40 = 0.25.
    row.qtySlider->SetValue(1.0f); // as a drag to the end does
    EXPECT_EQ(row.CurrentMaterialQty(), 10);
    EXPECT_FLOAT_EQ(row.qtySlider->Value(), 0.25f) << "a drag past the accepted count moves back";
    EXPECT_EQ(row.qtyLabel->GetText(), "x10");
    // 0.1 of 40 asks for 4, which is under the cap, so the slider has nothing to correct.
    row.qtySlider->SetValue(0.1f);
    EXPECT_EQ(row.CurrentMaterialQty(), 4);
    EXPECT_FLOAT_EQ(row.qtySlider->Value(), 0.1f) << "a drag below it stays";
    EXPECT_TRUE(row.decButton->Interactable());

    int limits = 0;
    row.onAddLimitReached = [&limits](const auto&) { ++limits; };
    // 99 is beyond both the stack of 40 and the 10 the owner accepts, and the limit must be
    // reported once.
    row.OnAddMat(99);
    EXPECT_EQ(limits, 1);

    // An empty stack has no total to divide by, so the slider has to return to 0 whatever the drag
    // asked.
    Hold("Material_RankUpChip", 0);
    auto& empty = Row(Account().inventorySaveData.ownedMaterials.GetSaveableCurrency("Material_RankUpChip"),
                      [](const CurrencyObject*, int asked) { return asked; });
    empty.qtySlider->SetValue(0.7f);
    EXPECT_EQ(empty.CurrentMaterialQty(), 0);
    EXPECT_FLOAT_EQ(empty.qtySlider->Value(), 0.0f);
    EXPECT_FALSE(empty.decButton->Interactable());
}

TEST_F(MaterialWidgets, TheRequirementLineShowsTheFaceOfItsKindAndCountsWhatItAsksFor)
{
    Hold("Material_RankUpChip", 5);
    // One owned blade gives "1/1"; the sabre is only loaded, never owned, and gives "0/1".
    Gear("Weapon_IronBlade", "blade-1");
    ASSERT_NO_FATAL_FAILURE(Load({"Material_RankUpChip", "Weapon_IronBlade", "Weapon_BanditSabre"}));
    struct Case {
        const char* required;
        int needed;
        const char* face;
        const char* counts;
        bool enough;
    };
    // A material counts its amount; a gear item counts the copies of its kind, one being needed.
    for (const Case& c :
         {Case{"Material_RankUpChip", 12, "ItemFace", "5/12", false},
          Case{"Material_RankUpChip", 5, "ItemFace", "5/5", true}, Case{"Weapon_IronBlade", 1, "GearFace", "1/1", true},
          Case{"Weapon_BanditSabre", 1, "GearFace", "0/1", false}}) {
        SCOPED_TRACE(std::string(c.required) + " " + c.counts);
        RequirementData::RawData entry;
        entry.requiredObjectID = c.required;
        entry._OverrideCurve = true;
        // Minimum and maximum are equal, so the curve yields the case's amount at any tier.
        entry._curveData = CurveMinMaxByTierRequirement(c.needed, c.needed, ValueCurve::Linear());
        auto& line =
            engine::World::Current().Instantiate("MaterialRequirementCard", canvas).Require<MaterialRequirementCard>();
        line.Initialize(entry, 1);
        EXPECT_EQ(line.requirementLabel->GetText(), c.counts);
        // Compares red with green instead of one exact colour, so shades can change. At 5/12 red
        // must exceed green; at 5/5 it must not.
        EXPECT_EQ(line.requirementLabel->GetColor().r > line.requirementLabel->GetColor().g, !c.enough)
            << "red when short";
        for (const char* face : {"HeroFace", "GearFace", "ItemFace"})
            EXPECT_EQ(line.Node().FindDeep(face)->ActiveSelf(), std::string_view(face) == c.face) << face;
        // The search starts inside the expected face, so a label under a hidden face cannot be
        // matched by mistake.
        const auto* name =
            line.Node().FindDeep(c.face)->FindDeep("ItemName")->FindDeep("Text")->Get<engine::ui::Text>();
        EXPECT_EQ(name->GetText(), entry.requiredObject()->displayName());
        line.Node().Destroy();
    }
}

TEST_F(MaterialWidgets, TheSellPopupPricesTheChosenCountAndSellsIt)
{
    Hold("Material_RankUpChip", 40);
    const auto chips = Account().inventorySaveData.ownedMaterials.GetSaveableCurrency("Material_RankUpChip");
    std::vector<int> sold;
    auto& popup = MessageSellItemPopup::CreateAndShow(chips, [&sold](int count) { sold.push_back(count); });
    Run();
    popup.powerUpMaterial->OnAddMat(3);
    // Three chips at 50 gold make 150.
    EXPECT_EQ(popup.sellValue->GetText(), "150") << "50 gold each";
    popup.SellClicked();
    // Comparing the whole vector also proves that the callback ran only once.
    EXPECT_EQ(sold, std::vector<int>{3});
    EXPECT_FALSE(popup.IsShown());
}

} // namespace
