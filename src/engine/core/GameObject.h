#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class World;

// A named object in the scene tree with a transform and components. The world
// owns every object; an object owns its children and its components.
class GameObject {
  public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Transform transform;

    World& world() const { return *owner; }
    // A number that no other object of the run has, live or gone.
    int GetInstanceID() const { return instanceId; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    GameObject* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    GameObject* GetChild(size_t i) const { return children[i].get(); }
    // Moves the object under a new parent (nullptr: to the top level). With
    // worldPositionStays the world position is kept, else the local one.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    // Finds a descendant by path ("a/b/c"), active or not.
    GameObject* FindChild(std::string_view path) const;
    // Path from the top level, "root/child/grandchild".
    std::string Path() const;
    bool IsDestroyed() const { return destroyed; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // This object's or a descendant's, depth first; inactive ones only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  private:
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);

    static inline int lastInstanceId = 0;
    World* owner;
    int instanceId = ++lastInstanceId;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false; // queued for destruction at the end of the frame
    bool survivesSceneChange = false;
};
