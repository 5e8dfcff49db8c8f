// Calls by name take only the argument their operation takes, and a type name is registered once:
// every other call or registration is refused with one error line.
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "support/EngineFixture.h"
#include "support/RegistryFaults.h"

using engine::ComponentRegistry;
using engine::GameObject;

namespace {

// Checks how GameObject::SendMessage matches an operation name and a std::any argument against the
// operations registered for components, and how the registry treats a type name given more than
// once. The receivers record the calls that reach them, so one send can be judged by its returned
// count, the recorded calls and the captured error lines. The fixture's SetUp registers the shared
// operations before each test. The parameterized test sends one table row to one object, and the
// later tests cover several components, overridden operations and repeated type names.
class Receiver : public engine::Component {
 public:
  void Ping() { calls.push_back("Ping"); }
  void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
  void Rename(std::string s) { calls.push_back("Rename " + s); }
  void Init(std::tuple<std::string, int> args) {
    calls.push_back("Init " + std::get<0>(args) + " " + std::to_string(std::get<1>(args)));
  }
  std::vector<std::string> calls;
};

class Bystander : public engine::Component {
 public:
  // The value is ignored, because only the number of calls that arrive is compared.
  void Add(int) { ++adds; }
  int adds = 0;
};

// A press that a subclass overrides, registered for the base and for the subclass (as the HUD's
// buttons and the profile card are).
class BaseButton : public engine::Component {
 public:
  virtual void Press() { calls.push_back("base"); }
  std::vector<std::string> calls;
};
class CardButton : public BaseButton {
 public:
  void Press() override { calls.push_back("card"); }
};
// No operation is registered for this type, so "Press" can reach it only through BaseButton's
// registration.
class PlainButton : public BaseButton {};

// RegisteredA and RegisteredB are empty and differ only in type identity, which is what the
// lookups in the last test compare.
class RegisteredA : public engine::Component {};
class RegisteredB : public engine::Component {};

struct CallCase {
  const char* name;
  const char* operation;
  // An empty std::any sends no argument at all, which is not the same as one holding an empty
  // std::tuple<>.
  std::any argument;
  const char* call;      // the call the receiver saw; empty when refused
  const char* mismatch;  // the error line when refused
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in CallCase's namespace.
// Without it a failing row would be shown as raw bytes, since the struct has no stream operator.
void PrintTo(const CallCase& c, std::ostream* out) { *out << c.name; }

class CallByName : public testing_support::EngineTest, public ::testing::WithParamInterface<CallCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // SetUp runs for each test, so this registration repeats from the same place within one
    // process, which the registry accepts without an error line.
    ComponentRegistry::Register<Receiver>("Receiver");
    ComponentRegistry::RegisterOperation<Receiver>("Ping", &Receiver::Ping);
    ComponentRegistry::RegisterOperation<Receiver, int>("Add", &Receiver::Add);
    // Bystander shares the name "Add" with Receiver but gets no "Init", so one object can hold a
    // component that fits a call and one the call does not concern.
    ComponentRegistry::RegisterOperation<Bystander, int>("Add", &Bystander::Add);
    ComponentRegistry::RegisterOperation<Receiver, std::string>("Rename", &Receiver::Rename);
    ComponentRegistry::RegisterOperation<Receiver, std::tuple<std::string, int>>("Init", &Receiver::Init);
  }
};

TEST_P(CallByName, RunsOnlyWithTheArgumentTheOperationTakes) {
  const CallCase& c = GetParam();
  GameObject* target = GameObject::Create("Target");
  auto* receiver = target->AddComponent<Receiver>();
  RegistryFaultCapture faults;
  // Cleared just before the send, so that the single log line expected for a refusal can only come
  // from this call.
  engine::Debug::ClearLines();

  const int taken = target->SendMessage(c.operation, c.argument);

  // An empty call string marks a refused row, so its first character picks the branch.
  if (*c.call) {
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{c.call});
    // The streamed front() is evaluated only when the check fails, and then the list has an
    // element to show.
    EXPECT_TRUE(faults.lines.empty()) << faults.lines.front();
  } else {
    EXPECT_EQ(taken, 0) << "a refused call is not counted";
    EXPECT_TRUE(receiver->calls.empty()) << receiver->calls.front();
    // A fatal check, because the next line indexes the first element.
    ASSERT_EQ(faults.lines.size(), 1u);
    EXPECT_EQ(faults.lines[0], c.mismatch);
    // A refusal must appear in the engine log as well as in the fault capture, with the same text
    // and at Error level.
    ASSERT_EQ(engine::Debug::Lines().size(), 1u);
    EXPECT_EQ(engine::Debug::Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(engine::Debug::Lines()[0].text, c.mismatch);
  }
}

