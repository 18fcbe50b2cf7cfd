#pragma once

#include <memory>

namespace slime {

class GameObject;
class StepRun;
class TransformStamp;

// Behaviour attached to a GameObject. Every component gets create() once and setUp() once,
// both before its first frame():
// - components of a scene being loaded: create() of all of them in tree order, then setUp()
//   in the scene's declared order, then the rest in tree order (inactive objects included);
// - components added later (addComponent, instantiate): create() at once (after the whole
//   copy is built, for instantiate), setUp() before the next frame phase.
class Component {
public:
    virtual ~Component() = default;

    // The owner; valid once the component is attached.
    GameObject& gameObject() const { return *gameObject_; }
    bool attached() const { return gameObject_ != nullptr; }

    virtual void create() {}
    virtual void setUp() {}
    // Every frame while the object is active in the hierarchy; dt in seconds of game time.
    // This default does nothing and tells the engine so, which then leaves the component out
    // of its frames: an override must not call it.
    virtual void frame(float dt) {
        (void)dt;
        stepless_ = true;
    }
    // The object is being destroyed (or its scene unloaded); its timers have already ended.
    virtual void destroyed() {}
    // Copy for template instantiation; nullptr means "not copied" (game components are
    // added to the copy afterwards).
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

    // Steps a run of components that step in batches with this step (see stepInBatches).
    using BatchStep = void (*)(const StepRun& run, float dt);

protected:
    // Components of one kind that share what a frame reads: the engine steps each run of them
    // next to each other in frame order by one call of `step`, in place of their frame(), so
    // that what they share is read once per run. Such a component never rests and is never
    // left out as stepless; its frame() stays a run of one, for callers outside the engine.
    void stepInBatches(BatchStep step) { batch_ = step; }

    // Leaves this component out of frames until wake(): for a step with nothing to do until
    // the component itself is told otherwise. Asleep it counts as resting.
    void sleep() { sleeping_ = true; }
    void wake();

    // While each stamp given holds, frame() would do nothing: the engine then leaves the step
    // out without calling it. The stamps are the component's own members.
    void restWhile(const TransformStamp* first, const TransformStamp* second = nullptr) {
        rests_.first = first;
        rests_.second = second;
    }

private:
    // Not copied: a copy's stamps would be the original's.
    struct Rests {
        Rests() = default;
        Rests(const Rests&) {}
        // Forgets the stamps whatever it is assigned, itself included.
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
        Rests& operator=(const Rests&) {
            first = second = nullptr;
            return *this;
        }
        ~Rests() = default;
        const TransformStamp* first = nullptr;
        const TransformStamp* second = nullptr;
    };

    friend class GameObject;
    friend class Engine;
    friend class StepRun;
    GameObject* gameObject_ = nullptr;
    bool created_ = false;
    bool setUpDone_ = false;
    bool stepless_ = false;
    bool sleeping_ = false;
    BatchStep batch_ = nullptr;
    Rests rests_;
};

}  // namespace slime
