/*
 * Shows the outcome of an arena fight and reports it to the backend. ShowResultScreen stores the
 * outcome, shows the win or loss image with a loading sign and calls Report. The reply leads
 * either to OnReported, which fills in the ratings and opens both ways out, or to OnReportFailed,
 * which offers a retry and the main menu. A retry sends the same stored outcome again.
 */
#include "game/competitive/arena/arena_result_screen.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/playfab_session_core.h"
#include "game/competitive/arena/arena_data.h"
#include "game/competitive/arena/arena_utilities.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/scene_transition.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Arena {

namespace {

// A node is switched directly, a component through its node. The choice is made at compile time,
// so each type needs only the calls of its own branch.
template <class T> void Show(const engine::Ref<T>& part, bool on)
{
    if (!part)
        return;
    if constexpr (std::is_same_v<T, engine::Node>)
        part->SetActive(on);
    else
        part->Node().SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

} // namespace

void ArenaResultScreen::ShowResultScreen(bool won, int damage)
{
    // Kept beyond this call because a retry reports them again and OnReported picks sign and tint
    // by hasWon.
    hasWon = won;
    maxDamage = damage;
    Show(container, true);
    Show(winImage, won);
    Show(loseImage, !won);
    Show(loadingImage, true);
    // Hides what belongs to a reply, so nothing from an earlier showing is visible while the
    // report is under way.
    Show(mmrGainedLabel, false);
    Show(mmrGainedText, false);
    Show(mmrCurrentText, false);
    Show(winText, false);
    Show(loseText, false);
    Show(winStreakText, false);
    Show(mmrCurrentBG, false);
    Show(mainMenuButton, false);
    Show(playAgainButton, false);
    Show(errorMsgText, false);
    Show(errorTryAgainButton, false);
    Report();
}

void ArenaResultScreen::Report()
{
    const auto& match = ArenaMatch::Current();
    // The reply may come after the screen is gone, so the callbacks capture this reference and
    // test it instead of using a bare this.
    const engine::Ref<ArenaResultScreen> self(this);
    ArenaUtilities::UpdatePlayerArenaMMR(
        match.player.playFabId, match.opponent.playFabId, hasWon, maxDamage,
        [self](const ArenaUpdateMMRResult& result) {
            if (self)
                self->OnReported(result);
        },
        [self] {
            if (self)
                self->OnReportFailed();
        });
}

void ArenaResultScreen::OnReported(const ArenaUpdateMMRResult& result)
{
    spdlog::info("{} {} {}", result.CurrentMMRMonthly, result.CurrentGainedMMR, result.CurrentWinStreak);
    // The match-up's record takes the new values too, so later readers of the player see the
    // rating after this fight.
    auto& player = ArenaMatch::Current().player;
    player.mmrWeekly = static_cast<int>(result.CurrentMMRWeekly);
    player.mmrMonthly = static_cast<int>(result.CurrentMMRMonthly);
    player.winStreak = static_cast<int>(result.CurrentWinStreak);
    Show(loadingImage, false);
    // One colour marks both the rating change and the plate behind the current rating.
    const engine::Color tint = hasWon ? winColor : loseColor;
    // A loss's change carries its own minus sign.
    SetText(mmrGainedText, (hasWon ? "+" : "") + std::to_string(result.CurrentGainedMMR));
    if (mmrGainedText)
        mmrGainedText->SetColor(tint);
    if (mmrCurrentBG)
        mmrCurrentBG->SetColor(tint);
    SetText(mmrCurrentText, std::to_string(result.CurrentMMRMonthly));
    SetText(winText, "W " + std::to_string(result.CurrentWins));
    SetText(loseText, "L " + std::to_string(result.CurrentLosses));
    // Values below 1, negative ones included, read as 0.
    SetText(winStreakText,
            result.CurrentWinStreak < 1 ? "WIN STREAK 0" : "WIN STREAK " + std::to_string(result.CurrentWinStreak));
    Show(mmrGainedLabel, true);
    Show(mmrGainedText, true);
    Show(mmrCurrentText, true);
    Show(winText, true);
    Show(loseText, true);
    Show(winStreakText, true);
    Show(mmrCurrentBG, true);
    Show(mainMenuButton, true);
    Show(playAgainButton, true);
}

// The play-again button stays hidden here; only a successful report shows it.
void ArenaResultScreen::OnReportFailed()
{
    spdlog::error("Failed to update arena result. Do something!");
    Show(loadingImage, false);
    Show(mainMenuButton, true);
    Show(errorMsgText, true);
    Show(errorTryAgainButton, true);
}

void ArenaResultScreen::OnClickErrorTryAgainButton()
{
    // The main menu button is left visible, so the player can leave during a retry.
    Show(loadingImage, true);
    Show(errorMsgText, false);
    Show(errorTryAgainButton, false);
    // The fight's rating is settled once: after a retried report the way back to the arena stays closed.
    if (playAgainButton)
        playAgainButton->SetInteractable(false);
    Report();
}

void ArenaResultScreen::OnClickMainMenu()
{
    // Drops the arena level before leaving. OnClickPlayAgain loads the same scene but keeps the
    // level set, which is the only difference between the two ways out.
    RPGGameData::Instance().SetLevelData(nullptr);
    SceneTransition::LoadScene(menuScene, engine::LoadMode::Single, 0.5f);
}

void ArenaResultScreen::OnClickPlayAgain()
{
    SceneTransition::LoadScene(menuScene, engine::LoadMode::Single, 0.5f);
}

} // namespace Brelvik::Tavorin::Arena
