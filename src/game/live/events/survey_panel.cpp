/*
 * Runs the survey: a panel turns a set of questions into rows of toggles, collects the chosen
 * texts by question index, and on submit posts them as an analytics event and marks the survey
 * answered in player data. Each toggle reports its answer index through a callback, to which the
 * panel adds the question index. Init has to run before a choice can be recorded, because it sizes
 * the answer list. A separate button watches the same player data key and hides its target once
 * the status reads answered.
 */
#include "game/live/events/survey_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_methods.h"
#include "game/core/animation/ui_transitionable.h"
#include "game/core/popups/popup_screen.h"
#include "game/shell/analytics_manager.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Events::Survey {

namespace json = boost::json;
using ::Brelvik::Social::PlayerDataAPI;

void SurveyAPI::GetSurveyStatus(std::function<void(SurveyStatus)> callback)
{
    PlayerDataAPI::GetData(KEY, [callback = std::move(callback)](const std::optional<json::value>& value) {
        // The type is checked before the read, so a missing or non-string value becomes an empty
        // text instead of an error.
        std::string stored = value && value->is_string() ? std::string(value->get_string()) : "";
        callback(PlayerDataAPI::IsDataValid(KEY) ? StatusOf(stored) : SurveyStatus::Unanswered);
    });
}

SurveyStatus SurveyAPI::StatusOf(const std::string& stored)
{
    // The match is exact and case-sensitive, and any other text reads as unanswered.
    // PostSurveyStatus writes this same spelling, so the two must change together.
    return stored == "Answered" ? SurveyStatus::Answered : SurveyStatus::Unanswered;
}

json::object SurveyAPI::EventBody(const SurveyAnswer& answer)
{
    json::array answers;
    // An unchosen question stays in the array as null, so positions keep matching the questions:
    // with only the second of three answered "Yes", the array is [null, "Yes", null].
    for (const auto& text : answer.answers)
        answers.push_back(text ? json::value(*text) : json::value(nullptr));
    return {{"surveyAnswer", json::object{{"surveyId", answer.surveyId}, {"answers", std::move(answers)}}}};
}

void SurveyAPI::PostSurveyStatus(SurveyStatus status, const SurveyAnswer& answer)
{
    // Only the inventory refresh depends on the event being written; the status update below does
    // not look at its result.
    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent(EVENT, EventBody(answer), [](bool written) {
        if (!written)
            return;
        spdlog::info("\x1b[32msurvey response posted\x1b[0m");
        ::Brelvik::Social::InventoryAPI::SetShouldRefresh(true);
    });
    PlayerDataAPI::UpdateData(KEY, json::value(status == SurveyStatus::Answered ? "Answered" : "Unanswered"), true,
                              true);
}

bool SurveyChoice::IsSelected() const
{
    return toggle && toggle->IsOn();
}

engine::Event<bool>* SurveyChoice::ToggleEvent() const
{
    return toggle ? &toggle->onValueChanged : nullptr;
}

void SurveyChoice::SetText(std::string value)
{
    if (text)
        text->SetText(std::move(value));
}

void SurveyElement::SetText(std::string value)
{
    if (questionText)
        questionText->SetText(std::move(value));
}

void SurveyElement::Init(const std::vector<std::string>& answers, std::function<void(bool, int)> onValueChanged)
{
    for (std::size_t k = 0; k < answers.size(); ++k) {
        auto& choice = UpdateDisplay(answers[k], [](SurveyChoice&, const std::string&) {});
        if (auto* group = layout ? layout->Node().Get<engine::ui::ToggleGroup>() : nullptr; group && choice.toggle)
            choice.toggle->SetGroup(group);
        if (choice.toggle) {
            // The toggle is cleared before this call's listener is added, so the reset cannot
            // reach that listener as a choice.
            choice.toggle->SetIsOn(false, false);
            choice.toggle->onValueChanged.Add(
                &choice, [onValueChanged, k](bool on) { onValueChanged(on, static_cast<int>(k)); });
        }
        choice.SetText(answers[k]);
        choice.Node().SetActive(true);
    }
}

void SurveyPanel::Start()
{
    if (testSet)
        Init(*testSet);
}

