/*
 * Checks the damage figure shown beside a hero: first its number format on plain values, then its
 * appearance in a running battle. There, a finished particle move makes the display show the
 * hero's attack, but only once a match has put that hero among this turn's actors.
 */
#include "../../battle/battle_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/hud/character_damage_display.h"
#include "game/board/match_interpreter.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The limits themselves stay plain: 10,000 and 1,000,000 are written out, while 10,001 becomes
// "10.00K". Just below a million the rounding isn't carried into the next unit, so 999,999 reads
// "1,000.00K".
TEST(CharacterDamageDisplayTest, LargeValuesReadInThousandsOrMillionsOnlyStrictlyInsideTheirBands)
{
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {9'999, "9,999"},
        {10'000, "10,000"},
        {10'001, "10.00K"},
        {25'000, "25.00K"},
        {999'999, "1,000.00K"},
        {1'000'000, "1,000,000"},
        {2'500'000, "2.50M"},
        {1'000'000'000, "1,000,000,000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterDamageDisplay::ParsedDamageString(c.value), c.text) << c.value;
}

class CharacterDamageDisplayBattleTest : public battle_test::BattleFixture {};

TEST_F(CharacterDamageDisplayBattleTest, AnOrbLandingShowsTheAttackOfAHeroActingThisTurnOnly)
{
    StartBattle("TwoWaves");
    auto& particles = world.CreateNode("Particles").Add<ParticleWorldManager>();
    auto& interpreter = world.CreateNode("Interpreter").Add<MatchInterpreter>();
    interpreter.damageMultiplier = 1.5f;
    CharacterInstance* hero = Heroes().front();

    engine::Node& node = world.CreateNode("DamageDisplay");
    auto& display = node.Add<CharacterDamageDisplay>();
    display._damageDisplayLabel = &node.AddChild("Label").Add<engine::ui::Text>();
    display.Initialize(*hero);

    // Not among this turn's actors: nothing to show, whatever the hero's offence.
    particles.OnFinishedMoving.Raise();
    EXPECT_FALSE(node.ActiveSelf());

    manager->Match_OfType(hero->element(), 3, 1);
    ASSERT_TRUE(manager->isCharacterInTurn(hero));
    // Rounds as nearbyint does, by default with halves going to the even number: an offence of 15
    // gives 22.5 and so 22.
    const int expected = static_cast<int>(std::nearbyint(1.5f * static_cast<float>(hero->stats().offenseVal())));
    // Rules out a hero without offence, for whom the text comparison would prove little.
    ASSERT_GT(expected, 0);
    particles.OnFinishedMoving.Raise();
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_EQ(display._damageDisplayLabel->GetText(), CharacterDamageDisplay::ParsedDamageString(expected));

    display.DisableDamageDisplay();
    EXPECT_FALSE(node.ActiveSelf());
}

} // namespace
