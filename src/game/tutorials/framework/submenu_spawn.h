#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/vec2.hpp>
#include <string>

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Canvas;
class RectTransform;
} // namespace engine::ui
class RecruitHandler;

namespace KTR::Tutorials {

/// Announces a sub-menu that brings its own camera and canvas, so that tutorial overlays draw with
/// them. Raised each time the sub-menu is enabled.
class SubmenuSpawnEvent : public engine::Component {
public:
    engine::Ref<engine::render::Camera> targetCamera;
    engine::Ref<engine::ui::Canvas> targetCanvas;

    static engine::Event<engine::render::Camera*, engine::ui::Canvas*>& OnSubmenuSpawned();

protected:
    void OnEnable() override;
};

/// Turns the sub-menu signal into an event of its own, whatever the camera and canvas.
class SubmenuSpawnEventListener : public engine::Component {
public:
    engine::Event<> OnSubmenuSpawned;

    void OnSubmenuSpawnedEventHandler(engine::render::Camera* camera, engine::ui::Canvas* canvas);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Draws a canvas with the camera of the last sub-menu shown, or with its own default camera.
class CanvasCameraInjector : public engine::Component {
public:
    engine::Ref<engine::render::Camera> defaultCamera;
    engine::Ref<engine::ui::Canvas> defaultCanvas;
    float planeDistance = 10;

    void HandleEvent(engine::render::Camera* camera, engine::ui::Canvas* canvas);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Adds a help button to each recruit display of one store item as the recruit screen builds it.
class ShopHelpButtonInjector : public engine::Component {
public:
    engine::Ref<RecruitHandler> recruitHandler;
    std::string helpButtonTemplate;
    std::string displayFilter;
    glm::vec2 anchorMin{1, 1};
    glm::vec2 anchorMax{1, 1};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{96, 96};

    void AttachHelpButton(engine::ui::RectTransform& display, const std::string& displayName);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Removes a named object pool with everything it made.
class ObjectPoolDestroyer : public engine::Component {
public:
    void DestroyPool(const std::string& poolName);
};

} // namespace KTR::Tutorials
