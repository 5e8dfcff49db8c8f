// Scene and template files as data, scene loads, and what broken files do.
#include <gtest/gtest.h>

#include <ostream>

#include "CallProbe.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/HandleJson.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "support/EngineFixture.h"

using engine::ComponentRegistry;
using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Strings = std::vector<std::string>;

namespace {

// Scene and template JSON is loaded through the engine here, and the tests check the live objects,
// field values and log lines that result. The components declared first serve as targets: the
// fixture registers them under the names the JSON uses, their Visit lists expose fields to the
// loader, and their Awake methods note what was ready by then. Most tests write content, load a
// scene, then look objects up by path. The broken-file cases reuse the same fixture with a table
// of bad inputs, each checked against one logged error and a healthy neighbour object. The last
// test leaves files aside and calls registered operations by name.
class SceneMarker : public engine::Component {};

// A plain struct, not a component, with its own Visit. That is enough for it to be a nested field
// and a vector element, and its members show up in errors as a dotted path such as "inner.x".
struct Inner {
  int x = 0;
  std::string label;
  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("label", label);
  }
};

// Holds one field of each kind the loader is tested with: numbers, flag, text, vectors, a nested
// struct, and handles to an object and to a component. A field that the JSON omits or gets wrong
// keeps its initializer.
class SceneFields : public engine::Component {
 public:
  int count = 0;
  float speed = 0;
  double ratio = 0;
  bool flag = false;
  std::string title;
  std::vector<int> numbers;
  std::vector<std::string> names;
  Inner inner;
  std::vector<Inner> inners;
  Handle<GameObject> target;
  Handle<SceneMarker> marker;
  // Starts at -1 so that three outcomes stay apart: -1 means Awake never ran, 0 means it ran
  // before the fields were set, 42 means it ran after.
  int countInAwake = -1;
  bool targetInAwake = false;

  void Awake() override {
    countInAwake = count;
    targetInAwake = static_cast<bool>(target);
  }

  // The strings are the JSON member names, so renaming one breaks the files that use it. Copying a
  // live object goes through the same list. countInAwake and targetInAwake are left out because
  // they are results, not input.
  template <class V>
  void Visit(V& v) {
    v("count", count);
    v("speed", speed);
    v("ratio", ratio);
    v("flag", flag);
    v("title", title);
    v("numbers", numbers);
    v("names", names);
    v("inner", inner);
    v("inners", inners);
    v("target", target);
    v("marker", marker);
  }
};

// Records what its Awake could see of the rest of the scene.
class SceneLooker : public engine::Component {
 public:
  // Both lookups go by global path, so they succeed only if the other objects are already built
  // and active when this Awake runs.
  void Awake() override {
    sawOther = GameObject::FindGlobal("Other") != nullptr;
    sawOtherChild = GameObject::FindGlobal("Other/Kid") != nullptr;
  }
  bool sawOther = false;
  bool sawOtherChild = false;
};

// Returns null in two cases, no active object at the path or no SceneFields on it, so callers
// assert on the result before using it.
SceneFields* FieldsOf(const char* path) {
  GameObject* go = GameObject::FindGlobal(path);
  return go ? go->GetComponent<SceneFields>() : nullptr;
}

class SceneFiles : public testing_support::EngineTest {
 protected:
  // Each registered string is what "type" must say in the JSON below. A component left out here
  // would be logged as an unknown component type and not be added.
  void SetUp() override {
    EngineTest::SetUp();
    ComponentRegistry::Register<SceneFields>("SceneFields");
    ComponentRegistry::Register<SceneMarker>("SceneMarker");
    ComponentRegistry::Register<SceneLooker>("SceneLooker");
  }
};

