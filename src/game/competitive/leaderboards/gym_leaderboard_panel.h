#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/list_display.h"

#include <string>
#include <vector>

namespace engine::ui {
class Canvas;
class Image;
class Text;
} // namespace engine::ui
namespace HalvernCore::UI {
class TabButton;
}

namespace Trellick::Matchmaking::Leaderboards {

/// One row of the gym's leaderboard.
class GymLeaderboardEntry : public engine::Component {
public:
    engine::Ref<engine::ui::Image> rankIcon;
    engine::Ref<engine::ui::Image> playerIcon;
    engine::Ref<engine::ui::Text> playerName;
    engine::Ref<engine::ui::Text> playerLevel;
    engine::Ref<engine::ui::Text> playerMmr;
    engine::Ref<engine::ui::Text> playerRank;

    /// Shows the rank picture only when there is one.
    void SetRankIcon(const engine::render::Sprite* sprite);
    void SetPlayerIcon(const engine::render::Sprite& sprite);
    void SetPlayerName(const std::string& name);
    void SetPlayerLevel(int level);
    void SetPlayerMmr(int mmr);
    void SetPlayerRank(int rank);
};

/// The gym's leaderboard, not yet tied to a leaderboard: sample rows after a pretend load, a player panel and a
/// season countdown.
class GymLeaderboardPanel : public HalvernCore::UI::ListDisplay<GymLeaderboardEntry> {
public:
    struct PlayerInfoPanel {
        engine::Ref<engine::Node> root;
        engine::Ref<engine::Node> contentParent;
        engine::Ref<engine::ui::Image> icon;
        engine::Ref<engine::ui::Text> playerName;
        engine::Ref<engine::ui::Text> playerLevel;
        engine::Ref<engine::ui::Text> playerMmr;
        engine::Ref<engine::ui::Text> globalRank;
        engine::Ref<engine::ui::Text> friendRank;
    };

    /// One sample row.
    struct SampleRow {
        std::string name;
        int mmr = 0;
    };

    PlayerInfoPanel playerInfoPanel;
    /// The template of the loading spinner put over what is loading.
    std::string loadingIndicatorTemplate;
    engine::Ref<engine::Node> listEntriesRoot;
    std::vector<engine::render::Sprite> rankIcons;
    engine::Ref<HalvernCore::UI::TabButton> initialTab;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::Text> timeDisplay;
    float testDelay = 3;

    /// The nine sample rows, with the global or the friends names.
    static std::vector<SampleRow> SampleRows(bool friends);
    /// "SEASON ENDS IN : 4d : 11h : 39m 50s".
    static std::string SeasonText(double seconds);

    bool DisplayLeaderboard() const;
    void SetDisplayLeaderboard(bool value);
    void TestDisplayGlobal();
    void TestDisplayFriends();

private:
    void LoadElements();
    engine::Routine PressInitialTab();
    engine::Routine LoadPlayerPanel();
    engine::Routine CountDownSeason();
    engine::Routine ShowRows(std::vector<SampleRow> rows);
};

} // namespace Trellick::Matchmaking::Leaderboards
