// tavorin: the game.
#include "apps/backend_connection.h"
#include "apps/tavorin/content_check.h"
#include "engine/render/app_loop.h"
#include "engine/scene/log_once.h"
#include "engine/scene/world.h"
#include "game/devtools/table_command.h"
#include "scenes/launch.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <spdlog/spdlog.h>

int main(int argc, char** argv)
{
    CLI::App app{"Tavorin: collect heroes, build a party and fight on the match-3 board."};
    std::string dataDir, size = "540x960", logLevel = "warn", server;
    // 0 stands for "not given", so --seed 0 also takes the seed from the clock.
    std::uint64_t seed = 0;
    app.add_option("--data-dir", dataDir, "Where saves and preferences are kept (default: the user's data folder)");
    app.add_option("--seed", seed, "Seed of the game's randomness (default: from the clock)");
    app.add_option("--size", size, "Window size in points, WxH");
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    app.add_option("--server", server, "Backend URL (default: the backend inside the game)");
    bool checkContent = false;
    app.add_flag("--check-content", checkContent,
                 "Load all content ($TAVORIN_CONTENT, else the content beside the game) and report every problem");
    // The designers' sheets, exported as text, become the backend's tables under the data folder.
    auto* convert = app.add_subcommand("convert-table", "Convert a sheet exported as text into a backend table");
    // These belong to the convert-table subcommand and are read only when it was parsed.
    std::string table, jsonFileName;
    std::filesystem::path sheet;
    bool pretty = false;
    convert->add_option("table", table, "The table the sheet holds")
        ->required()
        ->check(CLI::IsMember(Brelvik::Tavorin::PlayfabTools::TableNames()));
    convert->add_option("sheet", sheet, "The exported sheet")->required();
    convert->add_option("--name", jsonFileName, "The written file's name without .json (default: the table's)");
    convert->add_flag("--pretty", pretty, "Indent the written file");
    // Ends main here on a bad option or --help, before the log, the data folder or the window is
    // touched.
    CLI11_PARSE(app, argc, argv);

    spdlog::set_level(spdlog::level::from_str(logLevel));
    engine::LogEachMessageOnce();
    // Checked before the subcommand, so --check-content wins when both are given. Neither path
    // opens a backend or a window.
    if (checkContent)
        return apps::CheckContent(std::cout, std::cerr);
    if (convert->parsed())
        return Brelvik::Tavorin::PlayfabTools::ConvertTable(
            table, sheet, dataDir.empty() ? scenes::DefaultDataDir() : std::filesystem::path(dataDir), jsonFileName,
            pretty, std::cout, std::cerr);

    engine::render::RunOptions run;
    // "540x960" splits at index 3 into 540 and 960.
    const auto x = size.find('x');
    try {
        if (x == std::string::npos)
            throw std::invalid_argument(size);
        // std::stoi throws on text without a leading number and on a value too large for int, so
        // "540x" and a missing x both end in the same message and status 2.
        run.window.width = std::stoi(size.substr(0, x));
        run.window.height = std::stoi(size.substr(x + 1));
    } catch (...) {
        std::cerr << "--size wants WxH, e.g. 540x960\n";
        return 2;
    }
    // Both sides must lie in 64 to 8192, ends included; this also turns away negative numbers.
    if (run.window.width < 64 || run.window.height < 64 || run.window.width > 8192 || run.window.height > 8192) {
        std::cerr << "--size is out of range\n";
        return 2;
    }
    // Has to happen before the world is built, since the world takes the seed in its options.
    if (seed == 0)
        seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    engine::World world(engine::World::Options{seed});
    scenes::LaunchOptions launch;
    launch.dataDir = dataDir.empty() ? scenes::DefaultDataDir() : std::filesystem::path(dataDir);
    // Left empty without --server, which makes the connection run the service inside the game.
    launch.serverUrl = server;
    // Stays null when the save cannot be opened. The startNewSave callback that Connect leaves in
    // the launch options fills it later through a reference, so both variables must live until the
    // window closes.
    std::unique_ptr<apps::BackendConnection> backend;
    // Connect handles an unusable save itself; what arrives here is another failure, such as a
    // data folder that cannot be created.
    try {
        std::filesystem::create_directories(launch.dataDir);
        // A save that cannot be opened is shown in the game's window, with a choice, rather than here.
        apps::Connect(backend, launch);
    } catch (const std::exception& failure) {
        std::cerr << "the backend cannot start: " << failure.what() << "\n";
        return 1;
    }
    if (!scenes::Launch(world, launch))
        return 1;
    return engine::render::RunWindowed(world, run);
}
