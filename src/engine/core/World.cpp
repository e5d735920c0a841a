/*
 * Runs a world frame by frame and decides when its objects and components come to life, are called
 * and are freed. Components enter through Registered, are refreshed at once or when the outermost
 * BuildScope closes, wait in pendingStart for Start, and then take part in the ForEachLive passes
 * of Frame. Destroy and LoadScene only fill queues, which EndOfFrame empties after the last hook
 * pass. Because hooks may create or destroy things while a list is being walked, Forget and
 * EndTask leave null slots behind, and these are swept at fixed points of the frame.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
// Frame times are summed in floating point; this keeps 5 steps of 0.02 s in
// 6 frames of 1/60 s from slipping by one frame.
constexpr double fixedTolerance = 1e-7;
} // namespace

World::World() = default;

World::~World() {
    // The run ends: every object is disabled and destroyed with its hooks,
    // while the services they unregister from (the physics world) still exist.
    std::vector<GameObject*> all;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        all.push_back(it->get());
    DestroyAllNow(all);
    // Hooks may have made objects of their own.
    while (!roots.empty())
        DestroyNow(roots.back().get());
    tasks.clear();
    services.clear();
}

namespace {
// " at t=1.250": the game time, for debug lines.
std::string AtGameTime() {
    char text[32];
    std::snprintf(text, sizeof text, " at t=%.3f", Time::time);
    return text;
}
} // namespace

World::BuildScope::BuildScope(World& w) : world(w) {
    ++world.buildDepth;
}

World::BuildScope::~BuildScope() {
    // Only the outermost scope releases the held components: an Instantiate inside a scene builder
    // takes buildDepth from 1 to 2 and back to 1, so its objects wake when the whole scene is
    // built.
    if (--world.buildDepth > 0) return;
    // Awake and OnEnable of everything built, in the order it was added.
    std::vector<Component*> built;
    // Swapped out first, because Awake may instantiate more, which fills and empties pendingAwake
    // while this loop runs.
    built.swap(world.pendingAwake);
    for (Component* c : built)
        if (c) c->Refresh();
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    raw->parent = parent;
    if (parent) {
        // The new object is itself active, so its state in the hierarchy is just its parent's.
        raw->activeInHierarchy = parent->activeInHierarchy;
        parent->children.push_back(std::move(object));
    } else {
        roots.push_back(std::move(object));
    }
    return raw;
}

GameObject* World::Instantiate(const Template& build, std::string name, GameObject* parent) {
    // The scope closes after the return value is taken but before the caller gets it, so Awake and
    // OnEnable have already run on the returned object, unless an outer scope is open.
    BuildScope scope(*this);
    GameObject* root = CreateObject(std::move(name), parent);
    build(*root);
    return root;
}

void World::Registered(Component* component) {
    components.push_back(component);
    if (buildDepth > 0)
        pendingAwake.push_back(component);
    else
        component->Refresh();
}

void World::QueueStart(Component* component) {
    pendingStart.push_back(component);
}

// Starts queued by a Start call go into the emptied pendingStart and wait for the next RunStarts.
// A component that is not live at its turn leaves the queue unstarted and needs another
// QueueStart; the started flag makes duplicate entries harmless.
void World::RunStarts() {
    std::vector<Component*> due;
    due.swap(pendingStart);
    for (Component* c : due) {
        if (c && c->live && !c->started) {
            c->started = true;
            c->Start();
        }
    }
}

void World::Destroy(GameObject* object) {
    // The flag keeps an object from being queued twice; DestroyAllNow and DestroyNow set it too,
    // so hooks cannot queue an object that is already going.
    if (!object || object->destroyed) return;
    object->destroyed = true;
    pendingDestroy.push_back(object);
}

void World::Destroy(Component* component) {
    if (component) pendingComponentDestroy.push_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
    // ReplaceScene reads the flag on roots only, so on a child it would have no effect.
    if (object->parent) {
        Log::Warn("DontDestroyOnLoad works on top-level objects only: " + object->Path());
        return;
    }
    object->survivesSceneChange = true;
}

// For "a/b/c" the head is "a" and FindChild looks up "b/c" below each active "a". When that fails
// the search goes on into the children, so a deeper "a" can still match. An inactive object hides
// its whole subtree.
GameObject* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    GameObject* found = nullptr;
    std::function<bool(GameObject&)> search = [&](GameObject& o) {
        if (!o.activeInHierarchy) return false;
        if (o.name == head) {
            if (slash == std::string_view::npos) {
                found = &o;
                return true;
            }
            GameObject* tail = o.FindChild(path.substr(slash + 1));
            if (tail && tail->activeInHierarchy) {
                found = tail;
                return true;
            }
        }
        for (auto& child : o.children)
            if (search(*child)) return true;
        return false;
    };
    for (auto& root : roots)
        if (search(*root)) break;
    return found;
}

// The child lists are walked directly, so visit must not add, remove or move objects.
void World::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (auto& child : o.children)
            walk(*child);
    };
    for (auto& root : roots)
        walk(*root);
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes[name] = std::move(builder);
}

bool World::LoadScene(const std::string& name) {
    if (!scenes.contains(name)) {
        Log::Error("Scene \"" + name + "\" is not registered; staying in \"" + activeScene + "\"");
        return false;
    }
    // A later call in the same frame overwrites this name, so the last request wins.
    queuedScene = name;
    return true;
}

void World::LoadSceneNow(const std::string& name) {
    if (!scenes.contains(name)) {
        Log::Error("Scene \"" + name + "\" is not registered");
        return;
    }
    // The leaving objects are freed before this returns, so pointers to them are dead afterwards;
    // LoadScene puts that off to the end of the frame.
    ReplaceScene(name);
}

void World::ReplaceScene(const std::string& name) {
    // Collected before destroying, since DestroyNow erases from roots.
    std::vector<GameObject*> leaving;
    for (auto& root : roots)
        if (!root->survivesSceneChange) leaving.push_back(root.get());
    DestroyAllNow(leaving);
    // Set between the two halves: hooks of the leaving objects still see the old scene name, Awake
    // in the new ones sees the new name.
    activeScene = name;
    {
        BuildScope scope(*this);
        scenes[name](*this);
    }
    if (Log::Enabled(LogLevel::Debug)) {
        size_t objects = 0;
        ForEachObject([&objects](GameObject&) { ++objects; });
        Log::Debug("Scene \"" + name + "\" loaded: " + std::to_string(objects) + " objects" +
                   AtGameTime());
    }
}

template <class Hook> void World::ForEachLive(Hook hook) {
    // The count is fixed up front, so components added by a hook wait for the next pass. Indexing
    // survives a reallocation of the vector, and Forget nulls entries instead of erasing them, so
    // no component is skipped.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c && c->live && c->started) hook(c);
    }
}

namespace {
std::vector<World::FrameService>& FrameServices() {
    // One list for all worlds, made on first use, so a service can be added before any World
    // exists.
    static std::vector<World::FrameService> services;
    return services;
}
} // namespace

void World::AddFrameService(FrameService service) {
    std::vector<FrameService>& services = FrameServices();
    if (std::find(services.begin(), services.end(), service) == services.end())
        services.push_back(service);
}

void World::Frame(float deltaTime) {
    Time::deltaTime = deltaTime;
    Time::time += deltaTime;
    ++Time::frameCount;

    for (FrameService service : FrameServices())
        service();
    RunStarts();
    fixedAccumulator += deltaTime;
    // With steps of 0.02, a frame of 0.05 runs two and carries 0.01 over, while a frame of 1/60
    // may run none. The tolerance can leave the accumulator a hair below zero, which the next
    // frame makes up.
    while (fixedAccumulator + fixedTolerance >= Time::fixedDeltaTime) {
        fixedAccumulator -= Time::fixedDeltaTime;
        ForEachLive([](Component* c) { c->FixedUpdate(); });
        for (size_t i = 0; i < services.size(); ++i) // a step may make another service
            services[i]->FixedStep(Time::fixedDeltaTime);
    }
    // Components made during the fixed steps get their Start here; ForEachLive skips those not
    // started, so without this they would miss this frame's Update.
    RunStarts();
    ForEachLive([](Component* c) { c->Update(); });
    RunRoutines();
    ForEachLive([](Component* c) { c->LateUpdate(); });
    EndOfFrame();
}

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
    if (!owner->gameObject->ActiveInHierarchy()) {
        Log::Warn("A routine cannot start on the inactive object " + owner->gameObject->Path());
        return {};
    }
    auto task = std::make_unique<Task>(Task{nextTaskId++, owner, std::move(routine), false, {}});
    if (Log::Enabled(LogLevel::Debug)) {
        task->label = "Routine " + std::to_string(task->id) + " of " + owner->TypeName() + " on " +
                      owner->gameObject->Path();
        Log::Debug(task->label + " started" + AtGameTime());
    }
    Task* raw = task.get();
    tasks.push_back(std::move(task));
    // Marks the routine as being on the call stack, so that stopping it from its own code only
    // sets cancelled instead of freeing the frame it runs in. It is a stack because a routine may
    // start another one.
    runningTasks.push_back(raw);
    raw->routine.Begin();
    runningTasks.pop_back();
    const RoutineHandle handle{raw->id};
    if (raw->cancelled || raw->routine.Done()) {
        // Finished or stopped during its first run; its frame can go now.
        for (auto& t : tasks)
            if (t.get() == raw) EndTask(t);
    }
    return handle;
}

// An ended task leaves a null slot; erasing it here would shift the indices RunRoutines is using.
void World::StopRoutine(RoutineHandle handle) {
    for (auto& t : tasks) {
        if (!t || t->id != handle.id) continue;
        if (std::find(runningTasks.begin(), runningTasks.end(), t.get()) != runningTasks.end())
            t->cancelled = true; // destroyed when it next suspends
        else
            EndTask(t);
    }
}

void World::StopRoutinesOf(const Component* owner) {
    for (auto& t : tasks) {
        if (!t || t->owner != owner) continue;
        if (std::find(runningTasks.begin(), runningTasks.end(), t.get()) != runningTasks.end())
            t->cancelled = true;
        else
            EndTask(t);
    }
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
    for (auto& t : tasks)
        if (t && t->id == handle.id) return !t->cancelled && !t->routine.Done();
    return false;
}

size_t World::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& t : tasks)
        if (t && !t->cancelled && !t->routine.Done()) ++n;
    return n;
}

void World::RunRoutines() {
    // Routines started during this pass have already had their first run in StartRoutine, so they
    // are first stepped in the next frame.
    const size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
        Task* task = tasks[i].get();
        if (!task || task->cancelled) continue;
        runningTasks.push_back(task);
        task->routine.Step();
        runningTasks.pop_back();
        // The slot is looked up again because Step may have grown tasks; the Task itself stays put
        // on the heap.
        if (task->cancelled || task->routine.Done()) EndTask(tasks[i]);
    }
    std::erase(tasks, nullptr);
}

void World::EndTask(std::unique_ptr<Task>& task) {
    if (!task->label.empty())
        Log::Debug(task->label +
                   (task->routine.Done() && !task->cancelled ? " ended" : " stopped") +
                   AtGameTime());
    task.reset();
}

void World::EndOfFrame() {
    // Destroying may queue more destruction (OnDestroy hooks); repeat until calm.
    // Taken one at a time: destroying an object drops its descendants and
    // their components from both queues.
    while (!pendingDestroy.empty() || !pendingComponentDestroy.empty()) {
        if (!pendingComponentDestroy.empty()) {
            Component* c = pendingComponentDestroy.front();
            // Removes every entry for this component, as it may have been queued more than once
            // and is about to be freed.
            std::erase(pendingComponentDestroy, c);
            DestroyComponentNow(c);
        } else {
            // DestroyNow takes the object off pendingDestroy itself, which is what moves this loop
            // forward.
            DestroyNow(pendingDestroy.front());
        }
    }
    std::erase(components, nullptr);
    if (!queuedScene.empty()) {
        std::string name;
        // Emptied before the load, so a LoadScene called from the new scene's Awake stays queued
        // for the next frame's end.
        name.swap(queuedScene);
        ReplaceScene(name);
    }
}

// Has to run before a component is freed, so that no queue, list or routine keeps a pointer to it.
void World::Forget(Component* component) {
    StopRoutinesOf(component);
    std::erase(pendingComponentDestroy, component);
    std::replace(components.begin(), components.end(), component, static_cast<Component*>(nullptr));
    std::replace(pendingStart.begin(), pendingStart.end(), component,
                 static_cast<Component*>(nullptr));
    std::replace(pendingAwake.begin(), pendingAwake.end(), component,
                 static_cast<Component*>(nullptr));
}

void World::DestroyComponentNow(Component* component) {
    if (component->live) {
        component->live = false;
        component->OnDisable();
    }
    // A component that never awoke gets no OnDestroy.
    if (component->awoken) component->OnDestroy();
    Forget(component);
    auto& list = component->gameObject->components;
    std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

void World::DestroyAllNow(const std::vector<GameObject*>& objects) {
    // Every object is disabled before any is freed, so that an OnDisable may
    // still reach the other objects of its scene.
    for (GameObject* o : objects) {
        o->destroyed = true;
        o->activeSelf = false;
        o->UpdateActiveInHierarchy(false);
    }
    for (GameObject* o : objects)
        DestroyNow(o);
}

void World::DestroyNow(GameObject* object) {
    // OnDisable for the whole subtree, then OnDestroy, then free it.
    object->destroyed = true;
    object->activeSelf = false;
    object->UpdateActiveInHierarchy(false);
    std::function<void(GameObject&)> destroyHooks = [&](GameObject& o) {
        o.destroyed = true;
        // A child queued along with its parent is dropped here, so EndOfFrame does not destroy it
        // a second time.
        std::erase(pendingDestroy, &o);
        for (auto& c : o.components) {
            if (c->awoken) c->OnDestroy();
            Forget(c.get());
        }
        for (auto& child : o.children)
            destroyHooks(*child);
    };
    destroyHooks(*object);
    std::unique_ptr<GameObject> owned = Detach(object);
    owned.reset();
}

// Hands ownership to the caller, keeping the order of the remaining siblings; dropping the result
// frees the object and its subtree. Returns null when the object is not in its list.
std::unique_ptr<GameObject> World::Detach(GameObject* object) {
    auto& list = object->parent ? object->parent->children : roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == object) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}
