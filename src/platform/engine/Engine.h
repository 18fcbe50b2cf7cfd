#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TimerService.h"
#include "platform/engine/TweenService.h"
#include "platform/engine/VirtualClock.h"

namespace slime {

// Scenes, the persistent root, the clock and the frame loop. The owner (window, headless
// driver, test) creates one; the most recently created living engine is Engine::current().
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when no engine lives.
    static Engine& current();
    static bool hasCurrent();

    VirtualClock& clock() { return clock_; }
    TimerService& timers() { return timers_; }
    TweenService& tweens() { return tweens_; }

    // `build` fills the scene's tree and declares its set-up order; it must not expect any
    // create() or setUp() to have run.
    void registerScene(std::string name, std::function<void(Scene&)> build);
    bool hasScene(const std::string& name) const;
    // Destroys the current scene (persistent objects stay), builds the named one, runs
    // create() and setUp() of its components. Requested inside a frame, a timer, a posted
    // function or a scene's own loading, it happens right after that (the last request wins).
    // An unregistered name throws std::invalid_argument.
    void loadScene(const std::string& name);
    Scene* scene() { return scene_.get(); }
    // Objects here survive scene loads. Same geometry as a scene root.
    GameObject& persistentRoot() { return persistentRoot_; }

    // One frame: posted functions, then the clock moves by dt with the due timer ticks in
    // between, then tweens, then frame(dt) on every component of active objects (scene tree,
    // then persistent tree, depth first), then deferred scene loads and freeing of destroyed
    // objects. A negative or non-finite dt throws std::invalid_argument; so does a call from
    // inside a frame (std::logic_error).
    void runFrame(double dt);
    // Queues fn for the start of the next runFrame (in order). Safe from any thread.
    void post(std::function<void()> fn);

    // Real time the game did not play and the front end has put on the wall clock (a long
    // stall): the handler the game sets (once, or none) runs at the start of the next frame.
    void onTimeAway(std::function<void()> handler) { timeAway_ = std::move(handler); }
    void tellTimeAway() {
        if (timeAway_) post(timeAway_);
    }

    std::uint64_t frameCount() const { return frameCount_; }
    // Moves whenever an object is added, removed, renamed, reordered among its siblings,
    // activated or deactivated, or gains a component: what was found in the tree at one
    // version is still there while it stays.
    std::uint64_t treeVersion() const { return treeVersion_; }
    // An object's position, scale or size changed, or something else that a resting
    // component's stamps do not see (a layout's setting): each one looks again.
    void wakeResting() { ++changes_; }
    // An object that no resting step's stamp reads moved: the world rects changed, what the
    // resting steps read did not.
    void transformMoved() { ++moves_; }
    // Moves with every tree change, transform change and wake: while it stays, no object's
    // world rect moved.
    std::uint64_t changeCount() const { return changes_ + moves_; }
    // Under the cache check, while a resting step runs anyway: no stamp holds, and every
    // write the step makes is a stamp that missed something.
    bool rechecking() const { return rechecking_ != nullptr; }

private:
    friend class GameObject;

    // create() of components added to a live tree, queued for setUp(); nothing while a scene
    // is being built (its load phases take care of them).
    void start(const std::vector<Component*>& components);
    void doLoad(const std::string& name);
    void runLoadPhases(Scene& scene);
    void runSetUps(const std::vector<Component*>& components);
    void flushSetUps() {
        if (!pendingSetUp_.empty()) runPendingSetUps();
    }
    void runPendingSetUps();
    void runPosted();
    void runFrames(float dt);
    void finishFrame();
    // The tree, an object's activity, a sibling order or a component list changed.
    // The resting step now run anyway wrote `field` of `object`, which was `kept`.
    [[noreturn]] void restingStepMoved(const GameObject& object, const TransformField& field,
                                       Vec2 kept) const;
    void treeChanged(bool steppingMayChange) {
        ++treeVersion_;
        ++changes_;
        steppingStale_ = steppingStale_ || steppingMayChange;
    }

    // The components of active objects that may have a frame step, in frame order.
    void gatherStepping();
    static bool resting(const Component& c);
    // Under the cache check: runs the resting `c` anyway and fails if it changed anything.
    [[gnu::cold]] void recheckResting(Component& c, float dt);
    // Under the cache check, in a frame that steps only the awake components: every other one
    // must still rest, and is run anyway.
    [[gnu::cold]] void recheckCalm(float dt);

    VirtualClock clock_;
    TimerService timers_{clock_};
    TweenService tweens_;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Scene>> retired_;  // unloaded, freed when the frame ends
    GameObject persistentRoot_;
    std::vector<Component*> pendingSetUp_;
    std::optional<std::string> pendingLoad_;
    // What frames step, rebuilt after a change that may touch it.
    std::vector<Component*> stepping_;
    bool steppingStale_ = true;
    std::uint64_t treeVersion_ = 0;
    // Moves with the tree version, with wakes and with every transform change a stamp reads:
    // what a resting component's stamps read.
    std::uint64_t changes_ = 0;
    // Moves with the other transform changes.
    std::uint64_t moves_ = 0;
    static constexpr std::uint64_t notCalm = ~std::uint64_t{0};
    // The components of stepping_ that did not rest after the last loop, valid while
    // changes_ stays calmAt_.
    std::vector<Component*> awake_;
    std::uint64_t calmAt_ = notCalm;
    const Component* rechecking_ = nullptr;
    int busy_ = 0;  // > 0 inside a frame or a scene's loading
    bool building_ = false;
    std::uint64_t frameCount_ = 0;
    std::function<void()> timeAway_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    // Set with posted_, so a frame with nothing posted takes no lock.
    std::atomic<bool> anyPosted_{false};
};

}  // namespace slime
