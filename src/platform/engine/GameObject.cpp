/*
 * Keeps the tree of objects: each node owns its children and components, and changes to the tree
 * or to a transform are reported to the engine, whose counters let frames skip work. Moves pass
 * through release(), which takes a node out of its parent, and adopt(), which puts it under
 * another. Destruction has two steps: destroyTree() ends timers and tells the components, while
 * the memory stays until the engine frees destroyed objects, so pointers held by a running frame
 * stay valid. World geometry is worked out from the local values on each call.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace slime {

GameObject::GameObject(std::string name, Engine* engine)
    : name_(std::move(name)), engine_(engine) {}

ActiveFlag& ActiveFlag::operator=(bool on) {
    if (on_ != on) {
        on_ = on;
        owner_.treeChangedAt(owner_);
    }
    return *this;
}

void TransformField::moved(Vec2 before) { owner_.transformChanged(*this, before); }

void GameObject::transformChanged(const TransformField& field, Vec2 before) {
    if (parent_ != nullptr) ++parent_->childMoves_;
    if (engine_ == nullptr) return;
    if (engine_->rechecking()) engine_->restingStepMoved(*this, field, before);
    // A watch on this object or its parent means a resting step may depend on the field, so
    // resting steps must be looked at again. Otherwise only the count for moved world rects goes
    // up.
    if (watched_ || (parent_ != nullptr && parent_->watched_)) {
        engine_->wakeResting();
    } else {
        engine_->transformMoved();
    }
}

void GameObject::treeChanged() {
    // A component just attached has not run frame() yet, so it cannot be known as stepless and the
    // step list must be rebuilt.
    if (engine_ != nullptr) engine_->treeChanged(true);
}

void GameObject::treeChangedAt(const GameObject& subtree) {
    if (engine_ != nullptr) engine_->treeChanged(subtree.maySteps());
}

// Components become stepless only once the default frame() has run, so one not stepped yet counts
// as stepping. A subtree without any such component can move or toggle without a rebuild of the
// step list.
bool GameObject::maySteps() const {
    for (const auto& c : components_) {
        if (!c->stepless_) return true;
    }
    return std::any_of(children_.begin(), children_.end(),
                       [](const auto& child) { return child->maySteps(); });
}

GameObject::~GameObject() = default;

GameObject& GameObject::addChild(std::string name) {
    return adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), engine_)));
}

GameObject& GameObject::adopt(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    GameObject& added = *child;
    treeChangedAt(added);
    children_.push_back(std::move(child));
    // Under a destroyed parent nothing may tick or run; the child goes with it.
    if (destroyed_) added.destroyTree();
    return added;
}

// Needs a parent. The caller receives ownership, and dropping the result frees the whole subtree.
std::unique_ptr<GameObject> GameObject::release() {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    treeChangedAt(*this);
    return self;
}

GameObject& GameObject::topRoot() {
    GameObject* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

void GameObject::setParent(GameObject& newParent) {
    if (!parent_) throw std::logic_error("setParent: '" + name_ + "' is a root");
    if (destroyed_ || newParent.destroyed_) {
        throw std::logic_error("setParent: '" + name_ + "' or its new parent is destroyed");
    }
    if (newParent.engine_ != engine_) {
        throw std::logic_error("setParent: '" + newParent.name_ + "' belongs to another engine");
    }
    // The walk starts at newParent itself, so an object cannot become its own parent or go below
    // its own descendant, which would leave a cycle that owns itself.
    for (const GameObject* up = &newParent; up; up = up->parent_) {
        if (up == this) {
            throw std::logic_error("setParent: '" + newParent.name_ + "' is inside '" + name_ +
                                   "'");
        }
    }
    // Local position and scale are kept, so the world rect may change. The object becomes the last
    // sibling, even under the same parent.
    newParent.adopt(release());
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int last = static_cast<int>(siblings.size()) - 1;
    const auto from = siblings.begin() + siblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, last);
    if (from != to) treeChangedAt(*this);
    if (from < to) {
        // With siblings A B C D, moving B to 2 gives A C B D; the other branch moves D to 1 and
        // gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

// An empty path gives this object, and empty segments are skipped. Only the first child with a
// matching name is followed, so a later namesake is not searched.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        const auto& kids = at->children_;
        auto it = std::find_if(kids.begin(), kids.end(),
                               [segment](const auto& child) { return child->name_ == segment; });
        if (it == kids.end()) return nullptr;
        at = it->get();
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    // The root's name is left out, so the result can be looked up with find() on the root.
    if (!parent_) return {};
    const std::string above = parent_->path();
    return above.empty() ? name_ : above + '/' + name_;
}

bool GameObject::activeInHierarchy() const {
    if (destroyed_) return false;
    for (const GameObject* up = this; up; up = up->parent_) {
        if (!up->active) return false;
    }
    return true;
}

GameObject::Placement GameObject::placement() const {
    if (!parent_) return {localPosition, localScale};
    return placementUnder(parent_->placement());
}

GameObject::Placement GameObject::placementUnder(const Placement& parent) const {
    // Under a parent at (100, 50) with scale (2, 2), a child at (10, 0) with scale (0.5, 0.5)
    // lands at (120, 50) with scale (1, 1).
    return {parent.centre + scaled(localPosition, parent.scale), scaled(parent.scale, localScale)};
}

Vec2 GameObject::worldPosition() const { return placement().centre; }

Vec2 GameObject::worldScale() const { return placement().scale; }

Rect GameObject::worldRect() const { return rectAt(placement()); }

Rect GameObject::rectAt(const Placement& at) const {
    // A negative scale mirrors the object but must not give a negative width: size 100 at scale
    // -0.5 is 50 wide.
    const float w = std::fabs(size.x() * at.scale.x);
    const float h = std::fabs(size.y() * at.scale.y);
    return {at.centre.x - w / 2, at.centre.y - h / 2, w, h};
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    // Set before start(), whose create() call may already ask for the owner.
    added->gameObject_ = this;
    components_.push_back(std::move(component));
    treeChanged();
    if (engine_ && !destroyed_) engine_->start({added});
}

void GameObject::componentsInTree(std::vector<Component*>& out) const {
    for (const auto& c : components_) out.push_back(c.get());
    for (const auto& child : children_) child->componentsInTree(out);
}

Disposable GameObject::every(double periodSeconds, std::function<void()> tick) {
    if (destroyed_) return {};
    Disposable handle = engine().timers().every(periodSeconds, std::move(tick));
    own(handle);
    return handle;
}

Disposable GameObject::after(double delaySeconds, std::function<void()> once) {
    if (destroyed_) return {};
    Disposable handle = engine().timers().after(delaySeconds, std::move(once));
    own(handle);
    return handle;
}

void GameObject::own(Disposable handle) {
    if (!handle.active()) return;
    if (destroyed_) {
        handle.dispose();
        return;
    }
    owned_.push_back(std::move(handle));
    // Objects that start many short timers would otherwise pile up dead handles.
    if (owned_.size() >= ownedPruneAt_) {
        std::erase_if(owned_, [](const Disposable& d) { return !d.active(); });
        // Doubling keeps the sweeps rare: with 40 handles still active, the next one comes at 80.
        ownedPruneAt_ = std::max<std::size_t>(16, owned_.size() * 2);
    }
}

void GameObject::destroyTree() {
    if (destroyed_) return;
    // Raised before any callback, so a nested destroy returns at once and a handle given to own()
    // meanwhile is disposed immediately.
    destroyed_ = true;
    treeChangedAt(*this);
    std::vector<Disposable> ending = std::move(owned_);
    owned_.clear();
    for (Disposable& handle : ending) handle.dispose();
    // By index, since destroyed() may attach components and make the vector reallocate.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->destroyed();
    // A copy of the pointers, because callbacks may take children out of the list; those destroyed
    // that way stay in memory in the graveyard.
    std::vector<GameObject*> kids;
    for (const auto& child : children_) kids.push_back(child.get());
    for (GameObject* child : kids) child->destroyTree();
}

void GameObject::destroy() {
    if (destroyed_) return;
    destroyTree();
    if (!parent_) return;
    // Found before release() cuts the link to the parent. A child destroyed along with its parent
    // stays inside it and is freed with it.
    GameObject& top = topRoot();
    top.graveyard_.push_back(release());
}

void GameObject::dontDestroyOnLoad() {
    Engine& owner = engine();
    if (destroyed_ || &topRoot() == &owner.persistentRoot()) return;
    if (!parent_) throw std::logic_error("dontDestroyOnLoad: '" + name_ + "' is a root");
    owner.persistentRoot().adopt(release());
}

void GameObject::throwNoEngine() const {
    throw std::logic_error("'" + name_ + "' is not in an engine's tree");
}

}  // namespace slime
