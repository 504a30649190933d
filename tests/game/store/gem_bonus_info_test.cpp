/*
 * Checks on a hand-built node that SetBuyButton switches the button and the sparkle together, off
 * and on again, and that SetItemPrice shows its text unchanged.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/store/gem_bonus_info.h"

#include <gtest/gtest.h>

TEST(GemBonusInfo, TheButtonAndTheSparkleGoTogether)
{
    engine::World world;
    auto& node = world.CreateNode("Gems");
    auto& info = node.Add<GemBonusInfo>();
    info.purchaseButton = &node.AddChild("Buy").Add<engine::ui::Button>();
    info.itemPriceText = &node.AddChild("Price").Add<engine::ui::Text>();
    auto& sparkle = node.AddChild("Sparkle");
    // The field holds the node itself, because its active state is what the checks read.
    info.portraitParticle = &sparkle;
    info.SetItemPrice("USD 1");
    EXPECT_EQ(info.itemPriceText->GetText(), "USD 1");
    info.SetBuyButton(false);
    EXPECT_FALSE(info.IsButtonActive());
    EXPECT_FALSE(sparkle.ActiveSelf());
    info.SetBuyButton(true);
    EXPECT_TRUE(info.IsButtonActive());
    EXPECT_TRUE(sparkle.ActiveSelf());
}
