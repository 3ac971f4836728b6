/*
 * Drives a Runtime frame by frame and checks the exact order in which component hooks run through
 * creation, activation, destruction, scene changes and teardown. Recorder components append their
 * tag and hook name to a shared Events list, which the tests clear between phases so that a
 * comparison covers one phase only. Frame times are passed to Step or come from a fake clock, so
 * results do not depend on real time. Where a test has both, the list is declared before the
 * Runtime, because the Runtime's destructor still runs hooks that write to it.
 */
#include "platform/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vork::platform {
namespace {

using Events = std::vector<std::string>;

// Writes every hook it receives as "<tag>.<hook>".
class Recorder : public Component {
 public:
  // The list is borrowed, not owned: it must outlive the component, including the OnDisable and
  // OnDestroy that run while the Runtime is torn down.
  explicit Recorder(Events* events, std::string tag) : events_(events), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update(float) override {
    // The note comes before the callback, so whatever the callback sets off is listed after this
    // component's own Update.
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // Lets a test act from inside the frame's update walk, where creating, destroying and loading
  // follow other rules than between frames. Empty means Update is only recorded.
  std::function<void(Recorder&)> onUpdate;

 private:
  void Note(const char* hook) { events_->push_back(tag_ + "." + hook); }
  Events* events_;
  std::string tag_;
};

class Quiet : public Component {};  // no Update: never visited per frame

// Awake and OnEnable run inside the creating call, while Start waits for the next Step. All
// pending Starts come before the first Update of that Step, and the second Step does not repeat
// them.
TEST(Runtime, LifecycleRunsInCreationOrderAcrossObjects) {
  Events events;
  Runtime rt;
  rt.CreateObjectWith<Recorder>("A", &events, "A");
  rt.CreateObjectWith<Recorder>("B", &events, "B");
  EXPECT_EQ(events, (Events{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  events.clear();
  rt.Step(0.1f);
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"A.Start", "B.Start", "A.Update", "B.Update", "A.Update", "B.Update"}));
}

// C is woken inside A's callback, so its Awake and OnEnable fall between A.Update and B.Update.
// Its Start and first Update wait for the next Step, where the start pass runs ahead of every
// Update.
TEST(Runtime, ObjectsCreatedDuringUpdateStartNextFrame) {
  Events events;
  Runtime rt;
  auto* a = rt.CreateObjectWith<Recorder>("A", &events, "A");
  rt.CreateObjectWith<Recorder>("B", &events, "B");
  a->onUpdate = [&](Recorder& self) {
    self.runtime().CreateObjectWith<Recorder>("C", &events, "C");
    self.onUpdate = nullptr;
  };
  events.clear();
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"A.Start", "B.Start", "A.Update", "C.Awake", "C.OnEnable", "B.Update"}));
  events.clear();
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"C.Start", "A.Update", "B.Update", "C.Update"}));
}

// Inside a frame, Destroy takes effect in two stages: B gets no further Update straight away, but
// its OnDisable and OnDestroy run only after the update walk, and only then does the handle empty.
TEST(Runtime, DestroyDuringUpdateSkipsAtOnceAndAppliesAtFrameEnd) {
  Events events;
  Runtime rt;
  auto* a = rt.CreateObjectWith<Recorder>("A", &events, "A");
  auto* b = rt.CreateObjectWith<Recorder>("B", &events, "B");
  rt.Step(0.1f);
  Ref<Recorder> handle(b);
  a->onUpdate = [&](Recorder& self) {
    self.runtime().Destroy(b->gameObject());
    EXPECT_TRUE(handle) << "the handle empties only when the destruction is applied";
    EXPECT_EQ(self.runtime().FindFirst<Recorder>(), a);
    self.onUpdate = nullptr;
  };
  events.clear();
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"A.Update", "B.OnDisable", "B.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(handle == nullptr);
  EXPECT_EQ(rt.ActiveScene().objects().size(), 1u);
}

// With no frame in progress there is nothing to wait for: both hooks have run and the handle is
// empty by the time Destroy returns.
TEST(Runtime, DestroyOutsideAFrameIsImmediate) {
  Events events;
  Runtime rt;
  auto* a = rt.CreateObjectWith<Recorder>("A", &events, "A");
  Ref<GameObject> object(&a->gameObject());
  events.clear();
  rt.Destroy(a->gameObject());
  EXPECT_EQ(events, (Events{"A.OnDisable", "A.OnDestroy"}));
  EXPECT_FALSE(object);
  EXPECT_EQ(rt.FindFirst<Recorder>(), nullptr);
}

