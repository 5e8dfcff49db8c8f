// Every scene's lesson guides ("Canvas - Tutorial": the highlight, the touch guides, the drag guide,
// the guide text) are drawn over the popups they point into and over the lesson's dialogue shown
// above those popups, and under the screen transitions.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "content/LayoutFile.h"
#include "core/popups/PopupFacility.h"
#include "engine/io/Resources.h"

namespace {

namespace fs = std::filesystem;

struct CanvasFields {
  std::optional<int> sortingOrder;
  template <class V>
  void Visit(V& v) {
    v("sortingOrder", sortingOrder);
  }
};
using Component = content_check::FileComponent<CanvasFields>;
using LayoutFile = content_check::LayoutFile<CanvasFields>;

std::optional<int> CanvasOrder(const std::vector<Component>& components) {
  for (const Component& c : components)
    if (c.type == "Canvas") return c.fields.sortingOrder.value_or(0);
  return std::nullopt;
}

TEST(TutorialCanvasOrderTest, TheGuidesAreDrawnOverThePopupsAndTheirDialogueAndUnderTheTransitions) {
  const fs::path content = engine::DefaultContentRoot();
  LayoutFile transition;
  ASSERT_TRUE(content_check::ReadLayoutFile(content / "templates/Prefabs/UI/Canvas/Canvas - Transition.json", transition));
  const std::optional<int> transitionOrder = CanvasOrder(transition.components);
  ASSERT_TRUE(transitionOrder);
  // The lessons inside popups show their dialogue one over the popups.
  const int dialogueOverPopups = PopupFacility::kPopupCanvasOrder + 1;
  int scenes = 0;
  for (const auto& entry : fs::directory_iterator(content / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    LayoutFile scene;
    ASSERT_TRUE(content_check::ReadLayoutFile(entry.path(), scene)) << entry.path();
    for (const auto& root : scene.objects) {
      if (root.name != "Canvas - Tutorial") continue;
      ++scenes;
      SCOPED_TRACE(entry.path().filename().string());
      const std::optional<int> order = CanvasOrder(root.components);
      ASSERT_TRUE(order) << "no canvas";
      EXPECT_GT(*order, dialogueOverPopups);
      EXPECT_LT(*order, *transitionOrder);
    }
  }
  EXPECT_GE(scenes, 2) << "the town and the resident's house hold the lesson guides";
}

}  // namespace
