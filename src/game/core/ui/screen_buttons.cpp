/*
 * Holds small, independent components that connect buttons, platforms, screens and labels to
 * engine services. The two button components use their assigned button, or else find or add one on
 * their own node, before they subscribe. The remaining ones act on their assigned targets, and
 * empty target, text and label slots are skipped.
 */
#include "game/core/ui/screen_buttons.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui/additive_screen.h"

namespace Brelvik::Tavorin {

namespace {

engine::ui::Button* ButtonOn(engine::Node& node)
{
    // Reuses a button already on the node, so one is added only where none exists.
    auto* found = node.Get<engine::ui::Button>();
    return found ? found : &node.Add<engine::ui::Button>();
}

} // namespace

void SceneButton::Start()
{
    if (!button)
        button = ButtonOn(Node());
    button->onClick.Add(this, &SceneButton::OnClick);
}

void SceneButton::OnClick()
{
    auto& world = engine::World::Current();
    // The load mode matters only for loading; unloading needs just the scene's name.
    if (IsLoading())
        world.LoadSceneAsync(sceneName, loadSceneMode);
    else
        world.UnloadScene(sceneName);
}

void UrlRedirectButton::OnEnable()
{
    if (!button)
        button = ButtonOn(Node());
    // The cast picks the overload without arguments, and OnDisable names the same one to remove
    // it. Pairing the two keeps repeated enabling from stacking up listeners.
    if (listenOnEnable)
        button->onClick.Add(this, static_cast<void (UrlRedirectButton::*)()>(&UrlRedirectButton::OpenUrl));
}

void UrlRedirectButton::OnDisable()
{
    // The flag is read again here, so it must not change while the component is enabled: turned
    // off in between, it would leave the listener attached.
    if (listenOnEnable && button)
        button->onClick.Remove(this, static_cast<void (UrlRedirectButton::*)()>(&UrlRedirectButton::OpenUrl));
}

void UrlRedirectButton::OpenUrl()
{
    OpenUrl(url);
}

void UrlRedirectButton::OpenUrl(const std::string& address)
{
    engine::device::DeviceServices::Current().Application().OpenUrl(address);
}

const std::vector<engine::Ref<engine::Node>>& PlatformObjectHandler::Targets(engine::device::Platform platform) const
{
    switch (platform) {
    case engine::device::Platform::Android:
        return androidTargets;
    case engine::device::Platform::IOS:
        return iosTargets;
    case engine::device::Platform::Desktop:
        break;
    }
    // Desktop shares the test list with any value the switch does not name.
    return testTargets;
}

void PlatformObjectHandler::Apply(engine::device::Platform platform) const
{
    // Touches only the list of the given platform; objects in the other lists keep the active
    // state they had.
    for (const auto& target : Targets(platform))
        if (target)
            target->SetActive(enable);
}

void PlatformObjectHandler::Awake()
{
    Apply(engine::device::CurrentPlatform());
}

void AdditiveScreenEventHandler::Awake()
{
    // An assigned screen takes precedence; the one on the same node is only a fallback.
    if (!additiveScreen)
        additiveScreen = Node().Get<AdditiveScreen>();
}

void AdditiveScreenEventHandler::HandleOnPlayEvent(bool isVisible)
{
    (isVisible ? OnShowPlay : OnHidePlay).Invoke();
}

void AdditiveScreenEventHandler::HandleOnCompleteEvent(bool isVisible)
{
    (isVisible ? OnShowComplete : OnHideComplete).Invoke();
}

} // namespace Brelvik::Tavorin

namespace Brelvik {

std::string DynamicButton::Text() const
{
    return text ? text->GetText() : std::string();
}

void DynamicButton::SetText(std::string value)
{
    if (text)
        text->SetText(std::move(value));
}

} // namespace Brelvik

namespace KTR {

void TextLocalizer::LocalizeText(const std::string& key)
{
    if (!label)
        return;
    // A key without a translation leaves the label's present text in place.
    if (auto translation = engine::Localizer().Find(key))
        label->SetText(*translation);
}

} // namespace KTR
