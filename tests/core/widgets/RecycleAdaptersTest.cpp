// The recycled list adapters: cells made only for the rows on screen, handed back and reused last
// in first out, told their row by name, the owner popups found, the lists that show a hidden cell
// before filling it, and the profile lists bound again on every Init.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/popups/PopupBase.h"
#include "core/widgets/recycle/RecycleView.h"
#include "core/widgets/recycle/RecycleView_Campfire.h"
#include "core/widgets/recycle/RecycleView_IntuitiveHousing.h"
#include "core/widgets/recycle/RecycleView_ProfileFrame.h"
#include "core/widgets/recycle/RecycleView_ProfileImage.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/RectTransform.h"
#include "housing/HousingManager.h"
#include "state/records/Json_Client_Furniture.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
namespace ui = engine::ui;

constexpr const char* kCellTemplate = "Test/ListCell";

// A list box: shows the row it is told; hides itself for a row marked empty.
class CellProbe : public engine::Component {
 public:
  // Remembers only the latest row but counts each delivery, so a test can tell a cell that was
  // filled again from one that was merely shown again.
  void ScrollCellIndex(int idx) {
    row = idx;
    ++fills;
    if (hideOnFill) gameObject()->SetActive(false);
  }
  void ScrollCellReturn() { ++returns; }
  int row = -1;
  int fills = 0;
  int returns = 0;
  bool hideOnFill = false;
};

// The housing popup as housing mode sees it.
class HousingPopupProbe : public engine::Component, public HousingPopupLink {
 public:
  void OnGhostStarted() override {}
  void OnGhostEnded() override {}
  void SelectCategory(const std::string&) override {}
  void CheckQuantity(const std::string&) override {}
  void Instant_SelectFurniture(const std::shared_ptr<Json_Client_Furniture>&) override {}
  void GoToBoxFromOthers(const std::shared_ptr<Json_Client_Furniture>&) override {}
};

// A box view: fills its rows and switches the view on, as the screens' box views do.
template <class Adapter>
class BoxViewProbe : public Adapter {
 public:
  // The row records are default-made, of whatever type the adapter's own BoxList points to, so one
  // probe serves all the adapters here. The order matters: the records are in place before the
  // view is told its count, and the view is switched on last, because the lists start switched
  // off.
  void Fill(int rows) {
    this->BoxList.clear();
    for (int i = 0; i < rows; ++i) this->BoxList.push_back(std::make_shared<typename decltype(this->BoxList)::value_type::element_type>());
    this->View()->SetTotalCount(rows);
    this->View()->SetEnabled(true);
  }
};

class RecycleAdaptersTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The lists tell a cell its row by operation name, not through a C++ type, so both names have
    // to be registered before a list fills its first cell.
    engine::ComponentRegistry::Register<CellProbe>("CellProbe");
    engine::ComponentRegistry::RegisterOperation<CellProbe, int>("ScrollCellIndex", &CellProbe::ScrollCellIndex);
    engine::ComponentRegistry::RegisterOperation("ScrollCellReturn", &CellProbe::ScrollCellReturn);
    // The factory runs anew for each cell a list asks for, so counting a list's cells counts the
    // calls made here. The cell is handed over detached, and the list decides its parent.
    engine::Engine::Get().templates.Register(kCellTemplate, [] {
      auto cell = GameObject::CreateDetached("Box_Cell");
      cell->AddComponent<ui::RectTransform>();
      cell->AddComponent<CellProbe>();
      return cell;
    });
  }
  void TearDown() override {
    // The manager holds a plain pointer to a component of a scene object, so it is cleared before
    // the base class tears the test down. The check covers a test that ends with no Managers
    // instance.
    if (Managers::Instance()) Managers::Housing().HousingPopup = nullptr;
    GameTest::TearDown();
  }
  static GameObject* Popup(const char* name) {
    GameObject* popup = GameObject::Create(name);
    popup->AddComponent<PopupBase>();
    return popup;
  }
  // A list 800 tall of rows 100 tall (8 on screen) inside parent, with the adapter A.
  template <class A>
  A* MakeList(GameObject* parent) {
    // Everything is put together while detached, so the adapter finds its view, the content, the
    // row height and the prefab already set when the object joins the scene. A null parent puts
    // the list at the scene's root.
    auto detached = GameObject::CreateDetached("ScrollView");
    detached->AddComponent<ui::RectTransform>()->sizeDelta = {300, 800};
    GameObject* content = GameObject::Create("Content", detached.get());
    content->AddComponent<ui::RectTransform>();
    auto* view = detached->AddComponent<ui::RecycleScrollView>();
    view->content = content->GetComponent<ui::RectTransform>();
    view->cellSize = {300, 100};
    auto* adapter = detached->AddComponent<A>();
    adapter->_boxPrefab = kCellTemplate;
    // Ownership moves to the scene here. The adapter pointer stays good because the object itself
    // is not copied.
    GameObject::Attach(std::move(detached), parent);
    return adapter;
  }
  // Gives null for a row that has no cell at the moment, so callers may only dereference it for
  // rows on screen.
  static CellProbe* Cell(const Demo::RecycleViewAdapter& list, int row) {
    GameObject* cell = list.View()->CellOf(row);
    return cell ? cell->GetComponent<CellProbe>() : nullptr;
  }
};

