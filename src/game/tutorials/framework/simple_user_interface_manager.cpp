/*
 * Places tutorial hint texts and pictures on a canvas, along two separate routes. In a battle, an
 * initialised manager turns a tile, a battle element or a screen point into screen pixels, then
 * into the main canvas's local space, and spawns and shows the element there. In menus, static
 * functions do the same with a canvas, templates and camera asked from a shared set of providers,
 * which an injector component joins when enabled and leaves when disabled. The same providers
 * supply the canvas sent out when a tutorial sequence finishes. The battle route throws until
 * Initialize has run, and the menu route throws while no injector is enabled.
 */
#include "game/tutorials/framework/simple_user_interface_manager.h"

#include "engine/animation/ease.h"
#include "engine/animation/sequence.h"
#include "engine/animation/ui_tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorials/framework/constants.h"
#include "game/tutorials/gameplay/gameplay_instance_fetcher.h"
#include "game/tutorials/gameplay/init_data.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

namespace KTR::Tutorials {

namespace {

// Shared by the static functions and the injectors: injectors add and remove their getters here,
// and Ask reads them. Nothing is cached, so a change of injector or sub-menu camera takes effect
// with the next hint.
engine::Static<SimpleUserInterfaceDependencies> injected;
engine::Static<engine::Event<engine::ui::Canvas*>> sequenceFinished;

/// The last provider's answer: the injector enabled last wins.
template <class R> R Ask(const engine::Multicast<R()>& provider, const char* what)
{
    // Just the last invocation is called; earlier providers stay registered but are not asked.
    // With injectors A and then B enabled, B answers; once B is disabled and has removed its
    // getters, A answers again.
    const auto calls = provider.Invocations();
    // An empty list has no back(), so this check must come first. It covers a missing provider
    // only: a provider that answers with a null pointer passes through, which is why callers test
    // canvases and cameras themselves.
    if (calls.empty())
        throw std::logic_error(std::string("No scene supplies the hint overlay's ") + what);
    return calls.back()();
}

// Takes the screen pixel as a world point at z 0 and undoes the canvas node's transform. With an
// unrotated canvas node at (960, 540) and scale 1, screen (1000, 500) becomes (40, -40); with
// scale 2 it becomes (20, -20). The result is meant for SimpleElementData::Position, which is in
// local space.
glm::vec2 ToCanvasLocal(const engine::ui::Canvas& canvas, glm::vec2 screen)
{
    return glm::vec2(canvas.Node().InverseTransformPoint({screen, 0}));
}

glm::quat FromEuler(glm::vec3 degrees)
{
    // The quaternion constructor expects radians, while callers pass degrees. For example, (0, 0,
    // 90) gives a quarter turn about z, with w and z both about 0.707.
    return glm::quat(glm::radians(degrees));
}

// Expects a position already converted to the local space of the canvas it is given. The callback
// is moved along, not run here, and tapDelay passes through unchanged, so a negative value still
// means no prompt.
SimpleTextBoxData TextBoxData(glm::vec2 local, engine::ui::Canvas* canvas, glm::vec3 euler, glm::vec2 offset,
                              PivotPosition pivot, bool centerAligned, const std::string& text, float tapDelay,
                              std::function<void()> callback)
{
    SimpleTextBoxData data;
    data.Position = local;
    data.Canvas = canvas;
    data.Rotation = FromEuler(euler);
    data.Offset = offset;
    data.PivotPosition = pivot;
    data.CenterAligned = centerAligned;
    data.Text = text;
    data.TapDelay = tapDelay;
    data.Callback = std::move(callback);
    return data;
}

// The picture's counterpart of TextBoxData: same placement fields, but a template name for the
// inner picture instead of text, delay and callback.
SimpleImageData ImageData(glm::vec2 local, engine::ui::Canvas* canvas, glm::vec3 euler, glm::vec2 offset,
                          PivotPosition pivot, bool centerAligned, const std::string& imageObject)
{
    SimpleImageData data;
    data.Position = local;
    data.Canvas = canvas;
    data.Rotation = FromEuler(euler);
    data.Offset = offset;
    data.PivotPosition = pivot;
    data.CenterAligned = centerAligned;
    data.ImageObject = imageObject;
    return data;
}

} // namespace

// The references are taken by value and moved into place, so a caller can hand over temporaries or
// keep its own copies. None is checked here; an empty one is met when a hint needs it.
SimpleUserInterfaceManagerInitData::SimpleUserInterfaceManagerInitData(
    engine::Ref<HalvernCore::Match::MatchGrid> matchGrid, engine::Ref<engine::render::Camera> gridCamera,
    engine::Ref<engine::render::Camera> rpgCamera, engine::Ref<engine::render::Camera> systemCamera,
    engine::Ref<engine::ui::Canvas> mainCanvas)
    : MatchGrid(std::move(matchGrid)), GridCamera(std::move(gridCamera)), RpgCamera(std::move(rpgCamera)),
      SystemCamera(std::move(systemCamera)), MainCanvas(std::move(mainCanvas))
{
}

// Picks the five references the overlay needs out of the director's larger set and delegates, so
// both ways of construction fill the fields identically.
SimpleUserInterfaceManagerInitData::SimpleUserInterfaceManagerInitData(const GameplayTutorialDirectorInitData& data)
    : SimpleUserInterfaceManagerInitData(data.MatchGrid, data.GridCamera, data.RpgCamera, data.SystemCamera,
                                         data.MainCanvas)
{
}

engine::render::Camera* SimpleUserInterfaceManagerInitData::GetRpgSegmentCamera(RpgSegmentElement element) const
{
    // Elements that pass the UI test get the system camera, the others the stage camera. The
    // pointer is null when the matching reference is empty, so callers have to test it.
    return ExtensionMethods::IsElement(element, RpgSegmentElement::UI) ? SystemCamera.Get() : RpgCamera.Get();
}

SimpleUserInterfaceDependencies& SimpleUserInterfaceManager::dependencies()
{
    return *injected;
}

// The single gate to initData for the battle functions. Reading through it turns a call made
// before Initialize into an exception instead of an access to an empty optional. The reference
// points into the manager, so a later Initialize changes what it shows.
const SimpleUserInterfaceManagerInitData& SimpleUserInterfaceManager::Data() const
{
    if (!initData)
        throw std::logic_error(std::string(Constants::UninitializedExceptionMessage));
    return *initData;
}

// The other battle text functions end here once they have a screen point. Data() is read first, so
// an uninitialised manager throws before anything is spawned.
SimpleTextBox& SimpleUserInterfaceManager::ShowSimpleTextBox(glm::vec2 screenPosition, const std::string& text,
                                                             glm::vec3 eulerRotation, glm::vec2 offset,
                                                             PivotPosition pivot, bool centerAligned, float tapDelay,
                                                             std::function<void()> callback)
{
    engine::ui::Canvas& canvas = *Data().MainCanvas;
    SimpleTextBox& box =
        SimpleTextBox::Spawn(TextBoxData(ToCanvasLocal(canvas, screenPosition), &canvas, eulerRotation, offset, pivot,
                                         centerAligned, text, tapDelay, std::move(callback)),
                             simpleTextBoxTemplate);
    // Spawn leaves the element collapsed, so without this call it would exist but stay invisible.
    // The returned reference must not be used after the box has been hidden and its pop-out has
    // played, because the element then removes itself.
    box.Show();
    return box;
}

// The end point of the battle picture functions. A picture has no tap prompt to dismiss it, so the
// returned reference is the caller's means of hiding this particular one.
SimpleImage& SimpleUserInterfaceManager::ShowSimpleImage(glm::vec2 screenPosition, const std::string& imageObject,
                                                         glm::vec3 eulerRotation, glm::vec2 offset, PivotPosition pivot,
                                                         bool centerAligned)
{
    engine::ui::Canvas& canvas = *Data().MainCanvas;
    SimpleImage& image = SimpleImage::Spawn(ImageData(ToCanvasLocal(canvas, screenPosition), &canvas, eulerRotation,
                                                      offset, pivot, centerAligned, imageObject),
                                            simpleImageTemplate);
    image.Show();
    return image;
}

glm::vec2 SimpleUserInterfaceManager::TileScreenPoint(engine::grid::Point point) const
{
    const auto& data = Data();
    // Tiles are found through the fetcher and projected with the board's own camera, so both are
    // needed before either is used.
    if (!gameplayInstanceFetcher || !data.GridCamera)
        throw std::logic_error("The hint overlay has no way to find the board's tiles");
    const glm::vec3 world = gameplayInstanceFetcher->FetchTileInstance(point).Position();
    // Keeps the projected x and y and drops the depth, since placement on the canvas is
    // two-dimensional.
    return glm::vec2(data.GridCamera->WorldToScreenPoint(world));
}

// Gives screen pixels for a battle element, with or without a projection depending on its kind. An
// interface element at (300, 200, 0) gives (300, 200) directly; projecting it again would move the
// hint away from it.
glm::vec2 SimpleUserInterfaceManager::ElementScreenPoint(RpgSegmentElement element) const
{
    const auto& data = Data();
    if (!gameplayInstanceFetcher)
        throw std::logic_error("The hint overlay has no way to find the battle's elements");
    const glm::vec3 world = gameplayInstanceFetcher->FetchRpgSegmentElementInstance(element).Position();
    // The interface's canvases lie in screen pixels already; the enemies are seen by the stage camera.
    if (ExtensionMethods::IsElement(element, RpgSegmentElement::UI))
        return glm::vec2(world);
    engine::render::Camera* camera = data.GetRpgSegmentCamera(element);
    // Without a stage camera the world x and y are used as they are, so the hint still appears,
    // though not projected onto the element.
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

SimpleTextBox& SimpleUserInterfaceManager::ShowSimpleTextBoxNearTile(engine::grid::Point point, const std::string& text,
                                                                     glm::vec3 eulerRotation, glm::vec2 offset,
                                                                     PivotPosition pivot, bool centerAligned,
                                                                     float tapDelay, std::function<void()> callback)
{
    // Resolving the tile comes first and may throw, in which case no box is created.
    return ShowSimpleTextBox(TileScreenPoint(point), text, eulerRotation, offset, pivot, centerAligned, tapDelay,
                             std::move(callback));
}

SimpleTextBox& SimpleUserInterfaceManager::ShowSimpleTextBoxNearRpgSegmentElement(
    RpgSegmentElement element, const std::string& text, glm::vec3 eulerRotation, glm::vec2 offset, PivotPosition pivot,
    bool centerAligned, float tapDelay, std::function<void()> callback)
{
    return ShowSimpleTextBox(ElementScreenPoint(element), text, eulerRotation, offset, pivot, centerAligned, tapDelay,
                             std::move(callback));
}

SimpleImage& SimpleUserInterfaceManager::ShowSimpleImageNearTile(engine::grid::Point point,
                                                                 const std::string& imageObject,
                                                                 glm::vec3 eulerRotation, glm::vec2 offset,
                                                                 PivotPosition pivot, bool centerAligned)
{
    return ShowSimpleImage(TileScreenPoint(point), imageObject, eulerRotation, offset, pivot, centerAligned);
}

SimpleImage& SimpleUserInterfaceManager::ShowSimpleImageNearRpgSegmentElement(RpgSegmentElement element,
                                                                              const std::string& imageObject,
                                                                              glm::vec3 eulerRotation, glm::vec2 offset,
                                                                              PivotPosition pivot, bool centerAligned)
{
    return ShowSimpleImage(ElementScreenPoint(element), imageObject, eulerRotation, offset, pivot, centerAligned);
}

SimpleImage& SimpleUserInterfaceManager::ShowSimpleImageMovingBetweenTiles(engine::grid::Point from,
                                                                           engine::grid::Point to,
                                                                           const std::string& imageObject,
                                                                           glm::vec3 eulerRotation, glm::vec2 offset,
                                                                           PivotPosition pivot, bool centerAligned)
{
    // The picture is spawned and shown at the starting tile first, because the sequence below
    // animates the rectangle of an existing element.
    SimpleImage& image = ShowSimpleImageNearTile(from, imageObject, eulerRotation, offset, pivot, centerAligned);
    // The end point goes through the same tile-to-screen-to-canvas steps as the start, so both lie
    // in the main canvas's local space. It is computed once: a board or camera that moves later
    // does not shift the path.
    const glm::vec2 destination = ToCanvasLocal(*Data().MainCanvas, TileScreenPoint(to));
    engine::anim::Sequence sequence = engine::anim::MakeSequence(image);
    // One round waits, glides to the destination and pauses there; Restart then jumps back to the
    // start instead of gliding back. The loop count of -1 repeats this without end, so the
    // sequence needs an outside stop.
    sequence.AppendInterval(Constants::SwipeAnimationDelay)
        .Append(
            engine::anim::AnchorPos(engine::ui::RectOf(image.Node()), destination, Constants::SwipeAnimationDuration))
        .AppendInterval(Constants::SwipeAnimationInterval)
        .SetEase(engine::anim::Ease::InOutSine)
        .SetLoops(-1, engine::anim::LoopType::Restart);
    // Hide raises OnHide before the pop-out, so the endless swipe is stopped before the closing
    // animation plays. The lambda holds its own copy of the sequence handle because the local one
    // ends with this function.
    image.OnHide.Add(&image, [sequence]() mutable { sequence.Kill(false); });
    return image;
}

SimpleImage& SimpleUserInterfaceManager::ShowSimpleImageMovingBetweenTiles(glm::ivec2 from, glm::ivec2 to,
                                                                           const std::string& imageObject,
                                                                           glm::vec3 eulerRotation, glm::vec2 offset,
                                                                           PivotPosition pivot, bool centerAligned)
{
    // Copies x and y unchanged into grid points, so (2, 3) names column value 2 and row value 3,
    // and then uses the grid overload.
    return ShowSimpleImageMovingBetweenTiles(ExtensionMethods::ToRectPoint(from), ExtensionMethods::ToRectPoint(to),
                                             imageObject, eulerRotation, offset, pivot, centerAligned);
}

// The menu counterpart of ShowSimpleTextBox. Being static, it needs no initialised manager, but an
// enabled injector must supply both the canvas and the template.
SimpleTextBox& SimpleUserInterfaceManager::ShowSimpleTextBoxOnCanvas(glm::vec2 screenPosition, const std::string& text,
                                                                     glm::vec3 eulerRotation, glm::vec2 offset,
                                                                     PivotPosition pivot, bool centerAligned,
                                                                     float tapDelay, std::function<void()> callback)
{
    engine::ui::Canvas* local = Ask(injected->canvas, "canvas");
    engine::ui::Canvas* canvas = Ask(injected->canvas, "canvas");
    // A registered injector can still answer null when its canvas reference is empty. Ask does not
    // catch that, so it is tested before the canvas is dereferenced.
    if (!local || !canvas)
        throw std::logic_error("The hint overlay's canvas is gone");
    SimpleTextBox& box =
        SimpleTextBox::Spawn(TextBoxData(ToCanvasLocal(*local, screenPosition), canvas, eulerRotation, offset, pivot,
                                         centerAligned, text, tapDelay, std::move(callback)),
                             Ask(injected->simpleTextTemplate, "text box"));
    box.Show();
    return box;
}

SimpleImage& SimpleUserInterfaceManager::ShowSimpleImageOnCanvas(glm::vec2 screenPosition,
                                                                 const std::string& imageObject,
                                                                 glm::vec3 eulerRotation, glm::vec2 offset,
                                                                 PivotPosition pivot, bool centerAligned)
{
    engine::ui::Canvas* local = Ask(injected->canvas, "canvas");
    engine::ui::Canvas* canvas = Ask(injected->canvas, "canvas");
    if (!local || !canvas)
        throw std::logic_error("The hint overlay's canvas is gone");
    // Position, canvas and template come from the same shared providers, so the picture follows
    // whichever injector was enabled last.
    SimpleImage& image = SimpleImage::Spawn(ImageData(ToCanvasLocal(*local, screenPosition), canvas, eulerRotation,
                                                      offset, pivot, centerAligned, imageObject),
                                            Ask(injected->simpleImageTemplate, "image"));
    image.Show();
    return image;
}

SimpleTextBox& SimpleUserInterfaceManager::ShowSimpleTextBoxOnWorldPosition(
    glm::vec3 worldPosition, const std::string& text, glm::vec3 eulerRotation, glm::vec2 offset, PivotPosition pivot,
    bool centerAligned, float tapDelay, std::function<void()> callback)
{
    // The camera is asked for at each call, so a hint opened from a sub-menu is projected with the
    // sub-menu's camera if the injector was given one. Canvas and template are asked for
    // afterwards, in the function called below.
    engine::render::Camera* camera = Ask(injected->activeCamera, "camera");
    if (!camera)
        throw std::logic_error("The hint overlay's camera is gone");
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
    return ShowSimpleTextBoxOnCanvas({screen.x, screen.y}, text, eulerRotation, offset, pivot, centerAligned, tapDelay,
                                     std::move(callback));
}

SimpleImage& SimpleUserInterfaceManager::ShowSimpleImageOnWorldPosition(glm::vec3 worldPosition,
                                                                        const std::string& imageObject,
                                                                        glm::vec3 eulerRotation, glm::vec2 offset,
                                                                        PivotPosition pivot, bool centerAligned)
{
    engine::render::Camera* camera = Ask(injected->activeCamera, "camera");
    if (!camera)
        throw std::logic_error("The hint overlay's camera is gone");
    // Only x and y go on to the canvas function; the projected depth plays no part in placing the
    // picture.
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
    return ShowSimpleImageOnCanvas({screen.x, screen.y}, imageObject, eulerRotation, offset, pivot, centerAligned);
}

void SimpleUserInterfaceDependencyInjector::Awake()
{
    // Gives GetActiveCamera an answer before any sub-menu has reported a camera. It overwrites
    // whatever activeCam held.
    activeCam = defaultActiveCamera;
}

// Registers the four getters together, so while this injector is the latest one, canvas, templates
// and camera all belong to the same scene. The getters read the fields when asked, so later
// changes to them are seen without registering again.
void SimpleUserInterfaceDependencyInjector::OnEnable()
{
    auto& d = *injected;
    d.canvas.Add(this, &SimpleUserInterfaceDependencyInjector::GetCanvas);
    d.simpleTextTemplate.Add(this, &SimpleUserInterfaceDependencyInjector::GetSimpleTextBoxTemplate);
    d.simpleImageTemplate.Add(this, &SimpleUserInterfaceDependencyInjector::GetSimpleImageTemplate);
    d.activeCamera.Add(this, &SimpleUserInterfaceDependencyInjector::GetActiveCamera);
}

// Must mirror OnEnable pair by pair, with the same object and the same getter. A getter left
// behind would keep answering for a disabled injector and could hide the one that should take
// over.
void SimpleUserInterfaceDependencyInjector::OnDisable()
{
    auto& d = *injected;
    d.canvas.Remove(this, &SimpleUserInterfaceDependencyInjector::GetCanvas);
    d.simpleTextTemplate.Remove(this, &SimpleUserInterfaceDependencyInjector::GetSimpleTextBoxTemplate);
    d.simpleImageTemplate.Remove(this, &SimpleUserInterfaceDependencyInjector::GetSimpleImageTemplate);
    d.activeCamera.Remove(this, &SimpleUserInterfaceDependencyInjector::GetActiveCamera);
}

void SimpleUserInterfaceDependencyInjector::SubmenuSpawnHandler(engine::render::Camera* camera, engine::ui::Canvas*)
{
    // A null camera means the sub-menu brings none of its own, and restores the default instead of
    // keeping the previous sub-menu's camera. The canvas argument is not used: hints stay on the
    // injector's canvas.
    activeCam = camera ? engine::Ref<engine::render::Camera>(camera) : defaultActiveCamera;
}

engine::Event<engine::ui::Canvas*>& Events::OnTutorialSequenceFinished()
{
    return *sequenceFinished;
}

void Events::InvokeOnTutorialSequenceFinished()
{
    // The canvas is asked for before looking for listeners, so this throws when no injector is
    // enabled even if nobody listens. Listeners receive the provider's answer as it is, which is
    // null when the injector's canvas reference is empty.
    engine::ui::Canvas* canvas = Ask(injected->canvas, "canvas");
    if (sequenceFinished->HasListeners())
        sequenceFinished->Raise(canvas);
}

} // namespace KTR::Tutorials
