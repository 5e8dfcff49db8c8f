// The housing notices and the furniture-use question: their three set-ups and where each button
// leads, the cells of the question (each furniture's icon and count, laid so that none covers
// another), and that only its confirm button runs the callback.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "core/popups/StandInPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "housing/popups/Popup_AskOpinion.h"
#include "missions/TutorialManager.h"
#include "server/OxtelService.h"
#include "support/GameFixture.h"

namespace {

class HousingNoticesTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The assignment replaces the whole dictionary, so the tests compare against these short
    // texts. One notice joins two of them: SetNoFurniture is expected to give "Nothing held", a
    // line break, then "Go to the shop?".
    OxtelService::codeDict = {{"Ground_Max", "No room"},        {"Button_OK", "OK"},
                              {"No_Furniture", "Nothing held"},  {"Message_GoShop", "Go to the shop?"},
                              {"Button_Shop", "Shop"},           {"Resident_In_House", "Someone lives here"},
                              {"Message_UseFurnitureBreak", "Burn these?"}};
    StandInPopup::Register("Shop");
    // The icon atlases, as the boot's loading step reads them.
    Managers::Resource().Load();
    RunFrames(60);
  }
  // Shows the popup by name, lets eight frames pass, then looks its object up under the "Popup_"
  // prefix. The result is null when there is no such object or it lacks the component T, so a test
  // should assert on it before use.
  template <class T>
  T* Open(const std::string& name) {
    Managers::UI().ShowPopup(name);
    RunFrames(8);
    engine::GameObject* object = Managers::UI().Popups().Instance("Popup_" + name);
    return object ? object->GetComponent<T>() : nullptr;
  }
};

TEST_F(HousingNoticesTest, TheThreeNoticesAndWhereTheirButtonLeads) {
  struct Case {
    const char* setup;
    const char* message;
    const char* button;
    bool toShop;
  };
  for (const Case c : {Case{"SetGroundMax", "No room", "OK", false},
                       Case{"SetNoFurniture", "Nothing held\nGo to the shop?", "Shop", true},
                       Case{"SetResidentInHouse", "Someone lives here", "OK", false}}) {
    auto* popup = Open<Popup_AskOpinion>("AskOpinion");
    ASSERT_NE(popup, nullptr);
    // The set-up is picked by a name in a string, which the compiler cannot check; a result other
    // than 1 fails the case here.
    EXPECT_EQ(SendPopupInit(popup->gameObject(), std::string(c.setup)), 1);
    EXPECT_EQ(popup->_askTMP->text(), c.message) << c.setup;
    EXPECT_EQ(popup->_buttonTMP->text(), c.button) << c.setup;
    popup->Confirm();
    RunFor(2);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("AskOpinion")) << c.setup;
    EXPECT_EQ(Managers::UI().IsPopupVisible("Shop"), c.toShop) << c.setup;
    if (c.toShop) {
      // The shop has to be closed before the next case, because SetResidentInHouse expects it not
      // to be visible after its own button.
      StandInPopup* shop = StandInPopup::Find("Shop");
      shop->Hide();
      RunFrames(8);
    }
  }
}

TEST_F(HousingNoticesTest, OnlyConfirmRunsTheUseCallback) {
  // One counter serves all three openings of the popup. It has to stay 0 through both ways of
  // closing and reach 1 after the single confirm.
  int used = 0;
  auto* popup = Open<Popup_UseFurniture>("UseFurniture");
  ASSERT_NE(popup, nullptr);
  popup->Init(1, {{"Sofa_05", 2}, {"Rug_01", 1}}, [&] { ++used; });
  ASSERT_EQ(popup->Boxes().size(), 2u);
  EXPECT_EQ(popup->Boxes()[0]->Name(), "Sofa_05");
  EXPECT_EQ(popup->Boxes()[0]->_qtyTMP->text(), "2");
  EXPECT_EQ(popup->_titleTMP->text(), "Burn these?");
  // The back key and the close button close it without using anything.
  popup->gameObject()->GetComponent<PopupHide>()->Hide();
  RunFrames(8);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("UseFurniture"));
  popup = Open<Popup_UseFurniture>("UseFurniture");
  popup->Init(1, {{"Sofa_05", 2}}, [&] { ++used; });
  popup->OnClose();
  RunFrames(8);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("UseFurniture"));
  EXPECT_EQ(used, 0);

  // During a tutorial only the confirm button leaves it.
  Managers::Tutorial().IsTutorial = true;
  popup = Open<Popup_UseFurniture>("UseFurniture");
  popup->Init(0, {{"Sofa_05", 1}}, [&] { ++used; });
  // Both ways out are tried before any frame runs, so the check after the eight frames also
  // catches a close that comes late.
  popup->OnClose();
  popup->gameObject()->GetComponent<PopupHide>()->Hide();
  RunFrames(8);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("UseFurniture"));
  popup->OnConfirm();
  RunFrames(8);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("UseFurniture"));
  EXPECT_EQ(used, 1);
  // The flag sits on a shared manager, so it is put back once the popup has closed.
  Managers::Tutorial().IsTutorial = false;
}