TEST_F(RecycleAdaptersTest, AHundredRowsInAnEightCellViewMakeOnlyTheCellsOnScreenAndReuseTheLastReturnedFirst) {
  GameObject* popup = Popup("Popup_Campfire");
  auto* list = MakeList<BoxViewProbe<Demo::RecycleView_Campfire>>(popup);
  EXPECT_EQ(list->CampfirePopup(), popup->GetComponent<PopupBase>());
  EXPECT_FALSE(list->View()->enabled()) << "off until its box view has filled the list";
  list->Fill(100);
  EXPECT_EQ(list->CurList().size(), 8u);
  for (int row = 0; row < 8; ++row) EXPECT_EQ(Cell(*list, row)->row, row);

  // Three rows out at once: they go back 0, 1, 2 and come again 2, 1, 0 for rows 8, 9, 10.
  CellProbe* shown[3] = {Cell(*list, 0), Cell(*list, 1), Cell(*list, 2)};
  // 300 is three rows of 100, so rows 3 to 10 are now on screen. The three cells that left cover
  // the three rows that came in, and the count stays at eight.
  list->View()->SetScrollPosition(300);
  EXPECT_EQ(list->CurList().size(), 8u);
  EXPECT_EQ(Cell(*list, 8), shown[2]);
  EXPECT_EQ(Cell(*list, 9), shown[1]);
  EXPECT_EQ(Cell(*list, 10), shown[0]);
  for (CellProbe* cell : shown) {
    EXPECT_EQ(cell->returns, 1);
    EXPECT_TRUE(cell->gameObject()->activeSelf()) << "taken again, it is shown";
  }
  EXPECT_EQ(shown[2]->row, 8);
  EXPECT_EQ(list->PooledCount(), 0u);

  // Scrolling through the whole list in small steps never needs more than the cells of one screen
  // and a part-shown row.
  for (float at = 300; at <= 9200; at += 37) list->View()->SetScrollPosition(at);
  EXPECT_LE(list->CurList().size(), 9u);
  EXPECT_EQ(list->View()->ShownIndices().back(), 99);
  // A returned cell waits, hidden, under the list's own object.
  list->View()->SetScrollPosition(0);
  ASSERT_GT(list->PooledCount(), 0u);
  for (const auto& handle : list->CurList()) {
    GameObject* cell = handle.Get();
    ASSERT_NE(cell, nullptr) << "cells are never destroyed";
    if (!cell->activeSelf()) {
      EXPECT_EQ(cell->parent(), list->gameObject());
    }
  }
}

