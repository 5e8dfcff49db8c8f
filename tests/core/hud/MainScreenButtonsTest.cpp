// The town scene's main-screen buttons lie apart: with every button the screens may show (the
// developer tools' cheat button of a development server, the special pack's offer), no shown
// button's centre lies on another shown button, so a touch at each centre reaches its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/hud/panels/UI_SpecialPack.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageSnapView.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchReach.h"
#include "server/AdvertFixture.h"

namespace {

class MainScreenButtonsTest : public testing_support::AdvertTest {
 protected:
  void SetUp() override {
    AdvertTest::SetUp();
    Managers::Instance()->IsDevServer = true;
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(2);
  }

  struct Shown {
    std::string path;
    engine::Rect rect;
  };
  // The shown buttons of a screen canvas, leaving out the pages a paged view keeps beside its own.
  static std::vector<Shown> ShownButtons(const char* canvasName) {
    std::vector<Shown> shown;
    engine::GameObject* canvas = engine::GameObject::FindGlobal(canvasName);
    if (!canvas) return shown;
    for (engine::ui::Selectable* control : canvas->GetComponentsInChildren<engine::ui::Selectable>()) {
      engine::GameObject* go = control->gameObject();
      if (!dynamic_cast<engine::ui::IPointerClickHandler*>(control) || !go->activeInHierarchy() ||
          !control->IsInteractable())
        continue;
      bool paged = false;
      for (engine::GameObject* g = go->parent(); g; g = g->parent())
        if (g->GetComponent<engine::ui::PageSnapView>()) paged = true;
      if (!paged) shown.push_back({engine::ui::PathInLayout(*go, *canvas), engine::ui::ScreenRectOf(*go)});
    }
    return shown;
  }
};

TEST_F(MainScreenButtonsTest, NoTwoShownButtonsShareACentre) {
  UI_SpecialPack* pack = Managers::UI().IAPSpecialPack.Get();
  ASSERT_NE(pack, nullptr);
  pack->gameObject()->SetActive(true);
  RunFrames(1);
  std::vector<Shown> buttons = ShownButtons("Canvas - Main");
  for (const char* canvas : {"Canvas - HUD Panels", "Canvas - Travel Button"})
    for (const Shown& s : ShownButtons(canvas)) buttons.push_back(s);
  ASSERT_GT(buttons.size(), 20u);
  std::vector<std::string> paths;
  for (const Shown& b : buttons) paths.push_back(b.path);
  EXPECT_NE(std::find(paths.begin(), paths.end(), "Canvas - Main/CreateEditor/UI_Cheat(Clone)"), paths.end());
  EXPECT_NE(std::find(paths.begin(), paths.end(), "Canvas - HUD Panels/UI_SpecialPack"), paths.end());
  for (const Shown& a : buttons)
    for (const Shown& b : buttons)
      if (&a != &b) {
        EXPECT_FALSE(b.rect.Contains(a.rect.center())) << a.path << " has its centre on " << b.path;
      }
}

}  // namespace