TEST(Runtime, ActiveFlagsDriveEnableDisableAndDeferAwake) {
  Events events;
  Runtime rt;
  GameObject& parent = rt.CreateObject("Panel");
  parent.SetActive(false);
  GameObject& child = rt.CreateObject("Row", &parent);
  // The component is added under an inactive parent, so even its Awake is held back; it runs once,
  // when the hierarchy first becomes active.
  auto* row = child.AddComponent<Recorder>(&events, "Row");
  EXPECT_TRUE(events.empty()) << "Awake waits until the object is active";
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(rt.FindFirst<Recorder>(), nullptr) << "inactive objects are not found";
  rt.Step(0.1f);
  EXPECT_TRUE(events.empty());

  parent.SetActive(true);
  EXPECT_EQ(events, (Events{"Row.Awake", "Row.OnEnable"}));
  EXPECT_EQ(rt.FindFirst<Recorder>(), row);
  events.clear();
  // Disabled after Awake but before any Start, the component keeps its Start pending. Enabling it
  // again gives OnEnable and then that Start, without a second Awake.
  row->SetEnabled(false);
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"Row.OnDisable"})) << "a disabled component neither starts nor updates";
  EXPECT_EQ(rt.FindFirst<Recorder>(), row) << "the component's own flag does not hide it from the search";
  events.clear();
  row->SetEnabled(true);
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"Row.OnEnable", "Row.Start", "Row.Update"}));
  events.clear();
  parent.SetActive(false);
  // The repeated call changes nothing, so only one OnDisable is expected.
  parent.SetActive(false);
  EXPECT_EQ(events, (Events{"Row.OnDisable"}));
}

// The parent's components get both their hooks before the child's get any, so a child's OnDestroy
// runs after its parent's.
TEST(Runtime, DestroyingAParentTakesItsChildren) {
  Events events;
  Runtime rt;
  GameObject& parent = rt.CreateObject("Parent");
  parent.AddComponent<Recorder>(&events, "P");
  GameObject& child = rt.CreateObject("Child", &parent);
  child.AddComponent<Recorder>(&events, "C");
  Ref<GameObject> childRef(&child);
  events.clear();
  rt.Destroy(parent);
  EXPECT_EQ(events, (Events{"P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(rt.ActiveScene().objects().empty());
}

// Destroy given a component removes just that one; the object and its other components stay.
TEST(Runtime, DestroyingOneComponentKeepsTheObject) {
  Events events;
  Runtime rt;
  GameObject& object = rt.CreateObject("Thing");
  auto* first = object.AddComponent<Recorder>(&events, "First");
  object.AddComponent<Quiet>();
  rt.Destroy(*first);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_NE(object.GetComponent<Quiet>(), nullptr);
  EXPECT_EQ(object.components().size(), 1u);
}

// The frame walks only the components with an Update: one destroyed alone, one with its object and one made
// later keep that walk in creation order and call nothing that is gone.
TEST(Runtime, UpdatesFollowCreationOrderThroughDestroysAndLaterComponents) {
  Events events;
  Runtime rt;
  GameObject& shared = rt.CreateObject("Shared");
  shared.AddComponent<Quiet>();
  auto* alone = shared.AddComponent<Recorder>(&events, "Alone");
  rt.CreateObjectWith<Quiet>("Q1");
  auto* withObject = rt.CreateObjectWith<Recorder>("WithObject", &events, "WithObject");
  rt.CreateObjectWith<Recorder>("Kept", &events, "Kept");
  rt.Step(0.1f);
  rt.Destroy(*alone);
  rt.Destroy(withObject->gameObject());
  GameObject& later = rt.CreateObject("Later");
  later.AddComponent<Recorder>(&events, "Later");
  // Added last but to the oldest object: it must update after Later, which shows that the walk
  // follows the creation of components and not of their objects.
  shared.AddComponent<Recorder>(&events, "SharedLater");
  // This Step uses up the Starts of the two new components, so that the frames compared below hold
  // updates only.
  rt.Step(0.1f);
  events.clear();
  rt.Step(0.1f);
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"Kept.Update", "Later.Update", "SharedLater.Update", "Kept.Update", "Later.Update",
                            "SharedLater.Update"}));
}

