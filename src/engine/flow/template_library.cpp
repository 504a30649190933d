/*
 * Keeps parsed flow templates in a map by name and hands them out as shared pointers. Text goes
 * from LoadFolder through LoadFile and LoadText to ParseTemplate, and a template that parsed
 * without errors reaches the map through Add. Error lists are passed back up and joined, so one
 * bad file does not stop the rest. References between templates are checked last, once the whole
 * folder is in.
 */
#include "engine/flow/template_library.h"

#include "engine/scene/statics.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace engine::flow {

int Template::StateIndex(std::string_view stateName) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

std::vector<std::string> TemplateLibrary::LoadFolder(const std::string& folder)
{
    std::vector<std::string> errors;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return {folder + ": not a folder"};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes the order of the errors, and which file wins
    // when two give the same name: the later path.
    std::ranges::sort(files);
    for (const auto& path : files) {
        auto fileErrors = LoadFile(path.string());
        errors.insert(errors.end(), fileErrors.begin(), fileErrors.end());
    }
    // This has to follow the loop, since a.json may name a template from b.json. A template with a
    // dangling reference is reported but stays in the library.
    auto references = CheckReferences();
    errors.insert(errors.end(), references.begin(), references.end());
    return errors;
}

std::vector<std::string> TemplateLibrary::LoadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {path + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path);
}

std::vector<std::string> TemplateLibrary::LoadText(std::string_view text, const std::string& file)
{
    std::vector<std::string> errors;
    auto parsed = ParseTemplate(text, file, errors);
    if (parsed) {
        // For example, content/flows/login.json without a name becomes "login".
        if (parsed->name.empty())
            parsed->name = std::filesystem::path(file).stem().string();
        Add(std::move(parsed));
    }
    return errors;
}

void TemplateLibrary::Add(std::shared_ptr<const Template> machineTemplate)
{
    // Adding a name again replaces the entry; holders of the earlier shared pointer keep their
    // template.
    std::string name = machineTemplate->name;
    templates[std::move(name)] = std::move(machineTemplate);
}

std::shared_ptr<const Template> TemplateLibrary::Find(std::string_view name) const
{
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : it->second;
}

std::vector<std::string> TemplateLibrary::CheckReferences() const
{
    std::vector<std::string> errors;
    auto check = [&](const Template& t, const std::string& key, const Value& value) {
        // An empty reference name means that no template was chosen and is not an error.
        if (const auto* ref = std::get_if<TemplateRef>(&value); ref && !ref->name.empty() && !Find(ref->name))
            errors.push_back(fmt::format("{}: {}: no template \"{}\"", t.file, key, ref->name));
    };
    for (const auto& [name, t] : templates) {
        for (const VariableDef& v : t->variables)
            check(*t, "variables." + v.name, v.initial);
        for (const StateDef& state : t->states)
            for (const ActionDef& action : state.actions)
                for (const auto& [param, binding] : action.params)
                    check(*t, action.key + "." + param, binding.fixed);
    }
    return errors;
}

TemplateLibrary& Templates()
{
    static Static<TemplateLibrary> library;
    return *library;
}

} // namespace engine::flow
