/*
 * Starts coroutine tasks on a component, steps the app and reads their traces in one shared
 * counter. The tests cover how long each kind of wait lasts, how results and exceptions travel
 * between tasks, and what ends a task. Delayed calls and tweens, which also belong to a component,
 * are checked against the same clock.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/scene/tween.h"
#include "support/test_app.h"

using namespace engine;

namespace {

struct Tasks : testing::Test {
    Task<> CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }

    // The shared pointer lives in the coroutine's frame, so its use count shows when that frame is
    // freed. Reaching -1 would mean that the task outlived its end.
    Task<> ActThenCount(std::function<void()> act, std::shared_ptr<int> /*held by the task*/) {
        co_await NextFrame();
        act();
        ++count;
        co_await NextFrame();
        count = -1;
    }

    Task<int> Answer(bool fail) {
        co_await Seconds(0.1f);
        if (fail) throw FatalError("no answer");
        co_return 42;
    }

    Task<> Ask(bool fail, TaskHandle after) {
        co_await after;
        count += co_await Answer(fail);
    }

    // The order matters: the object is made in the app, and the owner on the object.
    TestApp app;
    SceneObject& object = app.Scene().AddChild("Owner");
    Component& owner = object.Add<Component>();
    int count = 0;
};

}  // namespace

TEST_F(Tasks, WaitsEndOnTheRightFrameOfScaledOrUnscaledTime) {
    app.frameTime = 0.01f;
    app.World().Time().timeScale = 0.5f;
    // A frame is 0.01 s, or 0.005 s scaled: 0.1 s takes 20 scaled frames but 10 unscaled ones. A
    // condition that already holds ends the task before any frame.
    const std::pair<Wait, int> cases[] = {{PhysicsStep(), 4},          {NextFrame(), 1},
                                          {EndOfFrame(), 1},           {Seconds(0.1f), 20},
                                          {UnscaledSeconds(0.1f), 10}, {Until([] { return true; }), 0}};
    for (const auto& [wait, expectedFrames] : cases) {
        const TaskHandle task = owner.StartTask(CountAfter(wait));
        int frames = 0;
        for (; task; ++frames) app.Step();
        EXPECT_EQ(frames, expectedFrames);
    }
    EXPECT_EQ(count, std::size(cases));
}

TEST_F(Tasks, AwaitOtherTasksAndPassOnResultsAndFailures) {
    owner.StartTask(Ask(false, owner.StartTask(CountAfter(Seconds(1)))));
    // Leaves Answer about halfway through its 0.1 s wait, so only CountAfter has counted; 42 more
    // then makes 43.
    app.Advance(1.05f);
    EXPECT_EQ(count, 1);
    app.Advance(0.1f);
    EXPECT_EQ(count, 43);

    owner.StartTask(Ask(true, {}));
    EXPECT_THROW(app.Advance(1), FatalError);
}

TEST_F(Tasks, OneThatEndsItselfRunsOnToItsNextWaitAndIsThenFreed) {
    TaskHandle task;
    // Destroying the object comes last, since no later round could use it.
    const std::function<void()> endings[] = {[&] { task.Stop(); }, [&] { owner.StopTasks(); },
                                             [&] { object.SetActive(false); }, [&] { object.Destroy(); }};
    for (const auto& ending : endings) {
        count = 0;
        object.SetActive(true);
        const auto held = std::make_shared<int>();
        task = owner.StartTask(ActThenCount(ending, held));
        app.Step(3);
        EXPECT_FALSE(task);
        EXPECT_EQ(count, 1);
        // Only the local pointer is left.
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(Tasks, DelayedCallsOutlastDeactivationButNotTheirOwner) {
    owner.CallAfter(0.5f, [&] { count += 10; });
    owner.CallAfter(2, [&] { count += 100; });
    object.SetActive(false);
    // An inactive object starts no task and gives back an empty handle, while the 0.5 s call still
    // runs.
    EXPECT_FALSE(owner.StartTask(CountAfter(NextFrame())));
    app.Advance(1);
    owner.Destroy();
    app.Advance(2);
    EXPECT_EQ(count, 10);
}

TEST_F(Tasks, TweensEndOnTheirTargetAndAnimationsRewind) {
    // A float cannot hold this number exactly, so the tween has to end on the integer itself.
    TweenInt(owner, 0, 2'000'000'001, {.duration = 0.5f}, [&](int value) { count = value; });
    auto& pulse = object.Add<TweenAnimation>();
    pulse.settings = {.duration = 0.4f, .ease = Ease::InOutQuad, .passes = TweenSettings::Endless};
    pulse.Restart();

    app.Advance(0.4f);
    EXPECT_NEAR(object.LocalScale().x, 1.2f, 1e-3);
    // One second is 2.5 passes of 0.4 s, and halfway through a pass the scale is midway between 1
    // and 1.2.
    app.Advance(0.6f);
    EXPECT_NEAR(object.LocalScale().x, 1.1f, 1e-3);
    EXPECT_EQ(count, 2'000'000'001);
    pulse.Rewind();
    app.Step();
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}