TEST_F(RecycleAdaptersTest, TheCampfireAndQuickHousingListsShowAHiddenCellBeforeFillingIt) {
  Popup("Popup_Campfire");
  GameObject* quick = Popup("Popup_IntuitiveHousing");
  auto* housingPopup = GameObject::Create("Popup_Housing")->AddComponent<HousingPopupProbe>();
  // Set by hand and before the lists exist, since the probe is not a PopupBase and does not
  // register itself.
  Managers::Housing().HousingPopup = housingPopup;
  struct Case {
    const char* what;
    Demo::RecycleViewAdapter* list;
    bool showsHidden;
  };
  // None of the three lists sits under a popup, so the owners checked below cannot have been found
  // by walking up the parents.
  auto* campfire = MakeList<BoxViewProbe<Demo::RecycleView_Campfire>>(nullptr);
  auto* intuitive = MakeList<BoxViewProbe<Demo::RecycleView_IntuitiveHousing>>(nullptr);
  auto* housing = MakeList<BoxViewProbe<Demo::RecycleView>>(nullptr);
  EXPECT_EQ(intuitive->HousingPopup(), quick->GetComponent<PopupBase>());
  EXPECT_EQ(housing->HousingPopup(), housingPopup) << "the housing popup that registered itself";
  campfire->Fill(20);
  intuitive->Fill(20);
  housing->Fill(20);
  for (const Case& c : {Case{"campfire", campfire, true}, Case{"quick housing", intuitive, true},
                        Case{"housing", housing, false}}) {
    CellProbe* cell = Cell(*c.list, 2);
    ASSERT_NE(cell, nullptr) << c.what;
    cell->gameObject()->SetActive(false);  // its box hid it (nothing held)
    c.list->View()->RefreshCells();
    EXPECT_EQ(cell->gameObject()->activeSelf(), c.showsHidden) << c.what;
    // One fill came from Fill and one from RefreshCells. The housing list also fills its cell, but
    // leaves it hidden.
    EXPECT_EQ(cell->fills, 2) << c.what << ": filled again either way";
  }
}

TEST_F(RecycleAdaptersTest, ProfileListsAreBoundAgainOnEveryInitWithoutASecondAdapter) {
  GameObject* popup = Popup("Popup_ProfileImage");
  // One list object serves both tabs of the popup.
  auto* frames = MakeList<BoxViewProbe<Demo::RecycleView_ProfileFrame>>(popup);
  auto* pictures = frames->gameObject()->AddComponent<BoxViewProbe<Demo::RecycleView_ProfileImage>>();
  // This object is already in the scene, so the adapter gets its prefab after it was added. It has
  // to be set before Fill asks for cells.
  pictures->_boxPrefab = kCellTemplate;
  ui::RecycleScrollView* view = frames->View();
  EXPECT_EQ(view->cellSource(), pictures) << "the adapter made last took the view";
  EXPECT_EQ(frames->ProfileImagePopup(), popup->GetComponent<PopupBase>());

  struct Step {
    Demo::RecycleViewAdapter* list;
    bool frameTab;
  };
  // The first step takes the view back from the adapter that was made last, and the third returns
  // to a tab that was already used.
  for (const Step& s : {Step{frames, true}, Step{pictures, false}, Step{frames, true}}) {
    // Init and Fill are called on the concrete pointers because Fill belongs to the probe template
    // and not to the adapters' shared base.
    if (s.frameTab) frames->Init();
    else pictures->Init();
    EXPECT_EQ(view->cellSource(), s.list);
    EXPECT_EQ(view->dataSource(), s.list);
    EXPECT_FALSE(view->enabled()) << "switched off until the tab's box view fills it";
    if (s.frameTab) frames->Fill(12);
    else pictures->Fill(30);
    EXPECT_TRUE(view->enabled());
    EXPECT_EQ(frames->gameObject()->GetComponents<Demo::RecycleView_ProfileFrame>().size(), 1u);
    EXPECT_EQ(frames->gameObject()->GetComponents<Demo::RecycleView_ProfileImage>().size(), 1u);
  }
  // The last step filled 12 frames, so the 30 pictures of the step before have been replaced.
  EXPECT_EQ(view->totalCount(), 12);
}

TEST_F(RecycleAdaptersTest, ACellWithoutTheRowOperationIsReported) {
  engine::Engine::Get().templates.Register("Test/BareCell", [] {
    auto cell = GameObject::CreateDetached("Box_Bare");
    cell->AddComponent<ui::RectTransform>();
    return cell;
  });
  auto* list = MakeList<BoxViewProbe<Demo::RecycleView_Campfire>>(nullptr);
  EXPECT_EQ(list->OwnerPopup(), nullptr) << "no campfire popup in the scene";
  // Swapped before Fill, which is when the cells are made, so all of this list's cells are bare
  // ones.
  list->_boxPrefab = "Test/BareCell";
  list->Fill(3);
  // Three rows fit on a screen of eight, so each is filled once and logs one line. The cells stay
  // in the list in spite of it.
  EXPECT_EQ(LogCount("does not take ScrollCellIndex"), 3);
  EXPECT_TRUE(LogContains("RecycleView: Box_Bare"));
  EXPECT_EQ(list->CurList().size(), 3u);
}

}  // namespace