// In these rows {} becomes an empty std::any, and a bare literal is stored as char const*, which
// "Rename" accepts for std::string. No such conversion happens inside a pack:
// std::make_tuple("Shop", 2) holds a char const* and is refused where std::tuple<std::string, int>
// is taken. An empty pack counts as no argument for "Ping" but is refused by "Init", whose message
// names it std::tuple<>.
INSTANTIATE_TEST_SUITE_P(
    Cases, CallByName,
    ::testing::Values(
        CallCase{"NoArgument", "Ping", {}, "Ping", ""},
        CallCase{"EmptyPack", "Ping", std::tuple<>{}, "Ping", ""},
        CallCase{"ArgumentForNone", "Ping", 5, "",
                 "Call mismatch: \"Ping\" on Target (Receiver) takes nothing, sent int; not called"},
        CallCase{"Int", "Add", 5, "Add 5", ""},
        CallCase{"NothingForInt", "Add", {}, "",
                 "Call mismatch: \"Add\" on Target (Receiver) takes int, sent nothing; not called"},
        CallCase{"DoubleForInt", "Add", 5.0, "",
                 "Call mismatch: \"Add\" on Target (Receiver) takes int, sent double; not called"},
        CallCase{"Text", "Rename", std::string("Tama"), "Rename Tama", ""},
        CallCase{"TextLiteral", "Rename", "Mike", "Rename Mike", ""},
        CallCase{"TextView", "Rename", std::string_view("Kuro"), "Rename Kuro", ""},
        CallCase{"IntForText", "Rename", 3, "",
                 "Call mismatch: \"Rename\" on Target (Receiver) takes std::string, sent int; not called"},
        CallCase{"Pack", "Init", std::make_tuple(std::string("Shop"), 2), "Init Shop 2", ""},
        CallCase{"LiteralInPack", "Init", std::make_tuple("Shop", 2), "",
                 "Call mismatch: \"Init\" on Target (Receiver) takes std::tuple<std::string, int>, sent "
                 "std::tuple<char const*, int>; not called"},
        CallCase{"PackTooShort", "Init", std::make_tuple(std::string("Shop")), "",
                 "Call mismatch: \"Init\" on Target (Receiver) takes std::tuple<std::string, int>, sent "
                 "std::tuple<std::string>; not called"},
        CallCase{"PackTooLong", "Init", std::make_tuple(std::string("Shop"), 2, 3), "",
                 "Call mismatch: \"Init\" on Target (Receiver) takes std::tuple<std::string, int>, sent "
                 "std::tuple<std::string, int, int>; not called"},
        CallCase{"PackedNothingForPack", "Init", std::tuple<>{}, "",
                 "Call mismatch: \"Init\" on Target (Receiver) takes std::tuple<std::string, int>, sent std::tuple<>; "
                 "not called"}),
    [](const auto& info) { return std::string(info.param.name); });

// Written with TEST_F, so it runs once without a table row, and GetParam must not be called in it.
TEST_F(CallByName, ComponentsWithoutTheOperationAreLeftAloneAndEachFittingOneCounts) {
  GameObject* target = GameObject::Create("Target");
  auto* receiver = target->AddComponent<Receiver>();
  auto* bystander = target->AddComponent<Bystander>();
  RegistryFaultCapture faults;
  // Both components take an int, so the count is 2: one call recorded as "Add 4" and one increment
  // of adds.
  EXPECT_EQ(target->SendMessage("Add", 4), 2);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Add 4"});
  EXPECT_EQ(bystander->adds, 1);
  // Init is not Bystander's: only the receiver's refusal is reported.
  EXPECT_EQ(target->SendMessage("Init", 4), 0);
  ASSERT_EQ(faults.lines.size(), 1u);
  EXPECT_NE(faults.lines[0].find("(Receiver)"), std::string::npos) << faults.lines[0];
}

// CardButton fits both registrations. Press is virtual, so even the pointer to BaseButton::Press
// would run the override, and a double call would show as two "card" entries rather than as "base"
// and "card".
TEST_F(CallByName, AComponentRegisteredUnderItsBaseAndItsOwnTypeIsCalledOnce) {
  ComponentRegistry::RegisterOperation<BaseButton>("Press", &BaseButton::Press);
  ComponentRegistry::RegisterOperation<CardButton>("Press", &CardButton::Press);
  GameObject* target = GameObject::Create("Target");
  auto* card = target->AddComponent<CardButton>();
  auto* plain = target->AddComponent<PlainButton>();
  RegistryFaultCapture faults;
  EXPECT_EQ(target->SendMessage("Press", {}), 2);
  EXPECT_EQ(card->calls, std::vector<std::string>{"card"});
  EXPECT_EQ(plain->calls, std::vector<std::string>{"base"}) << "a subclass without its own registration takes its base's";
  // A refused call is reported once, not once per registration that fits.
  EXPECT_EQ(target->SendMessage("Press", 3), 0);
  // One line for the card and one for the plain button. Reporting per fitting registration would
  // give three, as the card fits two.
  EXPECT_EQ(faults.lines.size(), 2u);
}

TEST_F(CallByName, ATypeNameIsRegisteredOnceAndTheFirstIsKept) {
  RegistryFaultCapture faults;
  // One registration run twice (a second start-up in one process) replaces itself quietly.
  for (int run = 0; run < 2; ++run) ComponentRegistry::Register<RegisteredA>("CallByNameTestType");
  EXPECT_TRUE(faults.lines.empty()) << faults.lines.front();

  // The same type from a different line is still reported, so repeating the type alone does not
  // excuse a second registration.
  ComponentRegistry::Register<RegisteredA>("CallByNameTestType");
  ComponentRegistry::Register<RegisteredB>("CallByNameTestType");
  ASSERT_EQ(faults.lines.size(), 2u);
  for (const std::string& line : faults.lines) {
    EXPECT_TRUE(line.starts_with("Type registered twice: \"CallByNameTestType\" as ")) << line;
    EXPECT_NE(line.find("tests/engine/CallByNameTest.cpp:"), std::string::npos) << "names both places: " << line;
    EXPECT_TRUE(line.ends_with("; the first is kept")) << line;
  }
  EXPECT_NE(faults.lines[1].find("RegisteredB"), std::string::npos) << faults.lines[1];
  const ComponentRegistry::Entry* entry = ComponentRegistry::Find("CallByNameTestType");
  // Stops the test here if the name is not found, since entry is dereferenced next.
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->type, std::type_index(typeid(RegisteredA)));
  // The refused type must not be reachable by its type either, so a rejected registration leaves
  // no half entry behind.
  EXPECT_EQ(ComponentRegistry::Find(std::type_index(typeid(RegisteredB))), nullptr);
}

}  // namespace
