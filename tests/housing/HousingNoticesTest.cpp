// The housing notices and the furniture-use question: their three set-ups and where each button
// leads, the cells of the question, and that only its confirm button runs the callback.
#include <gtest/gtest.h>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "core/popups/StandInPopup.h"
#include "engine/core/GameObject.h"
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
    OxtelService::codeDict = {{"Ground_Max", "No room"},        {"Button_OK", "OK"},
                              {"No_Furniture", "Nothing held"},  {"Message_GoShop", "Go to the shop?"},
                              {"Button_Shop", "Shop"},           {"Resident_In_House", "Someone lives here"},
                              {"Message_UseFurnitureBreak", "Burn these?"}};
    StandInPopup::Register("Shop");
  }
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
    EXPECT_EQ(SendPopupInit(popup->gameObject(), std::string(c.setup)), 1);
    EXPECT_EQ(popup->_askTMP->text(), c.message) << c.setup;
    EXPECT_EQ(popup->_buttonTMP->text(), c.button) << c.setup;
    popup->Confirm();
    RunFor(2);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("AskOpinion")) << c.setup;
    EXPECT_EQ(Managers::UI().IsPopupVisible("Shop"), c.toShop) << c.setup;
    if (c.toShop) {
      StandInPopup* shop = StandInPopup::Find("Shop");
      shop->Hide();
      RunFrames(8);
    }
  }
}

TEST_F(HousingNoticesTest, OnlyConfirmRunsTheUseCallback) {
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
  popup->OnClose();
  popup->gameObject()->GetComponent<PopupHide>()->Hide();
  RunFrames(8);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("UseFurniture"));
  popup->OnConfirm();
  RunFrames(8);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("UseFurniture"));
  EXPECT_EQ(used, 1);
  Managers::Tutorial().IsTutorial = false;
}

}  // namespace
