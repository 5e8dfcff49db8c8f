// Scene-object hierarchy: lookups by name and path, ordering, reparenting and active descendants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Hierarchy = testing_support::EngineTest;

// Reduces the objects to their names in the same order, so a single vector comparison checks both
// which objects came back and how they are ordered, and a failure prints readable text. Each
// pointer is dereferenced, so the list must hold no null.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (const GameObject* g : objects) out.push_back(g->name());
  return out;
}

TEST_F(Hierarchy, LookupsByNameAndPath) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", root);
  GameObject* deep = GameObject::Create("Deep", a);
  struct Case {
    const char* path;
    GameObject* expected;
  };
  // Paths are relative to root and take one child name per segment. "A/Deep" is found through a,
  // but "Deep" alone gives null because it is a grandchild of root. A gap at either end of the
  // path gives null as well.
  const Case cases[] = {{"A", a}, {"A/Deep", deep}, {"B", b}, {"A/Missing", nullptr}, {"Missing/Deep", nullptr},
                        {"Deep", nullptr}};
  for (const Case& c : cases) EXPECT_EQ(root->Find(c.path), c.expected) << c.path;
  EXPECT_EQ(root->FirstChild(), a);
  EXPECT_EQ(deep->Path(), "Root/A/Deep");
  EXPECT_EQ(GameObject::FindGlobal("Root/A/Deep"), deep);
  EXPECT_EQ(GameObject::FindGlobal("Deep"), deep);
  // Global lookups see active objects only.
  a->SetActive(false);
  // Deep's own switch is still on; it drops out because its parent a is inactive. The relative
  // Find below goes on reaching it.
  EXPECT_EQ(GameObject::FindGlobal("Deep"), nullptr);
  EXPECT_EQ(GameObject::FindGlobal("Root/A/Deep"), nullptr);
  EXPECT_EQ(root->Find("A/Deep"), deep);
}

TEST_F(Hierarchy, ActiveDescendantsSkipInactiveBranches) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject::Create("A1", a);
  GameObject* b = GameObject::Create("B", root);
  GameObject::Create("B1", b);
  GameObject::Create("C", root);
  // Depth first: a parent comes right before its own children, siblings follow creation order, and
  // root itself is not listed.
  EXPECT_EQ(Names(root->ActiveDescendants()), (std::vector<std::string>{"A", "A1", "B", "B1", "C"}));
  b->SetActive(false);
  // B1 was never switched off itself, but it goes with its parent b.
  EXPECT_EQ(Names(root->ActiveDescendants()), (std::vector<std::string>{"A", "A1", "C"}));
}

TEST_F(Hierarchy, SiblingOrder) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject::Create("B", root);
  GameObject* c = GameObject::Create("C", root);
  a->SetAsLastSibling();
  EXPECT_EQ(root->FirstChild()->name(), "B");
  // The order is now B, C, A, and indices count from zero.
  EXPECT_EQ(a->GetSiblingIndex(), 2u);
  c->SetAsFirstSibling();
  EXPECT_EQ(root->FirstChild(), c);
  c->SetSiblingIndex(99);  // past the end: last
  // With three children the last index is 2, so 99 is clamped to it and the order ends as B, A, C.
  EXPECT_EQ(c->GetSiblingIndex(), 2u);
}

TEST_F(Hierarchy, SetParentKeepsTheWorldPositionAndRefusesCycles) {
  GameObject* p = GameObject::Create("P");
  p->transform().SetLocalPosition({10, 0, 0});
  p->transform().SetLocalScale({2, 2, 2});
  GameObject* q = GameObject::Create("Q");
  q->transform().SetLocalPosition({4, 6, 0});

  // By default the world position is kept and the local one recomputed: (4 - 10) / 2 = -3 and (6 -
  // 0) / 2 = 3, from p's position and scale.
  q->SetParent(p);
  EXPECT_EQ(q->parent(), p);
  const Vector3 world = q->transform().position();
  EXPECT_FLOAT_EQ(world.x, 4);
  EXPECT_FLOAT_EQ(world.y, 6);
  EXPECT_FLOAT_EQ(q->transform().localPosition().x, -3);
  EXPECT_FLOAT_EQ(q->transform().localPosition().y, 3);

  GameObject* r = GameObject::Create("R", q);
  r->transform().SetLocalPosition({1, 1, 0});
  // The local (1, 1, 0) is now read in p's space, so world x becomes 10 + 2 * 1 = 12.
  r->SetParent(p, false);  // local position kept
  EXPECT_FLOAT_EQ(r->transform().position().x, 12);

  // Never under itself or its own descendant.
  p->SetParent(r);
  // r is a child of p here, so the call has to leave p a root without reporting anything through a
  // return value.
  EXPECT_EQ(p->parent(), nullptr);
  p->SetParent(p);
  EXPECT_EQ(p->parent(), nullptr);

  // Back to the scene root: a root again, at the same world position.
  q->SetParent(nullptr);
  EXPECT_EQ(q->parent(), nullptr);
  EXPECT_FLOAT_EQ(q->transform().position().x, 4);
  EXPECT_EQ(GameObject::FindGlobal("Q"), q);
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveObjectDeactivatesInHierarchy) {
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  GameObject* x = GameObject::Create("X");
  x->SetParent(hidden);
  // Parenting leaves the object's own switch alone, while activeInHierarchy also takes in the
  // ancestors. Leaving Hidden therefore brings x back with no SetActive call.
  EXPECT_TRUE(x->activeSelf());
  EXPECT_FALSE(x->activeInHierarchy());
  x->SetParent(nullptr);
  EXPECT_TRUE(x->activeInHierarchy());
}

}  // namespace
