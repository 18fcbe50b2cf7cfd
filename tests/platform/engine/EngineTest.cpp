/*
 * Runs a real engine through scene loads and frames and compares the order of the lifecycle calls
 * with an expected log. The small components below write strings to a log or run a given function.
 * Most tests register a scene builder under a name, load that scene, change something and run a
 * frame. The components hold the log by reference, so a log they still write to at teardown has to
 * be declared before the engine. Tests that look at frames alone clear the log after the load,
 * which has already written the create and setUp entries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/StepRun.h"
#include "platform/engine/TransformStamp.h"

namespace slime {
namespace {

using Log = std::vector<std::string>;

// Writes every lifecycle call into a log as "<object>.<call>".
class Recorder : public Component {
public:
    explicit Recorder(Log& log) : log_(log) {}
    void create() override { note("create"); }
    void setUp() override { note("setUp"); }
    void frame(float) override { note("frame"); }
    void destroyed() override { note("destroyed"); }

private:
    // Asks for the owner's name at each call, since addComponent passes the constructor nothing
    // but the log.
    void note(const char* call) { log_.push_back(gameObject().name() + "." + call); }
    Log& log_;
};

// Runs a function from its frame().
class OnFrame : public Component {
public:
    explicit OnFrame(std::function<void()> fn) : fn_(std::move(fn)) {}
    // The function must not be empty: calling an empty std::function throws
    // std::bad_function_call.
    void frame(float) override { fn_(); }

private:
    std::function<void()> fn_;
};

// Steps in batches: a run logs its length, then each member it steps; a member may run a
// function after its step.
class Batched : public Component {
public:
    explicit Batched(Log& log) : log_(log) { stepInBatches(&stepRun); }
    // No test expects this entry from a Batched component, so a step made singly instead of
    // through stepRun() shows up as a wrong log.
    void frame(float) override { log_.push_back(gameObject().name() + ".frame"); }
    // Empty by default, and then skipped. stepRun() reads it anew for each member, so a test can
    // set it or clear it between frames.
    std::function<void()> afterStep;

private:
    // Static because one call serves several components and so has no single "this". The log is
    // reached through the first member, which means a run has to hold at least one.
    static void stepRun(const StepRun& run, float) {
        // The size counts members that may yet drop out: a run of two is logged as "run of 2" even
        // if its first member switches off the second.
        static_cast<Batched&>(run[0]).log_.push_back("run of " + std::to_string(run.size()));
        for (std::size_t i = 0; i < run.size(); ++i) {
            // Asked just before each step and not once for the whole run, because the afterStep of
            // an earlier member may have switched this one off.
            if (!run.steps(i)) continue;
            // The cast is unchecked: it relies on a run holding only components that registered
            // this same function.
            auto& member = static_cast<Batched&>(run[i]);
            member.log_.push_back(member.gameObject().name() + ".batch");
            if (member.afterStep) member.afterStep();
        }
    }
    Log& log_;
};

// Sleeps and wakes when told.
class Sleeper : public Recorder {
public:
    using Recorder::Recorder;
    void fallAsleep() { sleep(); }
    void wakeUp() { wake(); }
};

// Rests on a stamp of its own object, taken at each of its frames.
class Placer : public Recorder {
public:
    using Recorder::Recorder;
    // The order matters: the entry is logged first, so each frame that was not rested through is
    // seen, and the stamp is taken before restWhile(), so the rest starts from the state of this
    // frame.
    void frame(float dt) override {
        Recorder::frame(dt);
        stamp_.take(gameObject());
        restWhile(&stamp_);
    }

private:
    // A member and not a local of frame(): restWhile() gets its address, and the rest goes on
    // after frame() has returned.
    TransformStamp stamp_;
};

// Counts its destructions, to see when memory is freed.
class Lifetime : public Component {
public:
    // The counter is held by reference, so it has to outlive each component that counts into it.
    explicit Lifetime(int& freed) : freed_(freed) {}
    ~Lifetime() override { ++freed_; }

private:
    int& freed_;
};

// A change, then one frame: what it logs.
struct FrameStep {
    const char* change;
    std::function<void()> apply;
    // The whole log of that one frame, so a setUp that happens in it is listed too.
    Log frames;
};

// Steps build on each other: the tree is not reset between them, so an object switched off in one
// step stays off in the next.
void expectFrames(Engine& engine, Log& log, const std::vector<FrameStep>& steps) {
    for (const FrameStep& step : steps) {
        step.apply();
        // Cleared after the change, not before it, to drop what the change itself logs. Adding a
        // Recorder writes "B.create" at once, yet the expected log of that step starts with
        // "B.setUp".
        log.clear();
        engine.runFrame(0.1);
        EXPECT_EQ(log, step.frames) << step.change;
    }
}

TEST(Engine, CreatesEverythingThenSetsUpDeclaredOrderThenTreeOrder) {
    Log log;  // outlives the engine, whose teardown still logs
    Engine engine;
    engine.registerScene("Game", [&log](Scene& scene) {
        GameObject& data = scene.root().addChild("Data");
        GameObject& battle = scene.root().addChild("Battle");
        GameObject& rooms = battle.addChild("Rooms");
        GameObject& skills = scene.root().addChild("Skills");
        GameObject& hidden = scene.root().addChild("Hidden");
        // An inactive object still gets create and setUp at the load; only its frames are left
        // out.
        hidden.active = false;
        for (GameObject* obj : {&data, &battle, &rooms, &skills, &hidden}) {
            obj->addComponent<Recorder>(log);
        }
        // Lists three of the five objects. The other two, Data and Hidden, are set up after these,
        // in tree order.
        scene.setUpOrder({&skills, &battle, &rooms});
    });

    engine.loadScene("Game");

    const Log expected = {"Data.create",   "Battle.create", "Rooms.create", "Skills.create",
                          "Hidden.create", "Skills.setUp",  "Battle.setUp", "Rooms.setUp",
                          "Data.setUp",    "Hidden.setUp"};
    EXPECT_EQ(log, expected);
    log.clear();
    engine.runFrame(0.1);
    // The set-up order has no say in the frames: Data, set up after Skills, is stepped first
    // again.
    EXPECT_EQ(log, (Log{"Data.frame", "Battle.frame", "Rooms.frame", "Skills.frame"}));
}

TEST(Engine, ComponentAddedAtRunTimeIsCreatedAtOnceAndSetUpBeforeItsFirstFrame) {
    Log log;  // outlives the engine, whose teardown still logs
    Engine engine;
    engine.registerScene("Game", [](Scene&) {});
    engine.loadScene("Game");
    GameObject& late = engine.scene()->root().addChild("Late");

    late.addComponent<Recorder>(log);
    // addComponent has already called create() when it returns, while setUp waits for the next
    // frame.
    EXPECT_EQ(log, Log{"Late.create"});
    engine.runFrame(0.1);

    EXPECT_EQ(log, (Log{"Late.create", "Late.setUp", "Late.frame"}));
}

TEST(Engine, PersistentObjectSurvivesSceneLoadWhileSceneObjectsAreDestroyed) {
    Log log;  // outlives the engine, whose teardown still logs
    Engine engine;
    engine.registerScene("Title", [&log](Scene& scene) {
        scene.root().addChild("Logo").addComponent<Recorder>(log);
        scene.root().addChild("Ads").addComponent<Recorder>(log);
    });
    engine.registerScene("Game", [](Scene& scene) { scene.root().addChild("Board"); });
    engine.loadScene("Title");
    GameObject* ads = engine.scene()->root().find("Ads");
    // Moves the object out of the scene without copying it: after the next load the same address
    // is found under the persistent root.
    ads->dontDestroyOnLoad();
    int adTicks = 0;
    // The timer has to survive the load as well: the single frame of 1 after it makes it fire
    // once.
    ads->every(1, [&adTicks] { ++adTicks; });

    engine.loadScene("Game");
    engine.runFrame(1);

    EXPECT_EQ(engine.scene()->name(), "Game");
    EXPECT_NE(engine.scene()->root().find("Board"), nullptr);
    EXPECT_EQ(engine.scene()->root().find("Logo"), nullptr);
    EXPECT_EQ(engine.persistentRoot().find("Ads"), ads);
    EXPECT_EQ(adTicks, 1);
    // Ads has no second create or setUp, since it is carried over and not rebuilt. Board has no
    // component and so logs nothing.
    EXPECT_EQ(log, (Log{"Logo.create", "Ads.create", "Logo.setUp", "Ads.setUp", "Logo.destroyed",
                        "Ads.frame"}));
}

TEST(Engine, EndingTheEngineDestroysTheSceneAndThePersistentObjects) {
    Log log;
    {
        Engine engine;
        engine.registerScene("Game", [&log](Scene& scene) {
            scene.root().addChild("Board").addComponent<Recorder>(log);
            GameObject& keeper = scene.root().addChild("Keeper");
            keeper.addComponent<Recorder>(log);
            keeper.dontDestroyOnLoad();
        });
        engine.loadScene("Game");
        log.clear();
    }
    // The scene's objects go first and the persistent ones after them. The inner block ends the
    // engine before the log is read.
    EXPECT_EQ(log, (Log{"Board.destroyed", "Keeper.destroyed"}));
}

TEST(Engine, SceneLoadRequestedInsideAFrameHappensAfterIt) {
    Log log;  // outlives the engine, whose teardown still logs
    Engine engine;
    engine.registerScene("Title", [&](Scene& scene) {
        GameObject& button = scene.root().addChild("Button");
        // Asked for during a frame, so the load has to wait: the scene that holds this very
        // function would otherwise be torn down while it runs.
        button.addComponent<OnFrame>([&engine] { engine.loadScene("Game"); });
        scene.root().addChild("Later").addComponent<Recorder>(log);
    });
    engine.registerScene("Game", [&log](Scene& scene) {
        scene.root().addChild("Board").addComponent<Recorder>(log);
    });
    engine.loadScene("Title");
    log.clear();

    engine.runFrame(0.1);

    EXPECT_EQ(engine.scene()->name(), "Game");
    // One runFrame() finishes the old scene's frame, so Later is still stepped, and then loads the
    // new scene. Board is set up by then but gets its first frame in the next call.
    EXPECT_EQ(log, (Log{"Later.frame", "Later.destroyed", "Board.create", "Board.setUp"}));
}

TEST(Engine, DestroyInsideAFrameDetachesAtOnceAndFreesAfterTheFrame) {
    Log log;  // outlives the engine, whose teardown still logs
    Engine engine;
    int freed = 0;
    engine.registerScene("Game", [&](Scene& scene) {
        GameObject& bomb = scene.root().addChild("Bomb");
        GameObject& victim = scene.root().addChild("Victim");
        victim.addComponent<Recorder>(log);
        victim.addComponent<Lifetime>(freed);
        bomb.addComponent<Lifetime>(freed);
        bomb.addComponent<OnFrame>([&] {
            // The running function is stored in a component of this object. It can go on using its
            // captures only because the memory is kept until the frame ends.
            bomb.destroy();
            victim.destroy();
            // Gone from the tree at once, still in memory until the frame ends.
            log.push_back(std::to_string(scene.root().children().size()) + " left, " +
                          std::to_string(freed) + " freed");
        });
    });
    engine.loadScene("Game");
    log.clear();

    engine.runFrame(0.1);

    // Victim has no frame entry: it was destroyed before its turn. Its destroyed() ran inside
    // destroy(), ahead of the line about what is left.
    EXPECT_EQ(log, (Log{"Victim.destroyed", "0 left, 0 freed"}));
    EXPECT_EQ(freed, 2);
}

// Frames step a kept list of components: every change of the tree between frames (and inside
// one) must show in the next frame as a walk of the tree would have it.
TEST(Engine, FramesFollowEveryChangeOfActivityOrderAndComponents) {
    Log log;
    Engine engine;
    // Filled in by the scene builder, which runs inside loadScene(); the steps below must not use
    // the pointers before that.
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;
    engine.registerScene("Game", [&](Scene& scene) {
        a = &scene.root().addChild("A");
        b = &scene.root().addChild("B");
        c = &b->addChild("C");
        for (GameObject* object : {a, b, c}) object->addComponent<Recorder>(log);
    });
    engine.loadScene("Game");
    // Switching off B drops its child C too. Later B logs twice because it then has two recorders.
    // The function added last to B switches off A, which comes after B by then, so A and its child
    // C miss that same frame. A is still off when B is destroyed, hence the empty last log.
    expectFrames(
        engine, log,
        {
            {"nothing", [] {}, {"A.frame", "B.frame", "C.frame"}},
            {"parent off", [&] { b->active = false; }, {"A.frame"}},
            {"parent on again", [&] { b->setActive(true); }, {"A.frame", "B.frame", "C.frame"}},
            {"order", [&] { a->setSiblingIndex(1); }, {"B.frame", "C.frame", "A.frame"}},
            {"moved", [&] { c->setParent(*a); }, {"B.frame", "A.frame", "C.frame"}},
            {"new component",
             [&] { b->addComponent<Recorder>(log); },
             {"B.setUp", "B.frame", "B.frame", "A.frame", "C.frame"}},
            {"new object",
             [&] { b->addChild("D").addComponent<Recorder>(log); },
             {"D.setUp", "B.frame", "B.frame", "D.frame", "A.frame", "C.frame"}},
            {"off inside the frame",
             [&] { b->addComponent<OnFrame>([&] { a->active = false; }); },
             {"B.frame", "B.frame", "D.frame"}},
            {"destroyed", [&] { b->destroy(); }, {}},
        });
}

TEST(Engine, BatchesStepEachRunOfNeighboursOnceInFrameOrder) {
    Log log;
    Engine engine;
    // Holds A, B, D and E in this order, so batched[2] is D.
    std::vector<Batched*> batched;
    GameObject* e = nullptr;
    engine.registerScene("Game", [&](Scene& scene) {
        for (const char* name : {"A", "B"}) {
            batched.push_back(&scene.root().addChild(name).addComponent<Batched>(log));
        }
        // A component of another kind between the batched ones: it splits them into two runs.
        scene.root().addChild("C").addComponent<Recorder>(log);
        for (const char* name : {"D", "E"}) {
            batched.push_back(&scene.root().addChild(name).addComponent<Batched>(log));
        }
        e = &batched.back()->gameObject();
    });
    engine.loadScene("Game");
    // D switches off E during the frame, when the run of two has already begun, so the length
    // still reads 2. E stays off, and the next frame forms a run of 1.
    expectFrames(
        engine, log,
        {
            {"two runs around another step",
             [] {},
             {"run of 2", "A.batch", "B.batch", "C.frame", "run of 2", "D.batch", "E.batch"}},
            {"a member switches off the next one of its run",
             [&] { batched[2]->afterStep = [&] { e->active = false; }; },
             {"run of 2", "A.batch", "B.batch", "C.frame", "run of 2", "D.batch"}},
            {"the run without it",
             [&] { batched[2]->afterStep = nullptr; },
             {"run of 2", "A.batch", "B.batch", "C.frame", "run of 1", "D.batch"}},
        });
}

TEST(Engine, ASleepingComponentIsLeftOutUntilWokenAlsoInCalmFrames) {
    Log log;
    Engine engine;
    Sleeper* sleeper = nullptr;
    engine.registerScene("Game", [&](Scene& scene) {
        scene.root().addChild("A").addComponent<Recorder>(log);
        sleeper = &scene.root().addChild("B").addComponent<Sleeper>(log);
    });
    engine.loadScene("Game");
    // The steps that change nothing matter: sleeping and being awake must both last beyond the
    // frame that follows the call.
    expectFrames(engine, log,
                 {
                     {"awake", [] {}, {"A.frame", "B.frame"}},
                     {"asleep", [&] { sleeper->fallAsleep(); }, {"A.frame"}},
                     {"a calm frame", [] {}, {"A.frame"}},
                     {"woken", [&] { sleeper->wakeUp(); }, {"A.frame", "B.frame"}},
                     {"awake in a calm frame", [] {}, {"A.frame", "B.frame"}},
                 });
}

// A move wakes the resting steps only where a stamp reads it; the world rects count it anyway.
TEST(Engine, OnlyMovesThatAStampReadsWakeTheRestingSteps) {
    Log log;
    Engine engine;
    GameObject* placed = nullptr;
    GameObject* child = nullptr;
    GameObject* other = nullptr;
    engine.registerScene("Game", [&](Scene& scene) {
        placed = &scene.root().addChild("P");
        placed->addComponent<Placer>(log);
        child = &placed->addChild("C");
        other = &scene.root().addChild("O");
    });
    engine.loadScene("Game");
    // Lets P take its first stamp and go to rest. Without this frame P would still be awake at the
    // first move and would log a frame there.
    engine.runFrame(0.1);
    struct Move {
        const char* what;
        std::function<void()> apply;
        Log frames;
    };
    const std::vector<Move> moves{
        {"an object no stamp reads",
         [&] {
             other->localPosition = Vec2{5, 5};
         },
         {}},
        {"a child of the stamped object",
         [&] {
             // P itself does not move here, yet it wakes: a stamp taken of an object also notices
             // a move of its child.
             child->localPosition = Vec2{5, 5};
         },
         {"P.frame"}},
        {"the stamped object's size",
         [&] {
             placed->size = Vec2{9, 9};
         },
         {"P.frame"}},
    };
    for (const Move& move : moves) {
        // The count has to rise for each of the moves, also for the one that wakes nothing.
        const std::uint64_t changes = engine.changeCount();
        move.apply();
        EXPECT_GT(engine.changeCount(), changes) << move.what;
        log.clear();
        // A woken P takes a new stamp in this frame and rests again, so the next case starts from
        // rest.
        engine.runFrame(0.1);
        EXPECT_EQ(log, move.frames) << move.what;
    }
}

TEST(Engine, PostedFunctionsRunInOrderAtTheStartOfTheNextFrame) {
    Engine engine;
    engine.registerScene("Game", [](Scene&) {});
    engine.loadScene("Game");
    Log log;
    // Created before the functions are posted but logged after them: posted functions run ahead of
    // the timers.
    engine.scene()->root().addChild("Timer").after(0, [&log] { log.push_back("timer"); });
    engine.post([&] {
        log.push_back("first");
        // Posted while the posted functions are being run, so it waits one more frame instead of
        // joining the current round.
        engine.post([&log] { log.push_back("next frame"); });
    });
    engine.post([&log] { log.push_back("second"); });
    EXPECT_TRUE(log.empty());

    engine.runFrame(0.1);
    EXPECT_EQ(log, (Log{"first", "second", "timer"}));
    engine.runFrame(0.1);
    EXPECT_EQ(log.back(), "next frame");
}

TEST(Engine, RejectsBadFrameTimesAndUnknownScenes) {
    Engine engine;
    EXPECT_THROW(engine.runFrame(-0.1), std::invalid_argument);
    // NaN needs its own case: it compares false with every number, so a test for less than zero
    // does not catch it.
    EXPECT_THROW(engine.runFrame(std::nan("")), std::invalid_argument);
    EXPECT_THROW(engine.loadScene("Nowhere"), std::invalid_argument);
    // A rejected frame time must leave the clock where it was.
    EXPECT_EQ(engine.clock().gameTime(), 0);
}

TEST(Engine, CurrentIsTheMostRecentLivingEngine) {
    Engine outer;
    {
        Engine inner;
        EXPECT_EQ(&Engine::current(), &inner);
    }
    // When the inner engine ends, the outer one becomes current again.
    EXPECT_EQ(&Engine::current(), &outer);
}

}  // namespace
}  // namespace slime