TEST_F(SceneFiles, ComponentsGetTheirFieldsByName) {
  LoadSceneText(R"({"name": "TestScene", "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "layer": 5},
    {"name": "Grid", "position": [1.5, -2, 3], "scale": [2, 2, 1], "rotation": [0, 0, 90], "children": [
      {"name": "Cell", "position": [1, 1, 0], "components": [{"type": "SceneMarker"}]}]},
    {"name": "Holder", "components": [{"type": "SceneFields", "fields": {
      "count": 42, "speed": 2.5, "ratio": 0.125, "flag": true, "title": "Caf\u00e9 \"Neko\"",
      "numbers": [1, 2, 3], "names": ["a", "b"],
      "inner": {"x": 7, "label": "in"}, "inners": [{"x": 1}, {"x": 2, "label": "two"}],
      "target": {"ref": "Main Camera"}, "marker": {"ref": "Grid/Cell"}}}]},
    {"name": "Off", "active": false, "components": [{"type": "SceneFields", "enabled": false}]}
  ]})");
  EXPECT_EQ(engine().scenes.ActiveScene()->name(), "TestScene");
  SceneFields* f = FieldsOf("Holder");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->count, 42);
  EXPECT_FLOAT_EQ(f->speed, 2.5f);
  EXPECT_DOUBLE_EQ(f->ratio, 0.125);
  EXPECT_TRUE(f->flag);
  EXPECT_EQ(f->title, "Caf\xc3\xa9 \"Neko\"");
  EXPECT_EQ(f->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f->names, (Strings{"a", "b"}));
  EXPECT_EQ(f->inner.x, 7);
  EXPECT_EQ(f->inner.label, "in");
  ASSERT_EQ(f->inners.size(), 2u);
  EXPECT_EQ(f->inners[1].label, "two");
  EXPECT_EQ(f->target.Get(), GameObject::FindGlobal("Main Camera"));
  // A component handle is written as a path to an object too; the loader then picks the component
  // of the handle's type on that object.
  ASSERT_TRUE(f->marker);
  EXPECT_EQ(f->marker->gameObject(), GameObject::FindGlobal("Grid/Cell"));
  EXPECT_EQ(f->countInAwake, 42) << "fields are set before Awake";
  EXPECT_TRUE(f->targetInAwake);

  GameObject* camera = GameObject::FindGlobal("Main Camera");
  EXPECT_TRUE(camera->CompareTag("MainCamera"));
  EXPECT_EQ(camera->layer(), 5);
  GameObject* grid = GameObject::FindGlobal("Grid");
  EXPECT_EQ(grid->transform().localPosition(), (Vector3{1.5f, -2, 3}));
  EXPECT_EQ(grid->transform().localScale(), (Vector3{2, 2, 1}));
  EXPECT_EQ(grid->transform().localEulerAngles(), (Vector3{0, 0, 90}));
  // Cell sits at local (1, 1, 0) under Grid's scale (2, 2, 1) and position (1.5, -2, 3): 1.5 + 2 *
  // 1 = 3.5, -2 + 2 * 1 = 0, 3 + 1 * 0 = 3. Grid's 90 degree rotation does not enter the expected
  // value.
  EXPECT_EQ(GameObject::FindGlobal("Grid/Cell")->transform().position(), (Vector3{3.5f, 0, 3}));

  // The scene's own Find is used because it reaches inactive objects, which FindGlobal passes
  // over.
  GameObject* off = engine().scenes.ActiveScene()->Find("Off");
  ASSERT_NE(off, nullptr);
  EXPECT_FALSE(off->activeSelf());
  EXPECT_FALSE(off->GetComponent<SceneFields>()->enabled());
  EXPECT_EQ(GameObject::FindGlobal("Off"), nullptr) << "global lookups see active objects only";
  // Load errors name the file they concern, so a log without this path means the whole scene was
  // read without complaint.
  EXPECT_FALSE(LogContains("scenes/TestScene.json")) << ::testing::PrintToString(LogLines());
}

TEST_F(SceneFiles, AwakeOfASceneObjectSeesTheWholeScene) {
  // "First" is listed before "Other" on purpose. If each object woke as soon as it was built, the
  // looker would find neither "Other" nor its child.
  LoadSceneText(R"({"objects": [
    {"name": "First", "components": [{"type": "SceneLooker"}]},
    {"name": "Other", "children": [{"name": "Kid"}]}]})");
  auto* looker = GameObject::FindGlobal("First")->GetComponent<SceneLooker>();
  EXPECT_TRUE(looker->sawOther);
  EXPECT_TRUE(looker->sawOtherChild);
}

