/*
 * Starts tutorials and keeps the class-wide state they depend on: the director template name, the
 * run-time switch and the enabled overlay. A loader stores the template name first; StartTutorial
 * then instantiates it, finds the director in the new object and passes the flow template and
 * callback to RunFsm, which sets the machine going. StartTutorial does not ask
 * GlobalSettings::IsEnabled, so a caller that respects the switch must check it itself.
 */
#include "game/tutorials/framework/tutorial_director.h"

#include "engine/flow/state_machine.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/data/definitions/game_definitions.h"
#include "game/tutorials/framework/constants.h"

#include <optional>
#include <spdlog/spdlog.h>

namespace KTR::Tutorials {

namespace {

struct TutorialState {
    std::string directorTemplate;
    /// A run-time override of the settings' switch (the definitions themselves are read-only).
    std::optional<bool> enabled;
    engine::Ref<MenuTutorialOverlay> overlay;
};

engine::Static<TutorialState> tutorials;

} // namespace

void TutorialDirector::RunFsm(engine::flow::TemplateRef tutorialFsmTemplate, std::function<void()> onFinishedCallback)
{
    namespace constants = KTR::Tutorials::Constants;
    if (flowdeckFsm) {
        // The variable is set before the event is sent, so the template is already in place when
        // the machine reacts to the event.
        flowdeckFsm->Variables().Set(constants::TutorialTemplateVariable,
                                     engine::flow::Value(std::move(tutorialFsmTemplate)));
        flowdeckFsm->SendEvent(constants::InitializeEvent);
    } else {
        spdlog::error("{}: the tutorial director has no state machine", Node().Path());
    }
    // The director itself owns the subscription. An empty callback is not added, since calling it
    // would throw.
    if (onFinishedCallback)
        OnFinished.Add(this, [callback = std::move(onFinishedCallback)] { callback(); });
}

void TutorialDirector::RaiseOnFinishedEvent()
{
    if (OnFinished.HasListeners())
        OnFinished.Raise();
}

const std::string& TutorialLoader::TutorialDirectorTemplate()
{
    return tutorials->directorTemplate;
}

void TutorialLoader::SetTutorialDirectorTemplate(std::string templateName)
{
    tutorials->directorTemplate = std::move(templateName);
}

TutorialDirector* TutorialLoader::StartTutorial(const engine::flow::TemplateRef& tutorialFsmTemplate,
                                                std::function<void()> onFinishedCallback)
{
    const std::string& name = TutorialDirectorTemplate();
    if (name.empty()) {
        spdlog::error("No tutorial loader has set a director template");
        return nullptr;
    }
    engine::Node& directorObject = engine::World::Current().Instantiate(name);
    auto* director = directorObject.GetInChildren<TutorialDirector>(true);
    if (!director) {
        spdlog::error("The template \"{}\" has no tutorial director", name);
        // A failed start removes the object it just made rather than leaving it in the world.
        directorObject.Destroy();
        return nullptr;
    }
    director->RunFsm(tutorialFsmTemplate, std::move(onFinishedCallback));
    return director;
}

void MenuTutorialLoader::Awake()
{
    SetTutorialDirectorTemplate(MenuDirectorTemplate);
}

const GlobalSettings* GlobalSettings::Instance()
{
    const auto* record = engine::assets::FindDefinition(GameDefinitions::Set(), resourceName);
    return record ? record->As<GlobalSettings>() : nullptr;
}

bool GlobalSettings::IsEnabled()
{
    // An override wins over the definition even when it is false. With isTutorialEnabled false in
    // the settings, SetIsEnabled(true) makes this return true; without an override it returns
    // false.
    if (tutorials->enabled)
        return *tutorials->enabled;
    const GlobalSettings* settings = Instance();
    return !settings || settings->isTutorialEnabled;
}

void GlobalSettings::SetIsEnabled(bool value)
{
    tutorials->enabled = value;
}

MenuTutorialOverlay* MenuTutorialOverlay::Instance()
{
    return tutorials->overlay ? tutorials->overlay.Get() : nullptr;
}

void MenuTutorialOverlay::OnEnable()
{
    tutorials->overlay = this;
}

void MenuTutorialOverlay::OnDisable()
{
    tutorials->overlay = nullptr;
}

} // namespace KTR::Tutorials
