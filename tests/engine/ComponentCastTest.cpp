// Casts of components to their classes, bases and interfaces, remembered by class: the same
// answers as dynamic_cast, the first time and every time after, for many classes at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"

namespace {

// Compares engine::ComponentCast with dynamic_cast over a set of component classes with single,
// indirect and multiple inheritance, including casts that must give null. The first test repeats
// each cast so that remembered answers are checked as well as fresh ones. The second uses two
// objects of one class to show that what is remembered for the class still leads to each object's
// own part.
struct Clickable {
  virtual ~Clickable() = default;
  int clicks = 0;
};
struct Named {
  virtual ~Named() = default;
  std::string label = "named";
};
class Plain : public engine::Component {};
class Base : public engine::Component {
 public:
  int base = 1;
};
// Adds no members, so it checks a cast to a class that is only an indirect base or the object's
// own type.
class Derived : public Base {};
// The interfaces after the component part: their parts lie at an offset from it.
class Control : public Named, public Base, public Clickable {};
// Has the same parts as Control but its own type identity, so answers remembered by class are
// needed for it separately.
class FinalControl final : public Control {};

// Many classes cast to one type, so the memo grows past its first size.
template <int N>
class Numbered : public std::conditional_t<N % 2 == 0, Base, engine::Component> {};

// The integer pack yields one object of a distinct class per number. Even numbers derive from Base
// and odd ones directly from Component, so Numbered<4> casts to Base while Numbered<5> gives null.
template <int... N>
std::vector<std::unique_ptr<engine::Component>> MakeNumbered(std::integer_sequence<int, N...>) {
  std::vector<std::unique_ptr<engine::Component>> out;
  (out.push_back(std::make_unique<Numbered<N>>()), ...);
  return out;
}

template <class T>
void ExpectSameAsDynamicCast(engine::Component* c, const std::string& what) {
  // Later rounds repeat the same class and target, so a wrong remembered answer shows up even if
  // the first was right. Null results are compared too.
  for (int round = 0; round < 3; ++round) EXPECT_EQ(engine::ComponentCast<T>(c), dynamic_cast<T*>(c)) << what << ", round " << round;
}

TEST(ComponentCast, FindsTheSamePartAsDynamicCastForEveryClassEveryTime) {
  std::vector<std::pair<std::string, std::unique_ptr<engine::Component>>> components;
  components.emplace_back("Plain", std::make_unique<Plain>());
  components.emplace_back("Base", std::make_unique<Base>());
  components.emplace_back("Derived", std::make_unique<Derived>());
  components.emplace_back("Control", std::make_unique<Control>());
  components.emplace_back("FinalControl", std::make_unique<FinalControl>());
  // Forty more classes join the five above, so 45 classes are each cast to six targets.
  for (auto& made : MakeNumbered(std::make_integer_sequence<int, 40>{})) components.emplace_back("Numbered", std::move(made));
  for (auto& [name, c] : components) {
    ExpectSameAsDynamicCast<engine::Component>(c.get(), name + " as Component");
    ExpectSameAsDynamicCast<Base>(c.get(), name + " as Base");
    ExpectSameAsDynamicCast<Derived>(c.get(), name + " as Derived");
    ExpectSameAsDynamicCast<Control>(c.get(), name + " as Control");
    ExpectSameAsDynamicCast<Clickable>(c.get(), name + " as Clickable");
    ExpectSameAsDynamicCast<Named>(c.get(), name + " as Named");
  }
  // A null pointer has no class to look up, and the result must be null as with dynamic_cast.
  EXPECT_EQ(engine::ComponentCast<Base>(static_cast<engine::Component*>(nullptr)), nullptr);
}

// Both objects are Controls, so they share what is remembered. If an address were kept instead of
// a position within the object, the cast of b would return a's part and read 1 instead of 2.
TEST(ComponentCast, TheRememberedPartIsTheObjectsOwn) {
  auto a = std::make_unique<Control>();
  auto b = std::make_unique<Control>();
  a->clicks = 1;
  b->clicks = 2;
  b->label = "second";
  EXPECT_EQ(engine::ComponentCast<Clickable>(static_cast<engine::Component*>(a.get()))->clicks, 1);
  EXPECT_EQ(engine::ComponentCast<Clickable>(static_cast<engine::Component*>(b.get()))->clicks, 2);
  EXPECT_EQ(engine::ComponentCast<Named>(static_cast<engine::Component*>(b.get()))->label, "second");
  const engine::Component* constant = b.get();
  // Casting from a pointer to const must find the same part as the compile-time conversion and
  // keep the const.
  EXPECT_EQ(engine::ComponentCast<Named>(constant), static_cast<const Named*>(b.get()));
}

}  // namespace
