#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class Scene;

/// Builds the content of a scene: its roots and their components.
using SceneBuilder = std::function<void(Scene&)>;
/// Builds a template under the root that instantiating it made.
using TemplateBuilder = std::function<void(Node&)>;

/// The scenes and templates of the game by name. Registration is code, not state: it survives
/// world teardown. A second registration under a name replaces the first.
void RegisterScene(std::string name, SceneBuilder builder);
void RegisterTemplate(std::string name, TemplateBuilder builder);
/// Registers a folder's templates, each under its name, in one list.
void RegisterTemplates(std::initializer_list<std::pair<std::string, TemplateBuilder>> templates);

const SceneBuilder* FindSceneBuilder(std::string_view name);
const TemplateBuilder* FindTemplate(std::string_view name);
/// The index of a scene in registration order, or -1.
int SceneBuildIndex(std::string_view name);
/// The name of the scene with that index, or "".
std::string SceneNameAt(int buildIndex);
std::vector<std::string> RegisteredScenes();

} // namespace engine
