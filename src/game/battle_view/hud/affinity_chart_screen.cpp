/*
 * Opens and closes a popup while holding the move timer's shared pause flag. Open saves the flag
 * and registers a back-key handler; Close and OnDestroy undo both. IsOpen reads the popup's own
 * active state, so no separate flag can disagree with it.
 */
#include "game/battle_view/hud/affinity_chart_screen.h"

#include "game/board/timer_based_movement_action.h"
#include "game/shell/app_event_listener.h"

namespace {

bool& MoveTimerPaused()
{
    return HalvernCore::Match::FlowdeckActions::TimerBasedMovementAction::IsPaused();
}

} // namespace

void AffinityChartScreen::Awake()
{
    listenEventIDList = {events};
}

void AffinityChartScreen::Start()
{
    // Hidden directly, not through Close, which would write back a pause flag that was never
    // saved.
    if (popup && popup->ActiveSelf())
        popup->SetActive(false);
}

void AffinityChartScreen::OnDestroy()
{
    if (IsOpen())
        MoveTimerPaused() = timerWasPaused;
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
}

bool AffinityChartScreen::IsOpen() const
{
    return popup && popup->ActiveSelf();
}

void AffinityChartScreen::Open()
{
    // A second Open would save the flag as already true and leave the timer paused after Close.
    if (!popup || IsOpen())
        return;
    timerWasPaused = MoveTimerPaused();
    MoveTimerPaused() = true;
    popup->SetActive(true);
    // The back key closes the chart before it reaches the pause popup.
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref(this)] {
        if (self)
            self->Close();
    });
}

void AffinityChartScreen::Close()
{
    if (!IsOpen())
        return;
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    popup->SetActive(false);
    MoveTimerPaused() = timerWasPaused;
}

void AffinityChartScreen::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == openButton)
        Open();
    else if (buttonName == "CloseAffinityChartButton" || buttonName == "AffinityChartBackdrop")
        Close();
}
