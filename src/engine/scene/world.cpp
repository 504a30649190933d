/*
 * Drives the one running world: it steps each frame and decides when components wake, start,
 * update and end. Refresh brings a component to the state its node and flags ask for, and GoDead
 * switches it off. Destruction and scene changes asked for through the queues wait for SafePoint,
 * after the frame's updates and routines. The queues of components and doomed objects hold Refs,
 * so an entry whose target has died in the meantime is skipped. The update list holds raw pointers
 * instead, so a component must leave it before it is freed.
 */
#include "engine/scene/world.h"

#include "engine/scene/fault.h"
#include "engine/scene/registry.h"
#include "engine/scene/statics.h"
#include "engine/scene/tree_version.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace engine {
namespace {
World* current = nullptr;
constexpr const char* persistentName = "DontDestroyOnLoad";
} // namespace

World::World(Options options) : random(options.seed)
{
    if (current)
        throw std::logic_error("only one world may exist at a time");
    current = this;
    // The persistent scene takes index 0 and stays there as long as the world lives. Other methods
    // count on it: scenes.front() is their fallback, and ordinary scenes start at index 1.
    auto persistent = std::make_unique<Scene>(persistentName, -1);
    persistent->loaded = true;
    scenes.push_back(std::move(persistent));
    activeScene = scenes.front().get();
}

// The trees end while `current` is still set, so OnDisable and OnDestroy can still call
// World::Current(). tearingDown keeps DestroyScene from raising scene events meanwhile.
World::~World()
{
    tearingDown = true;
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
        DestroyScene(**it);
    routines.Clear();
    scenes.clear();
    systems.clear();
    sceneOps.clear();
    ResetStatics();
    current = nullptr;
}

World& World::Current()
{
    if (!current)
        throw std::logic_error("no world is running");
    return *current;
}

bool World::Exists()
{
    return current != nullptr;
}

// --- frame ---------------------------------------------------------------------------------

void World::Tick(float realSeconds)
{
    clock.Advance(realSeconds);
    // By index: a system may be added on first use from inside another system's step.
    for (std::size_t i = 0; i < systems.size(); ++i)
        Guarded([] { return "system BeginFrame"; }, [&] { systems[i].second->BeginFrame(); });
    RunStarts();
    RunUpdates(&Component::Update);
    routines.ResumeFrame();
    // Components that went live during Update or a routine start here; without this second run
    // they would miss this frame's LateUpdate, as RunUpdates skips what hasn't started.
    RunStarts();
    RunUpdates(&Component::LateUpdate);
    routines.ResumeEndOfFrame();
    SafePoint();
    for (std::size_t i = 0; i < systems.size(); ++i)
        Guarded([] { return "system LateFrame"; }, [&] { systems[i].second->LateFrame(); });
    // With drawing off only Render is skipped; the rest of the frame runs the same.
    if (!drawing)
        return;
    for (std::size_t i = 0; i < systems.size(); ++i)
        Guarded([] { return "system Render"; }, [&] { systems[i].second->Render(); });
}

void World::SafePoint()
{
    // Destruction first: a scene change may follow a button that destroyed its own popup.
    while (!destroyQueue.empty() ||
           std::ranges::any_of(sceneOps, [&](const auto& op) { return op->readyFrame <= clock.FrameCount(); })) {
        // The queue is moved out first, so what OnDisable or OnDestroy queues lands in a fresh one
        // and is handled in the next round. An object queued twice resolves to null the second
        // time and fits neither cast.
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        for (const Ref<Trackable>& r : queue) {
            if (auto* n = dynamic_cast<Node*>(r.Get()))
                DestroyNow(*n);
            else if (auto* c = dynamic_cast<Component*>(r.Get()))
                DestroyNow(*c);
        }
        ProcessSceneOps();
    }
    CompactUpdateList();
}

// An exception ends only this component's step: it is reported under the component's name, and the
// caller goes on with the next one.
void World::Call(Component& c, void (Component::*step)())
{
    try {
        (c.*step)();
    } catch (...) {
        ReportCurrentException(c.Describe());
    }
}

void World::RunStarts()
{
    // Start may bring further components to life; they join the new queue and start within this
    // same call.
    while (!startQueue.empty()) {
        auto queue = std::move(startQueue);
        startQueue.clear();
        for (const Ref<Component>& r : queue) {
            Component* c = r.Get();
            if (!c)
                continue;
            // Cleared even when the component is off by now, so that Refresh can queue it again
            // when it comes back.
            c->startQueued = false;
            if (c->live && !c->started) {
                // Set before the call, so a Start that throws isn't tried again and the component
                // still gets its updates.
                c->started = true;
                Call(*c, &Component::Start);
            }
        }
    }
}

