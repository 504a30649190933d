/*
 * Keeps the scene and template builders in one shared store and answers lookups by name or, for
 * scenes, also by index. The register functions fill it, and the find functions hand out pointers
 * into it instead of copies. Scenes sit in a list whose positions are their build indices;
 * templates sit in a map sorted by name.
 */
#include "engine/scene/registry.h"

#include "engine/scene/registered_templates.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct Registry {
    std::vector<std::pair<std::string, SceneBuilder>> scenes;
    std::map<std::string, TemplateBuilder, std::less<>> templates;
};

Registry& Get()
{
    // Constructed on the first call, so registrations made by static initialisers work in whatever
    // order the source files are initialised.
    static Registry registry;
    return registry;
}

} // namespace

void RegisterScene(std::string name, SceneBuilder builder)
{
    auto& scenes = Get().scenes;
    auto it = std::ranges::find(scenes, name, &std::pair<std::string, SceneBuilder>::first);
    // Replacing in place keeps the indices: after registering A, B and A again, A is still 0 and B
    // still 1.
    if (it != scenes.end())
        it->second = std::move(builder);
    else
        scenes.emplace_back(std::move(name), std::move(builder));
}

void RegisterTemplate(std::string name, TemplateBuilder builder)
{
    Get().templates.insert_or_assign(std::move(name), std::move(builder));
}

void RegisterTemplates(std::initializer_list<std::pair<std::string, TemplateBuilder>> templates)
{
    for (const auto& [name, builder] : templates)
        RegisterTemplate(name, builder);
}

const SceneBuilder* FindSceneBuilder(std::string_view name)
{
    // The result points into the list, so it is good until another scene is registered and the
    // list grows.
    for (const auto& [n, b] : Get().scenes)
        if (n == name)
            return &b;
    return nullptr;
}

const TemplateBuilder* FindTemplate(std::string_view name)
{
    auto& t = Get().templates;
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

int SceneBuildIndex(std::string_view name)
{
    const auto& scenes = Get().scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].first == name)
            return static_cast<int>(i);
    return -1;
}

std::string SceneNameAt(int buildIndex)
{
    const auto& scenes = Get().scenes;
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= scenes.size())
        return {};
    return scenes[static_cast<std::size_t>(buildIndex)].first;
}

std::vector<std::string> RegisteredScenes()
{
    std::vector<std::string> out;
    for (const auto& s : Get().scenes)
        out.push_back(s.first);
    return out;
}

std::vector<std::string> RegisteredTemplates()
{
    std::vector<std::string> out;
    for (const auto& t : Get().templates)
        out.push_back(t.first);
    return out;
}

} // namespace engine
