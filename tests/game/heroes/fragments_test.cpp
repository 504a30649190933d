#include "../backend/backend_fixture.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/heroes/character_fragments.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_templates.h"

using HalvernCore::Social::PlayfabSessionCore;

namespace {

struct Fragments : BackendFixture {
    engine::Node* canvas = nullptr;
    int created = 0;
    engine::Trackable listener;

    void SetUp() override
    {
        BackendFixture::SetUp();
        engine::ResetFaultCount();
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        engine::RegisterScene("FragmentsTest",
                              [this](engine::Scene& scene) { canvas = &kit::ScreenCanvas(scene, "C"); });
        engine::ui::UISystem::Of(*world);
        world->LoadScene("FragmentsTest");
        world->Tick(1.0f / 60);
        Connect();
        PlayfabSessionCore::LoginCustom("fragments-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Pump());
        DeckBuilderLayout_CharacterFragments::EventHeroCreated->Add(&listener, [this] { ++created; });
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    void Run(float seconds = 0.2f)
    {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            backend::BackendClient::Deliver();
            world->Tick(1.0f / 30);
        }
    }
    static AccountData& Account() { return RPGGameData::Instance().AccountData(); }
    static std::vector<const CompositeMaterialData*> Recipes()
    {
        const auto all = GameDefinitions::Set().All<CompositeMaterialData>();
        return {all.begin(), all.end()};
    }
    static void Hold(const char* fragment, int amount)
    {
        Account().inventorySaveData.ownedMaterials.AddNewMaterial(
            SaveableCurrencyData::NewCurrency(fragment, amount, std::string("local-") + fragment));
    }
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
    Hold("Fragment_Aster", 50);
    Account().inventorySaveData.ownedCharacters.AddNewCharacter(
        {std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "owned-aster")});

    auto& list = List();
    ASSERT_EQ(list.loadedCards.size(), 2u) << "Aster is owned and the others have no fragments";
    EXPECT_EQ(list.loadedCards[0]->Node().Name(), "Fragment_Hero_Ember") << "most fragments first";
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
    Account().inventorySaveData.ownedCharacters.AddNewCharacter(
        {std::make_shared<SaveableCharacterData>("Hero_Ember", 0, 1, 0, "owned-ember"),
         std::make_shared<SaveableCharacterData>("Hero_Tarn", 0, 1, 0, "owned-tarn")});
    EXPECT_FALSE(badge.hasCreateableHero()) << "fragments of owned heroes light nothing";
}

TEST_F(Fragments, ARefusedConversionClosesTheWaitAndChangesNothing)
{
    // The stack is held here only, so the backend refuses it.
    Hold("Fragment_Ember", 50);
    auto& list = List();
    ASSERT_EQ(list.loadedCards.size(), 1u);
    const auto heroes = Account().inventorySaveData.ownedCharacters.ownedCharacters.size();
    list.CreateHero(*list.loadedCards[0]);
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"Converting Fragments: Please wait."}));
    Run(0.5f);
    ASSERT_TRUE(Pump());
    Run(0.5f);
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"Notice: You do not own these fragments."}));
    EXPECT_EQ(Account().inventorySaveData.ownedCharacters.ownedCharacters.size(), heroes);
    EXPECT_EQ(Account().inventorySaveData.ownedMaterials.GetSaveableCurrency("Fragment_Ember")->currentValue, 50);
    EXPECT_EQ(list.loadedCards.size(), 1u);
    EXPECT_EQ(created, 0);
}

} // namespace
