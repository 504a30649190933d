/*
 * Loads every figure JSON file in a content folder and reports those that fail to load or name a
 * picture that is not on disk. It then reports each unit whose display stats name a figure that no
 * file provides. The first pass fills a map of figure keys and the second looks the units' figures
 * up in it, so the passes cannot be swapped. Findings are collected in the problem list instead of
 * stopping at the first one.
 */
#include "game/battle_view/units/figure_check.h"

#include "engine/animation/figure_definition.h"
#include "engine/assets/definition_loader.h"
#include "game/data/definitions/character_object.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Pictures are authored as SVG and baked to PNG; either form counts.
bool PictureExists(const fs::path& root, const std::string& key)
{
    std::error_code ec;
    // The extension is appended to the text, so a key with a dot in its last part keeps it;
    // replacing the extension would cut it off.
    const auto base = (root / key).string();
    return fs::exists(base + ".svg", ec) || fs::exists(base + ".png", ec);
}

/// The figure files by content key ("figures/aster"); the shared animations beside them are no figures.
std::vector<std::string> FigureKeys(const fs::path& root)
{
    std::vector<std::string> keys;
    std::error_code ec;
    // With the error code, a missing figures folder yields an empty list instead of an exception.
    // Subfolders are not searched.
    for (const auto& entry : fs::directory_iterator(root / "figures", ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            keys.push_back("figures/" + entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the report in the same order from run to
    // run.
    std::ranges::sort(keys);
    return keys;
}

/// The loader's message with the content folder left out, so it reads "figures/x.json: key: message".
std::string Relative(const fs::path& root, std::string message)
{
    // Joining an empty path adds the trailing separator, so a root of "content" strips "content/"
    // and leaves no leading slash.
    const std::string prefix = (root / "").string();
    if (message.starts_with(prefix))
        message.erase(0, prefix.size());
    return message;
}

} // namespace

void CheckFigures(const game::ContentSource& content, game::ContentProblems& problems)
{
    std::map<std::string, bool, std::less<>> loads;
    for (const auto& key : FigureKeys(content.root)) {
        const std::string file = key + ".json";
        try {
            const auto figure = engine::anim::FigureDefinition::Load(content.root / file);
            for (std::size_t i = 0; i < figure.parts.size(); ++i) {
                const auto& sprite = figure.parts[i].sprite;
                // A part may have no sprite, and an empty name is not looked up as a picture.
                if (!sprite.empty() && !PictureExists(content.root, sprite))
                    problems.Add(file, "parts[" + std::to_string(i) + "].sprite", "missing picture \"" + sprite + "\"");
            }
            loads[key] = true;
        } catch (const std::invalid_argument& error) {
            // The loader's text already names file and key, so it goes in as a whole line and not
            // through Add.
            problems.lines.push_back(Relative(content.root, error.what()));
            // A broken file is entered too, so units that use it are not reported a second time as
            // having no figure.
            loads[key] = false;
        }
    }
    for (const auto* unit : content.definitions.All<CharacterObject>()) {
        const auto& shown = unit->character.displayStats;
        // The pairs point at the unit's own strings, and the field name completes the path shown
        // in the problem.
        const std::array<std::pair<const char*, const std::string*>, 7> figures = {{
            {"worldAsset", &shown.worldAsset},
            {"worldAsset_Rank1", &shown.worldAsset_Rank1},
            {"worldAsset_Rank2", &shown.worldAsset_Rank2},
            {"worldAsset_Rank3", &shown.worldAsset_Rank3},
            {"worldAsset_Rank4", &shown.worldAsset_Rank4},
            {"worldAsset_Rank5", &shown.worldAsset_Rank5},
            {"worldAsset_Rank6", &shown.worldAsset_Rank6},
        }};
        for (const auto& [field, key] : figures) {
            if (key->empty() || loads.contains(*key))
                continue;
            problems.Add("definitions/" + unit->SourceFile(), unit->MasterId() + ".character.displayStats." + field,
                         "no figure \"" + *key + "\"");
        }
    }
}