void SurveyPanel::Init(const SurveySet& set)
{
    // The panel keeps its own copy, because the toggles look the questions up long after the
    // caller's set may be gone.
    questions = set.surveyQuestions;
    ClearDisplay();
    const engine::Ref<SurveyPanel> self(this);
    for (std::size_t n = 0; n < questions.size(); ++n) {
        auto& element = UpdateDisplay(questions[n], [](SurveyElement&, const SurveyQuestion&) {});
        // Players see numbers from 1 while the callbacks keep zero-based indices: questions[0] is
        // shown as "1. ...".
        element.SetText(fmt::format("{}. {}", n + 1, questions[n].question));
        const int question = static_cast<int>(n);
        element.Init(questions[n].availableAnswers, [self, question](bool on, int answer) {
            if (self)
                self->OnAnswerSelected(self->questions, on, question, answer);
        });
        element.Node().SetActive(true);
    }
    // One empty slot per question drops the choices of an earlier Init.
    surveyAnswer.answers.assign(questions.size(), std::nullopt);
    if (content)
        refresh.Restart(this, RefreshLayout(content));
}

void SurveyPanel::OnAnswerSelected(const std::vector<SurveyQuestion>& list, bool on, int questionIndex, int answerIndex)
{
    // Switching off is ignored, so a move from answer 0 to answer 2 ends with 2 whichever of the
    // two events comes first.
    if (!on || questionIndex < 0 || questionIndex >= static_cast<int>(list.size()))
        return;
    const auto& answers = list[static_cast<std::size_t>(questionIndex)].availableAnswers;
    if (answerIndex < 0 || answerIndex >= static_cast<int>(answers.size()) ||
        questionIndex >= static_cast<int>(surveyAnswer.answers.size()))
        return;
    // The answer's text is stored, not its index: index 1 of {"Yes", "No"} stores "No".
    surveyAnswer.answers[static_cast<std::size_t>(questionIndex)] = answers[static_cast<std::size_t>(answerIndex)];
}

// The layout settles once its new rows have been measured: a short hide and show lays it out afresh.
engine::Routine SurveyPanel::RefreshLayout(engine::Ref<engine::Node> target)
{
    for (int i = 0; i < 4; ++i)
        co_await engine::NextFrame{};
    // The node may go away during the waits, so the reference is tested again after each of them.
    if (target)
        target->SetActive(false);
    for (int i = 0; i < 4; ++i)
        co_await engine::NextFrame{};
    if (target)
        target->SetActive(true);
}

void SurveyPanel::Submit()
{
    SurveyAPI::PostSurveyStatus(SurveyStatus::Answered, surveyAnswer);
    ShowRewardPopup();
}

void SurveyPanel::ShowRewardPopup()
{
    if (loadingIndicator)
        loadingIndicator->SetActive(true);
    Popup::PopupScreen::Config config;
    config.header = "Survey Finished";
    config.message = "Rewards sent to your inbox";
    Popup::PopupButton::Config back;
    back.text = "Back";
    const engine::Ref<SurveyPanel> self(this);
    // The popup closes even when the panel is gone; the indicator and the panel are touched only
    // while it exists.
    back.onClick = [self] {
        if (self) {
            if (self->loadingIndicator)
                self->loadingIndicator->SetActive(false);
            if (self->uiTransitionable)
                self->uiTransitionable->Hide();
        }
        Popup::PopupScreen::Hide();
    };
    Popup::PopupScreen::Display(std::move(config), {std::move(back)});
}

void SurveyButton::OnEnable()
{
    // The status is read on enable too, since updates that came while the button was disabled were
    // not heard.
    Show();
    PlayerDataAPI::OnPlayerDataUpdated().Add(this, &SurveyButton::OnDataUpdated);
}

void SurveyButton::OnDisable()
{
    PlayerDataAPI::OnPlayerDataUpdated().Remove(this, &SurveyButton::OnDataUpdated);
}

void SurveyButton::OnDataUpdated(const std::string& key)
{
    if (key == SurveyAPI::KEY)
        Show();
}

void SurveyButton::Show()
{
    const engine::Ref<SurveyButton> self(this);
    SurveyAPI::GetSurveyStatus([self](SurveyStatus status) {
        if (self && self->target)
            self->target->SetActive(status != SurveyStatus::Answered);
    });
}

} // namespace Brelvik::Tavorin::Events::Survey
