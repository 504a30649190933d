/*
 * Fills a leaderboard panel from a fixed table of sample rows after a pretend wait. Switching the
 * display on starts three independent routines: one presses the starting tab, one uncovers the
 * player panel and one runs the season clock. The two Test methods pick a set of names and hand
 * the rows to ShowRows, which clears the list, puts up a spinner, waits testDelay seconds and then
 * fills one entry per row. Scene references are tested before use, so an unset one just leaves its
 * part of the panel out.
 */
#include "game/competitive/leaderboards/gym_leaderboard_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/ui/tab_group.h"

#include <cmath>
#include <fmt/format.h>

namespace Trellick::Matchmaking::Leaderboards {

namespace {

struct Sample {
    const char* global;
    const char* friendName;
    int mmr;
};
// Kept in falling mmr order, 1337 down to 1140: nothing sorts the rows later, and ShowRows takes
// the rank from the position.
constexpr Sample samples[] = {{"Agent 65a4sd", "Friend 65a4sd", 1337}, {"Agent b1s65d", "Friend b1s65d", 1320},
                              {"Agent 9rq65a", "Friend 9rq65a", 1305}, {"Agent 7a5s4d", "Friend 7a5s4d", 1245},
                              {"Agent 354dss", "Friend 354dss", 1230}, {"Agent 7as56d", "Friend 7as56d", 1215},
                              {"Agent n69df7", "Friend n69df7", 1200}, {"Agent 98zx7v", "Friend 98zx7v", 1155},
                              {"Agent 987fsa", "Friend 987fsa", 1140}};

/// A spinner from the template under `parent`, turning, drawn over its siblings.
engine::Node* Spinner(const std::string& templateName, engine::Node* parent)
{
    // An empty name, a missing parent or an unknown template gives null; callers test the result,
    // so the load then runs without a spinner.
    if (templateName.empty() || !parent || !engine::World::HasTemplate(templateName))
        return nullptr;
    engine::Node& node = engine::World::Current().Instantiate(templateName, parent);
    if (auto* spinner = node.Get<HalvernCore::UI::LoadingIndicator>())
        spinner->PlayAnimation();
    node.SetAsLastSibling();
    return &node;
}

} // namespace

void GymLeaderboardEntry::SetRankIcon(const engine::render::Sprite* sprite)
{
    if (!rankIcon)
        return;
    // Without a sprite the image keeps its old picture, and the node is switched off instead.
    if (sprite)
        rankIcon->SetSprite(*sprite);
    rankIcon->Node().SetActive(sprite != nullptr);
}

void GymLeaderboardEntry::SetPlayerIcon(const engine::render::Sprite& sprite)
{
    if (playerIcon)
        playerIcon->SetSprite(sprite);
}

void GymLeaderboardEntry::SetPlayerName(const std::string& name)
{
    if (playerName)
        playerName->SetText(name);
}

void GymLeaderboardEntry::SetPlayerLevel(int level)
{
    if (playerLevel)
        playerLevel->SetText("Lv. " + std::to_string(level));
}

void GymLeaderboardEntry::SetPlayerMmr(int mmr)
{
    if (playerMmr)
        playerMmr->SetText(std::to_string(mmr));
}

void GymLeaderboardEntry::SetPlayerRank(int rank)
{
    if (playerRank)
        playerRank->SetText(std::to_string(rank));
}

std::vector<GymLeaderboardPanel::SampleRow> GymLeaderboardPanel::SampleRows(bool friends)
{
    std::vector<SampleRow> rows;
    for (const auto& sample : samples)
        rows.push_back({friends ? sample.friendName : sample.global, sample.mmr});
    return rows;
}

std::string GymLeaderboardPanel::SeasonText(double seconds)
{
    // For 387590.4 the floor is 387590: 4 days leave 41990 seconds, 11 hours of that leave 2390,
    // which is 39 minutes and 50 seconds.
    const auto whole = static_cast<long long>(std::floor(seconds));
    return fmt::format("SEASON ENDS IN : {}d : {:02}h : {:02}m {:02}s", whole / 86400, whole % 86400 / 3600,
                       whole % 3600 / 60, whole % 60);
}

bool GymLeaderboardPanel::DisplayLeaderboard() const
{
    return canvas && canvas->Enabled();
}

void GymLeaderboardPanel::SetDisplayLeaderboard(bool value)
{
    if (canvas)
        canvas->SetEnabled(value);
    if (value)
        LoadElements();
}

void GymLeaderboardPanel::LoadElements()
{
    StartRoutine(PressInitialTab());
    StartRoutine(LoadPlayerPanel());
    StartRoutine(CountDownSeason());
}

void GymLeaderboardPanel::TestDisplayGlobal()
{
    StartRoutine(ShowRows(SampleRows(false)));
}

void GymLeaderboardPanel::TestDisplayFriends()
{
    StartRoutine(ShowRows(SampleRows(true)));
}

engine::Routine GymLeaderboardPanel::PressInitialTab()
{
    // Waiting a frame keeps the tab's listeners from running inside SetDisplayLeaderboard.
    co_await engine::NextFrame{};
    if (initialTab)
        initialTab->Button().onClick.Raise();
}

engine::Routine GymLeaderboardPanel::LoadPlayerPanel()
{
    if (playerInfoPanel.contentParent)
        playerInfoPanel.contentParent->SetActive(false);
    // The spinner goes under root, as contentParent is switched off until the wait is over.
    const engine::Ref<engine::Node> spinner(Spinner(loadingIndicatorTemplate, playerInfoPanel.root.Get()));
    co_await engine::Seconds{testDelay};
    if (playerInfoPanel.contentParent)
        playerInfoPanel.contentParent->SetActive(true);
    if (spinner)
        spinner->Destroy();
}

engine::Routine GymLeaderboardPanel::CountDownSeason()
{
    double left = 4.486 * 86400;
    for (;;) {
        if (timeDisplay)
            timeDisplay->SetText(SeasonText(left));
        co_await engine::RealSeconds{1};
        left -= 1;
    }
}

// The rows are taken by value because the routine outlives its caller: a reference to the
// temporary from SampleRows would dangle after the first wait.
engine::Routine GymLeaderboardPanel::ShowRows(std::vector<SampleRow> rows)
{
    ClearDisplay();
    const engine::Ref<engine::Node> spinner(Spinner(loadingIndicatorTemplate, listEntriesRoot.Get()));
    co_await engine::Seconds{testDelay};
    // Each tab's load fills after its own delay without clearing again, so quick switches pile rows up.
    int position = 0;
    for (const auto& row : rows) {
        // Each row's lambda captures its own copy of the index, while position moves on.
        const int at = position++;
        UpdateDisplay(row, [this, at](GymLeaderboardEntry& entry, const SampleRow& sample) {
            entry.SetPlayerRank(at + 1);
            entry.SetPlayerName(sample.name);
            entry.SetPlayerLevel(30);
            entry.SetPlayerMmr(sample.mmr);
            // Ranks beyond the icon list get null, which hides the picture: with three icons,
            // index 2 shows the third and index 3 shows none.
            entry.SetRankIcon(at < static_cast<int>(rankIcons.size()) ? &rankIcons[static_cast<std::size_t>(at)]
                                                                      : nullptr);
            entry.Node().SetActive(true);
        });
    }
    if (spinner)
        spinner->Destroy();
}

} // namespace Trellick::Matchmaking::Leaderboards
