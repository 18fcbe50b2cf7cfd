#include "platform/engine/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "platform/check/CacheCheck.h"
#include "platform/engine/StepRun.h"
#include "platform/engine/TransformStamp.h"

namespace slime {

namespace {

std::vector<Engine*>& livingEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

// Holds a flag raised for a scope, also when a game callback throws.
class Raised {
public:
    explicit Raised(int& level) : level_(level) { ++level_; }
    ~Raised() { --level_; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    int& level_;
};

void gatherActive(const GameObject& obj, std::vector<Component*>& out) {
    if (!obj.active) return;
    for (const auto& c : obj.components()) out.push_back(c.get());
    for (const auto& child : obj.children()) gatherActive(*child, out);
}

// "VerticalLayout on Canvas/Panels/…", for the cache check's line.
std::string stepName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return std::string(status == 0 ? plain.get() : mangled) + " on " + c.gameObject().path();
}

std::string textOf(Vec2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

const char* fieldName(const GameObject& object, const TransformField& field) {
    if (&field == &object.localPosition) return "localPosition";
    if (&field == &object.localScale) return "localScale";
    return "size";
}

}  // namespace

Engine::Engine() : persistentRoot_("DontDestroyOnLoad", this) {
    persistentRoot_.localPosition = canvasSize * 0.5f;
    persistentRoot_.size = canvasSize;
    livingEngines().push_back(this);
}

Engine::~Engine() {
    // Every object ends as if destroyed, so that components unregister themselves and end
    // their timers and subscriptions instead of leaving process-wide pointers to freed memory.
    if (scene_) scene_->root().destroyTree();
    persistentRoot_.destroyTree();
    std::erase(livingEngines(), this);
}

Engine& Engine::current() {
    if (livingEngines().empty()) throw std::logic_error("no engine is running");
    return *livingEngines().back();
}

bool Engine::hasCurrent() { return !livingEngines().empty(); }

void Engine::registerScene(std::string name, std::function<void(Scene&)> build) {
    builders_[std::move(name)] = std::move(build);
}

bool Engine::hasScene(const std::string& name) const { return builders_.contains(name); }

void Engine::loadScene(const std::string& name) {
    if (!hasScene(name)) throw std::invalid_argument("unknown scene '" + name + "'");
    if (busy_ > 0) {
        pendingLoad_ = name;
        return;
    }
    doLoad(name);
}

void Engine::doLoad(const std::string& name) {
    std::string next = name;
    for (;;) {
        {
            Raised busy(busy_);
            if (scene_) {
                // Kept in memory until the frame ends: the tap that asked for this load may
                // still be running on the old scene.
                scene_->root().destroyTree();
                retired_.push_back(std::move(scene_));
            }
            scene_ = std::make_unique<Scene>(next, *this);
            // A copy: the build may register scenes.
            const auto build = builders_.find(next)->second;
            {
                building_ = true;
                struct Lower {
                    bool& flag;
                    ~Lower() { flag = false; }
                } lower{building_};
                build(*scene_);
            }
            runLoadPhases(*scene_);
        }
        if (!pendingLoad_) return;
        next = std::move(*pendingLoad_);
        pendingLoad_.reset();
    }
}

void Engine::runLoadPhases(Scene& loading) {
    std::vector<Component*> all;
    loading.root().componentsInTree(all);
    persistentRoot_.componentsInTree(all);
    for (Component* c : all) {
        if (c->created_ || c->gameObject().isDestroyed()) continue;
        c->created_ = true;
        c->create();
    }
    std::vector<Component*> declared;
    for (const GameObject* obj : loading.declaredSetUpOrder()) {
        if (!obj) continue;
        for (const auto& c : obj->components()) declared.push_back(c.get());
    }
    runSetUps(declared);
    // Again: create() may have added objects.
    all.clear();
    loading.root().componentsInTree(all);
    persistentRoot_.componentsInTree(all);
    runSetUps(all);
    flushSetUps();
}

void Engine::start(const std::vector<Component*>& components) {
    if (building_) return;
    for (Component* c : components) {
        if (c->created_ || c->gameObject().isDestroyed()) continue;
        c->created_ = true;
        pendingSetUp_.push_back(c);
        c->create();
    }
}

void Engine::runSetUps(const std::vector<Component*>& components) {
    for (Component* c : components) {
        if (!c->created_ || c->setUpDone_ || c->gameObject().isDestroyed()) continue;
        c->setUpDone_ = true;
        c->setUp();
    }
}

void Engine::runPendingSetUps() {
    while (!pendingSetUp_.empty()) {
        const std::vector<Component*> batch = std::exchange(pendingSetUp_, {});
        runSetUps(batch);
    }
}

void Engine::post(std::function<void()> fn) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
    anyPosted_ = true;
}

void Engine::runPosted() {
    // A plain read first: most frames nothing was posted, and an exchange is a full barrier.
    if (!anyPosted_.load(std::memory_order_relaxed) || !anyPosted_.exchange(false)) return;
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(postedMutex_);
        batch.swap(posted_);
    }
    for (auto& fn : batch) fn();
}

