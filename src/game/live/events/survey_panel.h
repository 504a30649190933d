#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/list_display.h"

#include <boost/json/object.hpp>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
class Toggle;
} // namespace engine::ui

namespace Brelvik::Tavorin {
class UiTransitionable;
}

namespace Brelvik::Tavorin::Events::Survey {

enum class SurveyStatus { Unanswered = 0, Answered = 1 };

struct SurveyQuestion {
    std::string question;
    std::vector<std::string> availableAnswers;
};

struct SurveySet {
    std::vector<SurveyQuestion> surveyQuestions;
    const std::vector<SurveyQuestion>& Value() const { return surveyQuestions; }
};

/// What the player chose: one text per question, none where nothing was chosen.
struct SurveyAnswer {
    std::string surveyId;
    std::vector<std::optional<std::string>> answers;
};

/// The player data "survey" and the event that carries a submitted survey.
class SurveyAPI {
public:
    static constexpr const char* KEY = "survey";
    static constexpr const char* EVENT = "player_survey_completed";

    /// Answered only when the cached value is fresh and names Answered.
    static void GetSurveyStatus(std::function<void(SurveyStatus)> callback);
    static SurveyStatus StatusOf(const std::string& stored);
    static void PostSurveyStatus(SurveyStatus status, const SurveyAnswer& answer);
    /// The event's body {"surveyAnswer": {"surveyId", "answers"}}.
    static boost::json::object EventBody(const SurveyAnswer& answer);
};

/// One answer of a question.
class SurveyChoice : public engine::Component {
public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::Text> text;

    bool IsSelected() const;
    void SetText(std::string value);
    /// The toggle's change event; none without a toggle.
    engine::Event<bool>* ToggleEvent() const;
};

/// One question and its answers.
class SurveyElement : public HalvernCore::UI::ListDisplay<SurveyChoice> {
public:
    engine::Ref<engine::ui::Text> questionText;

    void SetText(std::string value);
    void Init(const std::vector<std::string>& answers, std::function<void(bool, int)> onValueChanged);
};

/// The survey: a question a row with a toggle per answer, and a submit that records the answers.
class SurveyPanel : public HalvernCore::UI::ListDisplay<SurveyElement> {
public:
    static constexpr const char* KEY = "survey";

    std::optional<SurveySet> testSet;
    engine::Ref<engine::Node> content;
    engine::Ref<engine::Node> loadingIndicator;
    engine::Ref<UiTransitionable> uiTransitionable;
    SurveyAnswer surveyAnswer;

    void Init(const SurveySet& set);
    void OnAnswerSelected(const std::vector<SurveyQuestion>& questions, bool on, int questionIndex, int answerIndex);
    void Submit();
    void ShowRewardPopup();

protected:
    void Start() override;

private:
    engine::Routine RefreshLayout(engine::Ref<engine::Node> target);

    std::vector<SurveyQuestion> questions;
    engine::RoutineSlot refresh;
};

/// Shows its target exactly while the survey is unanswered; it sits beside the target, so that it keeps listening
/// while the target is hidden.
class SurveyButton : public engine::Component {
public:
    engine::Ref<engine::Node> target;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDataUpdated(const std::string& key);
    void Show();
};

} // namespace Brelvik::Tavorin::Events::Survey