TEST(Runtime, NamesAndComponentLookup) {
  Events events;
  Runtime rt;
  auto* quiet = rt.CreateObjectWith<Quiet>("vork.TrainingManager");
  EXPECT_EQ(quiet->name(), "vork.TrainingManager");
  EXPECT_EQ(quiet->GetComponent<Quiet>(), quiet);
  EXPECT_EQ(quiet->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(rt.FindFirst<Quiet>(), quiet);
  // The search matches by base class too: asking for Component finds the single Quiet.
  EXPECT_EQ(rt.FindAll<Component>().size(), 1u);
}

TEST(Runtime, HandlesOutliveTheRuntime) {
  // Declared outside the block so that it is still there after the Runtime is gone; the teardown
  // must empty it rather than leave it pointing at a destroyed component.
  Ref<Quiet> handle;
  {
    Runtime rt;
    handle = rt.CreateObjectWith<Quiet>("Q");
    EXPECT_TRUE(handle);
    EXPECT_EQ(Runtime::Current(), &rt);
  }
  EXPECT_FALSE(handle);
  EXPECT_EQ(Runtime::Current(), nullptr);
}

// Creating a second Runtime does not take over Current. It changes only while the second one steps
// and goes back to the first afterwards.
TEST(Runtime, CurrentIsTheSteppingRuntime) {
  Events events;
  Runtime first;
  Runtime second;
  EXPECT_EQ(Runtime::Current(), &first);
  Runtime* seen = nullptr;
  auto* r = second.CreateObjectWith<Recorder>("R", &events, "R");
  r->onUpdate = [&](Recorder&) { seen = Runtime::Current(); };
  second.Step(0.1f);
  EXPECT_EQ(seen, &second);
  EXPECT_EQ(Runtime::Current(), &first);
}

TEST(Runtime, FrameDeltaIsCappedAndGameTimeSumsIt) {
  Runtime rt;
  rt.Step(0.25f);
  EXPECT_FLOAT_EQ(rt.DeltaTime(), 0.25f);
  rt.Step(5.0f);
  EXPECT_FLOAT_EQ(rt.DeltaTime(), Runtime::kMaxDeltaTime);
  // A negative gap counts as zero but still as a frame, so FrameCount reaches 3 while Time gains
  // nothing.
  rt.Step(-1.0f);
  EXPECT_FLOAT_EQ(rt.DeltaTime(), 0.0f);
  // The cap is added with its float value, which differs from the double 1.0 / 3 by about 1e-8,
  // too much for this comparison; hence the float division and the cast.
  EXPECT_DOUBLE_EQ(rt.Time(), 0.25 + static_cast<double>(1.0f / 3.0f));
  EXPECT_EQ(rt.FrameCount(), 3u);
}

TEST(Runtime, ClockDrivenStepUsesTheInjectedClock) {
  Runtime rt;
  auto& clock = static_cast<FakeClock&>(*rt.services().clock);
  clock.Advance(0.05);
  rt.Step();
  EXPECT_NEAR(rt.DeltaTime(), 0.05f, 1e-6f);
  clock.Advance(10.0);
  rt.Step();
  EXPECT_FLOAT_EQ(rt.DeltaTime(), Runtime::kMaxDeltaTime);
  // Only the frame delta is capped; real time keeps the full 0.05 + 10 seconds.
  EXPECT_DOUBLE_EQ(rt.RealtimeSinceStartup(), 10.05);
}

// ---- scenes ----

class Survivor : public Component {
 public:
  // Awake runs once the scene has been built, so the object starts out in the loading scene and
  // moves to the persistent one while the scene is being woken.
  void Awake() override { runtime().DontDestroyOnLoad(gameObject()); }
};

// Registering only stores the builders; each runs when its scene is loaded. They write to the
// fixture's event list, so events has to stay declared ahead of rt.
struct SceneFixture : ::testing::Test {
  Events events;
  Runtime rt;
  void SetUp() override {
    rt.RegisterScene("PreLoader", [this](Scene& s) {
      s.CreateObjectWith<Recorder>("PreLoaderControls", &events, "Pre");
      s.CreateObjectWith<Survivor>("AuthIAPStorage");
    });
    rt.RegisterScene("Game", [this](Scene& s) {
      // A count is compared instead of testing for an empty list, because unloading the previous
      // scene may already have recorded its hooks.
      const std::size_t before = events.size();
      auto* hub = s.CreateObjectWith<Recorder>("GameManager", &events, "Hub");
      s.CreateObjectWith<Recorder>("Fighting", &events, "Fight");
      EXPECT_EQ(events.size(), before) << "hooks wait until the scene is built";
      EXPECT_NE(hub, nullptr);
    });
  }
};

// The old scene is fully destroyed before the new one wakes. The survivor keeps its address across
// the change, and the two loaded scenes at the end are the persistent one and Game.
TEST_F(SceneFixture, SceneChangeKeepsSurvivorsAndReplacesTheRest) {
  rt.LoadScene("PreLoader");
  EXPECT_EQ(rt.ActiveScene().name(), "PreLoader");
  auto* auth = rt.FindFirst<Survivor>();
  ASSERT_NE(auth, nullptr);
  EXPECT_EQ(auth->gameObject().scene().name(), Runtime::kPersistentSceneName);
  Ref<Recorder> pre(rt.FindFirst<Recorder>());
  rt.Step(0.1f);
  events.clear();

  rt.LoadScene("Game");
  EXPECT_EQ(events,
            (Events{"Pre.OnDisable", "Pre.OnDestroy", "Hub.Awake", "Hub.OnEnable", "Fight.Awake", "Fight.OnEnable"}));
  EXPECT_FALSE(pre);
  EXPECT_EQ(rt.FindFirst<Survivor>(), auth);
  EXPECT_EQ(rt.LoadedScenes().size(), 2u);
  EXPECT_EQ(rt.FindFirst<Recorder>()->name(), "GameManager");
}

// The update walk after a scene change holds the new scene's components only, and one that disables a later
// component and destroys itself in its own Update ends both calls from that moment.
TEST_F(SceneFixture, UpdatesFollowASceneChangeAndChangesMadeInAnUpdate) {
  rt.LoadScene("PreLoader");
  rt.Step(0.1f);
  rt.LoadSceneAsync("Game", 1);
  events.clear();
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"Pre.OnDisable", "Pre.OnDestroy", "Hub.Awake", "Hub.OnEnable", "Fight.Awake",
                            "Fight.OnEnable", "Hub.Start", "Fight.Start", "Hub.Update", "Fight.Update"}));
  const std::vector<Recorder*> game = rt.FindAll<Recorder>();
  ASSERT_EQ(game.size(), 2u);
  Recorder* hub = game[0];
  Recorder* fight = game[1];
  // Disabling acts at once, so Fight.OnDisable appears during the walk and Fight gets no Update,
  // while Hub's own destruction waits for the end of the frame and its hooks come last.
  hub->onUpdate = [fight](Recorder& self) {
    fight->SetEnabled(false);
    self.runtime().Destroy(self);
  };
  events.clear();
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"Hub.Update", "Fight.OnDisable", "Hub.OnDisable", "Hub.OnDestroy"}));
  events.clear();
  rt.Step(0.1f);
  EXPECT_TRUE(events.empty());
  // Fight has already started, so enabling it brings OnEnable and Update but no second Start.
  fight->SetEnabled(true);
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"Fight.OnEnable", "Fight.Update"}));
}

