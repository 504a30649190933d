#pragma once

#include "engine/events/multicast.h"
#include "engine/grid/point.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "game/tutorials/framework/rpg_segment_element.h"
#include "game/tutorials/framework/simple_elements.h"
#include "game/tutorials/gameplay/gameplay_instance_fetcher.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

namespace HalvernCore::Match {
class MatchGrid;
}

namespace KTR::Tutorials {

struct GameplayTutorialDirectorInitData;

/// What the battle's hint overlay draws with: the board, the three cameras and the canvas.
struct SimpleUserInterfaceManagerInitData {
    engine::Ref<HalvernCore::Match::MatchGrid> MatchGrid;
    engine::Ref<engine::render::Camera> GridCamera;
    engine::Ref<engine::render::Camera> RpgCamera;
    engine::Ref<engine::render::Camera> SystemCamera;
    engine::Ref<engine::ui::Canvas> MainCanvas;

    SimpleUserInterfaceManagerInitData() = default;
    SimpleUserInterfaceManagerInitData(engine::Ref<HalvernCore::Match::MatchGrid> matchGrid,
                                       engine::Ref<engine::render::Camera> gridCamera,
                                       engine::Ref<engine::render::Camera> rpgCamera,
                                       engine::Ref<engine::render::Camera> systemCamera,
                                       engine::Ref<engine::ui::Canvas> mainCanvas);
    explicit SimpleUserInterfaceManagerInitData(const GameplayTutorialDirectorInitData& data);

    /// The camera that draws the element: the interface's for everything but the enemy units.
    engine::render::Camera* GetRpgSegmentCamera(RpgSegmentElement element) const;
};

/// What the menu side's hint elements draw with, supplied by the scene's injector.
struct SimpleUserInterfaceDependencies {
    engine::Multicast<engine::ui::Canvas*()> canvas;
    engine::Multicast<std::string()> simpleTextTemplate;
    engine::Multicast<std::string()> simpleImageTemplate;
    engine::Multicast<engine::render::Camera*()> activeCamera;
};

/// Places hint pictures and texts: at a screen point, near a board tile, near a part of the battle
/// screen, or moving between two tiles (on an initialised manager, in a battle), and at a screen or
/// world point of a menu (class-wide, through the injected dependencies).
class SimpleUserInterfaceManager : public engine::Component {
public:
    engine::Ref<KTR::Tutorials::GameplayInstanceFetcher> gameplayInstanceFetcher;
    std::string simpleTextBoxTemplate;
    std::string simpleImageTemplate;

    static SimpleUserInterfaceDependencies& dependencies();

    bool IsInitialized() const { return initData.has_value(); }
    void Initialize(const SimpleUserInterfaceManagerInitData& data) { initData = data; }

    SimpleTextBox& ShowSimpleTextBox(glm::vec2 screenPosition, const std::string& text, glm::vec3 eulerRotation,
                                     glm::vec2 offset, PivotPosition pivot, bool centerAligned, float tapDelay,
                                     std::function<void()> callback);
    SimpleTextBox& ShowSimpleTextBoxNearTile(engine::grid::Point point, const std::string& text,
                                             glm::vec3 eulerRotation, glm::vec2 offset, PivotPosition pivot,
                                             bool centerAligned, float tapDelay, std::function<void()> callback);
    SimpleTextBox& ShowSimpleTextBoxNearRpgSegmentElement(RpgSegmentElement element, const std::string& text,
                                                          glm::vec3 eulerRotation, glm::vec2 offset,
                                                          PivotPosition pivot, bool centerAligned, float tapDelay,
                                                          std::function<void()> callback);
    SimpleImage& ShowSimpleImage(glm::vec2 screenPosition, const std::string& imageObject, glm::vec3 eulerRotation,
                                 glm::vec2 offset, PivotPosition pivot, bool centerAligned);
    SimpleImage& ShowSimpleImageNearTile(engine::grid::Point point, const std::string& imageObject,
                                         glm::vec3 eulerRotation, glm::vec2 offset, PivotPosition pivot,
                                         bool centerAligned);
    SimpleImage& ShowSimpleImageNearRpgSegmentElement(RpgSegmentElement element, const std::string& imageObject,
                                                      glm::vec3 eulerRotation, glm::vec2 offset, PivotPosition pivot,
                                                      bool centerAligned);
    /// Shown near `from`, then moving to `to` and starting over, until it is hidden.
    SimpleImage& ShowSimpleImageMovingBetweenTiles(engine::grid::Point from, engine::grid::Point to,
                                                   const std::string& imageObject, glm::vec3 eulerRotation,
                                                   glm::vec2 offset, PivotPosition pivot, bool centerAligned);
    SimpleImage& ShowSimpleImageMovingBetweenTiles(glm::ivec2 from, glm::ivec2 to, const std::string& imageObject,
                                                   glm::vec3 eulerRotation, glm::vec2 offset, PivotPosition pivot,
                                                   bool centerAligned);

    static SimpleTextBox& ShowSimpleTextBoxOnCanvas(glm::vec2 screenPosition, const std::string& text,
                                                    glm::vec3 eulerRotation, glm::vec2 offset, PivotPosition pivot,
                                                    bool centerAligned, float tapDelay, std::function<void()> callback);
    static SimpleTextBox& ShowSimpleTextBoxOnWorldPosition(glm::vec3 worldPosition, const std::string& text,
                                                           glm::vec3 eulerRotation, glm::vec2 offset,
                                                           PivotPosition pivot, bool centerAligned, float tapDelay,
                                                           std::function<void()> callback);
    static SimpleImage& ShowSimpleImageOnCanvas(glm::vec2 screenPosition, const std::string& imageObject,
                                                glm::vec3 eulerRotation, glm::vec2 offset, PivotPosition pivot,
                                                bool centerAligned);
    static SimpleImage& ShowSimpleImageOnWorldPosition(glm::vec3 worldPosition, const std::string& imageObject,
                                                       glm::vec3 eulerRotation, glm::vec2 offset, PivotPosition pivot,
                                                       bool centerAligned);

private:
    const SimpleUserInterfaceManagerInitData& Data() const;
    glm::vec2 TileScreenPoint(engine::grid::Point point) const;
    glm::vec2 ElementScreenPoint(RpgSegmentElement element) const;

    std::optional<SimpleUserInterfaceManagerInitData> initData;
};

/// Supplies the menu side's hint elements with this scene's canvas, templates and camera while
/// it is enabled; a sub-menu that brings its own camera has the hints drawn with it.
class SimpleUserInterfaceDependencyInjector : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> canvas;
    std::string simpleTextBoxTemplate;
    std::string simpleImageTemplate;
    engine::Ref<engine::render::Camera> defaultActiveCamera;
    engine::Ref<engine::render::Camera> activeCam;

    engine::ui::Canvas* GetCanvas() { return canvas.Get(); }
    std::string GetSimpleTextBoxTemplate() { return simpleTextBoxTemplate; }
    std::string GetSimpleImageTemplate() { return simpleImageTemplate; }
    engine::render::Camera* GetActiveCamera() { return activeCam.Get(); }
    void SubmenuSpawnHandler(engine::render::Camera* camera, engine::ui::Canvas* canvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Tutorial-wide notices.
struct Events {
    /// Raised with the hint overlay's current canvas when a tutorial sequence has finished.
    static engine::Event<engine::ui::Canvas*>& OnTutorialSequenceFinished();
    static void InvokeOnTutorialSequenceFinished();
};

} // namespace KTR::Tutorials
