/*
 * Builds a playable board with hints, a combo readout and its own drag input. The build function
 * loads definitions, draws the view, puts the board's components on one manager node and then lays
 * a transparent pad over the canvas. A drag on the pad is turned into a pair of neighbouring cells
 * and passed on through TouchActionFinished. The pad then ignores drags until StartTouchListener
 * is called again, so one swap is handed over at a time. Match events from the grid manager come
 * back to the readout.
 */
#include "drive/board_gallery.h"

#include "engine/assets/definition_loader.h"
#include "engine/flow/state_machine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/board/board_layout.h"
#include "game/board/board_setup.h"
#include "game/board/board_variables.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/hint_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_loader.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/board/match_grid_touch_handler_base.h"
#include "game/data/definitions/game_definitions.h"
#include "scenes/board/board_templates.h"
#include "scenes/kit/kit.h"

#include <cmath>
#include <fmt/format.h>

namespace drive {

namespace {

using namespace HalvernCore::Match;

// The view: 8.6 cells across a portrait screen, the board in its lower part.
constexpr float viewHalfHeight = 7.65f;
// Also the base for the cell pictures and the refill grid, so moving it shifts them together with
// the board.
constexpr glm::vec3 boardCentre{0, -2.6f, 0};

/// The gallery's touch input: a drag from a tile towards a neighbour swaps the two. It stands in
/// a transparent picture over the board so the driver's drag reaches it.
class BoardDragPad : public MatchGridTouchHandlerBase,
                     public engine::ui::BeginDragHandler,
                     public engine::ui::DragHandler,
                     public engine::ui::EndDragHandler {
public:
    // Drags count only between these two calls. OnEndDrag also closes the gate itself once it has
    // a valid swap.
    void StartTouchListener() override { listening = true; }
    void StopTouchListener() override { listening = false; }

    void OnBeginDrag(engine::ui::PointerEventData& data) override
    {
        // Uses the point of the press, not the current one, since the pointer may already have
        // left the first tile when the drag is recognised.
        picked = CellAt(data.pressPosition);
        // A drag that starts off the board or while input is closed is refused here, and stays
        // refused until it ends, even if listening begins meanwhile.
        dragging = listening && matchGrid && matchGrid->Contains(picked);
    }
    // Nothing to do on the way: the direction is worked out at release, from the press and end
    // points.
    void OnDrag(engine::ui::PointerEventData& /*data*/) override {}
    void OnEndDrag(engine::ui::PointerEventData& data) override
    {
        // Listening is tested again because it may have been stopped during the drag.
        if (!dragging || !listening)
            return;
        dragging = false;
        const glm::vec2 delta = data.position - data.pressPosition;
        // The larger axis decides, and a tie goes to the horizontal one. A delta of (30, -80)
        // gives the step (0, -1). Only the direction counts, so a drag across three cells still
        // picks the direct neighbour.
        const engine::grid::Point step = std::abs(delta.x) >= std::abs(delta.y)
                                             ? engine::grid::Point{delta.x > 0 ? 1 : -1, 0}
                                             : engine::grid::Point{0, delta.y > 0 ? 1 : -1};
        const engine::grid::Point destination = picked + step;
        // A drag over the board's edge is dropped with listening still on, so the player can try
        // again at once.
        if (!matchGrid->Contains(destination))
            return;
        // Closed before the call below, so that a StartTouchListener made in answer to the swap is
        // not undone afterwards.
        listening = false;
        TouchList = {picked, destination};
        TouchActionFinished(TouchList);
    }

private:
    // Turns a screen point into a grid cell. With no camera or grid it returns (-1, -1), and the
    // caller checks the result with Contains before using it.
    engine::grid::Point CellAt(glm::vec2 screen) const
    {
        auto* camera = touchCamera.Get();
        if (!camera || !matchGrid)
            return {-1, -1};
        // The depth of 10 matches the camera's place at z = -10, which puts the point on the
        // board's plane at z = 0.
        return matchGrid->Map().ToCell(camera->ScreenToWorldPoint({screen.x, screen.y, 10}));
    }

    engine::grid::Point picked{-1, -1};
    bool dragging = false;
    bool listening = false;
};

/// Counts moves and shows the latest combo above the board.
class ComboReadout : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;

private:
    void Start() override
    {
        // Without a grid manager nothing is subscribed, and the label keeps the prompt it was
        // built with.
        if (auto* manager = GridManager::Instance()) {
            manager->onMatchExecuted.Add(this, &ComboReadout::Executed);
            manager->onMatchEnded.Add(this, &ComboReadout::Ended);
        }
    }
    void Executed(ComboData& combo)
    {
        if (auto* text = label.Get())
            text->SetText(fmt::format("Chains {}   Clears {}", combo.ComboCount(), combo.GridClearCount()));
    }
    // Runs at the end of a move and replaces the live counts written by Executed with the move
    // total and the final combo.
    void Ended(ComboData& combo)
    {
        ++moves;
        if (auto* text = label.Get())
            text->SetText(fmt::format("Moves {}   Last combo {}", moves, combo.ComboCount()));
    }

