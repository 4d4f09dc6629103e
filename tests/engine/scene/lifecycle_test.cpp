/*
 * Runs small object trees through a test app frame by frame and checks which hooks ran, in what
 * order, and what stayed alive. Witness components append to one string held by the fixture, and
 * taking that string empties it, so a check sees just the hooks since the last take. The later
 * tests look at world poses, scene changes and calls posted from another thread. Where a check
 * comes before the next step, it tells what happens at once from what waits for a frame.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/test_app.h"

using namespace engine;

namespace {

// Writes each hook it gets into a shared diary, and can act inside one of them.
class Witness : public Component {
public:
    Witness(std::string& diary, std::string name, int order = 0)
        : diary_(diary), name_(std::move(name)), order_(order) {}

    // Keyed by the names given to Note, so "pause" and "resume" are separate keys.
    std::map<std::string, std::function<void()>> during;

    int Order() const override { return order_; }

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate(float) override { Note("step"); }
    void Update(float) override { Note("update"); }
    void LateUpdate(float) override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    // Writes the entry before acting, so hooks set off by the action land after it in the diary.
    void Note(const std::string& hook) {
        diary_ += name_ + "." + hook + " ";
        if (during.contains(hook)) during[hook]();
    }

    std::string& diary_;
    std::string name_;
    int order_;
};

struct Lifecycle : testing::Test {
    // One physics step per frame, which lets the exact diaries expect a single "step" entry each
    // time.
    Lifecycle() { app.frameTime = Clock::FixedStep; }
    std::string TakeDiary() { return std::exchange(diary, ""); }

    // Declared before the app and so destroyed after it: witnesses hold a reference and may still
    // write while the app goes down.
    std::string diary;
    TestApp app;
};

}  // namespace

TEST_F(Lifecycle, HooksWaitForActivationAndRunInTheDeclaredOrder) {
    SceneObject& root = app.Scene().AddInactiveChild("Template");
    root.Add<Witness>(diary, "b");
    // Order -1 puts a before b, although b was added first and sits on the parent.
    root.AddChild("Child").Add<Witness>(diary, "a", -1);
    app.Step();
    EXPECT_EQ(TakeDiary(), "");

    root.SetActive(true);
    EXPECT_EQ(TakeDiary(), "a.awake b.awake a.enable b.enable ");
    app.Step();
    EXPECT_EQ(TakeDiary(), "a.start b.start a.step b.step a.update b.update a.late b.late ");
    app.App().SetPaused(true);
    root.Destroy();
    // Disabling follows the order numbers, but destroying takes the parent's b before the child's
    // a. None of these hooks waits for a step.
    EXPECT_EQ(TakeDiary(), "a.pause b.pause a.disable b.disable b.destroy a.destroy ");
}

TEST_F(Lifecycle, AComponentDisabledBeforeItsFirstFrameStartsOnlyOnceEnabled) {
    auto& witness = app.Scene().AddChild("Adapter").Add<Witness>(diary, "a");
    witness.SetEnabled(false);
    app.Step();
    EXPECT_EQ(TakeDiary(), "a.awake a.enable a.disable ");
    for (const bool enabled : {true, false, true}) witness.SetEnabled(enabled);
    TakeDiary();
    app.Step();
    EXPECT_EQ(TakeDiary(), "a.start a.step a.update a.late ");
}

TEST_F(Lifecycle, AnyHookMayDestroyItsOwnTree) {
    for (const char* hook : {"awake", "enable", "start", "step", "update", "late", "disable", "destroy"}) {
        const Ref<SceneObject> root = app.Scene().AddInactiveChild("Root");
        SceneObject& child = root->AddChild("Child");
        const Ref<Witness> first = child.Add<Witness>(diary, "a");
        const Ref<Witness> second = child.Add<Witness>(diary, "b");
        // Set while the tree is still inactive, or the awake and enable rounds would miss their
        // hook.
        first->during[hook] = [&doomed = *root] { doomed.Destroy(); };

        root->SetActive(true);
        app.Step();
        // Activation and a frame do not bring about the disable and destroy hooks, so those two
        // rounds need this call.
        if (first) first->Destroy();
        app.Step();

        EXPECT_FALSE(root || first || second) << hook;
        const std::string hooks = TakeDiary();
        // Equal positions mean at most one destroy entry.
        EXPECT_EQ(hooks.find("a.destroy"), hooks.rfind("a.destroy")) << hooks;
        EXPECT_EQ(hooks.find("b.awake") == std::string::npos, hooks.find("b.destroy") == std::string::npos) << hooks;
        EXPECT_TRUE(app.Scene().Children().empty()) << hook;
    }
}

TEST_F(Lifecycle, PosesFollowTheParentUnlessTheWorldPoseIsKept) {
    SceneObject& car = app.Scene().AddChild("Car");
    SceneObject& camera = car.AddChild("Mount").AddChild("Camera");
    camera.SetLocalPosition({0, 0, -5});
    const uint32_t version = camera.PoseVersion();
    // Yaw 90 turns the camera's offset (0, 0, -5) into (-5, 0, 0), so it ends at x = 10 - 5 = 5.
    car.SetPose({10, 0, 0}, Euler({0, 90, 0}));
    EXPECT_NE(camera.PoseVersion(), version);
    EXPECT_LT(glm::distance(camera.Position(), Vec3(5, 0, 0)), 1e-4f);

    camera.Detach();
    car.Destroy();
    EXPECT_LT(glm::distance(camera.Position(), Vec3(5, 0, 0)), 1e-4f);
    EXPECT_NEAR(Yaw(camera.Rotation()), 90, 1e-3);
}

TEST_F(Lifecycle, ScenesReplaceEachOtherAndSpareWhatIsKept) {
    SceneDirector& scenes = app.World().Scenes();
    int preloaded = 0;
    scenes.Define("First", {[](SceneObject& root) { root.AddChild("Manager").KeepAcrossScenes(); }});
    scenes.Define("Extra", {[](SceneObject& root) { root.AddChild("Overlay"); }});
    scenes.Define("Second", {[](SceneObject&) {}, {[&](World&) { ++preloaded; }}});
    const Tracked listener;
    scenes.ActiveSceneChanged.Subscribe(&listener, [&](const std::string& name) { diary += name + " "; });

    scenes.Load("First");
    scenes.LoadAdditive("Extra");
    scenes.Load("Nowhere");
    app.Step();
    const Ref<SceneObject> manager = app.World().Root().FindDescendant("Manager");
    const Ref<SceneObject> overlay = app.World().Root().FindDescendant("Overlay");
    ASSERT_TRUE(manager && overlay);
    EXPECT_TRUE(app.log.Has("no scene named \"Nowhere\""));

    scenes.LoadAsync("Second");
    app.Step();
    EXPECT_EQ(preloaded, 1);
    // The preload has run; the next frame finishes the load, so that Reload finds Second active.
    EXPECT_FLOAT_EQ(scenes.LoadProgress(), 0.5f);
    app.Step();
    scenes.Reload();
    app.Step();
    // Neither the additive scene nor the unknown name is announced, but a reload is.
    EXPECT_EQ(diary, "First Second Second ");
    EXPECT_TRUE(manager);
    EXPECT_FALSE(overlay);
}

TEST(Mailbox, CallbacksFromOtherThreadsRunOnTheNextFrameWhileTheirOwnerLives) {
    int calls = 0;
    Mailbox::Sender post;
    {
        TestApp app;
        auto& owner = app.Scene().Add<Component>();
        post = owner.MainThread();
        // Joined before the check, so a count of 0 means the call is queued, not merely late.
        std::thread([&] { post([&] { ++calls; }); }).join();
        EXPECT_EQ(calls, 0);
        app.Step();
        post([&] { ++calls; });
        // The second call was posted while the owner lived, but is dropped because the owner is
        // gone before the frame.
        owner.Destroy();
        app.Step();
    }
    post([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}
