/*
 * Plays a cut-scene from a time-ordered list of cues and links it to flow actions through shared
 * events. CutsceneTimeline advances each frame, moves pictures, hands subtitle keys to the active
 * DialogueSubtitleHandler and dispatches other cues as messages. At its end it raises the finished
 * event, on which PlayAnimatedCutscene unloads the two scenes one after the other. The active
 * handler and timeline are set on enabling, so the latest one enabled wins.
 */
#include "game/tutorials/sequences/animated_cutscene.h"

#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorials/dialogue/dialogue_data.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace KTR {

namespace {

// The cut-scene and its player are loaded as separate scenes, so their components meet here
// instead of holding references to each other.
struct CutsceneEvents {
    engine::Event<> finished;
    engine::Event<const std::string&> dispatch;
    engine::Ref<DialogueSubtitleHandler> subtitles;
    engine::Ref<CutsceneTimeline> timeline;
};

engine::Static<CutsceneEvents> cutsceneEvents;

} // namespace

const SubtitleConfig* SubtitleConfigCollection::GetConfig(std::string_view language) const
{
    for (const auto& config : configs)
        if (config.language == language)
            return &config;
    return configs.empty() ? nullptr : &configs.front();
}

DialogueSubtitleHandler* DialogueSubtitleHandler::Active()
{
    return cutsceneEvents->subtitles.Get();
}

void DialogueSubtitleHandler::OnEnable()
{
    cutsceneEvents->subtitles = this;
}

void DialogueSubtitleHandler::OnDisable()
{
    // Clears the reference only while it is still this handler's: if a second one was enabled in
    // between, disabling the first must not cut it off.
    if (cutsceneEvents->subtitles.Get() == this)
        cutsceneEvents->subtitles = nullptr;
}

void DialogueSubtitleHandler::Start()
{
    if (hideOnStart)
        HideDisplay();
    if (configOnStart)
        ConfigSubtitle();
}

void DialogueSubtitleHandler::ConfigSubtitle()
{
    // Copies the entry found; without a collection or an entry the current subtitleConfig stays.
    if (const SubtitleConfig* config = subtitleConfigCollection
                                           ? subtitleConfigCollection->GetConfig(engine::Localizer().LanguageName())
                                           : nullptr)
        subtitleConfig = *config;
}

void DialogueSubtitleHandler::HideDisplay()
{
    if (canvas)
        canvas->SetActive(false);
}

void DialogueSubtitleHandler::ShowSubtitle(std::string_view key)
{
    constexpr std::string_view prefix = "sub:";
    if (!key.starts_with(prefix))
        return;
    int index = -1;
    const auto digits = key.substr(prefix.size());
    // The whole rest must be a number: "sub:3" gives 3, while "sub:" and "sub:3a" are dropped.
    // "sub:-1" reads as -1 and fails the range check of the other overload.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // A number that does not read is ignored like any other key.
    if (error != std::errc() || end != digits.data() + digits.size())
        return;
    ShowSubtitle(index);
}

void DialogueSubtitleHandler::ShowSubtitle(int index)
{
    if (!dialogueData || index < 0 || index >= dialogueData->DialogueLength())
        return;
    const auto* line = dynamic_cast<const HalvernCore::Dialogue::DialogueLine*>(
        dialogueData->DialogueLines()[static_cast<std::size_t>(index)].get());
    if (!line)
        return;
    SubtitleData data{line->displayName.value_or(""), line->Text()};
    // A line still on display is replaced by way of a short gap, so that the viewer notices the
    // change; otherwise the new one shows at once.
    if (DisplaySequence.Running())
        FlashSequence.Restart(this, DoFlashSequence(std::move(data)));
    else
        DisplaySequence.Restart(this, DoDisplaySequence(std::move(data)));
}

float DialogueSubtitleHandler::GetDuration(const std::string& line) const
{
    // Infinity tells DoDisplaySequence to set no end time.
    if (!isTimed)
        return std::numeric_limits<float>::infinity();
    int count = 0;
    // Letters and digits count, spaces and punctuation do not. The parameter is unsigned because
    // isalnum is undefined for negative values, which a plain char can hold. The other branch
    // counts spaces plus one, so an empty line is one word.
    if (subtitleConfig.timing == SubtitleConfig::Timing::PER_CHARACTER)
        count = static_cast<int>(std::ranges::count_if(line, [](unsigned char c) { return std::isalnum(c) != 0; }));
    else
        count = 1 + static_cast<int>(std::ranges::count(line, ' '));
    // With the defaults of 0.5 seconds per word, "Go now" comes to 1.0 and is raised to 2.1, while
    // eight words stay up for 4.0.
    return std::max(MIN_DURATION, subtitleConfig.duration * static_cast<float>(count));
}

