// The fairy figures of the station furnitures answer their animations' events.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "housing/HousingFixture.h"
#include "housing/furniture/BrickOvenFairy.h"
#include "housing/furniture/CauldronFairy.h"

namespace housing_test {
namespace {

using engine::Animator;
using engine::GameObject;

// Base for both the plain test and the parameterized one below, so both run in the housing
// fixture.
class FairyFiguresTest : public HousingTest {};

TEST_F(FairyFiguresTest, TheBrickOvenFairysLineMovesOnItsEvent) {
  GameObject* go = GameObject::Create("BrickOvenFairy");
  auto* line = GameObject::Create("Line", go)->AddComponent<Animator>();
  auto* fairy = go->AddComponent<BrickOvenFairy>();
  fairy->_lineAnim = line;
  // SendMessage returns how many receivers took the message, so 1 means the handler is registered
  // under exactly this name.
  EXPECT_EQ(go->SendMessage("LineMovement"), 1) << "the animation event reaches it by name";
  EXPECT_TRUE(line->IsTriggerSet("Movement"));

  // Without a line animator the event does nothing.
  auto* bare = GameObject::Create("Bare")->AddComponent<BrickOvenFairy>();
  // _lineAnim is left unset here. There is nothing to expect; getting past the call without a
  // crash is the check.
  bare->LineMovement();
}

// One draw and what it must lead to: whether the page turns, and which of the two nods plays.
struct CauldronCase {
  const char* name;
  float draw;  // the even-odds draw: below one half is the first outcome
  bool page;
  const char* nod;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CauldronCase& c, std::ostream* out) { *out << c.name; }

class CauldronFairyTest : public FairyFiguresTest, public ::testing::WithParamInterface<CauldronCase> {};

TEST_P(CauldronFairyTest, PagesAndNodsGoEitherWayAtEvenOdds) {
  const CauldronCase& c = GetParam();
  GameObject* go = GameObject::Create("CauldronFairy");
  auto* own = go->AddComponent<Animator>();
  auto* gray = GameObject::Create("Gray", go)->AddComponent<Animator>();
  auto* fairy = go->AddComponent<CauldronFairy>();
  fairy->_grayAnim = gray;
  // Two draws are scripted, one for NextPage and one for Nod. A draw of 0.2 turns the page and
  // plays Nod_02; 0.8 turns no page and plays Nod_01.
  engine::Random::Script({c.draw, c.draw});
  EXPECT_EQ(go->SendMessage("NextPage"), 1);
  EXPECT_EQ(own->IsTriggerSet("Page"), c.page);
  EXPECT_EQ(go->SendMessage("Nod"), 1);
  // The nod that must stay unset, so the test fails if both triggers are set.
  const std::string other = std::string(c.nod) == "Nod_01" ? "Nod_02" : "Nod_01";
  EXPECT_TRUE(gray->IsTriggerSet(c.nod));
  EXPECT_FALSE(gray->IsTriggerSet(other));
  // The page trigger goes to the fairy's own animator and the nods to the Gray child's, so no nod
  // may show up here.
  EXPECT_FALSE(own->IsTriggerSet("Nod_01") || own->IsTriggerSet("Nod_02"));
}

INSTANTIATE_TEST_SUITE_P(Draws, CauldronFairyTest,
                         ::testing::Values(CauldronCase{"Low", 0.2f, true, "Nod_02"},
                                           CauldronCase{"High", 0.8f, false, "Nod_01"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace housing_test