TEST_F(SceneFixture, AsyncLoadReportsProgressThenSwitchesAtAFrameStart) {
  rt.LoadScene("PreLoader");
  rt.Step(0.1f);
  // A load over 4 frames moves on by a quarter in each Step: three Steps give 0.25, 0.5 and 0.75
  // with the old scene still active, and the fourth switches scenes before its start pass.
  auto load = rt.LoadSceneAsync("Game", 4);
  std::vector<float> progress;
  for (int frame = 0; frame < 3; ++frame) {
    rt.Step(0.1f);
    progress.push_back(load->progress());
    EXPECT_FALSE(load->isDone());
  }
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f}));
  EXPECT_EQ(rt.ActiveScene().name(), "PreLoader");
  events.clear();
  rt.Step(0.1f);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(rt.ActiveScene().name(), "Game");
  // The new scene starts and updates in the frame it arrives.
  EXPECT_EQ(events, (Events{"Pre.OnDisable", "Pre.OnDestroy", "Hub.Awake", "Hub.OnEnable", "Fight.Awake",
                            "Fight.OnEnable", "Hub.Start", "Fight.Start", "Hub.Update", "Fight.Update"}));
}

TEST_F(SceneFixture, LoadAskedDuringAFrameHappensNextFrameAndUnknownScenesAreRefused) {
  rt.LoadScene("PreLoader");
  auto* pre = rt.FindFirst<Recorder>();
  // Asked for inside a frame, the load is put off, so the scene whose Update is running is not
  // torn down under it. The switch comes at the start of the next Step.
  pre->onUpdate = [](Recorder& self) { self.runtime().LoadScene("Game"); };
  rt.Step(0.1f);
  EXPECT_EQ(rt.ActiveScene().name(), "PreLoader");
  rt.Step(0.1f);
  EXPECT_EQ(rt.ActiveScene().name(), "Game");

  // An unknown name leaves the active scene alone and writes the name to the log. The async form
  // returns a handle that is already cancelled, so callers can query it without a null check.
  rt.LoadScene("Nowhere");
  EXPECT_EQ(rt.ActiveScene().name(), "Game");
  EXPECT_TRUE(static_cast<MemoryLog&>(rt.log()).Contains("\"Nowhere\""));
  EXPECT_TRUE(rt.LoadSceneAsync("Nowhere")->cancelled());
}

