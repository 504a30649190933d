#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/ui_listener_handler.h"

#include <glm/vec3.hpp>
#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class ChapterData;
class ChapterDataMasterList;

/// The chapter card of the chapter selection: title, description and the start button, which
/// takes taps only while the chapter can be played.
class ChapterSelectUI : public engine::Component {
public:
    static constexpr const char* lockedTitleText = "\t[Locked]";
    static constexpr const char* lockedDescText = "[This Chapter is locked until you clear the previous chapters]";
    static constexpr const char* lockedStartText = "[Locked]";

    engine::Ref<engine::ui::Text> _chapterTitleLabel;
    engine::Ref<engine::ui::Text> _chapterDescLabel;
    engine::Ref<engine::ui::Text> _chapterStartButtonLabel;
    engine::Ref<engine::ui::Button> _startChapterButton;

    /// Shows the chapter; a locked one keeps its title with the locked mark and explains why.
    void UpdateUI(const ChapterData* data, bool isChapterPlayable);
    void ToggleStartButton(bool val);
};

/// Flies the chapter camera from its start to the origin over `lerpDuration` seconds.
class ChapterSelectCamera : public engine::Component {
public:
    engine::Ref<engine::Node> startTransform;
    float lerpVal = 0;
    float lerpDuration = 1;

    /// The point between the start and the origin at `lerpVal`, which counts as 1 beyond 1.
    glm::vec3 lerpPos() const;
    void Zoom();

private:
    engine::Routine IncreaseLerpValCoroutine();
    engine::RoutineSlot zoom;
};

/// Steps through the chapter definitions and starts the chosen one: it becomes the battle
/// context's chapter, the camera zooms in, and the next scene loads.
class ChapterSelectMain : public UIListenerHandler {
public:
    static constexpr const char* events = "chapterSelect";

    const ChapterDataMasterList* _masterData = nullptr;
    int _chapterIndex = 0;
    engine::Ref<ChapterSelectUI> _chapterSelectUI;
    engine::Ref<ChapterSelectCamera> _chapterSelectCamera;
    std::string nextScene;

    const ChapterData* activeChapterData() const;
    int lowestChapterIndex() const { return 0; }
    int maxChpaterIndex() const;
    /// Whether the chapter at `index` can be played: the first always, a later one once every
    /// level of the chapters before it is cleared.
    bool IsChapterPlayable(int index) const;

    void LoadActiveLevel();
    /// Past the last chapter it comes round to the first.
    void IncrementIndex();
    /// Stays at the first chapter.
    void DecrementIndex();
    /// Shows the active chapter on the card.
    void UpdateUI();

protected:
    void Awake() override;
    void Start() override { UpdateUI(); }
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
};
