/*
 * Builds one sub-tab button and wires a ShopCategory to its image, label and optional red dot.
 */
#include "shop/popup/ShopSubTabs.h"

#include <utility>

#include "core/popups/PopupLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace shop_tabs {

ShopCategory* AddSubTab(engine::GameObject* strip, const std::string& name, float x, std::string labelCode,
                        bool noticeDot, std::function<void()> onPress) {
  using namespace popup_layout;
  engine::ui::Button* button = AddButton(strip, "Btn_" + name, {x, 0}, std::move(labelCode), std::move(onPress));
  engine::GameObject* go = button->gameObject();
  // isMain keeps its default of false, so selecting this tab takes the sprite and label branch.
  auto* category = go->AddComponent<ShopCategory>();
  category->_buttonImage = go->GetComponent<engine::ui::Image>();
  category->_on = "Shop_SubTab_On";
  category->_off = "Shop_SubTab_Off";
  // ScaleLabel does nothing when this is null.
  category->_textObj = go->FindChild("Txt_Label");
  if (noticeDot) {
    category->_noticeDot = AddPanel(go, "NoticeDot", {110, 30}, {40, 40});
    category->_noticeDot->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
    // The dot waits hidden until SetNotice(true); without noticeDot the pointer stays null and
    // SetNotice has no effect.
    category->_noticeDot->SetActive(false);
  }
  return category;
}

}  // namespace shop_tabs