void World::RunUpdates(void (Component::*step)())
{
    ++updatePasses;
    // The count is fixed up front: with 5 entries, a component that goes live during the pass gets
    // index 5 and waits for the next pass. Access is by index because that append may reallocate
    // the list.
    const std::size_t count = updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList[i];
        if (c && c->started && c->live)
            Call(*c, step);
    }
    --updatePasses;
    CompactUpdateList();
}

void World::CompactUpdateList()
{
    // Compacting during a pass would shift entries under its index, so it waits until no pass is
    // running.
    if (!updateListDirty || updatePasses > 0)
        return;
    std::erase(updateList, nullptr);
    // [A, null, C] has become [A, C], so C's index must go from 2 to 1, or GoDead would later
    // clear the wrong slot.
    for (std::size_t i = 0; i < updateList.size(); ++i)
        updateList[i]->updateIndex = static_cast<int>(i);
    updateListDirty = false;
}

// --- component life cycle -----------------------------------------------------------------

void World::Refresh(Component& c)
{
    if (c.destroying && !c.live)
        return;
    const bool nodeActive = c.node->ActiveInHierarchy();
    if (!nodeActive || c.destroying) {
        if (c.live)
            GoDead(c);
        return;
    }
    if (!c.awake) {
        // While something is being built the wake is put off, so Awake finds the finished tree and
        // not half of it.
        if (buildDepth > 0) {
            wakeQueue.emplace_back(&c);
            return;
        }
        // Set before the call: if Awake leads back into Refresh, that inner call doesn't wake the
        // component again but may already make it live, in which case nothing is left to do here.
        c.awake = true;
        Call(c, &Component::Awake);
        // Awake may have deactivated or destroyed its own node.
        if (!c.node->ActiveInHierarchy() || c.live)
            return;
    }
    // Worked out after Awake, which may have changed either flag. A disabled component on an
    // active node is therefore woken but gets no OnEnable.
    const bool shouldLive = c.enabled && c.node->ActiveInHierarchy();
    if (shouldLive && !c.live) {
        // The flag and the list entry are in place before OnEnable runs, so a component that
        // disables itself there can be taken out by GoDead as usual.
        c.live = true;
        c.updateIndex = static_cast<int>(updateList.size());
        updateList.push_back(&c);
        // startQueued keeps a component that is switched off and on again before its Start from
        // being queued twice.
        if (!c.started && !c.startQueued) {
            c.startQueued = true;
            startQueue.emplace_back(&c);
        }
        Call(c, &Component::OnEnable);
    } else if (!shouldLive && c.live) {
        GoDead(c);
    }
}

void World::GoDead(Component& c)
{
    c.live = false;
    if (c.updateIndex >= 0) {
        // The slot is emptied, not erased, which keeps the indices of the others valid and lets a
        // running pass carry on.
        updateList[static_cast<std::size_t>(c.updateIndex)] = nullptr;
        c.updateIndex = -1;
        updateListDirty = true;
    }
    Call(c, &Component::OnDisable);
}

void World::QueueDestroy(Trackable& target)
{
    destroyQueue.emplace_back(&target);
}

void World::DestroyNow(Component& c)
{
    c.destroying = true;
    routines.StopAll(c);
    if (c.live)
        GoDead(c);
    if (c.awake)
        Call(c, &Component::OnDestroy);
    // The position is looked up only after the callbacks, since they may have changed the node's
    // component list. The erase frees `c`, so nothing may touch it afterwards.
    Node& n = *c.node;
    auto it = std::ranges::find_if(n.components, [&](const auto& p) { return p.get() == &c; });
    if (it != n.components.end()) {
        n.components.erase(it);
        MarkTreeChanged();
    }
}

// Disables the whole subtree, then lets every woken component know it is going.
void World::DestroyTree(Node& node)
{
    // For a parent P with a child C the order is P OnDisable, C OnDisable, C OnDestroy, P
    // OnDestroy. No memory is freed here; that is left to the caller.
    node.destroying = true;
    for (auto& c : node.components) {
        c->destroying = true;
        routines.StopAll(*c);
        if (c->live)
            GoDead(*c);
    }
    for (auto& child : node.children)
        DestroyTree(*child);
    node.activeInHierarchy = false;
    for (auto& c : node.components)
        if (c->awake) {
            // Cleared first, so OnDestroy isn't called again should the component be destroyed a
            // second time.
            c->awake = false;
            Call(*c, &Component::OnDestroy);
        }
}

void World::DestroyNow(Node& node)
{
    DestroyTree(node);
    Scene& scene = *node.scene;
    auto& siblings = scene.Siblings(node.parent);
    auto it = std::ranges::find_if(siblings, [&](const auto& p) { return p.get() == &node; });
    if (it != siblings.end()) {
        // Taken out of the list before it is freed, so the node's destructor runs when its
        // siblings no longer include it.
        std::unique_ptr<Node> doomed = std::move(*it);
        siblings.erase(it);
    }
}