    int moves = 0;
};

// Adds a child with a sprite at a position local to the parent. The size is in world units, and a
// higher order is drawn in front.
engine::Node& WorldSprite(engine::Node& parent, std::string name, std::string_view art, glm::vec3 position,
                          glm::vec2 size, int order)
{
    engine::Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position);
    auto& sprite = node.Add<engine::render::SpriteRenderer>();
    sprite.sprite = engine::render::Textures::Sprite(art);
    sprite.size = size;
    sprite.orderInLayer = order;
    return node;
}

void BuildBoardGallery(engine::Scene& scene)
{
    GameDefinitions::Load();
    PrepareBoard();
    scenes::RegisterBoardTemplates();
    const auto* layout = GameDefinitions::Set().Find<MatchGridEditorSavedLevelData>("Layout_Standard");
    // The fallback of 8 by 8 keeps the cell pictures and the refill offset usable when the layout
    // is not found.
    const int columns = layout ? layout->ColumnCount() : 8;
    const int rows = layout ? layout->RowCount() : 8;

    engine::Node& view = scene.AddRoot("BoardView");
    auto& camera = view.AddChild("Camera").Add<engine::render::Camera>();
    camera.Node().SetLocalPosition({0, 0, -10});
    camera.Node().AddTag(engine::render::Camera::mainTag);
    camera.orthographicSize = viewHalfHeight;
    camera.clearFlags = engine::render::ClearFlags::SolidColor;
    camera.backgroundColor = engine::Color{0.06f, 0.08f, 0.16f, 1};
    WorldSprite(view, "Backdrop", "art/backgrounds/board", {0, 0, 2},
                {viewHalfHeight * 2 * 0.5625f, viewHalfHeight * 2}, -10);
    // Cells are centred with half of (count - 1): for 8 rows the offsets run from -3.5 to 3.5.
    // Their z of 1 puts them between the board at 0 and the backdrop at 2.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            WorldSprite(view, fmt::format("Cell{}x{}", x, y), "art/board/cell",
                        boardCentre + glm::vec3(static_cast<float>(x) - (columns - 1) * 0.5f,
                                                static_cast<float>(y) - (rows - 1) * 0.5f, 1),
                        {1, 1}, 0);

    engine::Node& manager = scene.AddRoot("MatchGridManager");
    manager.Add<BoardVariables>();
    auto& grids = manager.Add<GridManager>();
    auto& container = manager.Add<MatchGridLevelDataContainer>();
    auto& spawner = manager.Add<MatchGridTileSpawner>();
    auto& hints = manager.Add<HintManager>();
    hints.intervalDuration = 4;
    engine::Node& board = manager.AddChild("Board");
    board.SetLocalPosition(boardCentre);
    auto& boardGrid = board.Add<MatchGrid>();
    // Its centre is one board height above the board's, so a refill grid of the same height begins
    // where the board ends.
    engine::Node& refill = manager.AddChild("RefillGrid");
    // New tiles appear just above the board, a whole board's height of them if need be.
    refill.SetLocalPosition(boardCentre + glm::vec3(0, static_cast<float>(rows), 0));
    refill.Add<MatchGrid>();
    engine::Node& pools = manager.AddChild("Pools");
    pools.Add<engine::Pool>("TilePool");
    spawner.poolRoot = &board;
    grids.matchGrid = &boardGrid;

    engine::Node& hint = manager.AddChild("Hint");
    auto& receiver = hint.Add<HintReceiver>();
    receiver.matchGrid = &boardGrid;
    auto& marker = hint.AddChild("Marker").Add<engine::render::ParticleSystem>();
    // Neither looping nor playing on awake, the marker stays quiet until it is played. One burst
    // emits for 0.8 seconds at 30 a second, about 24 sparks, and the last of them are gone after
    // roughly 1.5 seconds.
    marker.loop = false;
    marker.playOnAwake = false;
    marker.duration = 0.8f;
    marker.startLifetime = 0.7f;
    marker.startSpeed = 0.6f;
    marker.startSize = 0.3f;
    marker.rateOverTime = 30;
    marker.shape = engine::render::ParticleSystem::Shape::Box;
    marker.shapeScale = {1.2f, 0.3f, 0};
    marker.sprite = engine::render::Textures::Sprite("art/board/hint_spark");
    marker.blend = engine::render::Blend::Additive;
    marker.orderInLayer = 20;
    receiver.hintParticle = &marker;
    // Connected after the receiver has its grid and particle system, so the first hint finds both
    // in place.
    hints.onRandomPossibleMove.Add(&receiver, &HintReceiver::OnRandomPossibleMove);

    // Kept outside the inner block so that the pointer is still in reach when the loader is set
    // up, after the build scope has closed.
    engine::flow::StateMachine* machine = nullptr;
    {
        engine::World::BuildScope scope;
        machine = &manager.Add<engine::flow::StateMachine>(boardTurnCycleFlow);
    }
    auto& loader = manager.Add<MatchGridLoader>();
    loader.levelDataContainer = &container;
    loader.spawner = &spawner;
    loader.matchGridFsm = machine;
    loader.levelLayout = layout;
    loader.levelTileBag = layout ? layout->tileBag.Get() : nullptr;

    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    auto& title = kit::Label(canvas, "Title", "Board", kit::TextStyle::Title);
    engine::ui::RectOf(title.Node()).SetAnchors({0, 1}, {1, 1});
    engine::ui::RectOf(title.Node()).SetSizeDelta({0, 140});
    engine::ui::RectOf(title.Node()).SetAnchoredPosition({0, -120});
    auto& readout = kit::Label(canvas, "Readout", "Drag a tile onto a neighbour", kit::TextStyle::Body);
    engine::ui::RectOf(readout.Node()).SetAnchors({0, 1}, {1, 1});
    engine::ui::RectOf(readout.Node()).SetSizeDelta({0, 100});
    engine::ui::RectOf(readout.Node()).SetAnchoredPosition({0, -250});
    canvas.Add<ComboReadout>().label = &readout;

    engine::Node& pad = canvas.AddChild("BoardPad");
    engine::ui::RectOf(pad).Stretch(0, 0, 0, 500);
    pad.Add<engine::ui::Image>().SetColor(engine::Color::Clear());
    auto& input = pad.Add<BoardDragPad>();
    // The pad needs both pointers to find a cell; if either is empty, CellAt reports (-1, -1).
    input.matchGrid = &boardGrid;
    input.touchCamera = &camera;
    // The grid manager gets the pad as its touch handler, in the form of the shared base class.
    grids.touchHandler = &input;
}

} // namespace

void RegisterBoardGallery()
{
    engine::RegisterScene("BoardGallery", BuildBoardGallery);
}

} // namespace drive
