#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/ActiveFlag.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Disposable.h"
#include "platform/engine/TransformField.h"
#include "platform/engine/Vec2.h"

namespace slime {

class Engine;

// A node of the scene tree and, at the same time, the UI rect transform of that node.
// Roots are owned by a Scene or the Engine (or by a test); every other object is owned by
// its parent. Objects never move in memory, so pointers to them stay valid until they are
// destroyed and the frame ends.
class GameObject {
public:
    // A root of a tree without an engine: no timers, tweens or lifecycle calls (handy for UI
    // tests). Scene and Engine make the roots that belong to an engine.
    explicit GameObject(std::string name) : GameObject(std::move(name), nullptr) {}
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) {
        name_ = std::move(name);
        treeChangedAt(*this);
    }

    // --- tree ---
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // A new empty child, last sibling.
    GameObject& addChild(std::string name);
    // Moves this object under newParent as its last child, keeping local position and scale.
    // Throws std::logic_error for a root, a destroyed object or parent, a parent inside this
    // subtree, or a parent of another engine.
    void setParent(GameObject& newParent);
    int siblingIndex() const;
    // Clamped to [0, last]; a root ignores it.
    void setSiblingIndex(int index);
    // Descendant by names joined by '/', relative to this ("Canvas/Cards/Card0"); the first
    // child of a name wins; null when absent. An empty path is this object.
    GameObject* find(std::string_view path) const;
    // Names from below the tree's root down to this object joined by '/'; "" for a root,
    // so root.find(obj.path()) is obj.
    std::string path() const;

    // --- activity ---
    ActiveFlag active{*this};
    bool activeInHierarchy() const;
    void setActive(bool on) { active = on; }
    bool isDestroyed() const { return destroyed_; }
    // A popup (held description, tip, dialog): this subtree is drawn over, and takes the
    // pointer before, everything that is not a popup; see platform/ui/OverlayLayer.h.
    bool overlay = false;
    // From 0 (unseen) to 1, multiplied into the alpha of everything this subtree draws, so a
    // caption can fade out whole, its rim and plate included. Drawing only: it hides nothing
    // from the pointer.
    float opacity = 1;
    // An opacity as drawn: held within [0, 1], a NaN as 0.
    static float heldOpacity(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }
    float drawnOpacity() const { return heldOpacity(opacity); }

    // --- rect transform ---
    // Centre offset from the parent's centre (a root: screen centre).
    TransformField localPosition{*this};
    TransformField localScale{*this, {1, 1}};
    // In units, before any scale.
    TransformField size{*this};
    // Counts the changes of this object's children's transforms; with the engine's tree version
    // it tells a layout whether anything it placed may have moved.
    std::uint64_t childMoves() const { return childMoves_; }
    // A resting step's stamp reads this object: its transform changes, and its children's,
    // wake the resting steps. Others' do not, so that moving floating numbers leave the
    // engine's frames calm. Never cleared: a stamp dropped later only costs a wake.
    void watchTransforms() const { watched_ = true; }
    Vec2 worldPosition() const;  // centre on screen
    Vec2 worldScale() const;
    // Screen rect after the parent chain's positions and scales.
    Rect worldRect() const;
    // The centre on screen and the scale after every parent's.
    struct Placement {
        Vec2 centre;
        Vec2 scale;
    };
    Placement placement() const;
    // placement() when the parent's is already known, as in a walk down the tree (each
    // object's own is otherwise found again from the root).
    Placement placementUnder(const Placement& parent) const;
    // worldRect() at a known placement.
    Rect rectAt(const Placement& at) const;

    // --- components ---
    template <class T, class... A>
    T& addComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& added = *owned;
        attach(std::move(owned));
        return added;
    }
    // First component of that type on this object, or null.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c == nullptr) continue;
            if (auto* found = componentCast<T>(*c)) return found;
        }
        return nullptr;
    }
    // First of that type on this object or its descendants (depth first, inactive ones
    // included), or null.
    template <class T>
    T* getComponentInChildren() const {
        if (T* own = getComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->getComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Appends the components of this subtree in tree order (this object's first).
    void componentsInTree(std::vector<Component*>& out) const;

    // --- things the object owns end with it ---
    // Periodic timer, first tick one period after now. A period below
    // TimerService::minPeriod (or not finite) is refused: the handle comes back inactive.
    Disposable every(double periodSeconds, std::function<void()> tick);
    // One-shot delay; a negative or non-finite delay is refused (inactive handle). A zero
    // delay fires in the next timer phase.
    Disposable after(double delaySeconds, std::function<void()> once);
    // Disposed when this object is destroyed; disposed at once if it already is.
    void own(Disposable handle);

    // Destroys this object and its children: timers, tweens and owned handles end at once,
    // destroyed() runs on every component, the object leaves the tree at once; the memory is
    // freed when the frame ends. Safe from the object's own frame() or a timer; idempotent.
    // A root is only marked destroyed with its subtree: its owner keeps it.
    void destroy();
    // Moves the object to the engine's persistent root so the next scene load keeps it.
    void dontDestroyOnLoad();

    // Throws std::logic_error for a tree without an engine.
    Engine& engine() const {
        if (engine_ == nullptr) throwNoEngine();
        return *engine_;
    }
    bool hasEngine() const { return engine_ != nullptr; }

private:
    friend class ActiveFlag;
    friend class TransformField;
    friend class Engine;
    friend class Scene;
    friend GameObject& instantiate(const GameObject& templ, GameObject& parent);

    GameObject(std::string name, Engine* engine);

    [[noreturn]] void throwNoEngine() const;

    // Adds the component; a live engine runs its create() at once.
    void attach(std::unique_ptr<Component> component);
    static std::unique_ptr<GameObject> copyOf(const GameObject& templ, Engine* engine);
    // Lets a live engine run create() on the components of this freshly copied subtree.
    void startCopiedComponents();
    GameObject& adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> release();
    GameObject& topRoot();
    // Marks this subtree destroyed, ends what it owns and runs destroyed(); no detaching.
    void destroyTree();
    void freeDestroyed() {
        if (!graveyard_.empty()) graveyard_.clear();
    }
    // What the engine steps each frame may have changed: activity, tree, order or components.
    void treeChanged();
    // The same, where only `subtree` came, went, moved in the order or changed its activity:
    // the engine's list of steps stays valid when nothing in it has a frame step.
    void treeChangedAt(const GameObject& subtree);
    // Some component of this subtree has, or may have, a frame step.
    bool maySteps() const;
    // `field`, one of this object's transform values, changed from `before`.
    void transformChanged(const TransformField& field, Vec2 before);

    std::string name_;
    Engine* engine_ = nullptr;
    GameObject* parent_ = nullptr;
    bool destroyed_ = false;
    std::uint64_t childMoves_ = 0;
    mutable bool watched_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Disposable> owned_;
    std::size_t ownedPruneAt_ = 16;
    // On a root only: destroyed subtrees waiting for the end of the frame (a tree without an
    // engine keeps them until the root goes).
    std::vector<std::unique_ptr<GameObject>> graveyard_;
};

// Deep copy of a template subtree (names, transforms, active flags and the components that
// clone()) appended as the last child of `parent`. The template may be inactive.
GameObject& instantiate(const GameObject& templ, GameObject& parent);

}  // namespace slime