engine::Routine DialogueSubtitleHandler::DoDisplaySequence(SubtitleData data)
{
    if (nameText)
        nameText->SetText(data.speaker);
    if (bodyText)
        bodyText->SetText(data.line);
    // Shown only after both texts are set, so the previous line does not reappear.
    if (canvas)
        canvas->SetActive(true);
    const float seconds = GetDuration(data.line);
    // An untimed line stays up until another replaces it or the display is hidden.
    if (std::isinf(seconds))
        co_return;
    // The pause is looked at only once this time is up; with no active timeline the line then goes
    // at once.
    co_await engine::Seconds{seconds};
    // A paused cut-scene keeps its line up for as long as it is paused.
    co_await engine::Until([] {
        const CutsceneTimeline* timeline = CutsceneTimeline::Active();
        return !timeline || !timeline->IsPaused();
    });
    if (canvas)
        canvas->SetActive(false);
    DisplaySequence.Clear();
}

engine::Routine DialogueSubtitleHandler::DoFlashSequence(SubtitleData data)
{
    // Stopped first, so that the old line's timer cannot end during the gap.
    DisplaySequence.Stop();
    // For the same speaker only the body goes blank and the name stays; for a new speaker the
    // whole canvas goes dark until DoDisplaySequence turns it on again.
    if (nameText && nameText->GetText() == data.speaker) {
        if (bodyText)
            bodyText->SetText(" ");
    } else if (canvas) {
        canvas->SetActive(false);
    }
    co_await engine::Seconds{SUB_GAP};
    DisplaySequence.Restart(this, DoDisplaySequence(std::move(data)));
    FlashSequence.Clear();
}

engine::Event<>& AnimatedCutsceneFinishedEventRaiser::OnAnimatedCutsceneFinished()
{
    return cutsceneEvents->finished;
}

void AnimatedCutsceneFinishedEventRaiser::RaiseFinishedEvent()
{
    // The timeline's end and the flow action both come through here, so listeners cannot tell
    // which of them raised it.
    cutsceneEvents->finished.Raise();
}

engine::Event<const std::string&>& AnimationEventDispatcher::OnDispatch()
{
    return cutsceneEvents->dispatch;
}

void AnimationEventDispatcher::DispatchEvent(const std::string& message)
{
    cutsceneEvents->dispatch.Raise(message);
}

void AnimationEventReceiver::OnEnable()
{
    AnimationEventDispatcher::OnDispatch().Add(this, &AnimationEventReceiver::Received);
}

void AnimationEventReceiver::OnDisable()
{
    // The dispatch event is shared and outlives this component, so the subscription has to end
    // here.
    AnimationEventDispatcher::OnDispatch().Remove(this, &AnimationEventReceiver::Received);
}

void AnimationEventReceiver::Received(const std::string& message)
{
    OnReceived.Raise(message);
}

CutsceneTimeline* CutsceneTimeline::Active()
{
    return cutsceneEvents->timeline.Get();
}

void CutsceneTimeline::OnEnable()
{
    cutsceneEvents->timeline = this;
}

void CutsceneTimeline::OnDisable()
{
    if (cutsceneEvents->timeline.Get() == this)
        cutsceneEvents->timeline = nullptr;
}

void CutsceneTimeline::Start()
{
    // Advance walks the cues once by index, so they must be in time order. The stable sort keeps
    // cues of equal time in their authored order.
    std::ranges::stable_sort(cues, {}, &Cue::at);
    time = initialTime;
    started = true;
    Advance();
}

void CutsceneTimeline::Update()
{
    // Time stands still while paused and after the end, so whatever follows Time() holds with it.
    if (!started || paused || ended)
        return;
    time += engine::Time().DeltaTime();
    Advance();
}

void CutsceneTimeline::OnApplicationPause(bool pausing)
{
    if (pausing)
        Pause();
    else
        Resume();
}

void CutsceneTimeline::Advance()
{
    // A long frame can fire several cues, in order; `next` only grows, so a cue is not fired
    // again.
    for (; next < cues.size() && cues[next].at <= time; ++next)
        Fire(cues[next]);
    MoveAll();
    // Needs both the last cue fired and the length reached: with length 5 and a last cue at 6, the
    // end comes at 6. A move still under way then stays where it is. `ended` is set before the
    // event, so listeners already find IsPlaying() false.
    if (next == cues.size() && time >= length && !ended) {
        ended = true;
        AnimatedCutsceneFinishedEventRaiser::RaiseFinishedEvent();
    }
}

void CutsceneTimeline::Fire(const Cue& cue)
{
    // Moves are taken on even from before initialTime, as they decide where a picture stands. The
    // motion counts from cue.at, not from the frame that fires it, so a late frame does not delay
    // its arrival.
    if (cue.what == "move") {
        if (cue.target)
            motions.push_back(
                {cue.target, engine::ui::RectOf(*cue.target).AnchoredPosition(), cue.to, cue.at, cue.seconds});
        return;
    }
    // Started past its time, the timeline does not show what was said before.
    if (cue.at < initialTime)
        return;
    if (cue.what.starts_with("sub:")) {
        // Without an enabled handler the subtitle is dropped. The dialogue is handed over first
        // because the number in the key is an index into it; a timeline without one leaves the
        // handler's own in place.
        if (DialogueSubtitleHandler* subtitles = DialogueSubtitleHandler::Active()) {
            if (dialogue)
                subtitles->dialogueData = dialogue;
            subtitles->ShowSubtitle(cue.what);
        }
    } else
        AnimationEventDispatcher::DispatchEvent(cue.what);
}