TEST_F(SceneFiles, TemplatesComeFromContentFiles) {
  // Reference paths in a template start at the template's root: "Lid" is its child and "." is the
  // root itself. The position of 9, 9, 9 is there to show whether a use overrides it.
  WriteContent("templates/Prefabs/Crate.json", R"({"name": "Crate", "position": [9, 9, 9], "components": [
      {"type": "SceneFields", "fields": {"count": 3, "target": {"ref": "Lid"}, "marker": {"ref": "."}}},
      {"type": "SceneMarker"}],
    "children": [{"name": "Lid"}]})");
  // Crate1 overrides the position. Crate2 gives none, and adds a child next to the template's own.
  // User refers to "Crate2/Lid", which exists only once the template has been expanded, so
  // references are resolved after that.
  LoadSceneText(R"({"objects": [
    {"template": "Prefabs/Crate", "name": "Crate1", "position": [3, 1, 0]},
    {"template": "Prefabs/Crate", "name": "Crate2", "children": [{"name": "Extra"}]},
    {"name": "User", "components": [{"type": "SceneFields", "fields": {"target": {"ref": "Crate2/Lid"}}}]}]})");
  SceneFields* c1 = FieldsOf("Crate1");
  SceneFields* c2 = FieldsOf("Crate2");
  ASSERT_NE(c1, nullptr);
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(c1->count, 3);
  EXPECT_EQ(c1->gameObject()->transform().localPosition(), (Vector3{3, 1, 0}));
  // With no position in the scene entry, the one in the template file stands.
  EXPECT_EQ(c2->gameObject()->transform().localPosition(), (Vector3{9, 9, 9}));
  // References inside a template point into its own copy.
  EXPECT_EQ(c1->target.Get(), GameObject::FindGlobal("Crate1/Lid"));
  EXPECT_EQ(c2->target.Get(), GameObject::FindGlobal("Crate2/Lid"));
  EXPECT_EQ(c1->marker->gameObject(), c1->gameObject());
  EXPECT_NE(GameObject::FindGlobal("Crate2/Extra"), nullptr);
  EXPECT_EQ(FieldsOf("User")->target.Get(), GameObject::FindGlobal("Crate2/Lid"));

  // At run time too.
  GameObject* parent = GameObject::FindGlobal("User");
  // Instantiate takes the same template path as the scene file does, and places the new object
  // under the given parent.
  GameObject* made = engine::Instantiate("Prefabs/Crate", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), parent);
  EXPECT_EQ(made->GetComponent<SceneFields>()->count, 3);
  // Compared through FindChild on the new object, since the two crates in the scene also have a
  // "Lid" and the reference must not lead to theirs.
  EXPECT_EQ(made->GetComponent<SceneFields>()->target.Get(), made->FindChild("Lid"));
  EXPECT_TRUE(engine().templates.Exists("Prefabs/Crate"));
  EXPECT_FALSE(engine().templates.Exists("Prefabs/Nothing"));
  EXPECT_EQ(engine::Instantiate("Prefabs/Nothing"), nullptr);
  // A path that climbs out of the template folder gives null, just like a template that does not
  // exist.
  EXPECT_EQ(engine::Instantiate("../outside"), nullptr);
}

TEST_F(SceneFiles, TemplatesComeFromRegisteredFactoriesFirst) {
  // The file and the factory below share one path. The name "FromFile" must never appear in the
  // scene, which shows that the factory took precedence.
  WriteContent("templates/Prefabs/Made.json", R"({"name": "FromFile"})");
  int built = 0;
  // The factory captures the local counter by reference, so it may only run while this test body
  // is running.
  engine().templates.Register("Prefabs/Made", [&built] {
    ++built;
    // The tree is built detached and returned that way, so the caller decides where it goes. The
    // child is attached through go.get(), which leaves go owning the root until the return.
    auto go = GameObject::CreateDetached("FromFactory");
    go->AddComponent<SceneMarker>();
    GameObject::Attach(GameObject::CreateDetached("Part"), go.get());
    return go;
  });
  LoadSceneText(R"({"objects": [{"template": "Prefabs/Made", "position": [1, 2]},
                                {"template": "Prefabs/Made", "name": "Second"}]})");
  // The factory runs once for each use and its result is not cached: two scene entries give 2, and
  // the Instantiate call further down makes it 3.
  EXPECT_EQ(built, 2);
  GameObject* first = GameObject::FindGlobal("FromFactory");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->GetComponent<SceneMarker>(), nullptr);
  // The entry gave only two numbers, [1, 2], and z came out as 0.
  EXPECT_EQ(first->transform().localPosition(), (Vector3{1, 2, 0}));
  // The scene entry's name replaces the one the factory set, and the child's path follows it.
  EXPECT_NE(GameObject::FindGlobal("Second/Part"), nullptr);
  EXPECT_EQ(GameObject::FindGlobal("FromFile"), nullptr);
  GameObject* copy = engine::Instantiate("Prefabs/Made");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(built, 3);
  EXPECT_NE(copy->GetComponent<SceneMarker>(), nullptr);
}

