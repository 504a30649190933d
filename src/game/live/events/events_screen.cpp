/*
 * Shows one event panel at a time on the events screen and runs the banner strip whose taps choose
 * the event. A tap stores the banner's index in initialEvent, which both classes share; the screen
 * reads it when enabled, shows the template at that place and sets the index back to -1. The index
 * must therefore be stored before the screen is enabled to count for that opening.
 */
#include "game/live/events/events_screen.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/core/animation/ui_transitionable.h"

namespace Brelvik::Tavorin::Events {

namespace {

struct InitialEvent {
    int index = -1;
};
engine::Static<InitialEvent> initialEvent;

} // namespace

int EventsScreen::InitEventId()
{
    return initialEvent->index;
}

void EventsScreen::SetInitEventId(int index)
{
    initialEvent->index = index;
}

void EventsScreen::OnEnable()
{
    ShowEventDetails(InitEventId());
}

void EventsScreen::ShowEventDetails(int index)
{
    if (index < 0 || templateParent.empty() || index >= static_cast<int>(templateParent.size()))
        return;
    ShowEventDetails(templateParent[static_cast<std::size_t>(index)]);
    SetInitEventId(-1);
}

void EventsScreen::ShowEventDetails(const std::string& templateName)
{
    if (auto* shown = lastShown.Get(); shown && shown->Name() == templateName) {
        if (detailsScreen)
            detailsScreen->Show();
        return;
    }
    if (auto* shown = lastShown.Get())
        shown->Destroy();
    lastShown = {};
    if (!displayTarget)
        return;
    engine::Node& panel = engine::World::Current().Instantiate(templateName, displayTarget.Get());
    // The test at the top compares this name on the next call, to keep a panel that is already
    // open instead of rebuilding it.
    panel.SetName(templateName);
    lastShown = engine::Ref<engine::Node>(&panel);
    if (detailsScreen)
        detailsScreen->Show();
}

void EventsCarousel::RedirectToEventsScreen(int index)
{
    EventsScreen::SetInitEventId(index);
}

void EventsCarousel::Start()
{
    if (!content || content->Node().Children().empty()) {
        Node().SetActive(false);
        return;
    }
    for (const auto& child : content->Node().Children()) {
        auto* button = child->Get<engine::ui::Button>();
        if (button == nullptr || !child->ActiveSelf())
            continue;
        // Taken once, because Slide reorders the banners: after one slide 0, 1, 2 stand as 1, 2,
        // 0, yet each still opens its own event. Inactive children count too, so templateParent
        // has to follow the strip's starting order.
        const int index = child->SiblingIndex();
        button->onClick.Add(this, [index] { RedirectToEventsScreen(index); });
    }
}

void EventsCarousel::OnEnable()
{
    StartAnimation();
}

void EventsCarousel::OnDisable()
{
    EndAnimation();
}

void EventsCarousel::StartAnimation()
{
    animateTask.Restart(this, SlideShow(focusDuration));
}

void EventsCarousel::EndAnimation()
{
    animateTask.Stop();
}

engine::Routine EventsCarousel::SlideShow(float wait)
{
    while (true) {
        co_await engine::Seconds{wait};
        slideTask.Restart(this, Slide());
    }
}

engine::Routine EventsCarousel::Slide()
{
    if (!content || !viewport)
        co_return;
    const glm::vec2 origin = content->AnchoredPosition();
    // One viewport width to the left: from x 0 with a width of 800 the strip goes to -800.
    const glm::vec2 target = origin - glm::vec2{viewport->LocalRect().width, 0};
    co_await engine::NextFrame{};
    content->SetAnchoredPosition(target);
    float elapsed = 0;
    float progress = 0;
    while (progress < 1) {
        content->SetAnchoredPosition(origin + (target - origin) * progress);
        co_await engine::NextFrame{};
        elapsed += engine::Time().DeltaTime();
        // The curve is read by elapsed seconds and has to reach 1, as nothing else ends the loop.
        progress = idleAnimationCurve.Evaluate(elapsed);
    }
    content->SetAnchoredPosition(target);
    // The strip is endless: the banner that slid out joins the end, and the strip steps back under it.
    auto& strip = content->Node();
    if (strip.Children().size() > 1) {
        strip.Children().front()->SetAsLastSibling();
        // Done at once so that the new order and the step back to origin fall in the same frame;
        // otherwise the strip could be seen to jump.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        content->SetAnchoredPosition(origin);
    }
}

} // namespace Brelvik::Tavorin::Events
