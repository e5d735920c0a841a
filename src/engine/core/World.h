#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

// A builder that fills a freshly made root object: a template ("prefab").
using Template = std::function<void(GameObject& root)>;
// A builder that creates the objects of a scene.
using SceneBuilder = std::function<void(World& world)>;

// A part of a world that a room above core keeps for it (the physics world):
// made on first use, stepped after FixedUpdate on every fixed step, and
// destroyed after the world's objects, which may still use it while they go.
class WorldService {
  public:
    virtual ~WorldService() = default;
    virtual void FixedStep(float deltaTime) = 0;
};

// Everything that exists in a run: the object tree, the running routines, the
// world's services and the scene registry. One frame is Frame(dt): the frame
// services (HTTP replies), starts, fixed steps (FixedUpdate, then the world's
// services: physics and its trigger contacts), Update, routines, LateUpdate,
// then the deferred destructions and a queued scene load.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Creates an object under a parent (nullptr: top level), active.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Makes a root object named `name` under `parent` and runs the template on
    // it. Awake and OnEnable of everything it made run after the template
    // returns, so the template can wire fields first.
    GameObject* Instantiate(const Template& build, std::string name, GameObject* parent = nullptr);
    // Destruction takes effect at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // A top-level object that is kept when a scene replaces the current one.
    void DontDestroyOnLoad(GameObject* object);

    // First object active in the hierarchy whose name is `path`, or whose path
    // ends with `path` ("a/b/c"), in hierarchy order.
    GameObject* Find(std::string_view path) const;
    size_t RootCount() const { return roots.size(); }
    GameObject* GetRoot(size_t i) const { return roots[i].get(); }
    // Calls visit on every object, depth first in hierarchy order.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes.contains(name); }
    // Queues a scene to replace the current one at the end of the frame. An
    // unknown name logs one line, changes nothing and returns false.
    bool LoadScene(const std::string& name);
    const std::string& ActiveScene() const { return activeScene; }
    // Builds a scene at once (used for the first scene of a run).
    void LoadSceneNow(const std::string& name);

    void Frame(float deltaTime);

    // A service a room above core runs at the start of every frame, before
    // anything else (the HTTP client hands over its replies). Adding the same
    // one twice does nothing.
    using FrameService = void (*)();
    static void AddFrameService(FrameService service);

    // The world's service of type S (a WorldService), made on first use.
    template <class S> S& Service();

    // Routine bookkeeping for Component.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    size_t RunningRoutineCount() const;

  private:
    friend class GameObject;
    friend class Component;

    struct Task {
        uint64_t id;
        Component* owner;
        Routine routine;
        bool cancelled = false;
        std::string label; // names it in debug lines; empty when they are off
    };

    // Lifecycle calls are held back while something is being built.
    struct BuildScope {
        explicit BuildScope(World& w);
        ~BuildScope();
        World& world;
    };

    void Registered(Component* component);
    void QueueStart(Component* component);
    void RunStarts();
    template <class Hook> void ForEachLive(Hook hook);
    void RunRoutines();
    // Frees a task's frame, saying in a debug line whether it ended or was stopped.
    static void EndTask(std::unique_ptr<Task>& task);
    void EndOfFrame();
    void DestroyNow(GameObject* object);
    // Top-level objects, all disabled first and then destroyed in order.
    void DestroyAllNow(const std::vector<GameObject*>& objects);
    void DestroyComponentNow(Component* component);
    void Forget(Component* component);
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void ReplaceScene(const std::string& name);

    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> components; // creation order, nulls swept at frame end
    std::vector<Component*> pendingStart;
    std::vector<Component*> pendingAwake; // added while building
    std::vector<GameObject*> pendingDestroy;
    std::vector<Component*> pendingComponentDestroy;
    std::vector<std::unique_ptr<Task>> tasks;
    std::vector<Task*> runningTasks;
    uint64_t nextTaskId = 1;
    int buildDepth = 0;
    double fixedAccumulator = 0;

    std::map<std::string, SceneBuilder> scenes;
    std::string activeScene;
    std::string queuedScene;

    std::vector<std::unique_ptr<WorldService>> services; // in the order they were made
};

template <class S> S& World::Service() {
    for (const auto& service : services)
        if (auto* found = dynamic_cast<S*>(service.get())) return *found;
    services.push_back(std::make_unique<S>());
    return static_cast<S&>(*services.back());
}
