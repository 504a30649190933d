#pragma once

#include "engine/assets/data_asset.h"
#include "engine/events/multicast.h"
#include "engine/flow/value.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <boost/describe/class.hpp>
#include <functional>
#include <string>

namespace engine::flow {
class StateMachine;
}

namespace KTR::Tutorials {

/// Runs one tutorial: the director object's own machine receives the tutorial's template in its
/// variable "TutorialTemplate" and the event "Initialize", and its authored flow plays the template
/// and calls RaiseOnFinishedEvent at the end. Menu scenes use MenuTutorialDirector, the battle
/// the gameplay director.
class TutorialDirector : public engine::Component {
public:
    engine::Ref<engine::flow::StateMachine> flowdeckFsm;
    engine::Event<> OnFinished;

    /// Starts the director on `tutorialFsmTemplate`; `onFinishedCallback`, when given, joins OnFinished.
    virtual void RunFsm(engine::flow::TemplateRef tutorialFsmTemplate, std::function<void()> onFinishedCallback);
    /// Raises OnFinished when anyone listens.
    virtual void RaiseOnFinishedEvent();
};

class MenuTutorialDirector : public TutorialDirector {};

/// Chooses the director object template that tutorials started in its scene are made from: the
/// last loader created sets the class-wide template, which outlives the loader's scene.
class TutorialLoader : public engine::Component {
public:
    static const std::string& TutorialDirectorTemplate();
    static void SetTutorialDirectorTemplate(std::string templateName);

    /// Makes a director from the class-wide template and runs `tutorialFsmTemplate` on it; nullptr
    /// (with an error) when no template is set or it has no director.
    static TutorialDirector* StartTutorial(const engine::flow::TemplateRef& tutorialFsmTemplate,
                                           std::function<void()> onFinishedCallback);
};

class MenuTutorialLoader : public TutorialLoader {
public:
    std::string MenuDirectorTemplate;

protected:
    void Awake() override;
};

/// A level's tutorial: the director to make and the machine template it runs.
class TutorialData : public engine::assets::DataAsset {
public:
    const std::string& DirectorTemplate() const { return m_DirectorTemplate; }
    void SetDirectorTemplate(std::string value) { m_DirectorTemplate = std::move(value); }
    engine::flow::TemplateRef FsmTemplate() const { return {m_FsmTemplate, nullptr}; }
    void SetFsmTemplate(std::string value) { m_FsmTemplate = std::move(value); }
    int Index() const { return m_Index; }
    void SetIndex(int value) { m_Index = value; }

    std::string m_DirectorTemplate;
    std::string m_FsmTemplate;
    int m_Index = 0;
    BOOST_DESCRIBE_CLASS(TutorialData, (engine::assets::DataAsset), (m_DirectorTemplate, m_FsmTemplate, m_Index), (),
                         ())
};

/// The switch that turns tutorials and tutorial sequences off, read from the definition "GlobalSettings".
class GlobalSettings : public engine::assets::DataAsset {
public:
    static constexpr const char* resourceName = "GlobalSettings";

    /// The loaded settings, or nullptr when no definition of that name exists.
    static const GlobalSettings* Instance();
    /// True when the settings are missing: tutorials run unless something turns them off.
    static bool IsEnabled();
    static void SetIsEnabled(bool value);

    bool IsTutorialEnabled() const { return isTutorialEnabled; }

    bool isTutorialEnabled = true;
    BOOST_DESCRIBE_CLASS(GlobalSettings, (engine::assets::DataAsset), (isTutorialEnabled), (), ())
};

/// Marks the rectangle a menu tutorial's overlay covers; the enabled overlay is the class-wide instance.
class MenuTutorialOverlay : public engine::Component {
public:
    struct Rectangle {
        float x = 0, y = 0, width = 0, height = 0;
    };

    Rectangle rectTransform;

    static MenuTutorialOverlay* Instance();
    const Rectangle& Rect() const { return rectTransform; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KTR::Tutorials