// --- nodes ---------------------------------------------------------------------------------

Node& World::CreateNodeIn(Scene& scene, std::string name, Node* parent)
{
    auto owned = std::unique_ptr<Node>(new Node(std::move(name), scene, parent));
    Node& n = *owned;
    n.activeInHierarchy = parent ? parent->activeInHierarchy : true;
    scene.Siblings(parent).push_back(std::move(owned));
    return n;
}

Node& World::CreateNode(std::string name, Node* parent)
{
    return CreateNodeIn(parent ? parent->Scene() : ActiveScene(), std::move(name), parent);
}

World::BuildScope::BuildScope()
{
    ++Current().buildDepth;
}

World::BuildScope::~BuildScope()
{
    World& w = Current();
    // Only the outermost scope wakes components. The depth is 0 by then, so Refresh wakes them
    // instead of queueing them again.
    if (--w.buildDepth > 0)
        return;
    // Waking may instantiate more; those wake in the same pass.
    for (std::size_t i = 0; i < w.wakeQueue.size(); ++i)
        if (Component* c = w.wakeQueue[i].Get())
            w.Refresh(*c);
    // An Awake that instantiates runs this loop again from index 0, which covers the outer loop's
    // remaining entries too; clearing the queue then ends the outer loop as well.
    w.wakeQueue.clear();
}

Node& World::Instantiate(std::string_view templateName, Node* parent)
{
    const TemplateBuilder* builder = FindTemplate(templateName);
    if (!builder)
        throw std::invalid_argument("unknown template " + std::string(templateName));
    // When this is the outermost scope, it closes before the caller gets the node, so Awake and
    // OnEnable have run by then, but Start has not.
    BuildScope scope;
    Node& root = CreateNode(std::string(templateName), parent);
    (*builder)(root);
    return root;
}

bool World::HasTemplate(std::string_view templateName)
{
    return FindTemplate(templateName) != nullptr;
}

Node* World::Find(std::string_view path) const
{
    for (const auto& s : scenes)
        if (Node* n = s->Find(path))
            return n;
    return nullptr;
}

// --- scenes --------------------------------------------------------------------------------

