/*
 * Serves the developers' test scenes with small components that mostly work apart from each other,
 * and with a debug log that forwards to spdlog. Two pieces of state outlive a single call: the
 * flag that makes DebugWriter's file once, and the slot that TestingPopup::Instance, Awake and
 * OnDestroy share to agree on one popup. In TestCameraView, Update turns key presses into
 * routines, and both routines place the particle through ToParticleWorld.
 */
#include "game/devtools/test_tools.h"

#include "engine/animation/animator.h"
#include "engine/device/preferences.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/backend/data_caches.h"
#include "game/battle_view/fx/color_changer.h"
#include "game/board/timer_based_movement.h"
#include "game/core/utilities/core_extensions.h"
#include "game/devtools/debug_console.h"
#include "game/devtools/developer_tools.h"
#include "game/shell/session_controllers.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <spdlog/spdlog.h>

void TimeController::Update()
{
    auto& clock = engine::World::Current().Clock();
    const auto& input = engine::Input();
    // The step is per frame, not per second: at 60 frames a second, holding S with the default
    // difference adds about 0.6 each second. The clamp keeps A from going negative: from 0.005 it
    // gives 0, not -0.005.
    if (input.GetKey(engine::Key::A))
        clock.SetTimeScale(std::max(0.0f, clock.TimeScale() - difference));
    if (input.GetKey(engine::Key::S))
        clock.SetTimeScale(clock.TimeScale() + difference);
    if (input.GetKey(engine::Key::D))
        clock.SetTimeScale(1);
}

// --- the debug writer ---

std::filesystem::path DebugWriter::FilePath()
{
    return engine::DataPath() / "StreamingAssets" / "DebugWriter.txt";
}

void DebugWriter::BringUp()
{
    // The flag is set before the file is touched, so a failed attempt is not repeated on each
    // later log call.
    static engine::Static<bool> broughtUp;
    if (*broughtUp)
        return;
    *broughtUp = true;
    const auto path = FilePath();
    // With the error code, a folder that can't be made doesn't throw, and a stream that can't open
    // only sets its fail state. Logging goes on either way.
    std::error_code failed;
    std::filesystem::create_directories(path.parent_path(), failed);
    std::ofstream(path, std::ios::trunc);
}

void DebugWriter::Log(std::string_view message, bool doPrint)
{
    // Runs before doPrint is looked at, so even a silent call creates the file.
    BringUp();
    if (doPrint)
        spdlog::info("{}", message);
}

void DebugWriter::LogWarning(std::string_view message, bool doPrint)
{
    BringUp();
    if (doPrint)
        spdlog::warn("{}", message);
}

void DebugWriter::LogError(std::string_view message, bool doPrint)
{
    BringUp();
    if (doPrint)
        spdlog::error("{}", message);
}

void DebugWriter::Write(std::string_view) {}

void DebugWriter::AddLine(std::string_view, std::string_view, bool) {}

// --- the inventory fetch test ---

namespace Brelvik::Tavorin {

namespace {

void Fetch()
{
    Brelvik::Social::InventoryAPI::FetchInventory([] {
        Brelvik::CoreExtensions::Print("\"inventory fetched\"");
        DebugConsole::Report("inventory fetched");
    });
}

} // namespace

void CurrencyListener::Start()
{
    if (Brelvik::Social::InventoryAPI::ShouldRefresh())
        Fetch();
}

void CurrencyListener::Foo()
{
    Fetch();
}

void Testing::AutoLogin::Awake()
{
    using HalvernCore::Social::Controller::PlayfabSessionController;
    // A controller already on the node is reused; one is added only when there is none.
    auto* found = Node().Get<PlayfabSessionController>();
    controller = found ? found : &Node().Add<PlayfabSessionController>();
}

} // namespace Brelvik::Tavorin

// --- the testing popup ---

namespace {

// Returns the slot by reference, so that the popup's methods can both read and replace what it
// holds.
engine::Ref<TestingPopup>& StoredPopup()
{
    static engine::Static<engine::Ref<TestingPopup>> stored;
    return *stored;
}

} // namespace

TestingPopup& TestingPopup::Instance()
{
    if (auto* stored = StoredPopup().Get())
        return *stored;
    auto& world = engine::World::Current();
    auto* popup = world.FindObjectOfType<TestingPopup>(true);
    if (popup == nullptr)
        popup = world.Instantiate(TEMPLATE).Get<TestingPopup>();
    // Awake stores the popup as well. Storing it here means the next call returns early whether or
    // not the popup has woken yet.
    StoredPopup() = popup;
    return *popup;
}

void TestingPopup::Awake()
{
    // A popup that Instance() has already stored finds itself here and must go on to
    // DontDestroyOnLoad. Only a different one destroys itself, and it returns before it can take
    // the slot.
    if (auto* stored = StoredPopup().Get(); stored && stored != this) {
        Node().Destroy();
        return;
    }
    StoredPopup() = this;
    engine::World::Current().DontDestroyOnLoad(Node());
}

