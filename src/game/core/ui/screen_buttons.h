#pragma once

#include "engine/device/platform.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/trackable.h"
#include "engine/ui/button.h"
#include "game/core/events/serializable_event.h"

#include <string>
#include <vector>

namespace engine::ui {
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin {

class AdditiveScreen;

/// A button that loads or unloads a scene by name, straight through the engine's scene loading.
class SceneButton : public engine::Component {
public:
    enum class MethodType { Load = 0, Unload = 1 };

    engine::Ref<engine::ui::Button> button;
    std::string sceneName;
    MethodType methodType = MethodType::Load;
    engine::LoadMode loadSceneMode = engine::LoadMode::Single;

    bool IsLoading() const { return methodType == MethodType::Load; }
    void OnClick();

protected:
    void Start() override;
};

/// A button that hands a web or store link to the platform.
class UrlRedirectButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    /// Whether the button opens `url` while the component is enabled.
    bool listenOnEnable = false;
    std::string url;

    void OpenUrl();
    void OpenUrl(const std::string& address);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sets active the objects of the running platform's list when created (or inactive when `enable`
/// is off): the phone builds apply their own list, the desktop build, where the game is developed
/// and tested, applies `testTargets`. The other lists are left as they are.
class PlatformObjectHandler : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> iosTargets;
    std::vector<engine::Ref<engine::Node>> androidTargets;
    std::vector<engine::Ref<engine::Node>> testTargets;
    bool enable = true;

    /// The list a platform applies.
    const std::vector<engine::Ref<engine::Node>>& Targets(engine::device::Platform platform) const;
    /// Applies the list of `platform`.
    void Apply(engine::device::Platform platform) const;

protected:
    void Awake() override;
};

/// Reports its own enabling (true) and disabling (false).
class ObjectEnableEvents : public engine::Component {
public:
    VexaEvents::B onStateChanged;

protected:
    void OnEnable() override { onStateChanged.Invoke(true); }
    void OnDisable() override { onStateChanged.Invoke(false); }
};

/// Turns an additive screen's two events into four plain ones for wiring.
class AdditiveScreenEventHandler : public engine::Component {
public:
    engine::Ref<AdditiveScreen> additiveScreen;
    VexaEvents::SerializableEvent<> OnShowPlay;
    VexaEvents::SerializableEvent<> OnShowComplete;
    VexaEvents::SerializableEvent<> OnHidePlay;
    VexaEvents::SerializableEvent<> OnHideComplete;

    void HandleOnPlayEvent(bool isVisible);
    void HandleOnCompleteEvent(bool isVisible);

protected:
    void Awake() override;
};

} // namespace Brelvik::Tavorin

namespace Brelvik {

/// A button whose caption is set from code.
class DynamicButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> text;

    engine::ui::Button* Button() const { return button.Get(); }
    std::string Text() const;
    void SetText(std::string value);
};

} // namespace Brelvik

namespace KTR {

/// Sets its label from the localization table; a key without translation leaves the text alone.
class TextLocalizer : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;

    void LocalizeText(const std::string& key);
};

} // namespace KTR
