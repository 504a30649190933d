#pragma once

#include "engine/assets/data_asset.h"
#include "engine/events/multicast.h"
#include "engine/flow/action.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}
namespace engine::ui {
class Text;
}
namespace HalvernCore::Dialogue {
class DialogueData;
}

namespace KTR {

/// How long a subtitle stays in one language: seconds per word or per letter.
struct SubtitleConfig {
    enum class Timing { PER_WORD = 0, PER_CHARACTER = 1 };
    std::string language;
    float duration = 0.5f;
    Timing timing = Timing::PER_WORD;
};
BOOST_DESCRIBE_ENUM(SubtitleConfig::Timing, PER_WORD, PER_CHARACTER)
BOOST_DESCRIBE_STRUCT(SubtitleConfig, (), (language, duration, timing))

class SubtitleConfigCollection : public engine::assets::DataAsset {
public:
    std::vector<SubtitleConfig> configs;

    /// The first configuration of that language, else the first of all.
    const SubtitleConfig* GetConfig(std::string_view language) const;

    BOOST_DESCRIBE_CLASS(SubtitleConfigCollection, (engine::assets::DataAsset), (configs), (), ())
};

struct SubtitleData {
    std::string speaker;
    std::string line;
};

/// Shows the lines of a dialogue as subtitles when a cut-scene's timeline asks ("sub:3"), each for a
/// time its length decides.
class DialogueSubtitleHandler : public engine::Component {
public:
    static constexpr float SUB_GAP = 0.08f;

    bool isTimed = true;
    float MIN_DURATION = 2.1f;
    const HalvernCore::Dialogue::DialogueData* dialogueData = nullptr;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> bodyText;
    engine::Ref<engine::Node> canvas;
    const SubtitleConfigCollection* subtitleConfigCollection = nullptr;
    bool hideOnStart = true;
    bool configOnStart = true;
    SubtitleConfig subtitleConfig;

    void ShowSubtitle(std::string_view key);
    void ShowSubtitle(int index);
    void ConfigSubtitle();
    void HideDisplay();
    float GetDuration(const std::string& line) const;
    bool DisplayPlaying() const { return DisplaySequence.Running(); }

    /// The enabled handler (the cut-scene player's), or nullptr.
    static DialogueSubtitleHandler* Active();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DoDisplaySequence(SubtitleData data);
    engine::Routine DoFlashSequence(SubtitleData data);

    engine::RoutineSlot DisplaySequence;
    engine::RoutineSlot FlashSequence;
};

/// Tells the cut-scene player that an animated cut-scene has ended.
class AnimatedCutsceneFinishedEventRaiser : public engine::Component {
public:
    static engine::Event<>& OnAnimatedCutsceneFinished();
    static void RaiseFinishedEvent();
    void RaiseAnimatedCutsceneFinishedEvent() { RaiseFinishedEvent(); }
};

/// Passes a cut-scene's timeline messages to whoever listens.
class AnimationEventDispatcher : public engine::Component {
public:
    static engine::Event<const std::string&>& OnDispatch();
    static void DispatchEvent(const std::string& message);
};

/// Hears the dispatched messages while enabled.
class AnimationEventReceiver : public engine::Component {
public:
    engine::Event<const std::string&> OnReceived;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Received(const std::string& message);
};

/// The authored timeline of a cut-scene: at each time it moves a picture, shows a subtitle or sends a
/// message; after the last, the cut-scene ends. It can be paused, and others keep in step with its time.
class CutsceneTimeline : public engine::Component {
public:
    struct Cue {
        float at = 0;
        /// "sub:N" for a subtitle, "move", or a message to dispatch.
        std::string what;
        engine::Ref<engine::Node> target;
        glm::vec2 to{0, 0};
        float seconds = 0;
    };
    std::vector<Cue> cues;
    float length = 0;
    /// Where it starts playing: the subtitles and messages before it are passed over, and a move under way
    /// starts where it would stand.
    float initialTime = 0;
    /// The lines its subtitles show, given to the player's subtitle handler.
    const HalvernCore::Dialogue::DialogueData* dialogue = nullptr;

    /// Seconds into the timeline.
    float Time() const { return time; }
    bool IsPaused() const { return paused; }
    /// Started, not paused and not at its end.
    bool IsPlaying() const { return started && !paused && !ended; }
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    /// The enabled timeline (the cut-scene on screen), or nullptr.
    static CutsceneTimeline* Active();

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    /// A cut-scene holds, with its film and the line on screen, while the game is sent to the background.
    void OnApplicationPause(bool pausing) override;

private:
    struct Motion {
        engine::Ref<engine::Node> target;
        glm::vec2 from{0, 0};
        glm::vec2 to{0, 0};
        float at = 0;
        float seconds = 0;
    };
    void Advance();
    void Fire(const Cue& cue);
    void MoveAll();

    std::vector<Motion> motions;
    std::size_t next = 0;
    float time = 0;
    bool started = false;
    bool paused = false;
    bool ended = false;
};

namespace FlowdeckActions {

/// Loads the cut-scene player and the cut-scene on it, and unloads both once the cut-scene ends.
class PlayAnimatedCutscene final : public engine::flow::Action {
public:
    static constexpr const char* ANIMATED_CUTSCENE_NAME = "AnimatedCutscenePlayer";
    engine::flow::Field<std::string> animatedCutsceneName{this, "animatedCutsceneName"};
    engine::flow::Field<engine::flow::EventName> OnCutsceneFinishedEvent{this, "OnCutsceneFinishedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Loaded(engine::Scene& scene, engine::LoadMode mode);
    void Finished();
    void Unloaded(engine::Scene& scene);

    enum class Step { Idle, LoadingPlayer, Playing, UnloadingCutscene, UnloadingPlayer };
    Step step = Step::Idle;
};

class RaiseAnimatedCutsceneFinishedEvent final : public engine::flow::Action {
private:
    void OnEnter() override;
};

/// Sends its event when the cut-scene dispatches "ON_CUTSCENE_FINISHED".
class WaitForCutsceneFinished final : public engine::flow::Action {
public:
    static constexpr const char* FINISHED_KEY = "ON_CUTSCENE_FINISHED";
    engine::flow::Field<engine::flow::EventName> OnCutsceneFinishedEvent{this, "OnCutsceneFinishedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Heard(const std::string& message);
};

} // namespace FlowdeckActions

void RegisterCutsceneActions();

} // namespace KTR