TEST_F(SceneFixture, ALaterRequestCancelsAPendingLoad) {
  auto first = rt.LoadSceneAsync("PreLoader", 5);
  auto second = rt.LoadSceneAsync("Game", 1);
  rt.Step(0.1f);
  // A cancelled load never counts as done, so code that waits for one has to look at cancelled()
  // as well as isDone().
  EXPECT_TRUE(first->cancelled());
  EXPECT_FALSE(first->isDone());
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(rt.ActiveScene().name(), "Game");
}

TEST_F(SceneFixture, SurvivalTakesTheWholeHierarchyAndObjectsMadeWhileUnloadingGoToo) {
  class MakesOneOnDestroy : public Component {
   public:
    Events* events = nullptr;
    // Runs while the old scene is being unloaded, so the new object lands in a scene that is
    // already going away and must be destroyed with it instead of leaking into Game.
    void OnDestroy() override { runtime().CreateObjectWith<Recorder>("LateObject", events, "Late"); }
  };
  rt.LoadScene("PreLoader");
  GameObject& root = rt.CreateObject("Canvas");
  GameObject& child = rt.CreateObject("Button", &root);
  rt.DontDestroyOnLoad(child);  // acts on the root
  EXPECT_EQ(root.scene().name(), Runtime::kPersistentSceneName);
  EXPECT_EQ(child.scene().name(), Runtime::kPersistentSceneName);
  // The pointer is set after creation, which is early enough because only OnDestroy reads it.
  rt.CreateObjectWith<MakesOneOnDestroy>("Maker")->events = &events;
  events.clear();
  rt.LoadScene("Game");
  EXPECT_EQ(rt.ActiveScene().name(), "Game");
  EXPECT_EQ(events.front(), "Pre.OnDisable");
  EXPECT_NE(std::find(events.begin(), events.end(), "Late.OnDestroy"), events.end())
      << "an object made while the old scene unloads goes with it";
  EXPECT_EQ(rt.LoadedScenes().front()->objects().size(), 3u);  // AuthIAPStorage, Canvas, Button
}

TEST(Runtime, ObjectsMadeSurvivorsWhileTheSceneIsBuiltAreStillWoken) {
  Events events;
  Runtime rt;
  rt.RegisterScene("PreLoader", [&](Scene& s) {
    auto* keeper = s.CreateObjectWith<Recorder>("AndroidManager", &events, "Keep");
    // The object leaves the scene before its Awake has run. Waking only what is still in the scene
    // afterwards would miss it, and also Keep2, which is added after the move.
    s.runtime().DontDestroyOnLoad(keeper->gameObject());
    keeper->gameObject().AddComponent<Recorder>(&events, "Keep2");
    s.CreateObjectWith<Recorder>("PreLoaderControls", &events, "Pre");
    EXPECT_TRUE(events.empty());
  });
  rt.LoadScene("PreLoader");
  EXPECT_EQ(events,
            (Events{"Keep.Awake", "Keep.OnEnable", "Keep2.Awake", "Keep2.OnEnable", "Pre.Awake", "Pre.OnEnable"}));
}

