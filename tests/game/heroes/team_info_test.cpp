/*
 * Checks that the sums on the team screen agree with the heroes' save data, and which tab the
 * cards screen opens on. The party tests fill a LoadedParty by hand, compare SumTeamByElement with
 * the party's own levels, or hand the party to Open. Open stores it in the viewer's static
 * partyObject, loads the scene and lets frames pass, after which Row reads an element's labels
 * back as one string. The tab test activates two controllers in turn; they pass a tab on through
 * the static tabToOpen, so their order decides the result.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "game/battle/skill_object.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/info_ui_body.h"
#include "game/heroes/team_information_viewer.h"
#include "game/heroes/team_screen_tab_controller.h"
#include "heroes_fixture.h"
#include "scenes/battle_view/hud_templates.h"
#include "scenes/heroes/hero_panel_scenes.h"
#include "scenes/kit/kit.h"

namespace {

using Element = CharacterElement::ElementType;

struct TeamInfo : heroes_testing::HeroesTest {
    void SetUp() override
    {
        HeroesTest::SetUp();
        scenes::RegisterHudTemplates();
        scenes::RegisterHeroPanelScenes();
        // The tab test finds this scene again by its name, so the two strings must match.
        OpenCanvas("TeamInfoTest");
        ASSERT_NO_FATAL_FAILURE(
            Load({"Character_Alice_Calibur", "Hero_Aster", "Hero_Ember", "Enemy_Goblin_Grunt", "Weapon_IronBlade"}));
    }

    /// A hero that the party holds, outside the player's inventory.
    static std::shared_ptr<SaveableCharacterData> Member(const char* master, int xp, const char* id)
    {
        return std::make_shared<SaveableCharacterData>(master, xp, 1, 0, id);
    }

    /// Shows `party` in the viewer's scene and returns the viewer.
    TeamInformationViewer& Open(LoadedParty party)
    {
        *TeamInformationViewer::partyObject = std::move(party);
        // The party has to be in the static partyObject before this load, since the helper gives
        // the viewer nothing else to read it from.
        world->LoadScene(TeamInformationViewer::SCENE_NAME, engine::LoadMode::Additive);
        world->Tick(1.0f / 60);
        world->Tick(1.0f / 60);
        auto* viewer = world->FindObjectOfType<TeamInformationViewer>();
        // GoogleTest's fatal assertions need a function that returns void, so this helper throws
        // instead, which also fails the test.
        if (!viewer)
            throw std::runtime_error("no viewer");
        return *viewer;
    }
    static std::string Row(TeamInformationViewer& viewer, Element element)
    {
        // An element with no heroes still has a row and reads "0 0 X0"; "missing" means that the
        // list holds no row for it.
        for (const auto& row : viewer.teamAffinityDetailsList)
            if (row->elementType() == element)
                return row->attackLabel->GetText() + " " + row->hpLabel->GetText() + " " + row->manaLabel->GetText();
        return "missing";
    }
};

// The slot's attack addition holds the blade's attack, so the element row counts it twice; its life
// counts once. The party's attack takes the blade only as the base of the bonuses.
TEST_F(TeamInfo, AWeaponsAttackCountsTwiceInItsRowAndItsLifeOnce)
{
    auto alice = Member("Character_Alice_Calibur", 3000, "alice");
    auto blade = std::dynamic_pointer_cast<SaveableWeaponData>(
        SaveableEquipableData::NewEquipable("Weapon_IronBlade", 400, "blade"));
    alice->EquipWeapon(blade);
    LoadedParty party;
    party.saveableCharacters[0] = alice;

    const CharacterObject& definition = *alice->CharacterObject();
    const auto mirror = party.ToPartyObject();
    // With false the equipment stays out of the value; the life check below passes true to bring
    // the blade in.
    const int own = alice->GetAttackLeveledValue(false);
    const int ownHp = alice->GetHpLeveledValue(false);
    const int bladeAttack = blade->GetAttackLeveledValue();
    // With an attack of 0, counting the blade once or twice would give the same sums and the test
    // would prove nothing.
    ASSERT_GT(bladeAttack, 0);

    EXPECT_EQ(party.GetAdditionalAttackArray()[0], mirror->SkillBonus(definition, own, true) + bladeAttack);
    EXPECT_EQ(party.GetAdditionalHpArray()[0], mirror->SkillBonus(definition, ownHp, false));
    const auto totals = SumTeamByElement(party);
    ASSERT_EQ(totals.size(), 1u);
    const TeamElementTotals& blue = totals.at(Element::Blue);
    // For example, own 100, blade 20 and a bonus of 10 on 100: the slot's addition is 10 + 20 =
    // 30, and the row reads 100 + 20 + 30 = 150.
    EXPECT_EQ(blue.attack, own + 2 * bladeAttack + mirror->SkillBonus(definition, own, true));
    EXPECT_EQ(blue.hp, alice->GetHpLeveledValue(true) + mirror->SkillBonus(definition, ownHp, false));
    // With the same numbers the party has 100 plus the bonus on 120; the blade's 20 is not added
    // itself.
    EXPECT_EQ(party.partyAttackLevel(), own + mirror->SkillBonus(definition, own + bladeAttack, true));
    EXPECT_EQ(party.partyHpLevel(), ownHp + mirror->SkillBonus(definition, ownHp, false));
}

TEST_F(TeamInfo, HeroesOfOneElementShareTheirRowAndEmptySlotsAddNothing)
{
    LoadedParty party;
    party.saveableCharacters[0] = Member("Hero_Aster", 900, "aster");
    party.saveableCharacters[2] = Member("Hero_Ember", 3000, "ember");
    party.saveableCharacters[4] = Member("Hero_Aster", 20000, "aster-2");

    const auto totals = SumTeamByElement(party);
    ASSERT_EQ(totals.size(), 1u);
    // The expected mana is summed per slot, so the second Hero_Aster counts again although its
    // master is the same.
    int mana = 0;
    for (const auto& hero : party.saveableCharacters)
        if (hero)
            mana +=
                hero->CharacterObject()->character.combatStats.GetManaContribution(hero->CharacterObject()->Element());
    EXPECT_EQ(totals.at(Element::Red).mana, mana);
    // This equality holds because nobody carries a weapon; the test above shows the two sums
    // parting once one is equipped.
    EXPECT_EQ(totals.at(Element::Red).attack, party.partyAttackLevel());

    auto& viewer = Open(party);
    // The totals map has no entry for blue, yet the screen keeps the row and shows zeros.
    EXPECT_EQ(Row(viewer, Element::Blue), "0 0 X0");
    EXPECT_NE(Row(viewer, Element::Red), "0 0 X0");
    EXPECT_EQ(
        viewer.leaderSkill->title->GetText(),
        party.saveableCharacters[0]->CharacterObject()->character.skills.GetLeaderSkill(0)->passiveSkillData.debugName);
    // A leader with a skill fills portrait 0 with slot 3's hero (slot 2 is empty), then slot 5's.
    ASSERT_EQ(viewer.affectedHeroPref.size(), 4u);
    // The array counts from 0, so slots 3 and 5 are indexes 2 and 4 of saveableCharacters.
    EXPECT_TRUE(viewer.affectedHeroPref[0]->Node().ActiveSelf());
    EXPECT_TRUE(viewer.affectedHeroPref[1]->Node().ActiveSelf());
    EXPECT_TRUE(viewer.affectedHeroPref[3]->Node().ActiveSelf());
    EXPECT_FALSE(viewer.affectedHeroPanel->ActiveSelf());
    EXPECT_TRUE(viewer.characterDisplayImage->Node().ActiveSelf());
}

TEST_F(TeamInfo, ALeaderWithoutSkillOrAnEmptyLeaderSlotSaysSo)
{
    LoadedParty party;
    party.saveableCharacters[0] = Member("Enemy_Goblin_Grunt", 0, "grunt");
    // A second hero is present, so hidden portraits come from the missing skill and not from a
    // party without other members.
    party.saveableCharacters[1] = Member("Hero_Aster", 900, "aster");
    auto& viewer = Open(party);
    EXPECT_EQ(viewer.leaderSkill->title->GetText(), "None");
    EXPECT_EQ(viewer.leaderSkill->description->GetText(), "This character has no leader skill");
    for (const auto& portrait : viewer.affectedHeroPref)
        EXPECT_FALSE(portrait->Node().ActiveSelf());

    // The first viewer must be gone before Open runs again, because Open takes whichever viewer
    // FindObjectOfType returns. The reference `viewer` must not be used from here on.
    world->UnloadScene(TeamInformationViewer::SCENE_NAME);
    world->Tick(1.0f / 60);
    LoadedParty leaderless;
    leaderless.saveableCharacters[3] = Member("Hero_Aster", 900, "aster");
    auto& second = Open(leaderless);
    // An empty leader slot hides the whole skill entry, while a leader without a skill keeps it
    // and shows "None".
    EXPECT_FALSE(second.leaderSkill->Node().ActiveSelf());
    EXPECT_FALSE(second.characterDisplayImage->Node().ActiveSelf());
}

TEST_F(TeamInfo, TheCardsScreenOpensDeckFirstThenThePreviousControllersDefault)
{
    auto& scene = *world->FindScene("TeamInfoTest");
    auto make = [&](TeamScreenTabController::TabsType fallback) -> TeamScreenTabController& {
        engine::Node& root = scene.AddRoot("Tabs");
        // Activation is what makes the controller choose its tab, so the root stays inactive until
        // the default and all three toggles are set.
        root.SetActive(false);
        auto& controller = root.Add<TeamScreenTabController>();
        controller.defaultTab = fallback;
        for (auto* field : {&controller._deckView, &controller._gearView, &controller._itemView}) {
            engine::Node& tab = root.AddChild("Tab");
            *field = engine::Ref<engine::ui::Toggle>(&tab.Add<engine::ui::Toggle>());
        }
        return controller;
    };
    auto& first = make(TeamScreenTabController::TabsType::GEAR);
    auto& second = make(TeamScreenTabController::TabsType::ITEM);
    // The first controller opens the deck in spite of its GEAR default and leaves GEAR in
    // tabToOpen. The second then opens GEAR, not its own ITEM, and leaves ITEM behind for the next
    // one.
    first.Node().SetActive(true);
    EXPECT_TRUE(first._deckView->IsOn());
    EXPECT_FALSE(first._gearView->IsOn());
    second.Node().SetActive(true);
    EXPECT_TRUE(second._gearView->IsOn());
    EXPECT_FALSE(second._deckView->IsOn());
    EXPECT_EQ(*TeamScreenTabController::tabToOpen, TeamScreenTabController::TabsType::ITEM);
}

} // namespace
