#include "backend_fixture.h"
#include "changed_content.h"

#include <boost/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;
using tavorin::test::Backend;
using tavorin::test::ChangedContent;

// A won level pays what the events badges announce: the running event's experience and rerozode multipliers, and
// half again of a kind while the player owns a boost item of it; the shares add up, and other currencies and a
// multiplier below 1 change nothing. The first campaign level pays 30 rerozode, 120 gold and 40 experience; the
// title's event gives half again of experience.
TEST(RewardBoosts, AWonLevelPaysTheEventAndItemBoostsTheBadgesShow)
{
    struct Case {
        const char* name;
        std::optional<std::string> ruridozoEvent; ///< the title's rerozode multiplier, when it is changed
        std::vector<std::string> owned;
        std::int64_t rerozode;
        std::int64_t experience;
    };
    const std::vector<Case> cases = {
        {"no boost of rerozode", std::nullopt, {}, 30, 60},
        {"an experience item", std::nullopt, {"effect_xp_boost"}, 30, 80},
        {"a rerozode item", std::nullopt, {"effect_ruridozo_boost"}, 45, 60},
        {"both items", std::nullopt, {"effect_ruridozo_boost", "effect_xp_boost"}, 45, 80},
        {"a rerozode event", "1.5", {}, 45, 60},
        {"a rerozode event and item", "1.5", {"effect_ruridozo_boost"}, 60, 60},
        {"an event below 1", "0.5", {}, 30, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ChangedContent> changed;
        if (c.ruridozoEvent)
            changed.emplace("title/title_data.json", R"("ruridozoBoost": {"value": 1})",
                            R"("ruridozoBoost": {"value": )" + *c.ruridozoEvent + "}");
        Backend backend("", changed ? changed->root : std::filesystem::path(TAVORIN_CONTENT_DIR));
        auto token = backend.Login("booster");
        backend.Function(token, "GrantInitialItems");
        if (!c.owned.empty()) {
            json::array ids(c.owned.begin(), c.owned.end());
            backend.Function(token, "AddItem", {{"ItemIds", ids}});
        }
        const auto rerozode = backend.Balance(token, "EM");
        const auto gold = backend.Balance(token, "GO");
        backend.Function(token, "PreviewReward", {{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Campaign"}});
        auto granted =
            backend.Function(token, "GrantPreviewReward", {{"ItemIds", json::array{}}, {"RewardType", "Campaign"}})
                .at("Result");
        // The answer says what was paid, so the result screen shows it.
        EXPECT_EQ(granted.at("Currencies").at("EM").as_int64(), c.rerozode);
        EXPECT_EQ(granted.at("Currencies").at("GO").as_int64(), 120);
        EXPECT_EQ(granted.at("Experience").as_int64(), c.experience);
        EXPECT_EQ(backend.Balance(token, "EM"), rerozode + c.rerozode);
        EXPECT_EQ(backend.Balance(token, "GO"), gold + 120);
    }
}

} // namespace