std::shared_ptr<SceneOperation> World::QueueSceneOp(std::string_view name, LoadMode mode, bool unload,
                                                    std::int64_t delay)
{
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = std::string(name);
    op->mode = mode;
    op->unload = unload;
    // Asked for in frame 10, a delay of 0 gives 10 and a delay of 1 gives 11.
    op->readyFrame = clock.FrameCount() + delay;
    sceneOps.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> World::LoadScene(std::string_view name, LoadMode mode)
{
    return QueueSceneOp(name, mode, false, 0);
}

std::shared_ptr<SceneOperation> World::LoadSceneAsync(std::string_view name, LoadMode mode)
{
    return QueueSceneOp(name, mode, false, 1);
}

std::shared_ptr<SceneOperation> World::UnloadScene(std::string_view name)
{
    return QueueSceneOp(name, LoadMode::Additive, true, 0);
}

std::shared_ptr<SceneOperation> World::UnloadScene(Scene& scene)
{
    auto op = QueueSceneOp(scene.Name(), LoadMode::Additive, true, 0);
    op->target = &scene;
    // Tells "no target given" from "target already gone", which both read as null. Without it,
    // unloading a dead scene could fall back to the name and hit another copy.
    op->targeted = true;
    return op;
}

void World::ProcessSceneOps()
{
    // Operations run in the order they were asked for; a later one waits for an earlier one.
    while (!sceneOps.empty() && sceneOps.front()->readyFrame <= clock.FrameCount()) {
        // Taken off the queue before it runs, because its callbacks may append further operations.
        std::shared_ptr<SceneOperation> op = std::move(sceneOps.front());
        sceneOps.erase(sceneOps.begin());
        if (op->unload)
            UnloadNow(*op);
        else
            LoadNow(*op);
        // Also set when the scene was unknown or the unload was refused; `succeeded` is set only
        // where the work was carried out.
        op->done = true;
        op->progress = 1;
        op->completed.Raise(*op);
    }
    for (auto& op : sceneOps)
        if (!op->done)
            op->progress = std::max(op->progress, 0.5f);
}

void World::LoadNow(SceneOperation& op)
{
    // Looked up before anything is destroyed, so an unknown name leaves the loaded scenes as they
    // are.
    const SceneBuilder* builder = FindSceneBuilder(op.sceneName);
    if (!builder) {
        ReportFault("scene loading", "unknown scene " + op.sceneName);
        return;
    }
    if (op.mode == LoadMode::Single) {
        while (scenes.size() > 1)
            DestroyScene(*scenes.back());
    }
    auto owned = std::make_unique<Scene>(op.sceneName, SceneBuildIndex(op.sceneName));
    Scene& scene = *owned;
    scenes.push_back(std::move(owned));
    // An additive scene also becomes active when only the persistent one was. This comes before
    // the builder runs, so in Single mode nodes created without a parent land in the new scene.
    if (op.mode == LoadMode::Single || &ActiveScene() == &PersistentScene())
        SetActiveScene(scene);
    {
        // The scope closes before `loaded` is set and sceneLoaded is raised, so listeners find the
        // components awake. If the builder throws, the scene stays with what was built so far.
        BuildScope scope;
        try {
            (*builder)(scene);
        } catch (...) {
            ReportCurrentException("building scene " + op.sceneName);
        }
    }
    scene.loaded = true;
    op.succeeded = true;
    op.result = &scene;
    sceneLoaded.Raise(scene, op.mode);
}

void World::UnloadNow(SceneOperation& op)
{
    Scene* target = nullptr;
    for (std::size_t i = 1; i < scenes.size(); ++i)
        if (op.targeted ? scenes[i].get() == op.target.Get() : scenes[i]->Name() == op.sceneName) {
            target = scenes[i].get();
            break;
        }
    // The last ordinary scene can't be unloaded: with the persistent scene, Menu and Level the
    // size is 3 and Menu may go, after which the size is 2 and Level is refused.
    if (!target || scenes.size() <= 2) {
        spdlog::warn("unload of scene {} refused", op.sceneName);
        return;
    }
    DestroyScene(*target);
    op.succeeded = true;
}

void World::DestroyScene(Scene& scene)
{
    for (auto& root : scene.roots)
        DestroyTree(*root);
    scene.loaded = false;
    if (!tearingDown)
        sceneUnloaded.Raise(scene);
    // The persistent scene keeps its place in the list and its nodes; only their components have
    // been ended.
    if (&scene == &PersistentScene())
        return;
    // Asked while the scene still exists, because Same reads the slot and generation from it.
    const bool wasActive = activeScene.Same(&scene);
    auto it = std::ranges::find_if(scenes, [&](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> doomed = std::move(*it);
    scenes.erase(it);
    doomed.reset();
    // The oldest ordinary scene takes over and listeners hear of it; with none left, the
    // persistent scene takes over without an event.
    if (wasActive && !tearingDown && scenes.size() > 1)
        SetActiveScene(*scenes[1]);
    else if (wasActive)
        activeScene = scenes.front().get();
}

Scene* World::FindScene(std::string_view name) const
{
    for (const auto& s : scenes)
        if (s->Name() == name)
            return s.get();
    return nullptr;
}

Scene& World::ActiveScene() const
{
    Scene* s = activeScene.Get();
    return s ? *s : *scenes.front();
}

void World::SetActiveScene(Scene& scene)
{
    if (activeScene.Same(&scene))
        return;
    activeScene = &scene;
    activeSceneChanged.Raise(scene);
}

void World::DontDestroyOnLoad(Node& node)
{
    // Only whole trees change scene, so a node deep in a tree takes its root and everything under
    // it along.
    Node* root = &node;
    while (root->Parent())
        root = root->Parent();
    MoveToScene(*root, PersistentScene());
}

void World::MoveToScene(Node& node, Scene& scene)
{
    if (node.Parent())
        node.SetParent(nullptr, true);
    if (&node.Scene() == &scene)
        return;
    // `owned` keeps the tree alive between leaving the old list and joining the end of the new
    // one.
    std::unique_ptr<Node> owned = node.scene->TakeRoot(node);
    node.MoveToScene(scene);
    scene.InsertRoot(std::move(owned));
}

// --- application ---------------------------------------------------------------------------

void World::NotifyQuit()
{
    // Quit is passed on without asking whether the component is active and enabled, unlike pause
    // and focus.
    ForEachComponent([](Component& c) { Guarded([&] { return c.Describe(); }, [&] { c.OnApplicationQuit(); }); });
}

void World::NotifyPause(bool paused)
{
    ForEachComponent([paused](Component& c) {
        if (c.IsActiveAndEnabled())
            Guarded([&] { return c.Describe(); }, [&] { c.OnApplicationPause(paused); });
    });
}

void World::NotifyFocus(bool focused)
{
    ForEachComponent([focused](Component& c) {
        if (c.IsActiveAndEnabled())
            Guarded([&] { return c.Describe(); }, [&] { c.OnApplicationFocus(focused); });
    });
}

} // namespace engine
