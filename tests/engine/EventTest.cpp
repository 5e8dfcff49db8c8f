// Multicast events: handlers by owner and method, and changes made while an event is raised.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include "engine/event/Event.h"

using engine::Event;
using Strings = std::vector<std::string>;

namespace {

// Handlers append a line to a shared list of strings, and each test compares that list with the
// exact calls expected, so order, repeats and omissions all show. The first tests cover how a
// handler is identified for removal: by owner and method, by owner and tag, or by owner alone. The
// parameterized suite then changes the event from inside a running handler and raises it twice,
// because a change may act on the current raise differently from the next one. The list and the
// owners are locals declared before any handler is added.
struct Listener {
  std::string name;
  Strings* out;
  void OnValue(int v) { out->push_back(name + ".OnValue(" + std::to_string(v) + ")"); }
  void OnOther(int v) { out->push_back(name + ".OnOther(" + std::to_string(v) + ")"); }
};

TEST(Event, HandlersRunInTheOrderAdded) {
  Strings out;
  Listener a{"a", &out}, b{"b", &out};
  Event<int> e;
  EXPECT_FALSE(e.HasHandlers());
  e.Add(&a, &Listener::OnValue);
  e.Add(&b, &Listener::OnValue);
  // The same owner is added again with another method. Its call comes after b's, so handlers keep
  // the order of adding and are not grouped by owner.
  e.Add(&a, &Listener::OnOther);
  EXPECT_TRUE(e.HasHandlers());
  e.Invoke(1);
  e(2);
  EXPECT_EQ(out, (Strings{"a.OnValue(1)", "b.OnValue(1)", "a.OnOther(1)", "a.OnValue(2)", "b.OnValue(2)",
                          "a.OnOther(2)"}));
}

TEST(Event, RemoveMatchesOwnerAndMethod) {
  Strings out;
  Listener a{"a", &out}, b{"b", &out};
  Event<int> e;
  e.Add(&a, &Listener::OnValue);
  e.Add(&b, &Listener::OnValue);
  e.Add(&a, &Listener::OnOther);
  e.Remove(&a, &Listener::OnValue);
  e.Remove(&b, &Listener::OnOther);  // never added: nothing happens
  e.Invoke(1);
  EXPECT_EQ(out, (Strings{"b.OnValue(1)", "a.OnOther(1)"}));
  e.Remove(&b, &Listener::OnValue);
  e.Remove(&a, &Listener::OnOther);
  EXPECT_FALSE(e.HasHandlers());
  // Removing from an empty event does nothing, and the count stays at zero.
  e.Remove(&a, &Listener::OnOther);
  EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, RemovalTakesTheMostRecentEqualHandler) {
  Strings out;
  Listener a{"a", &out}, b{"b", &out};
  Event<int> e;
  e.Add(&a, &Listener::OnValue);
  e.Add(&b, &Listener::OnValue);
  e.Add(&a, &Listener::OnValue);
  // With a, b, a added, dropping the last a leaves a, b. Dropping the first would leave b, a,
  // which is why b stands between them.
  e.Remove(&a, &Listener::OnValue);
  e.Invoke(7);
  EXPECT_EQ(out, (Strings{"a.OnValue(7)", "b.OnValue(7)"}));
}

TEST(Event, OwnerAndTagHandlers) {
  Strings out;
  int owner1 = 0, owner2 = 0;
  // A tag is passed by its address, so what matters is that these are two separate objects; the
  // characters they hold play no part.
  static const char kTagA = 'a', kTagB = 'b';
  Event<> e;
  e.Add(&owner1, &kTagA, [&] { out.push_back("1a"); });
  e.Add(&owner1, &kTagB, [&] { out.push_back("1b"); });
  e.Add(&owner2, [&] { out.push_back("2"); });
  e.Add(&owner1, [&] { out.push_back("1"); });
  e.Remove(&owner1, &kTagB);
  e.Remove(&owner1);  // the owner-only handler, not the tagged ones
  e.Invoke();
  EXPECT_EQ(out, (Strings{"1a", "2"}));
  // Unlike Remove with the owner alone, this also takes the tagged handler 1a.
  e.RemoveAllOf(&owner1);
  out.clear();
  e.Invoke();
  EXPECT_EQ(out, (Strings{"2"}));
  e.Clear();
  EXPECT_FALSE(e.HasHandlers());
}

// Both handlers get the same arguments: "x" is appended twice and 2 is added twice.
TEST(Event, ArgumentsReachEveryHandler) {
  Event<const std::string&, int> e;
  std::string seen;
  int total = 0;
  e.Add(&seen, [&](const std::string& s, int n) { seen += s; total += n; });
  e.Add(&total, [&](const std::string& s, int n) { seen += s; total += n; });
  e.Invoke("x", 2);
  EXPECT_EQ(seen, "xx");
  EXPECT_EQ(total, 4);
}

// Changes made by a handler while the event is being raised. Handlers h0, h1, h2 have owners
// 0, 1, 2; h1 makes the change on its first call; the event is then raised a second time.
struct RaiseCase {
  // Also becomes the test's name suffix, so it must be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  std::function<void(Event<>& e, int* owners, Strings* out)> change;
  Strings firstRaise;
  Strings secondRaise;
};

void PrintTo(const RaiseCase& c, std::ostream* out) { *out << c.name; }

class DuringRaise : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(DuringRaise, RemovedHandlersAreSkippedAndAddedOnesWait) {
  Strings out;
  Event<> e;
  // The fourth owner is for handlers added during the raise. Only the addresses count.
  int owners[4] = {};
  bool changed = false;
  e.Add(&owners[0], [&] { out.push_back("h0"); });
  e.Add(&owners[1], [&] {
    out.push_back("h1");
    // The flag is set before the change runs. The case that raises the event again re-enters this
    // handler, and would recurse without end if the flag were set afterwards.
    if (!std::exchange(changed, true)) GetParam().change(e, owners, &out);
  });
  e.Add(&owners[2], [&] { out.push_back("h2"); });
  e.Invoke();
  EXPECT_EQ(out, GetParam().firstRaise);
  out.clear();
  e.Invoke();
  EXPECT_EQ(out, GetParam().secondRaise);
}

// A nested raise runs to its end before the outer one goes on: h0 and h1 run, h1 raises h0, h1,
// h2, and then the outer raise reaches its own h2.
INSTANTIATE_TEST_SUITE_P(
    Changes, DuringRaise,
    ::testing::Values(
        RaiseCase{"RemovesItself", [](Event<>& e, int* o, Strings*) { e.Remove(&o[1]); },
                  {"h0", "h1", "h2"}, {"h0", "h2"}},
        RaiseCase{"RemovesALaterHandler", [](Event<>& e, int* o, Strings*) { e.Remove(&o[2]); },
                  {"h0", "h1"}, {"h0", "h1"}},
        RaiseCase{"RemovesAnEarlierHandler", [](Event<>& e, int* o, Strings*) { e.Remove(&o[0]); },
                  {"h0", "h1", "h2"}, {"h1", "h2"}},
        RaiseCase{"AddsAHandler",
                  [](Event<>& e, int* o, Strings* out) { e.Add(&o[3], [out] { out->push_back("h3"); }); },
                  {"h0", "h1", "h2"}, {"h0", "h1", "h2", "h3"}},
        RaiseCase{"RemovesALaterHandlerAndAddsItBack",
                  [](Event<>& e, int* o, Strings* out) {
                    e.Remove(&o[2]);
                    // A handler added back counts as new, so it waits for the next raise although
                    // its owner was still due in this one; the prime tells the two apart. The
                    // pointer is captured by value because the handler outlives this call.
                    e.Add(&o[2], [out] { out->push_back("h2'"); });
                  },
                  {"h0", "h1"}, {"h0", "h1", "h2'"}},
        RaiseCase{"AddsThenRemovesTheNewHandler",
                  [](Event<>& e, int* o, Strings* out) {
                    // Added and removed within one raise, h3 runs in neither raise.
                    e.Add(&o[3], [out] { out->push_back("h3"); });
                    e.Remove(&o[3]);
                  },
                  {"h0", "h1", "h2"}, {"h0", "h1", "h2"}},
        RaiseCase{"RemovesEveryHandlerOfAnOwner", [](Event<>& e, int* o, Strings*) { e.RemoveAllOf(&o[2]); },
                  {"h0", "h1"}, {"h0", "h1"}},
        RaiseCase{"RaisesTheEventAgain", [](Event<>& e, int*, Strings*) { e.Invoke(); },
                  {"h0", "h1", "h0", "h1", "h2", "h2"}, {"h0", "h1", "h2"}},
        RaiseCase{"ClearsTheEvent", [](Event<>& e, int*, Strings*) { e.Clear(); }, {"h0", "h1"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
