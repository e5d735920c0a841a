/*
 * Keeps the object tree and passes activation down it. SetActive and SetParent both end in
 * UpdateActiveInHierarchy, which combines the object's own flag with its parent's state, stores
 * the result, tells the components and then goes on to the children. Ownership moves with the
 * tree: a child sits in its parent's list, an object without a parent in the world's roots.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

GameObject::GameObject(World& world, std::string name_)
    : name(std::move(name_)), transform(*this), owner(&world) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf;
    // An unchanged state ends the walk here, since the children depend on this object only through
    // that state.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    if (owner->buildDepth == 0) {
        // Copies, since the hooks may add components or children.
        std::vector<Component*> own;
        for (auto& c : components)
            own.push_back(c.get());
        for (Component* c : own) {
            if (now)
                c->Refresh();
            else
                c->GoInactive();
        }
    }
    std::vector<GameObject*> kids;
    for (auto& child : children)
        kids.push_back(child.get());
    for (GameObject* child : kids)
        if (child->parent == this) child->UpdateActiveInHierarchy(activeInHierarchy);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == this) return; // would make a cycle
    // Taken before the move, because the matrix depends on the parent the object has now.
    const Matrix4 world = transform.LocalToWorldMatrix();
    // Holds ownership between the two lists, so the object stays alive while it belongs to
    // neither.
    std::unique_ptr<GameObject> self = owner->Detach(this);
    parent = newParent;
    if (newParent)
        newParent->children.push_back(std::move(self));
    else
        owner->roots.push_back(std::move(self));
    if (worldPositionStays) {
        transform.SetPosition(world.GetTranslation());
        if (newParent) {
            const Vector3 ps = newParent->transform.LossyScale();
            const Vector3 s = transform.localScale;
            transform.localScale = {s.x / (ps.x ? ps.x : 1), s.y / (ps.y ? ps.y : 1),
                                    s.z / (ps.z ? ps.z : 1)};
            transform.localEulerAngles =
                transform.localEulerAngles - newParent->transform.EulerAngles();
        }
    }
    // Comes last, so that hooks run by the change find the object under its new parent with its
    // transform settled.
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy : true);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // Without a slash the count is npos, which makes the head the whole path.
    const std::string_view head = path.substr(0, slash);
    for (auto& child : children) {
        if (child->name != head) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name: when "a/b" is not found under the first "a", the loop goes on
        // to the next one.
        if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject = this;
    components.push_back(std::move(component));
    // By now the component has its object and is in the list, so the world is told of a component
    // that is fully attached.
    owner->Registered(raw);
}