// The start pass also reaches components added while it runs, so the spawned one starts and
// updates in this same Step, unlike one created during an Update.
TEST(Runtime, ComponentsCreatedInStartStartInTheSamePass) {
  Events events;
  Runtime rt;
  class Spawner : public Component {
   public:
    Events* events = nullptr;
    void Start() override { runtime().CreateObjectWith<Recorder>("Spawned", events, "S"); }
  };
  rt.CreateObjectWith<Spawner>("Spawner")->events = &events;
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"S.Awake", "S.OnEnable", "S.Start", "S.Update"}));
}

// The start pass walks only after an enable; one enabled by a Start behind the walk, or by an Update after it,
// starts at the next frame, and frames with no enable between change nothing.
TEST(Runtime, AComponentEnabledBehindTheStartPassStartsNextFrame) {
  Events events;
  Runtime rt;
  auto* early = rt.CreateObjectWith<Recorder>("Early", &events, "E");
  // Disabling before the first Step leaves the Start still owed. Early was created before Enabler,
  // so the start pass has already gone past it when Enabler turns it on.
  early->SetEnabled(false);
  class Enabler : public Component {
   public:
    Component* target = nullptr;
    void Start() override { target->SetEnabled(true); }
  };
  rt.CreateObjectWith<Enabler>("Enabler")->target = early;
  events.clear();
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"E.OnEnable"})) << "enabled behind the walk: not started in this pass";
  events.clear();
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"E.Start", "E.Update"}));

  auto* late = rt.CreateObjectWith<Recorder>("Late", &events, "L");
  late->SetEnabled(false);
  // These frames enable nothing, so the later request from an Update has to bring the start pass
  // back after it had nothing to do.
  for (int i = 0; i < 3; ++i) rt.Step(0.1f);
  events.clear();
  early->onUpdate = [late](Recorder&) { late->SetEnabled(true); };
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"E.Update", "L.OnEnable"}));
  events.clear();
  early->onUpdate = nullptr;
  rt.Step(0.1f);
  EXPECT_EQ(events, (Events{"L.Start", "E.Update", "L.Update"}));
}

// The same seed and the same frame gaps give the same run, call for call.
TEST(Runtime, ARunIsReproducible) {
  // All three rollers draw from one random source, so the trace also depends on the order of
  // timers and updates: swapping two calls would change the numbers.
  class Roller : public Component {
   public:
    std::vector<float>* trace = nullptr;
    void Start() override {
      InvokeRepeating("Roll", 0.02f, 0.02f, [this] { trace->push_back(services().random->Range(0.01f, 100.0f)); });
    }
    void Update(float dt) override { trace->push_back(dt + static_cast<float>(services().random->Range(0, 10))); }
  };
  const auto run = [](std::vector<float>& trace) {
    Runtime rt(MakeHeadlessServices(99));
    for (int i = 0; i < 3; ++i) rt.CreateObjectWith<Roller>("Roller")->trace = &trace;
    // The gaps include one above the cap and one of zero, so capped and standing frames are part
    // of the repeated run.
    constexpr float kGaps[] = {0.016f, 0.033f, 0.5f, 0.0f, 0.021f};
    for (int frame = 0; frame < 200; ++frame) rt.Step(kGaps[frame % 5]);
  };
  std::vector<float> first, second;
  run(first);
  run(second);
  // Updates alone give 3 rollers times 200 frames, or 600 entries, so passing 1000 proves that the
  // repeating timers ran as well.
  EXPECT_GT(first.size(), 1000u);
  EXPECT_EQ(first, second);
}

// The object made during teardown goes through its whole life, from Awake to OnDestroy, before the
// Runtime's destructor returns. Destroying only the objects present at the beginning would leave
// it behind.
TEST(Runtime, TeardownDestroysObjectsMadeByOnDestroy) {
  Events events;
  {
    Runtime rt;
    class Resurrects : public Component {
     public:
      Events* events = nullptr;
      void OnDestroy() override { runtime().CreateObjectWith<Recorder>("Again", events, "Again"); }
    };
    rt.CreateObjectWith<Resurrects>("R")->events = &events;
  }
  EXPECT_EQ(events, (Events{"Again.Awake", "Again.OnEnable", "Again.OnDisable", "Again.OnDestroy"}));
}

}  // namespace
}  // namespace vork::platform