TEST_F(SceneFiles, LiveObjectsCopyThroughTheirFieldLists) {
  // The original holds one reference into its own subtree, "Original/Child", and one to an object
  // outside it, "Elsewhere". A copy has to treat the two differently.
  LoadSceneText(R"({"objects": [
    {"name": "Original", "components": [{"type": "SceneFields", "fields": {
      "count": 5, "names": ["x"], "target": {"ref": "Original/Child"}, "marker": {"ref": "Elsewhere"}}}],
     "children": [{"name": "Child"}]},
    {"name": "Elsewhere", "components": [{"type": "SceneMarker"}]}]})");
  GameObject* original = GameObject::FindGlobal("Original");
  // Passing an object instead of a path selects the overload that copies a live object, with its
  // components and children.
  GameObject* copy = engine::Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, original);
  auto* f = copy->GetComponent<SceneFields>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->count, 5);
  EXPECT_EQ(f->names, (Strings{"x"}));
  EXPECT_EQ(f->target.Get(), copy->FindChild("Child")) << "inner references follow the copy";
  EXPECT_EQ(f->marker->gameObject(), GameObject::FindGlobal("Elsewhere")) << "outer ones stay";
}

TEST_F(SceneFiles, AsyncLoadHoldsActivationAtNinetyPercent) {
  WriteContent("scenes/Next.json", R"({"objects": [{"name": "NextThing"}]})");
  // An index is the position in this list, so TestScene gets 1 and Next gets 2. A name that is not
  // listed gets -1.
  engine().scenes.SetBuildScenes({"Boot", "TestScene", "Next"});
  LoadSceneText(R"({"objects": [{"name": "OldThing"}]})");
  EXPECT_EQ(engine().scenes.ActiveScene()->buildIndex(), 1);
  EXPECT_EQ(engine().scenes.BuildIndex("Next"), 2);
  EXPECT_EQ(engine().scenes.BuildIndex("Nowhere"), -1);

  Strings loaded;
  int owner = 0;
  engine().scenes.sceneLoaded.Add(&owner, [&](engine::Scene& s) { loaded.push_back(s.name()); });
  bool completed = false;
  auto op = engine().scenes.LoadSceneAsync("Next");
  // Must be set before any frame runs. With activation allowed, the load would switch scenes by
  // itself and the hold at 0.9 could not be seen.
  op->SetAllowSceneActivation(false);
  op->OnCompleted([&] { completed = true; });
  EXPECT_TRUE(engine().scenes.IsLoading());
  std::vector<float> progress;
  for (int i = 0; i < 8; ++i) {
    // Progress is read after each frame: 0.3, 0.6, then 0.9 for the remaining six. Meanwhile the
    // old scene stays live and sceneLoaded does not fire.
    RunFrames(1);
    progress.push_back(op->progress());
  }
  EXPECT_FLOAT_EQ(progress[0], 0.3f);
  EXPECT_FLOAT_EQ(progress[1], 0.6f);
  for (std::size_t i = 2; i < progress.size(); ++i) EXPECT_FLOAT_EQ(progress[i], 0.9f) << i;
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(GameObject::FindGlobal("OldThing"), nullptr);
  EXPECT_TRUE(loaded.empty());

  op->SetAllowSceneActivation(true);
  // One frame is enough once activation is allowed: it swaps the scenes, fires sceneLoaded and the
  // completion callback, and takes progress from 0.9 to 1.
  RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_TRUE(completed);
  EXPECT_EQ(loaded, (Strings{"Next"}));
  EXPECT_EQ(engine().scenes.ActiveScene()->name(), "Next");
  EXPECT_EQ(engine().scenes.ActiveScene()->buildIndex(), 2);
  EXPECT_EQ(GameObject::FindGlobal("OldThing"), nullptr);
  EXPECT_NE(GameObject::FindGlobal("NextThing"), nullptr);
  EXPECT_FALSE(engine().scenes.IsLoading());
  // Further frames must not announce the same load again.
  RunFrames(2);
  EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(SceneFiles, ScenesThatCannotBeLoadedLeaveTheCurrentOne) {
  LoadSceneText(R"({"objects": [{"name": "Stay"}]})");
  for (const char* name : {"Missing", "../TestScene", "/etc/passwd", ""}) {
    // The log is cleared for each name. Without this the count checked below would grow from 2 to
    // 4, 6 and 8.
    engine::Debug::ClearLines();
    EXPECT_FALSE(host().LoadScene(name)) << name;
    auto op = engine().scenes.LoadSceneAsync(name);
    RunFrames(5);
    // A failed asynchronous load never reports done in these five frames, though a good one would
    // be ready after three. Code that waits for isDone alone would keep waiting.
    EXPECT_FALSE(op->isDone()) << name;
    // One line comes from the direct attempt and one from the asynchronous attempt.
    EXPECT_EQ(LogCount("couldn't be loaded"), 2) << name;
    EXPECT_NE(GameObject::FindGlobal("Stay"), nullptr) << name;
  }
}

TEST_F(SceneFiles, LoadSceneCalledDuringAFrameReplacesTheSceneAtItsEnd) {
  WriteContent("scenes/Next.json", R"({"objects": [{"name": "NextThing"}]})");
  LoadSceneText(R"({"objects": []})");
  enginetest::CallLog log;
  auto* caller = enginetest::MakeProbed(log, "Caller");
  // Both flags start at the failing value, so the test also fails if the callback never gets to
  // run in frame 2.
  bool callerAliveAfterCall = false, loadedDuringFrame = true;
  caller->On("Update", [&](enginetest::Probe& self) {
    // Update runs in both frames but asks for the load only in the second, so the first shows an
    // ordinary frame with the probe in place.
    if (engine::Time::frameCount() != 2) return;
    EXPECT_TRUE(engine().scenes.LoadScene("Next"));
    // A handle turns false once its target is destroyed, so it can tell whether the caller is
    // still alive right after LoadScene returns.
    Handle<enginetest::Probe> me(&self);
    callerAliveAfterCall = static_cast<bool>(me);
    loadedDuringFrame = engine().scenes.ActiveScene()->name() == "Next";
  });
  RunFrames(2);
  EXPECT_TRUE(callerAliveAfterCall) << "the caller is not destroyed under its own feet";
  EXPECT_FALSE(loadedDuringFrame);
  EXPECT_EQ(engine().scenes.ActiveScene()->name(), "Next");
  EXPECT_NE(GameObject::FindGlobal("NextThing"), nullptr);
  EXPECT_EQ(GameObject::FindGlobal("Caller"), nullptr);
  EXPECT_EQ(log.Count("Caller", "LateUpdate"), 2) << "the frame finished before the load";
  // The old scene goes in the same frame that asked for the load, after that frame's LateUpdate.
  EXPECT_EQ(log.FirstFrame("Caller", "OnDestroy"), 2);
}

// ---- Broken files: each case loads a scene with one bad part next to a good object.

struct BrokenCase {
  // Also becomes the test's name suffix, so it must be unique in the table and made of letters and
  // digits only.
  const char* name;
  std::string scene;                        // a whole file, or one entry of "objects"
  std::vector<std::string> expectInOneLine;  // fragments of one logged error
  // False for files that cannot be read as a list of objects at all, where nothing can be saved.
  bool survivorLoads = true;
  std::vector<std::pair<std::string, std::string>> files = {};  // more content files
  // Extra checks that run after the load. Null when the log line and the survivor say enough.
  std::function<void()> check = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of dumping
// the struct's bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

// The survivor comes after the bad entry, so a loader that stopped at the first error would lose
// it.
std::string WithSurvivor(const std::string& entry) {
  return R"({"objects": [)" + entry +
         R"(, {"name": "Survivor", "components": [{"type": "SceneFields", "fields": {"count": 7}}]}]})";
}

// An object "Bad" with a SceneFields component given these fields.
std::string BadFields(const std::string& fields) {
  return R"({"name": "Bad", "components": [{"type": "SceneFields", "fields": )" + fields + "}]}";
}

class BrokenScene : public SceneFiles, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenScene, LogsTheFileAndTheMemberAndLoadsTheRest) {
  const BrokenCase& bc = GetParam();
  // The extra files have to be in place before the load, because the scene's templates are read
  // from them.
  for (const auto& [path, text] : bc.files) WriteContent(path, text);
  // Text that starts with a brace and mentions "objects" is taken as a whole file; the rest gets
  // wrapped. So "42" and {"name": "Bad"} are wrapped, while {"objects": {"name": "A"}} is used as
  // it stands. The scene text must not be empty, since front() needs a character, and an entry
  // must not contain "objects" in quotes.
  const std::string text = bc.scene.front() == '{' && bc.scene.find("\"objects\"") != std::string::npos
                               ? bc.scene
                               : WithSurvivor(bc.scene);
  LoadSceneText(text, "Broken");
  // Holds for malformed files too: the scene becomes active under its name even when none of its
  // objects could be read.
  EXPECT_EQ(engine().scenes.ActiveScene()->name(), "Broken");

  bool found = false;
  for (const auto& line : engine::Debug::Lines()) {
    if (line.level != engine::LogLevel::Error) continue;
    bool all = true;
    // All the fragments must occur in the same error line. Fragments spread over two lines do not
    // count, so the file, the object and the member have to be reported together.
    for (const auto& f : bc.expectInOneLine) all = all && line.text.find(f) != std::string::npos;
    found = found || all;
  }
  EXPECT_TRUE(found) << "wanted " << ::testing::PrintToString(bc.expectInOneLine) << " in one error of "
                     << ::testing::PrintToString(LogLines());
  SceneFields* survivor = FieldsOf("Survivor");
  if (bc.survivorLoads) {
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(survivor->count, 7);
  } else {
    EXPECT_EQ(survivor, nullptr);
  }
  if (bc.check) bc.check();
  RunFrames(2);  // and the frames go on
}

// Follows from the name "Broken" that the test passes to LoadSceneText, so the two must change
// together.
const char* kScene = "scenes/Broken.json";

// Damage stays as local as it can. A bad member is logged and skipped while its siblings load, and
// a bad vector element keeps its place: [1, "two", 3] becomes {1, 0, 3}. An error inside a
// template names the template's file, not the scene's. Templates that include themselves, directly
// or through another one, are reported instead of expanding forever.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScene,
    ::testing::Values(
        BrokenCase{"MalformedFile", R"({"objects": [{"name": "A"}, )", {kScene, "not valid JSON"}, false},
        BrokenCase{"ObjectsNotAnArray", R"({"objects": {"name": "A"}})", {kScene, "\"objects\" must be an array"},
                   false},
        BrokenCase{"EntryNotAnObject", "42", {kScene, "an object entry must be a JSON object"}},
        BrokenCase{"UnknownObjectMember", R"({"name": "Bad", "colour": "red"})",
                   {kScene, "Bad", "unknown member \"colour\""}, true, {},
                   [] { EXPECT_NE(GameObject::FindGlobal("Bad"), nullptr); }},
        BrokenCase{"MistypedActive", R"({"name": "Bad", "active": "maybe"})",
                   {kScene, "Bad", "\"active\" must be a boolean"}},
        BrokenCase{"MistypedPosition", R"({"name": "Bad", "position": ["a", 1]})",
                   {kScene, "Bad", "\"position\""}},
        BrokenCase{"ChildrenNotAnArray", R"({"name": "Bad", "children": {"name": "Kid"}})",
                   {kScene, "Bad", "\"children\" must be an array"}},
        BrokenCase{"UnknownComponentType", R"({"name": "Bad", "components": [{"type": "NoSuchType"}]})",
                   {kScene, "Bad", "unknown component type \"NoSuchType\""}, true, {},
                   [] { EXPECT_NE(GameObject::FindGlobal("Bad"), nullptr); }},
        BrokenCase{"ComponentWithoutType", R"({"name": "Bad", "components": [{"fields": {}}]})",
                   {kScene, "Bad", "has no \"type\""}},
        BrokenCase{"UnknownComponentMember",
                   R"({"name": "Bad", "components": [{"type": "SceneMarker", "colour": 1}]})",
                   {kScene, "Bad: SceneMarker", "unknown member \"colour\""}},
        BrokenCase{"FieldsOnAComponentWithout",
                   R"({"name": "Bad", "components": [{"type": "SceneMarker", "fields": {"a": 1}}]})",
                   {kScene, "Bad: SceneMarker", "has no fields"}},
        BrokenCase{"UnknownField",
                   BadFields(R"({"nope": 1, "count": 2})"),
                   {kScene, "Bad: SceneFields", "unknown member \"nope\""}, true, {},
                   [] { EXPECT_EQ(FieldsOf("Bad")->count, 2); }},
        BrokenCase{"MistypedField",
                   BadFields(R"({"count": "abc", "speed": 1.5})"),
                   {kScene, "Bad: SceneFields", "count", "expected an integer"}, true, {},
                   [] {
                     // The text "abc" is refused and count keeps its initializer, 0, while speed,
                     // listed after it, is still read.
                     EXPECT_EQ(FieldsOf("Bad")->count, 0);
                     EXPECT_FLOAT_EQ(FieldsOf("Bad")->speed, 1.5f);
                   }},
        BrokenCase{"IntegerOutOfRange",
                   BadFields(R"({"count": 1e20})"),
                   {kScene, "Bad: SceneFields", "count", "expected an integer"}},
        BrokenCase{"MistypedNestedField",
                   BadFields(R"({"inner": {"x": "q", "label": "ok"}})"),
                   {kScene, "Bad: SceneFields", "inner.x", "expected an integer"}, true, {},
                   [] { EXPECT_EQ(FieldsOf("Bad")->inner.label, "ok"); }},
        BrokenCase{"UnknownNestedMember",
                   BadFields(R"({"inner": {"y": 1}})"),
                   {kScene, "Bad: SceneFields", "inner", "unknown member \"y\""}},
        BrokenCase{"MistypedVectorElement",
                   BadFields(R"({"numbers": [1, "two", 3]})"),
                   {kScene, "Bad: SceneFields", "numbers", "expected an integer"}, true, {},
                   [] { EXPECT_EQ(FieldsOf("Bad")->numbers, (std::vector<int>{1, 0, 3})); }},
        BrokenCase{"ReferenceToAMissingObject",
                   BadFields(R"({"target": {"ref": "Nowhere"}})"),
                   {kScene, "Bad: SceneFields", "target", "missing object \"Nowhere\""}, true, {},
                   [] { EXPECT_FALSE(FieldsOf("Bad")->target); }},
        BrokenCase{"ReferenceToAnObjectWithoutTheComponent",
                   BadFields(R"({"marker": {"ref": "Survivor"}})"),
                   {kScene, "Bad: SceneFields", "marker", "no component of the referenced type"}},
        BrokenCase{"MalformedReference",
                   BadFields(R"({"target": {"path": "Survivor"}})"),
                   {kScene, "Bad: SceneFields", "target", "expected a reference"}},
        BrokenCase{"MissingTemplate", R"({"template": "Prefabs/Missing", "name": "Ghost"})",
                   {kScene, "Ghost", "missing template \"Prefabs/Missing\""}},
        BrokenCase{"MistypedTemplate", R"({"template": ["Prefabs/Fine"], "name": "Ghost"})",
                   {kScene, "Ghost", "\"template\" must be a text"}},
        BrokenCase{"ComponentsOnATemplateUse",
                   R"({"template": "Prefabs/Fine", "name": "Used", "components": [{"type": "SceneMarker"}]})",
                   {kScene, "Used", "cannot list components"}, true,
                   {{"templates/Prefabs/Fine.json", R"({"name": "Fine"})"}},
                   [] { EXPECT_NE(GameObject::FindGlobal("Used"), nullptr); }},
        BrokenCase{"MalformedTemplateFile", R"({"template": "Prefabs/Bad", "name": "Ghost"})",
                   {"templates/Prefabs/Bad.json", "not valid JSON"}, true,
                   {{"templates/Prefabs/Bad.json", R"({"name": )"}}},
        BrokenCase{"BadFieldInATemplate", R"({"template": "Prefabs/Odd", "name": "Used"})",
                   {"templates/Prefabs/Odd.json", "SceneFields", "count", "expected an integer"}, true,
                   {{"templates/Prefabs/Odd.json",
                     R"({"name": "Odd", "components": [{"type": "SceneFields", "fields": {"count": [1]}}]})"}},
                   [] { EXPECT_NE(FieldsOf("Used"), nullptr); }},
        BrokenCase{"TemplateThatUsesItself", R"({"template": "Prefabs/Loop", "name": "Looped"})",
                   {"Prefabs/Loop", "uses itself"}, true,
                   {{"templates/Prefabs/Loop.json",
                     R"({"name": "Loop", "children": [{"template": "Prefabs/Loop"}]})"}}},
        BrokenCase{"TemplatesThatUseEachOther", R"({"template": "Prefabs/Ping", "name": "Looped"})",
                   {"Prefabs/Ping", "uses itself"}, true,
                   {{"templates/Prefabs/Ping.json",
                     R"({"name": "Ping", "children": [{"template": "Prefabs/Pong"}]})"},
                    {"templates/Prefabs/Pong.json",
                     R"({"name": "Pong", "children": [{"template": "Prefabs/Ping"}]})"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Operations called by name.

class Greeter : public engine::Component {
 public:
  void Ping() { ++pings; }
  void Add(int n) { total += n; }
  void Rename(std::string s) { names.push_back(s); }
  int pings = 0;
  int total = 0;
  Strings names;
};

// Unrelated to Greeter but has an operation of the same name, so one message can reach components
// of different types.
class Other : public engine::Component {
 public:
  void Ping() { ++pings; }
  int pings = 0;
};

TEST_F(SceneFiles, OperationsAreCalledByNameOnEveryComponentThatHasThem) {
  // An operation is registered per component type and name, so Ping on Greeter and Ping on Other
  // exist side by side. One that takes an argument names the argument's type as well.
  ComponentRegistry::RegisterOperation<Greeter>("Ping", &Greeter::Ping);
  ComponentRegistry::RegisterOperation<Other>("Ping", &Other::Ping);
  ComponentRegistry::RegisterOperation<Greeter, int>("Add", &Greeter::Add);
  ComponentRegistry::RegisterOperation<Greeter, std::string>("Rename", &Greeter::Rename);
  ComponentRegistry::RegisterOperation<Greeter>("Ping", &Greeter::Ping);  // again: replaces, not adds
  auto* go = GameObject::Create("Target");
  auto* g1 = go->AddComponent<Greeter>();
  auto* g2 = go->AddComponent<Greeter>();
  auto* o = go->AddComponent<Other>();
  go->AddComponent<SceneMarker>();

  // The result counts the components that handled the call: two Greeters and one Other.
  // SceneMarker has no such operation and is passed over. Had the repeated registration been
  // added, each Greeter would have counted two pings.
  EXPECT_EQ(go->SendMessage("Ping"), 3);
  EXPECT_EQ(g1->pings, 1);
  EXPECT_EQ(g2->pings, 1);
  EXPECT_EQ(o->pings, 1);
  // Only the two Greeters know Add, so Other is not counted.
  EXPECT_EQ(go->SendMessage("Add", 5), 2);
  EXPECT_EQ(g1->total, 5);
  EXPECT_EQ(go->SendMessage("Rename", std::string("Tama")), 2);
  EXPECT_EQ(go->SendMessage("Rename", "Mike"), 2) << "a text literal is a text argument";
  EXPECT_EQ(g1->names, (Strings{"Tama", "Mike"}));
  EXPECT_EQ(go->SendMessage("NoSuchOperation"), 0);

  engine::Destroy(g2);
  // No frame has run since Destroy, yet g2 is already left out: g1 and o make 2.
  EXPECT_EQ(go->SendMessage("Ping"), 2) << "a component on its way out is skipped";
}

}  // namespace
