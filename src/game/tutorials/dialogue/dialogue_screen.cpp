/*
 * Runs a dialogue from spawn to finish: types the box text, steps on at each tap and reports back
 * to the flow that asked for it. PlayDialogue makes a screen from the current template and calls
 * Init, which lets an initializer place it and then shows the first step. Taps travel through a
 * shared input event to Proceed, and the finish travels through a shared end event. Handlers on
 * these events need removing when their owner stops.
 */
#include "game/tutorials/dialogue/dialogue_screen.h"

#include "engine/assets/definition_loader.h"
#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/popups/popup_canvas.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/social/player_name.h"
#include "game/tutorials/dialogue/dialogue_portraits.h"
#include "protocol/calls/social.h"

#include <spdlog/spdlog.h>

namespace HalvernCore::Dialogue {

namespace {

struct DialogueState {
    engine::Event<> onDialogueEnd;
    engine::Event<> onInput;
    engine::Event<DialogueScreen&> onAnyDialogueInstantiated;
    std::string dialogueTemplate = "DialogueScreenRaw";
    engine::Ref<DialogueInitializer> initializer;
};

engine::Static<DialogueState> dialogues;

// Empty text counts as blank too, since the search finds nothing in it.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

// --- box ---------------------------------------------------------------------------------------

void DialogueBox::PlayAnimation(const std::optional<std::string>& line)
{
    // A missing line becomes one space: the box stays hidden as blank, yet typing still runs
    // through to Completed and the finish callback.
    const std::string text = line ? *line : std::string(" ");
    completeLine = text;
    HideIndicator();
    displayTextTask.Restart(this, DisplayText(text));
}

// With maxCharPerBox 150 and a 200-character line, the 151st character passes the limit: the box
// shows 151 characters and "-", and completeLine keeps the other 49 for the next PlayAnimation().
// The line is taken by value because the routine outlives the call that started it.
engine::Routine DialogueBox::DisplayText(std::string line)
{
    // A zero or negative setting counts as 1; cast directly, a negative one would become a huge
    // limit.
    const std::size_t m = static_cast<std::size_t>(std::max(1, settings.maxCharPerBox));
    std::string shown;
    SetText(shown);
    for (std::size_t i = 0; i < line.size(); ++i) {
        shown.push_back(line[i]);
        if (shown.size() > m) {
            // The rest must survive for HasOverflow and the next PlayAnimation(), so this path
            // leaves without Completed, which would clear it.
            completeLine = line.substr(i + 1);
            SetText(shown + "-");
            displayTextTask.Clear();
            co_return;
        }
        SetText(shown);
        co_await engine::Seconds{settings.charAnimDuration};
    }
    displayTextTask.Clear();
    Completed();
}

void DialogueBox::Completed()
{
    if (OnDisplayTextFinish)
        OnDisplayTextFinish();
    ShowIndicator();
    completeLine.clear();
}

// Jumps to where typing would have stopped, with the same split: 200 characters give 151 plus "-"
// and leave 49. This works during typing because PlayAnimation stored the whole line in
// completeLine beforehand.
void DialogueBox::SkipAnimation()
{
    // Stopped first, or the routine would write its partial text over the finished one.
    displayTextTask.Stop();
    const std::size_t m = static_cast<std::size_t>(std::max(1, settings.maxCharPerBox));
    if (completeLine.size() > m) {
        SetText(completeLine.substr(0, m + 1) + "-");
        completeLine = completeLine.substr(m + 1);
    } else {
        SetText(completeLine);
        completeLine.clear();
    }
    if (OnDisplayTextFinish)
        OnDisplayTextFinish();
    ShowIndicator();
}

void DialogueBox::SetText(const std::string& text)
{
    if (textContainerVexa)
        textContainerVexa->SetText(text);
    // A line that starts with spaces keeps the box hidden until its first visible character.
    if (canvas)
        canvas->SetActive(!IsBlank(text));
}

void DialogueBox::ShowIndicator()
{
    // A mark that already blinks is left alone, so repeated calls do not disturb its rhythm.
    if (!displayIndicatorTask.Running())
        displayIndicatorTask.Restart(this, DisplayIndicator());
}

void DialogueBox::HideIndicator()
{
    // The routine stops before the mark is hidden; its next toggle would show it again.
    displayIndicatorTask.Stop();
    if (indicator)
        indicator->SetActive(false);
}

// Toggles before waiting, so a hidden mark appears at once. indicatorSpeed is the seconds between
// toggles: a larger value blinks more slowly.
engine::Routine DialogueBox::DisplayIndicator()
{
    while (true) {
        if (indicator)
            indicator->SetActive(!indicator->ActiveSelf());
        co_await engine::Seconds{settings.indicatorSpeed};
    }
}

std::string DialogueBox::SpeakerName() const
{
    return speakerName ? speakerName->GetText() : std::string();
}

void DialogueBox::SetSpeakerName(const std::string& name)
{
    if (!speakerName)
        return;
    speakerName->SetText(name);
    // An empty name hides the text's parent node as well, so no empty plate stays on the stage.
    if (engine::Node* plate = speakerName->Node().Parent())
        plate->SetActive(!name.empty());
}

std::string DialogueBox::Text() const
{
    return textContainerVexa ? textContainerVexa->GetText() : std::string();
}

bool DialogueBox::IsVisible() const
{
    return canvas && canvas->ActiveSelf();
}

bool DialogueBox::IndicatorVisible() const
{
    return indicator && indicator->ActiveSelf();
}

// --- screen ------------------------------------------------------------------------------------

engine::Event<>& DialogueScreen::OnDialogueEnd()
{
    return dialogues->onDialogueEnd;
}

engine::Event<>& DialogueScreen::OnInput()
{
    return dialogues->onInput;
}

engine::Event<DialogueScreen&>& DialogueScreen::OnAnyDialogueInstantiated()
{
    return dialogues->onAnyDialogueInstantiated;
}

void DialogueScreen::Init(const DialogueData* data)
{
    dialogue = data;
    CurrentDialogueIdx = 0;
    ShowDialogueBox(true);
    // In testing, a tap starts the dialogue through this handler; left in place, the next tap
    // would restart it.
    dialogues->onInput.Remove(this, static_cast<void (DialogueScreen::*)()>(&DialogueScreen::Init));
    dialogues->onInput.Add(this, &DialogueScreen::Proceed);
    // Raised before the first Proceed, so the screen has its place before a step displays.
    if (dialogues->onAnyDialogueInstantiated.HasListeners())
        dialogues->onAnyDialogueInstantiated.Raise(*this);
    Proceed();
}

// With two steps, index 0 shows the first, 1 shows the second and ends the first, 2 finishes, and
// 3 ignores further calls. Without a dialogue the length is 0, so the first call finishes at once.
void DialogueScreen::Proceed()
{
    const int n = DialogueLength();
    const int i = CurrentDialogueIdx;
    if (i > n)
        return;
    if (i == n) {
        // Moved past the end before the finish is announced, so a Proceed made by an end handler
        // returns instead of finishing twice.
        CurrentDialogueIdx = n + 1;
        FinishDialogue();
        return;
    }
    const auto& steps = dialogue->DialogueLines();
    const DialogueComponents components = Components();
    // A step that returns false keeps the index, so the next tap asks the same step again.
    if (!steps[static_cast<std::size_t>(i)]->DisplayDialogue(components))
        return;
    // The step may have moved the dialogue on by itself (an action that finished at once).
    if (CurrentDialogueIdx != i)
        return;
    if (i > 0)
        steps[static_cast<std::size_t>(i - 1)]->OnDialogueEventEnd(components);
    // Reached only while the index is still i; otherwise this would overwrite a later position.
    CurrentDialogueIdx = i + 1;
}

void DialogueScreen::FinishDialogue()
{
    if (dialogues->onDialogueEnd.HasListeners())
        dialogues->onDialogueEnd.Raise();
    if (destroyOnFinish)
        Node().Destroy();
}

DialogueComponents DialogueScreen::Components()
{
    return {this, dialogueBox.Get(), dialoguePortraitContainer.Get(), &Node()};
}

void DialogueScreen::ShowDialogueBox(bool visible)
{
    if (dialogueBoxObject)
        dialogueBoxObject->SetActive(visible);
}

void DialogueScreen::OnPointerDown(engine::ui::PointerEventData&)
{
    // The event is shared, so a tap here advances every screen whose Proceed is listening.
    dialogues->onInput.Raise();
}

void DialogueScreen::Start()
{
    // Passes on the end of whichever dialogue raised it, so this screen's own onDialogueEnd does
    // not prove that this screen finished.
    dialogues->onDialogueEnd.Add(this, &DialogueScreen::RaiseOwnEnd);
}

void DialogueScreen::RaiseOwnEnd()
{
    onDialogueEnd.Raise();
}

void DialogueScreen::OnEnable()
{
    if (isTesting)
        dialogues->onInput.Add(this, static_cast<void (DialogueScreen::*)()>(&DialogueScreen::Init));
}

void DialogueScreen::OnDisable()
{
    // Covers both handlers a screen may have here, the testing Init and Proceed.
    dialogues->onInput.RemoveAll(this);
}

void DialogueScreen::OnDestroy()
{
    dialogues->onDialogueEnd.Remove(this, &DialogueScreen::RaiseOwnEnd);
}

// --- actions -----------------------------------------------------------------------------------

void DialogueAction::ReportFinished()
{
    OnActionFinished.Raise();
}

float FadeOverlay::Curve(float t) const
{
    // From 1 to 0, a t of 0.25 gives 0.75; a t outside 0 to 1 gives the nearer end.
    return fromAlpha + (toAlpha - fromAlpha) * std::clamp(t, 0.0f, 1.0f);
}

void FadeOverlay::Start()
{
    fadeTask.Restart(this, Fade());
}

engine::Routine FadeOverlay::Fade()
{
    float t = 0;
    while (t < 1) {
        if (overlay)
            overlay->SetAlpha(Curve(t));
        co_await engine::NextFrame{};
        // t is the share of the duration that has passed: a 0.5 second frame of a 2 second fade
        // adds 0.25. A duration of zero or less ends after one frame, without a division.
        t += duration > 0 ? engine::Time().DeltaTime() / duration : 1;
    }
    // The loop leaves before drawing t at 1 or above, so the final alpha is set here.
    if (overlay)
        overlay->SetAlpha(Curve(1));
    fadeTask.Clear();
    ReportFinished();
}

void PlayerNameRegistry::Start()
{
    // The reply may come after this component is gone, so both callbacks test the reference first.
    const engine::Ref<PlayerNameRegistry> self(this);
    backend::Call<tavorin::protocol::calls::GetPlayerProfile>(
        {},
        [self](const tavorin::protocol::calls::GetPlayerProfileResult& got) {
            if (self)
                self->Decide(got.PlayerProfile.DisplayName.value_or(""));
        },
        [self](const backend::BackendError& error) {
            // The dialogue goes on: the name can still be changed from the profile later.
            spdlog::warn("the player's name could not be read: {}", error.message);
            if (self)
                self->ReportFinished();
        });
}

// Finishes at once when no first name is needed; otherwise the finish waits for NameChanged.
void PlayerNameRegistry::Decide(const std::string& displayName)
{
    using HalvernCore::Social::PlayfabSessionCore;
    const auto& entity = PlayfabSessionCore::EntityKey();
    const std::string given =
        PlayfabSessionCore::GivenDisplayName(entity.Id.empty() ? PlayfabSessionCore::PlayfabId() : entity.Id);
    if (!KTR::Names::NeedsFirstName(displayName, given, RPGGameData::Instance().AccountData())) {
        ReportFinished();
        return;
    }
    auto& canvas = PopupCanvas::Instance();
    spawnedForm = &engine::World::Current().Instantiate(playerNameRegisterPrefab, &canvas.Node());
    KTR::Names::PlayerNameRegister::OnNameChange->Add(this, &PlayerNameRegistry::NameChanged);
}

void PlayerNameRegistry::NameChanged(const std::string&)
{
    // Removed before reporting, so later name changes do not report this action again.
    KTR::Names::PlayerNameRegister::OnNameChange->Remove(this, &PlayerNameRegistry::NameChanged);
    ReportFinished();
}

// The form hangs under the popup canvas, not under this node, so it has to be destroyed
// separately.
void PlayerNameRegistry::OnDestroy()
{
    if (spawnedForm)
        spawnedForm->Destroy();
}

const std::string& DialogueLoader::DialogueTemplate()
{
    return dialogues->dialogueTemplate;
}

void DialogueLoader::SetDialogueTemplate(std::string name)
{
    dialogues->dialogueTemplate = std::move(name);
}

void DialogueLoader::Awake()
{
    // The name is shared, so the loader that wakes last decides the template for later dialogues.
    SetDialogueTemplate(dialogueTemplate);
}

engine::Node* DialogueInitializer::ActiveCanvas()
{
    DialogueInitializer* initializer = dialogues->initializer.Get();
    if (!initializer)
        return nullptr;
    return initializer->canvas ? initializer->canvas.Get() : &initializer->Node();
}

void DialogueInitializer::OnEnable()
{
    dialogues->initializer = this;
    dialogues->onAnyDialogueInstantiated.Add(this, &DialogueInitializer::Place);
}

void DialogueInitializer::OnDisable()
{
    dialogues->onAnyDialogueInstantiated.Remove(this, &DialogueInitializer::Place);
    // Another initializer may have been enabled since and taken the slot; it must keep it.
    if (dialogues->initializer.Get() == this)
        dialogues->initializer = nullptr;
}

void DialogueInitializer::Place(DialogueScreen& screen)
{
    engine::Node* target = canvas ? canvas.Get() : &Node();
    engine::Node& node = screen.Node();
    // The parent comes first, because sibling index, anchors and local position all relate to it.
    node.SetParent(target, false);
    node.SetSiblingIndex(0);
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalScale({1, 1, 1});
    auto& rect = engine::ui::RectOf(node);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

void PlayDialogue::OnEnter()
{
    // Added before Init, because a dialogue that is not found or has no steps ends inside that
    // call, and its event would be missed.
    DialogueScreen::OnDialogueEnd().Add(this, &PlayDialogue::Ended);
    const auto* data = GameDefinitions::Set().Find<DialogueData>(*dialogueData);
    if (!data)
        spdlog::error("{}: no dialogue \"{}\"", Describe(), *dialogueData);
    engine::Node* parent = DialogueInitializer::ActiveCanvas();
    if (!parent)
        parent = &PopupCanvas::Instance().Node();
    engine::Node& made = engine::World::Current().Instantiate(DialogueLoader::DialogueTemplate(), parent);
    if (auto* screen = made.GetInChildren<DialogueScreen>(true))
        screen->Init(data);
    else
        made.Destroy();
}

void PlayDialogue::OnExit()
{
    DialogueScreen::OnDialogueEnd().Remove(this, &PlayDialogue::Ended);
}

void PlayDialogue::Ended()
{
    SendEvent(*onDialogueFinishedEvent);
}

engine::Node& DialogueExtensions::SpawnAt(std::string_view templateName, engine::Node& parent, float lifetime)
{
    engine::Node& copy = engine::World::Current().Instantiate(templateName, &parent);
    // A negative lifetime leaves the copy in place; 0 destroys it on the first update of the added
    // component.
    if (lifetime >= 0) {
        // The copy removes itself: a small component keeps the time.
        struct Lifetime : engine::Component {
            float left = 0;
            void Update() override
            {
                left -= engine::Time().DeltaTime();
                if (left <= 0)
                    Node().Destroy();
            }
        };
        copy.Add<Lifetime>().left = lifetime;
    }
    return copy;
}

void DialogueExtensions::PlayClip(const std::string& audioClip)
{
    if (!audioClip.empty())
        SFXManager::PlaySound(SoundType::MISC, audioClip);
}

void RegisterDialogueActions()
{
    // FadeOverlay and PlayerNameRegistry are scene components rather than flow actions, so they
    // have no entry here.
    engine::flow::Actions().Add<PlayDialogue>("PlayDialogue");
}

} // namespace HalvernCore::Dialogue
