/*
 * Tests small hero widgets in a bare world, with nodes built by hand and no sign-in or templates.
 * A stub status effect with a fixed turn count feeds the tag replacement, first directly and then
 * through a skill row's description. The success panel is shown twice in a row to check which card
 * it displays and that sound from the earlier showing ends. Fixture tests also fail if the engine
 * counted a fault while they ran.
 */
#include "engine/audio/sound_source.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/battle/status/displayed_status_effect.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/skill_ui_info.h"
#include "game/heroes/upgrade_success_panel.h"

#include <gtest/gtest.h>

namespace {

/// An effect that expires after a fixed number of turns.
class TurnsLeft : public DisplayedStatusEffect {
public:
    explicit TurnsLeft(int turns) : turns(turns) {}
    std::string displayName() const override { return "Burn"; }
    std::string displayString() const override { return "Burns for [turn] turns; [turn] left."; }
    engine::assets::PictureKey displaySprite() const override { return {}; }
    bool showEventMessageOnApply() const override { return false; }
    // Returns the same number as turnsUntilExpiry, so the expected text does not depend on which
    // of the two a caller reads.
    int procsUntilExpiry() const override { return turns; }
    int turnsUntilExpiry() const override { return turns; }
    bool isPermanent() const override { return false; }

private:
    int turns;
};

TEST(TagStringReplacer, EveryTurnTagTakesTheTurnsLeft)
{
    EXPECT_EQ(TagStringReplacer::ReplaceString("Burns for [turn] turns; [turn] left.", TurnsLeft(2)),
              "Burns for 2 turns; 2 left.");
    // Adjacent tags with a two-digit count: each is replaced in full and nothing is put between
    // them, so 12 gives "1212".
    EXPECT_EQ(TagStringReplacer::ReplaceString("[turn][turn]", TurnsLeft(12)), "1212");
    EXPECT_EQ(TagStringReplacer::ReplaceString("No tag", TurnsLeft(3)), "No tag");
}

struct Widgets : ::testing::Test {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::Node* root = nullptr;

    void SetUp() override
    {
        engine::ResetFaultCount();
        // Registered again for each test because the builder captures this fixture. It runs when
        // the scene loads, and root is null until then.
        engine::RegisterScene("WidgetsTest", [this](engine::Scene& scene) { root = &scene.AddRoot("Root"); });
        world->LoadScene("WidgetsTest");
        world->Tick(1.0f / 60);
    }
    void TearDown() override
    {
        // Read while the world still exists, so faults raised by its destruction are not part of
        // this check.
        EXPECT_EQ(engine::FaultCount(), 0);
        world.reset();
    }
    engine::ui::Text& TextOn(engine::Node& parent, const char* name)
    {
        return parent.AddChild(name).Add<engine::ui::Text>();
    }
};

TEST_F(Widgets, ASkillRowShowsItsManaOnlyWhenItCostsAndFillsTags)
{
    auto& row = root->AddChild("Row").Add<SkillUIInfo>();
    // Only the description and mana parts are wired. The row's other parts, such as its title,
    // stay unset, and InitValues has to cope without raising a fault.
    row.description = &TextOn(row.Node(), "Description");
    row.manaCost = &TextOn(row.Node(), "Mana");
    row.manaContainer = &row.Node().AddChild("ManaBox");
    const TurnsLeft effect(4);
    row.InitValues({}, "", "", "Lasts [turn] turns", 0, &effect);
    EXPECT_EQ(row.description->GetText(), "Lasts 4 turns");
    // A cost of 0 hides the whole mana box, not just its number.
    EXPECT_FALSE(row.manaContainer->ActiveSelf());
    row.InitValues({}, "Active Skill", "Fireburst", "Hits hard", 7, nullptr);
    EXPECT_TRUE(row.manaContainer->ActiveSelf());
    EXPECT_EQ(row.manaCost->GetText(), "7");
    // A cost given as text is shown as it stands, and the box stays visible.
    row.InitValues({}, "", "Fireburst", "Hits hard", std::string("7 Manacore"), nullptr);
    EXPECT_EQ(row.manaCost->GetText(), "7 Manacore");
    EXPECT_TRUE(row.manaContainer->ActiveSelf());
}

TEST_F(Widgets, TheSuccessPanelKeepsTheBeforeCardAndStopsTheLastShowingsSound)
{
    engine::Node& panelNode = root->AddChild("Success");
    auto& panel = panelNode.Add<CardInfoViewer_PowerUpSuccessful>();
    // Instance is checked only after a tick, which gives the new panel a frame to register itself.
    world->Tick(1.0f / 60);
    EXPECT_EQ(CardInfoViewer_PowerUpSuccessful::Instance->Get(), &panel);
    panel.container = &panelNode.AddChild("Container");
    panel.cardInstance = &panel.container->AddChild("Card").Add<CharacterCardInstance>();
    panel.rankupAudio = &panelNode.AddChild("RankUpSound").Add<engine::audio::SoundSource>();
    panel.Hide();
    EXPECT_FALSE(panel.container->ActiveSelf());

    // Both records describe the same hero with the same instance id, so the checks below compare
    // pointers to tell before from after.
    auto before = std::make_shared<SaveableCharacterData>("Hero_Aster", 100, 1, 0, "a");
    auto after = std::make_shared<SaveableCharacterData>("Hero_Aster", 900, 1, 0, "a");
    panel.Show(before, after, CardInfoViewer_PowerUpSuccessful::PlayType::RankUp);
    EXPECT_TRUE(panel.container->ActiveSelf());
    EXPECT_EQ(panel.cardInstance->SaveableData().get(), before.get());
    EXPECT_EQ(panel.afterData.get(), after.get());
    // The animation's event starts the kind's sound; a new showing stops it first.
    panel.OnAnimationEvent("PlayRankUpParticles", {});
    // The records are swapped and the kind changes to PowerUp, so the rank-up sound must stop even
    // though this showing would not play it. The card now has to show the new first argument.
    panel.Show(after, before, CardInfoViewer_PowerUpSuccessful::PlayType::PowerUp);
    EXPECT_FALSE(panel.rankupAudio->IsPlaying());
    EXPECT_EQ(panel.cardInstance->SaveableData().get(), after.get());
}

} // namespace