void CutsceneTimeline::MoveAll()
{
    // The predicate does the moving as well as the test: a motion is applied first and dropped
    // once it has arrived or its target is gone.
    std::erase_if(motions, [this](const Motion& motion) {
        if (!motion.target)
            return true;
        // A move at 2 lasting 4 seconds has progress 0.25 at time 3, so from (0, 0) to (100, 0) it
        // stands at (25, 0). A duration of zero jumps straight to the target and avoids the
        // division.
        const float progress = motion.seconds > 0 ? std::clamp((time - motion.at) / motion.seconds, 0.0f, 1.0f) : 1;
        engine::ui::RectOf(*motion.target).SetAnchoredPosition(motion.from + (motion.to - motion.from) * progress);
        return progress >= 1;
    });
}

namespace FlowdeckActions {

void PlayAnimatedCutscene::OnEnter()
{
    auto& world = engine::World::Current();
    // The listeners and the step are in place before LoadScene, so even a load that completes
    // within the call is handled.
    world.sceneLoaded.Add(this, &PlayAnimatedCutscene::Loaded);
    AnimatedCutsceneFinishedEventRaiser::OnAnimatedCutsceneFinished().Add(this, &PlayAnimatedCutscene::Finished);
    step = Step::LoadingPlayer;
    world.LoadScene(ANIMATED_CUTSCENE_NAME, engine::LoadMode::Additive);
}

void PlayAnimatedCutscene::OnExit()
{
    engine::World::Current().sceneLoaded.Remove(this, &PlayAnimatedCutscene::Loaded);
    AnimatedCutsceneFinishedEventRaiser::OnAnimatedCutsceneFinished().Remove(this, &PlayAnimatedCutscene::Finished);
}

void PlayAnimatedCutscene::Loaded(engine::Scene& scene, engine::LoadMode)
{
    // The event reports other scenes too, hence both checks. The player comes first so that its
    // subtitle handler can be there when the cut-scene starts.
    if (step != Step::LoadingPlayer || scene.Name() != ANIMATED_CUTSCENE_NAME)
        return;
    step = Step::Playing;
    engine::World::Current().LoadScene(*animatedCutsceneName, engine::LoadMode::Additive);
}

void PlayAnimatedCutscene::Finished()
{
    // The finished event can be raised more than once, by the timeline and by the flow action;
    // only the first one during play starts the unloading.
    if (step != Step::Playing)
        return;
    step = Step::UnloadingCutscene;
    auto& world = engine::World::Current();
    world.sceneUnloaded.Add(this, &PlayAnimatedCutscene::Unloaded);
    world.UnloadScene(*animatedCutsceneName);
}

void PlayAnimatedCutscene::Unloaded(engine::Scene& scene)
{
    auto& world = engine::World::Current();
    // The cut-scene goes before the player it runs on, and the step tells which of the two unloads
    // is awaited. The flow event waits for both, so what follows starts with neither scene loaded.
    if (step == Step::UnloadingCutscene && scene.Name() == *animatedCutsceneName) {
        step = Step::UnloadingPlayer;
        world.UnloadScene(ANIMATED_CUTSCENE_NAME);
        return;
    }
    if (step == Step::UnloadingPlayer && scene.Name() == ANIMATED_CUTSCENE_NAME) {
        step = Step::Idle;
        // The step and the listener are put back before SendEvent, as that may lead straight out
        // of this action.
        world.sceneUnloaded.Remove(this, &PlayAnimatedCutscene::Unloaded);
        SendEvent(*OnCutsceneFinishedEvent);
    }
}

void RaiseAnimatedCutsceneFinishedEvent::OnEnter()
{
    // Does not wait for the unloading that the event sets off.
    AnimatedCutsceneFinishedEventRaiser::RaiseFinishedEvent();
    Finish();
}

void WaitForCutsceneFinished::OnEnter()
{
    AnimationEventDispatcher::OnDispatch().Add(this, &WaitForCutsceneFinished::Heard);
}

void WaitForCutsceneFinished::OnExit()
{
    AnimationEventDispatcher::OnDispatch().Remove(this, &WaitForCutsceneFinished::Heard);
}

void WaitForCutsceneFinished::Heard(const std::string& message)
{
    // Listens to dispatched messages, not to the finished event, so a cue with this text can send
    // the flow on before the timeline ends.
    if (message == FINISHED_KEY)
        SendEvent(*OnCutsceneFinishedEvent);
}

} // namespace FlowdeckActions

void RegisterCutsceneActions()
{
    auto& actions = engine::flow::Actions();
    actions.Add<FlowdeckActions::PlayAnimatedCutscene>("PlayAnimatedCutscene");
    actions.Add<FlowdeckActions::RaiseAnimatedCutsceneFinishedEvent>("RaiseAnimatedCutsceneFinishedEvent");
    actions.Add<FlowdeckActions::WaitForCutsceneFinished>("WaitForCutsceneFinished");
}

} // namespace KTR
