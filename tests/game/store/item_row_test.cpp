#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/store/display_info.h"
#include "game/store/item_info.h"

#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;

struct Row {
    engine::World world;
    ItemInfo* info = nullptr;

    Row()
    {
        engine::World::BuildScope scope;
        auto& node = world.CreateNode("Row");
        node.Add<ui::Button>();
        info = &node.Add<ItemInfo>();
        info->itemTitle = &node.AddChild("Title").Add<ui::Text>();
        info->itemDesc = &node.AddChild("Description").Add<ui::Text>();
        info->itemPrice = &node.AddChild("Price").Add<ui::Text>();
        info->itemCurrency = &node.AddChild("Currency").Add<ui::Image>();
        info->buttonImage = &node.AddChild("BuyImage").Add<ui::Image>();
    }
    bool IconShown() const { return info->itemCurrency->Node().ActiveSelf(); }
    bool PriceShown() const { return info->itemPrice->Node().ActiveSelf(); }
};

} // namespace

TEST(ItemInfo, PriceAndIconFollowTheRowsRules)
{
    const auto gem = engine::render::Textures::Sprite("art/icons/gem");
    struct Case {
        const char* price;
        bool withIcon;
        const char* shownPrice;
        bool iconShown;
    };
    for (const Case& c : {Case{"0", true, "", true}, Case{"FREE", true, "FREE", false},
                          Case{"250", false, "250", false}, Case{"1,200", true, "1,200", true}}) {
        Row row;
        row.info->SetInfo("Chest of Gold", "5500 Gold.", c.price, c.withIcon ? std::optional(gem) : std::nullopt);
        EXPECT_EQ(row.info->itemTitle->GetText(), "Chest of Gold");
        EXPECT_EQ(row.info->itemDesc->GetText(), "5500 Gold.");
        EXPECT_EQ(row.info->itemPrice->GetText(), c.shownPrice) << c.price;
        EXPECT_EQ(row.IconShown(), c.iconShown) << c.price;
    }
    // The button the row buys with is the one on its own object.
    Row row;
    EXPECT_EQ(row.info->purchaseButton.Get(), row.info->Node().Get<ui::Button>());
}

TEST(ItemInfo, BuyButtonPriceHidesForFreeOffersAndGreysOut)
{
    for (const char* price : {"0", "FREE"}) {
        Row row;
        row.info->SetTrainingCenterInfo(price);
        EXPECT_FALSE(row.PriceShown()) << price;
        EXPECT_EQ(row.info->itemPrice->GetText(), price);
    }
    Row row;
    row.info->SetTrainingCenterInfo("100");
    EXPECT_TRUE(row.PriceShown());
    row.info->TurnOffBuyButtonColor();
    EXPECT_FLOAT_EQ(row.info->buttonImage->GetColor().g, 0.5f);
    EXPECT_FALSE(row.info->IsBannerActive());
}

TEST(DisplayInfo, TitleNamesTheStoreAndTheRateButtonAsksTheRecruitPanel)
{
    engine::World world;
    auto& node = world.CreateNode("Section");
    auto& header = node.Add<DisplayInfo>();
    header.itemTitle = &node.AddChild("Title").Add<ui::Text>();
    auto& limits = node.AddChild("Limit");
    limits.SetActive(false);
    header.limitContainer = &limits;
    header.timeType = &limits.AddChild("Period").Add<ui::Text>();
    header.currentPurchaseCount = &limits.AddChild("Count").Add<ui::Text>();
    header.limitCount = &limits.AddChild("Max").Add<ui::Text>();
    auto& rateNode = node.AddChild("Rates");
    rateNode.Add<ui::RectTransform>();
    auto& rates = rateNode.Add<ui::Button>();
    auto& built = world.CreateNode("Built");
    DisplayInfo* wired = nullptr;
    {
        engine::World::BuildScope scope;
        wired = &built.Add<DisplayInfo>();
        wired->probabilityUIButton = &rates;
    }
    DisplayInfo& early = *wired;
    // A click with no recruitment panel listening does nothing.
    rates.Click();

    header.itemTitle->SetText("Template");
    header.SetShopName("Hero Recruit");
    EXPECT_EQ(header.itemTitle->GetText(), "Template");
    header.SetTitle("Gear Recruit");
    EXPECT_EQ(header.shopName, "Gear Recruit");
    EXPECT_EQ(header.itemTitle->GetText(), "Gear Recruit");

    header.SetLimitPurchase("Daily", "1", "3");
    EXPECT_TRUE(limits.ActiveSelf());
    EXPECT_EQ(header.currentPurchaseCount->GetText(), "1");
    EXPECT_EQ(header.limitCount->GetText(), "3");

    std::string asked;
    DisplayInfo::OnShowProbability->Add(&built, [&](ui::RectTransform&, const std::string& name) { asked = name; });
    early.SetTitle("Hero Recruit");
    rates.Click();
    EXPECT_EQ(asked, "Hero Recruit");
    early.SetActiveProbabilityButton(false);
    EXPECT_FALSE(rateNode.ActiveSelf());
}