void Engine::runFrame(double dt) {
    if (!std::isfinite(dt) || dt < 0) {
        throw std::invalid_argument("frame time must be a finite, non-negative number of seconds");
    }
    if (busy_ > 0) throw std::logic_error("runFrame called from inside a frame or a scene load");
    {
        Raised busy(busy_);
        ++frameCount_;
        runPosted();
        flushSetUps();
        timers_.runUntil(clock_.gameTime() + dt);
        flushSetUps();
        tweens_.step(dt);
        flushSetUps();
        runFrames(static_cast<float>(dt));
        flushSetUps();
    }
    finishFrame();
}

// A stamp holds only while the tree stays as it was, so a resting component was not destroyed.
bool Engine::resting(const Component& c) {
    const auto& rests = c.rests_;
    return c.sleeping_ || (rests.first != nullptr && rests.first->holds() &&
                           (rests.second == nullptr || rests.second->holds()));
}

void Component::wake() {
    if (!sleeping_) return;
    sleeping_ = false;
    // Calm frames look only at the components that were awake.
    if (attached() && gameObject().hasEngine()) gameObject().engine().wakeResting();
}

void Engine::recheckResting(Component& c, float dt) {
    const std::uint64_t version = treeVersion_;
    const std::uint64_t changes = changes_;
    rechecking_ = &c;
    c.frame(dt);
    rechecking_ = nullptr;
    if (treeVersion_ != version || changes_ != changes) {
        CacheCheck::fail(
            "resting step", stepName(c),
            "tree version " + std::to_string(version) + ", changes " + std::to_string(changes),
            "tree version " + std::to_string(treeVersion_) + ", changes " +
                std::to_string(changes_));
    }
}

void Engine::restingStepMoved(const GameObject& object, const TransformField& field,
                              Vec2 kept) const {
    CacheCheck::fail("resting step",
                     stepName(*rechecking_) + ", " + object.path() + "." + fieldName(object, field),
                     textOf(kept), textOf(field));
}

void Engine::recheckCalm(float dt) {
    auto awake = awake_.begin();
    for (Component* c : stepping_) {
        if (awake != awake_.end() && *awake == c) {
            ++awake;
            continue;
        }
        if (!c->setUpDone_) continue;
        if (!resting(*c)) {
            CacheCheck::fail("calm frame", stepName(*c), "resting", "its stamps no longer hold");
        }
        recheckResting(*c, dt);
    }
}

void Engine::gatherStepping() {
    stepping_.clear();
    if (scene_) gatherActive(scene_->root(), stepping_);
    gatherActive(persistentRoot_, stepping_);
    std::erase_if(stepping_, [](const Component* c) { return c->stepless_; });
    steppingStale_ = false;
}

void Engine::runFrames(float dt) {
    if (steppingStale_) gatherStepping();
    const std::uint64_t version = treeVersion_;
    const std::uint64_t changes = changes_;
    // Nothing moved since a loop that nothing moved during: what rested then rests still, so
    // only the others need looking at.
    const bool fromAwake = calmAt_ == changes;
    if (fromAwake && CacheCheck::on()) recheckCalm(dt);
    const std::vector<Component*>& steps = fromAwake ? awake_ : stepping_;
    bool foundStepless = false;
    bool foundResting = false;
    // The lists do not change during the loop; objects destroyed meanwhile stay in memory
    // until finishFrame, so the pointers hold. Once the tree changed, each one is checked.
    for (auto at = steps.begin(); at != steps.end(); ++at) {
        Component* c = *at;
        if (c->batch_ != nullptr) {
            const auto first = at;
            while (at + 1 != steps.end() && at[1]->batch_ == c->batch_) ++at;
            c->batch_(StepRun(*this, &*first, static_cast<std::size_t>(at - first) + 1, version),
                      dt);
            continue;
        }
        if (!c->setUpDone_) continue;
        if ((c->sleeping_ || c->rests_.first != nullptr) && resting(*c)) {
            foundResting = true;
            if (CacheCheck::on()) recheckResting(*c, dt);
            continue;
        }
        if (treeVersion_ != version && !c->gameObject().activeInHierarchy()) continue;
        c->frame(dt);
        foundStepless = foundStepless || c->stepless_;
    }
    if (foundStepless) std::erase_if(stepping_, [](const Component* c) { return c->stepless_; });
    if (changes_ != changes) {
        calmAt_ = notCalm;
        return;
    }
    // Nothing moved during the loop: what rests now rests in the next frame too, unless
    // something moves before it.
    if (!fromAwake) awake_ = stepping_;
    if (!fromAwake || foundResting || foundStepless) {
        std::erase_if(awake_, [](const Component* c) {
            return c->stepless_ || (c->setUpDone_ && resting(*c));
        });
    }
    calmAt_ = changes;
}

void Engine::finishFrame() {
    if (pendingLoad_) {
        const std::string next = std::move(*pendingLoad_);
        pendingLoad_.reset();
        doLoad(next);
    }
    if (!retired_.empty()) retired_.clear();
    if (scene_) scene_->root().freeDestroyed();
    persistentRoot_.freeDestroyed();
}

}  // namespace slime