TEST_F(HousingNoticesTest, TheUseQuestionShowsEachFurnituresIconAndLaysUpToTenCellsApart) {
  const char* const kNames[] = {"Sofa_01", "Sofa_05", "Table_03", "Lamp_01", "Rug_01",
                                "Rug_02",  "Clock_01", "Frame_01", "Bench_01", "Lamp_02"};
  // One cell and the full ten are the ends of the range; 5 and 6 are the two counts around its
  // middle, where a layout in rows is likely to change.
  for (const size_t count : {size_t{1}, size_t{5}, size_t{6}, size_t{10}}) {
    std::vector<UseFurnitureData> list;
    // Quantities differ from cell to cell, 1 for Sofa_01 up to 10 for Lamp_02, so boxes filled in
    // the wrong order fail on the count as well as on the icon.
    for (size_t i = 0; i < count; ++i) list.push_back({kNames[i], static_cast<int>(i) + 1});
    auto* popup = Open<Popup_UseFurniture>("UseFurniture");
    ASSERT_NE(popup, nullptr);
    popup->Init(1, list, [] {});
    ASSERT_EQ(popup->Boxes().size(), count);
    const auto* content = popup->_boxContent->GetComponent<engine::ui::RectTransform>();
    for (size_t i = 0; i < count; ++i) {
      Box_UseFurniture* box = popup->Boxes()[i];
      ASSERT_NE(box->_icon, nullptr);
      EXPECT_EQ(box->_icon->sprite, std::string("Icon_") + kNames[i]) << count << " cell " << i;
      EXPECT_EQ(box->_qtyTMP->text(), std::to_string(i + 1));
      // The bounds check adds half the cell's size to its distance from the centre. A cell 100
      // wide at x = 150 reaches 200, so the content must be at least 400 wide. This takes
      // positions as measured from the middle of the content.
      const auto* a = box->gameObject()->GetComponent<engine::ui::RectTransform>();
      // Inside the list's area ...
      EXPECT_LE(std::abs(a->anchoredPosition.x) + a->sizeDelta.x / 2, content->sizeDelta.x / 2) << count << " cell " << i;
      EXPECT_LE(std::abs(a->anchoredPosition.y) + a->sizeDelta.y / 2, content->sizeDelta.y / 2) << count << " cell " << i;
      // ... and over no other cell.
      for (size_t j = 0; j < i; ++j) {
        // Comparing with earlier cells alone covers each pair once: 45 pairs for ten cells.
        const auto* b = popup->Boxes()[j]->gameObject()->GetComponent<engine::ui::RectTransform>();
        // Two cells of equal size are apart when their centres differ by a full width or a full
        // height. With a width of 100, centres at x = 0 and 100 just touch and pass, while 0 and
        // 90 pass only if the heights keep them apart.
        const bool apart = std::abs(a->anchoredPosition.x - b->anchoredPosition.x) >= a->sizeDelta.x ||
                           std::abs(a->anchoredPosition.y - b->anchoredPosition.y) >= a->sizeDelta.y;
        EXPECT_TRUE(apart) << count << " choices: cell " << i << " lies on cell " << j;
      }
    }
    popup->OnClose();
    RunFrames(8);
  }
}

}  // namespace
