/*
 * Loads the whole content folder once through the real loaders and gathers what they complain
 * about into one list of problems. CheckContent runs the definitions first, then flows, title
 * data, texts, sounds and at last the checks of the modules, which are given the loaded
 * definitions. Meanwhile CaptureLog holds the default logger, and its lines are merged in at the
 * end, so a warning that was only logged counts too. The steps add to the same problems and
 * counts; the counts are printed only when there are no problems.
 */
#include "apps/tavorin/content_check.h"

#include "engine/assets/content.h"
#include "engine/assets/definition_loader.h"
#include "engine/audio/sound_system.h"
#include "engine/flow/template_library.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "game/data/definitions/game_definitions.h"
#include "game/module.h"
#include "scenes/module.h"
#include "service/content/title_content.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

namespace apps {

namespace {

namespace fs = std::filesystem;

/// A loader's line with the content folder left out, so every line reads "file: key: message".
std::string Relative(const fs::path& root, std::string line)
{
    // Both spellings of the root are removed wherever they occur in the line. With the root
    // /g/content, "/g/content/flows/a.json: key: m" becomes "flows/a.json: key: m".
    for (const auto& prefix : {(root / "").string(), fs::absolute(root / "").string()})
        for (auto at = line.find(prefix); at != std::string::npos; at = line.find(prefix))
            line.erase(at, prefix.size());
    return line;
}

/// The JSON files directly in a folder, sorted.
std::vector<fs::path> JsonFiles(const fs::path& folder)
{
    // A folder that cannot be opened gives an empty list instead of an exception. Subfolders are
    // not entered.
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the order of the reports the same from run
    // to run.
    std::ranges::sort(files);
    return files;
}

/// Keeps what the loaders log at warning level and above while the check runs: a warning is a problem too.
class LoggedWarnings final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        // The payload is a view into the message being logged, so the text is copied out.
        if (message.level >= spdlog::level::warn)
            lines.emplace_back(message.payload.data(), message.payload.size());
    }
    void flush_() override {}
};

/// Sends the default logger to a LoggedWarnings for as long as it lives.
class CaptureLog {
public:
    CaptureLog() : previous(spdlog::default_logger()), sink(std::make_shared<LoggedWarnings>())
    {
        // The logger has its own level, so warnings are kept even when the run's log level is set
        // to hide them.
        auto logger = std::make_shared<spdlog::logger>("content", sink);
        logger->set_level(spdlog::level::warn);
        spdlog::set_default_logger(std::move(logger));
    }
    // Restoring in the destructor brings the old logger back on an exception as well.
    ~CaptureLog() { spdlog::set_default_logger(previous); }
    CaptureLog(const CaptureLog&) = delete;
    CaptureLog& operator=(const CaptureLog&) = delete;

    /// The logged lines that no problem already says: a loader that keeps its problems also logs each one, as
    /// "what: file: key: message".
    void AddTo(game::ContentProblems& problems) const
    {
        // Compared against a copy taken before the loop, so lines appended below do not hide later
        // logged ones.
        const auto said = problems.lines;
        for (const auto& line : sink->lines) {
            // The part after the first ": " drops the loader's leading label. "definitions:
            // x.json: key: m" leaves "x.json: key: m", which matches the stored problem
            // "definitions/x.json: key: m" although the full lines differ.
            const auto colon = line.find(": ");
            const std::string_view message =
                colon == std::string::npos ? std::string_view(line) : std::string_view(line).substr(colon + 2);
            if (std::ranges::none_of(said, [&](const std::string& problem) {
                    return line.ends_with(problem) || problem.ends_with(message);
                }))
                problems.lines.push_back(line);
        }
    }

private:
    std::shared_ptr<spdlog::logger> previous;
    std::shared_ptr<LoggedWarnings> sink;
};

// Figures for the closing summary; they play no part in deciding whether the content passes.
struct Counts {
    std::size_t definitions = 0;
    std::size_t flows = 0;
    std::size_t titleFiles = 0;
    std::size_t languages = 0;
    std::size_t clips = 0;
};

