#pragma once

#include "engine/device/screen.h"
#include "engine/events/multicast.h"
#include "engine/input/input_state.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

/// An engine service driven by the frame loop: the UI event system, layout, animation, the renderer.
/// Systems are added once, at start-up, and live as long as the world.
class System {
public:
    virtual ~System() = default;
    /// After input is gathered, before any component's Start or Update.
    virtual void BeginFrame() {}
    /// After all scripts, destruction and scene changes: layout and animation settle here.
    virtual void LateFrame() {}
    /// Draws the frame; not called when nothing draws (headless runs skip presenting only).
    virtual void Render() {}
};

/// A scene load or unload in progress. Completes on a later frame than the one that asked,
/// never inside the call.
class SceneOperation final : public Trackable {
public:
    bool Done() const { return done; }
    /// 0 until the scene is built, then 1.
    float Progress() const { return progress; }
    /// False when the scene is unknown (load) or was not unloaded (unload refused).
    bool Succeeded() const { return succeeded; }
    /// The loaded scene, for a successful load.
    Scene* Result() const { return result.Get(); }

    /// Raised once, when the operation is done.
    Event<SceneOperation&> completed;

private:
    friend class World;
    std::string sceneName;
    LoadMode mode = LoadMode::Single;
    bool unload = false;
    bool done = false;
    bool succeeded = false;
    float progress = 0;
    std::int64_t readyFrame = 0;
    Ref<Scene> result;
    // Set when an unload names one scene rather than the first of a name.
    Ref<Scene> target;
    bool targeted = false;
};

/// The running game: scenes, the frame loop, time, randomness, input and the engine's systems.
/// One world exists at a time; destroying it tears down every scene and resets all Statics.
class World {
public:
    struct Options {
        std::uint64_t seed = 1;
    };

    explicit World(Options options);
    World() : World(Options{}) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    static bool Exists();

    engine::Clock& Clock() { return clock; }
    engine::Random& Random() { return random; }
    engine::InputState& Input() { return input; }
    engine::Screen& Screen() { return screen; }
    RoutineScheduler& Routines() { return routines; }

    /// Runs one frame of `realSeconds`.
    void Tick(float realSeconds);
    /// Whether frames end with the systems' Render step. A run that shows nothing and looks at no
    /// draw list (a soak, a simulation) turns it off: rules, animation and layout run all the same.
    bool Drawing() const { return drawing; }
    void SetDrawing(bool value) { drawing = value; }

    // --- scenes ---
    /// Loads a scene at the end of this frame. Single unloads every scene but the persistent one.
    /// The operation may be kept as long as the caller likes.
    std::shared_ptr<SceneOperation> LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Loads a scene over the next frames, with progress.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Unloads the first loaded scene of that name at the end of this frame. Unloading the only
    /// scene, or one that is not loaded, is refused and still completes.
    std::shared_ptr<SceneOperation> UnloadScene(std::string_view name);
    /// Unloads this very scene, for scenes loaded more than once under one name.
    std::shared_ptr<SceneOperation> UnloadScene(Scene& scene);

    Scene* FindScene(std::string_view name) const;
    /// Whether a load or unload is still waiting.
    bool SceneOperationPending() const { return !sceneOps.empty(); }
    Scene& ActiveScene() const;
    void SetActiveScene(Scene& scene);
    /// The loaded scenes, the persistent one first.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }
    Scene& PersistentScene() const { return *scenes.front(); }
    /// Moves the root of `node` into the persistent scene, which no load removes.
    void DontDestroyOnLoad(Node& node);
    /// Moves a root node into another scene.
    void MoveToScene(Node& node, Scene& scene);

    Event<Scene&, LoadMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene&> activeSceneChanged;

    // --- objects ---
    /// A new node under `parent`, or a root of the active scene.
    Node& CreateNode(std::string name, Node* parent = nullptr);
    /// Builds the named template under `parent` (or as a root of the active scene), then wakes it.
    /// An unknown name throws.
    Node& Instantiate(std::string_view templateName, Node* parent = nullptr);
    /// Whether a template or scene of that name is registered.
    static bool HasTemplate(std::string_view templateName);

    /// A node by path from any scene's roots.
    Node* Find(std::string_view path) const;

    template <class T> T* FindObjectOfType(bool includeInactive = false) const
    {
        for (const auto& s : scenes)
            for (const auto& root : s->Roots())
                if (T* t = root->GetInChildren<T>(includeInactive))
                    return t;
        return nullptr;
    }

    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (const auto& s : scenes)
            for (const auto& root : s->Roots()) {
                auto found = root->GetAllInChildren<T>(includeInactive);
                out.insert(out.end(), found.begin(), found.end());
            }
        return out;
    }

    /// Calls every component of the loaded scenes, active or not, with `f(Component&)`.
    template <class F> void ForEachComponent(F&& f) const
    {
        for (const auto& s : scenes)
            for (const auto& root : s->Roots())
                VisitComponents(*root, f);
    }

    // --- systems ---
    template <class T, class... Args> T& AddSystem(Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& s = *owned;
        systems.push_back({std::type_index(typeid(T)), std::move(owned)});
        return s;
    }

    template <class T> T* GetSystem() const
    {
        for (const auto& [type, s] : systems)
            if (type == std::type_index(typeid(T)))
                return static_cast<T*>(s.get());
        return nullptr;
    }

    // --- application ---
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Tells every component the application is quitting.
    void NotifyQuit();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    /// While one lives, added components wait to wake until the outermost scope ends;
    /// templates and scenes are built inside one.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

private:
    friend class Node;
    friend class Component;
    friend class Scene;

    template <class F> static void VisitComponents(const Node& node, F& f)
    {
        for (const auto& c : node.Components())
            f(*c);
        for (const auto& child : node.Children())
            VisitComponents(*child, f);
    }

    Node& CreateNodeIn(Scene& scene, std::string name, Node* parent);

    // Life cycle of components.
    void Refresh(Component& c);
    void GoDead(Component& c);
    void Call(Component& c, void (Component::*step)());
    void QueueDestroy(Trackable& target);
    void DestroyNow(Node& node);
    void DestroyNow(Component& c);
    void DestroyTree(Node& node);
    void RunStarts();
    void RunUpdates(void (Component::*step)());
    void CompactUpdateList();

    // Scene changes.
    std::shared_ptr<SceneOperation> QueueSceneOp(std::string_view name, LoadMode mode, bool unload, std::int64_t delay);
    void ProcessSceneOps();
    void LoadNow(SceneOperation& op);
    void UnloadNow(SceneOperation& op);
    void DestroyScene(Scene& scene);
    void SafePoint();

    engine::Clock clock;
    engine::Random random;
    engine::InputState input;
    engine::Screen screen;
    RoutineScheduler routines{clock};

    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> activeScene;
    std::vector<std::shared_ptr<SceneOperation>> sceneOps;

    std::vector<Component*> updateList;
    int updatePasses = 0;
    bool updateListDirty = false;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Component>> wakeQueue;
    int buildDepth = 0;
    std::vector<Ref<Trackable>> destroyQueue;

    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems;
    bool quitRequested = false;
    bool tearingDown = false;
    bool drawing = true;
};

/// The world's clock.
inline Clock& Time()
{
    return World::Current().Clock();
}
/// The world's random generator.
inline Random& Rng()
{
    return World::Current().Random();
}
/// The world's input.
inline InputState& Input()
{
    return World::Current().Input();
}

} // namespace engine