void TestingPopup::OnDestroy()
{
    // A duplicate that Awake destroyed also ends up here; without this check it would empty the
    // slot of the popup that stays.
    if (StoredPopup().Get() == this)
        StoredPopup() = {};
}

// --- the pool logger ---

void PoolContentsLogger::LogContents()
{
    auto* logged = pool.Get();
    if (logged == nullptr)
        return;
    const auto spawned = logged->Spawned();
    DebugConsole::Report(fmt::format("{} holds {} elements", logged->Name(), spawned.size()));
    for (const auto* node : spawned)
        spdlog::info("{}: {}", logged->Name(), node->Name());
}

// --- the animator re-parenting tool ---

void AnimatorReformatTool::Run_Reformat()
{
    for (const auto& listed : toReformat)
        if (engine::Node* object = listed.Get()) {
            Reformat_Object(*object);
            spdlog::info("[REFORMATTED] {}", object->Name());
            DebugConsole::Report("[REFORMATTED] " + object->Name());
        }
}

void AnimatorReformatTool::Reformat_Object(engine::Node& object)
{
    auto* animator = object.Get<engine::anim::Animator>();
    if (!animator)
        return;
    engine::Node* oldParent = object.Parent();
    // The holder becomes a sibling of the object, or a root of the same scene when the object has
    // no parent. It takes the name now, before the suffix is added below.
    engine::Node& holder = oldParent ? oldParent->AddChild(object.Name()) : object.Scene().AddRoot(object.Name());
    // The position has to be read before the object is moved under the holder and zeroed. An
    // object at (3, 0, 2) gives a holder at (3, 0, 2), and its own local (0, 0, 0) then lands on
    // the same spot.
    holder.SetPosition(object.Position());
    object.SetParent(&holder, false);
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalRotation(glm::quat(1, 0, 0, 0));
    animator->SetEnabled(true);
    object.SetName(object.Name() + "_ChildAnimator");
}

// --- the camera test ---

void TestCameraView::Start()
{
    spdlog::info("Test Particle Ready");
    if (particleNode)
        particleObject = particleNode->Get<ColorChanger>();
}

void TestCameraView::Update()
{
    if (!DeveloperTools::Enabled())
        return;
    // Both keys use the same slot, so when C and V go down in one frame, MoveToUI is the routine
    // started last.
    if (engine::Input().GetKeyDown(engine::Key::C))
        task.Restart(this, PositionInPuzzle());
    if (engine::Input().GetKeyDown(engine::Key::V))
        task.Restart(this, MoveToUI());
}

glm::vec3 TestCameraView::ToParticleWorld(const engine::render::Camera* from, glm::vec3 point) const
{
    // Without a camera the point is already a screen point (an overlay canvas's).
    glm::vec3 screen = from ? from->WorldToScreenPoint(point) : point;
    // The depth seen by the first camera means nothing to the particle camera, so it is replaced:
    // with the default depth, screen point (640, 360, 25) becomes (640, 360, 10). The callers
    // check m_particleCamera before they come here.
    screen.z = particleDepth;
    return m_particleCamera->ScreenToWorldPoint(screen);
}

engine::Routine TestCameraView::PositionInPuzzle()
{
    if (!particleObject || !m_particleCamera || !testObject)
        co_return;
    particleObject->PlayParticle();
    particleObject->Node().SetPosition(ToParticleWorld(m_mainCamera.Get(), testObject->Position()));
    co_await engine::NextFrame{};
}

engine::Routine TestCameraView::MoveToUI()
{
    // Nothing here starts the particle; PositionInPuzzle does that. A missing m_uiCamera is no
    // reason to stop, since ToParticleWorld then takes the position as a screen point.
    if (!particleObject || !m_particleCamera || !uiObject)
        co_return;
    const glm::vec3 target = ToParticleWorld(m_uiCamera.Get(), uiObject->Position());
    // The move starts where it ends, so the particle stands at the target throughout.
    const glm::vec3 start = target;
    constexpr float duration = 0.5f;
    float elapsed = 0;
    // With frames of 0.125 s the logged rates are 0, 0.25, 0.5 and 0.75. The loop ends once
    // elapsed reaches 0.5, so a rate of 1 is not logged.
    while (elapsed < duration) {
        const float rate = elapsed / duration;
        particleObject->Node().SetPosition(start + (target - start) * rate);
        spdlog::info("Rate: {}", rate);
        elapsed += engine::World::Current().Clock().DeltaTime();
        co_await engine::EndOfFrame{};
    }
    particleObject->StopParticle();
}

// --- the move timer starter ---

bool SampleStartTimerBasedMovementManager::StartTimer()
{
    auto* manager = HalvernCore::Match::TimerBasedMovementManager::Instance();
    if (!manager)
        return false;
    manager->StartTimer();
    return true;
}
