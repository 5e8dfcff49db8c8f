// The shop's sub-tab strip: one button per tab, 300 apart and centred, labelled by its text code,
// with the sub-tab sprites, a hidden red dot when asked for, and a press that names its tab.
#include "shop/ShopTabFixture.h"

#include <map>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shop/popup/ShopCategory.h"
#include "shop/popup/ShopSubTabs.h"

#include "support/GameFixture.h"

namespace {

// Takes the presses of the strip. The component sits on the same object that is passed to
// AddSubTabs with &TabOwner::Pick. Picks are kept in order and in full, so a press that arrived
// twice would show as two entries rather than pass as one.
class TabOwner : public engine::Component {
 public:
  void Pick(const std::string& tab) { picked.push_back(tab); }
  std::vector<std::string> picked;
};

class ShopSubTabsTest : public testing_support::ShopTabTest {};

TEST_F(ShopSubTabsTest, TheStripCentresItsTabsAndAPressNamesTheTab) {
  struct Case {
    std::vector<const char*> names;
    bool dots;
    std::vector<float> xs;
  };
  // The expected x of tab i among n is (i - (n - 1) / 2) * 300: two tabs give -150 and 150, three
  // give -300, 0 and 300.
  const Case cases[] = {{{"Diamond", "Moneys"}, true, {-150, 150}},
                        {{"Furniture", "Customize", "Remodeling"}, false, {-300, 0, 300}}};
  for (const Case& c : cases) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    auto* component = owner->AddComponent<TabOwner>();
    engine::GameObject* strip = popup_layout::AddPanel(owner, "CategoryTap", {0, 620}, {1080, 100});
    std::map<std::string, ShopCategory*, std::less<>> tabs;
    // The number of names picks both the call and the text prefix, and the label check below
    // repeats that choice. A case with any other count than two must hold at least three names,
    // since names[2] is read.
    if (c.names.size() == 2)
      shop_tabs::AddSubTabs(strip, {c.names[0], c.names[1]}, "Shop_Currency_", c.dots, owner, &TabOwner::Pick, tabs);
    else
      shop_tabs::AddSubTabs(strip, {c.names[0], c.names[1], c.names[2]}, "Shop_SpecialPackage_", c.dots, owner,
                            &TabOwner::Pick, tabs);
    ASSERT_EQ(tabs.size(), c.names.size());
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      const std::string name = c.names[i];
      // operator[] adds a null entry for a name the strip did not fill in, so the null check
      // catches a missing tab. The size was compared before this loop for the same reason.
      ShopCategory* tab = tabs[name];
      ASSERT_NE(tab, nullptr) << name;
      engine::GameObject* button = tab->gameObject();
      EXPECT_EQ(button->name(), "Btn_" + name);
      EXPECT_EQ(button->parent(), strip);
      EXPECT_EQ(button->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x, c.xs[i]) << name;
      EXPECT_EQ(tab->_on, "Shop_SubTab_On");
      EXPECT_EQ(tab->_off, "Shop_SubTab_Off");
      EXPECT_EQ(tab->_textObj, button->FindChild("Txt_Label"));
      const auto* code = tab->_textObj->GetComponent<popup_layout::LabelCode>();
      ASSERT_NE(code, nullptr);
      EXPECT_EQ(code->code, std::string(c.names.size() == 2 ? "Shop_Currency_" : "Shop_SpecialPackage_") + name);
      // Without dots the field stays null; with dots the object exists but starts inactive.
      EXPECT_EQ(tab->_noticeDot != nullptr, c.dots) << name;
      if (tab->_noticeDot) {
        EXPECT_FALSE(tab->_noticeDot->activeSelf());
      }
    }
    // The last tab is pressed, so a handler bound to the first name would fail. Each case has its
    // own TabOwner, which is why exactly one pick is expected.
    ASSERT_TRUE(tabs[c.names.back()]->gameObject()->GetComponent<engine::ui::Button>()->Click());
    EXPECT_EQ(component->picked, std::vector<std::string>{c.names.back()});
  }
}

}  // namespace