void CheckFlows(const fs::path& root, game::ContentProblems& problems, Counts& counts)
{
    // The modules' actions are registered before the folder is read, so they are known by the time
    // the flows load. The hook is optional.
    for (const auto& module : scenes::Modules())
        if (module.game.registerFlowActions)
            module.game.registerFlowActions();
    engine::flow::TemplateLibrary flows;
    for (const auto& line : flows.LoadFolder((root / "flows").string()))
        problems.lines.push_back(line);
    counts.flows = JsonFiles(root / "flows").size();
}

void CheckTitle(const fs::path& root, game::ContentProblems& problems, Counts& counts)
{
    // A thrown fault becomes one more problem, so the remaining checks still run.
    try {
        for (auto& line : tavorin::service::TitleContent::Check(root / "title"))
            problems.lines.push_back(std::move(line));
    } catch (const std::exception& fault) {
        problems.lines.emplace_back(fault.what());
    }
    counts.titleFiles = JsonFiles(root / "title").size();
}

void CheckTexts(const fs::path& root, game::ContentProblems& problems, Counts& counts)
{
    auto& texts = engine::Localizer();
    for (const auto& file : JsonFiles(root / "text")) {
        // The file name is the language code: en.json is loaded as "en". The localizer is left on
        // the last language tried, which is what the module checks find later.
        texts.SetLanguageCode(file.stem().string());
        if (!texts.LoadError().empty())
            problems.lines.push_back(texts.LoadError());
        ++counts.languages;
    }
}

void CheckSounds(engine::World& world, const fs::path& root, game::ContentProblems& problems, Counts& counts)
{
    engine::audio::SoundSystem::Options options;
    options.folder = root / "audio";
    // The clips are loaded without sound being played.
    options.output = engine::audio::Output::Silent;
    const auto& sounds = world.AddSystem<engine::audio::SoundSystem>(options);
    // The sound table names itself by its file name alone.
    for (const auto& line : sounds.Problems())
        problems.lines.push_back(line.starts_with("sounds.json") ? "audio/" + line : line);
    counts.clips = static_cast<std::size_t>(sounds.Clips().Count());
}

} // namespace

int CheckContent(std::ostream& summary, std::ostream& out)
{
    const fs::path root = engine::assets::ContentRoot();
    engine::assets::SetContentRoot(root);
    // Declared before the world, so it is destroyed after it and the usual logger returns only
    // once the world is gone.
    const CaptureLog log;
    engine::World world(engine::World::Options{1});
    game::ContentProblems problems;
    Counts counts;
    scenes::RegisterModuleData();

    engine::assets::DefinitionSet definitions;
    // The definition loader names its files inside the definitions folder.
    for (const auto& line : GameDefinitions::Read(root, definitions))
        problems.lines.push_back("definitions/" + line);
    counts.definitions = definitions.Size();
    CheckFlows(root, problems, counts);
    CheckTitle(root, problems, counts);
    CheckTexts(root, problems, counts);
    CheckSounds(world, root, problems, counts);
    const game::ContentSource source{root, definitions};
    for (const auto& module : scenes::Modules())
        if (module.game.checkContent)
            module.game.checkContent(source, problems);
    // Must come after every check: earlier, it would miss later warnings and could not tell which
    // logged lines are already in the list.
    log.AddTo(problems);

    for (const auto& line : problems.lines)
        out << Relative(root, line) << "\n";
    if (!problems.lines.empty()) {
        out << problems.lines.size() << (problems.lines.size() == 1 ? " problem" : " problems") << " in "
            << root.string() << "\n";
        return 1;
    }
    summary << "content is clean: " << counts.definitions << " definitions, " << counts.flows << " flows, "
            << counts.titleFiles << " title files, " << counts.languages << " languages, " << counts.clips
            << " sound clips\n";
    return 0;
}

} // namespace apps
