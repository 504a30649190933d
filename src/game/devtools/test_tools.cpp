#include "game/devtools/test_tools.h"

#include "engine/device/preferences.h"
#include "engine/input/input_state.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/backend/data_caches.h"
#include "game/core/utilities/core_extensions.h"
#include "game/devtools/debug_console.h"
#include "game/shell/session_controllers.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <spdlog/spdlog.h>

void TimeController::Update()
{
    auto& clock = engine::World::Current().Clock();
    const auto& input = engine::Input();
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
    static engine::Static<bool> broughtUp;
    if (*broughtUp)
        return;
    *broughtUp = true;
    const auto path = FilePath();
    std::error_code failed;
    std::filesystem::create_directories(path.parent_path(), failed);
    std::ofstream(path, std::ios::trunc);
}

void DebugWriter::Log(std::string_view message, bool doPrint)
{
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
    auto* found = Node().Get<PlayfabSessionController>();
    controller = found ? found : &Node().Add<PlayfabSessionController>();
}

} // namespace Brelvik::Tavorin

// --- the testing popup ---

namespace {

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
    StoredPopup() = popup;
    return *popup;
}

void TestingPopup::Awake()
{
    if (auto* stored = StoredPopup().Get(); stored && stored != this) {
        Node().Destroy();
        return;
    }
    StoredPopup() = this;
    engine::World::Current().DontDestroyOnLoad(Node());
}

void TestingPopup::OnDestroy()
{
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
