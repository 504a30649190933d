/*
 * Checks that the bonus gems of a pack are paid once, and only after a purchase of that pack was
 * counted. The purchase is written straight into the service's database while the service is down,
 * and the player then carries on with the token he had before.
 */
#include "backend_fixture.h"
#include "service/economy/real_purchases.h"
#include "service/storage/database.h"
#include "test_content_dir.h"

namespace {

namespace json = boost::json;
using tavorin::test::Backend;

/// Stands for a validated receipt: counts one real-money purchase of the product, as the receipt check does.
void RecordPurchase(Backend& backend, const std::string& playerId, const std::string& productId)
{
    // The service is closed before a second Database opens the same file. The inner block ends the
    // life of that Database and of the context using it before Open starts the service again.
    backend.service.reset();
    {
        auto content = tavorin::service::TitleContent::Load(std::filesystem::path(TAVORIN_CONTENT_DIR) / "title");
        tavorin::service::storage::Database database(backend.dir / "tavorin.db");
        tavorin::service::Context context(database, content, backend.now.load(), playerId);
        tavorin::service::CountRealPurchase(context, productId);
    }
    backend.Open();
}

TEST(GemBonus, PaidOnceAfterThePurchaseAndListedPerPack)
{
    Backend backend;
    auto token = backend.Login("gem-buyer");
    auto player = backend.PlayerId(token);
    auto rewards = backend.Function(token, "GetCurrentRewards").at("Result").as_array();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].at("id").as_string(), "Gems_Pack_100");
    // The value flag tells whether the bonus was paid, so it starts false for each pack.
    for (const auto& entry : rewards)
        EXPECT_FALSE(entry.at("value").as_bool());

    // Refused, and nothing paid, for a pack never bought, a product without a bonus and a missing argument.
    auto gems = backend.Balance(token, "GM");
    EXPECT_EQ(backend.Refusal(backend.Function(token, "InitializeBonusGems", {{"itemKey", "Gems_Pack_100"}})),
              "Buy this pack first to earn its bonus.");
    EXPECT_FALSE(backend.Refusal(backend.Function(token, "InitializeBonusGems", {{"itemKey", "Hero_Aster"}})).empty());
    EXPECT_FALSE(backend.Refusal(backend.Function(token, "InitializeBonusGems", {{"itemKey", 5}})).empty());
    EXPECT_EQ(backend.Balance(token, "GM"), gems);

    RecordPurchase(backend, player, "Gems_Pack_100");
    auto granted = backend.Function(token, "InitializeBonusGems", {{"itemKey", "Gems_Pack_100"}});
    ASSERT_TRUE(granted.as_object().contains("Result"));
    EXPECT_EQ(granted.at("Result").as_array().at(0).at("ItemId").as_string(), "Gems_Pack_100");
    // The balance rises by 100 over the amount read before the refusals, and the second claim
    // below must leave it there.
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 100);
    EXPECT_EQ(backend.Refusal(backend.Function(token, "InitializeBonusGems", {{"itemKey", "Gems_Pack_100"}})),
              "The bonus of this pack was already paid.");
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 100);
    rewards = backend.Function(token, "GetCurrentRewards").at("Result").as_array();
    EXPECT_TRUE(rewards[0].at("value").as_bool());
    // Buying and claiming one pack must not mark the next one.
    EXPECT_FALSE(rewards[1].at("value").as_bool());
}

} // namespace
