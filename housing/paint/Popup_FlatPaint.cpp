/*
 * Builds the painting popup and ties it to its controller. Register puts the popup, the
 * FlatController, the list and the tool buttons in one object tree, so the parts can find the
 * controller through their parents. Init brings the starting tile into view after a short delay,
 * and a hide that reaches OnHide goes to the controller, which decides whether to ask first.
 */
#include "housing/paint/Popup_FlatPaint.h"

#include "core/DeferredCallHelper.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "housing/paint/Btn_FlatPaintControl.h"
#include "housing/paint/FlatController.h"
#include "housing/paint/FlatPaintBoxView.h"
#include "housing/popups/ListCells.h"

namespace {

// The tool, confirm and cancel buttons side by side across the bottom panel.
constexpr engine::Vector2 kToolSize{200, 90};

}  // namespace

void Popup_FlatPaint::OnEnable() {
  SystemPopup::OnEnable();
  _isHide = false;
  // The name is cleared on enabling, so Init has to come after that or the wanted tile is lost.
  SeletedBoxName.clear();
}

void Popup_FlatPaint::Init(std::string seletedFlat) {
  SeletedBoxName = std::move(seletedFlat);
  engine::Handle<Popup_FlatPaint> self(this);
  const std::string name = SeletedBoxName;
  DeferredCallHelper::SkipFrame(
      [self, name] {
        Popup_FlatPaint* popup = self.Get();
        // The popup may have gone or been opened for another tile during the delay; comparing the
        // names drops such a late request.
        if (popup && popup->_boxView && popup->SeletedBoxName == name) popup->_boxView->GotoBox(name);
      },
      kGotoFrames);
}

void Popup_FlatPaint::OnHide() {
  // Closing counts as cancelling, so that painted tiles are not left waiting without an answer.
  // Without a controller the popup hides in the ordinary way.
  if (_controller)
    _controller->TryCancle();
  else
    SystemPopup::OnHide();
}

void Popup_FlatPaint::Register() {
  engine::ComponentRegistry::RegisterOperation<Popup_FlatPaint, std::tuple<std::string>>("Init",
                                                                                         &Popup_FlatPaint::InitPacked);
  PopupFacility::RegisterFactory("Popup_FlatPaint", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("FlatPaint", {1080, 440});
    engine::GameObject* root = layout.root.get();
    // The town above the bottom panel stays touchable.
    if (auto* backdrop = root->GetComponent<engine::ui::Image>()) {
      backdrop->raycastTarget = false;
      backdrop->color = engine::Color(0, 0, 0, 0);
    }
    layout.container->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, -740};
    auto* popup = root->AddComponent<Popup_FlatPaint>();
    popup->_controller = root->AddComponent<FlatController>();
    engine::GameObject* list = AddPanel(layout.container, "FlatList", {0, -60}, {1000, 200});
    auto* view = list->AddComponent<engine::ui::RecycleScrollView>();
    view->content = AddPanel(list, "Content", {0, 0}, {1000, 200})->GetComponent<engine::ui::RectTransform>();
    view->vertical = false;
    // The pitch is 200 for cells of 180, which leaves 20 between them; the list is 1000 wide and
    // so has room for five.
    view->cellSize = {FlatPaintBoxView::kCellExtent, FlatPaintBoxView::kCellExtent};
    popup->_boxView = list->AddComponent<FlatPaintBoxView>();
    // This key must be the one RegisterCellTemplate registers, as the cells are made from it.
    popup->_boxView->_boxPrefab = FlatPaintBoxView::kCellTemplate;
    const struct {
      const char* name;
      HousingToolType type;
      float x;
      const char* label;
    } tools[] = {{"Btn_Camera", HousingToolType::CameraControl, -420, "Housing_ToolCamera"},
                 {"Btn_Brush", HousingToolType::PaintBrush, -210, "Housing_ToolBrush"},
                 {"Btn_Eraser", HousingToolType::EraserTool, 0, "Housing_ToolEraser"}};
    engine::Handle<engine::GameObject> owner(root);
    for (size_t i = 0; i < 3; ++i) {
      // The index is copied into the handler, and the slot is read at press time because it is
      // filled only further down.
      auto* button = AddButton(layout.container, tools[i].name, {tools[i].x, 160}, tools[i].label, [owner, i] {
        if (!owner) return;
        if (auto* c = owner->GetComponent<FlatController>(); c && c->_btns[i]) c->_btns[i]->OnSelected();
      });
      // Buttons 200 wide stand 210 apart, from -420 to 420, which leaves 10 between them.
      list_cells::Resize(button->gameObject(), kToolSize);
      auto* tool = button->gameObject()->AddComponent<Btn_FlatPaintControl>();
      tool->_type = tools[i].type;
      tool->_btnImage = button->gameObject()->GetComponent<engine::ui::Image>();
      popup->_controller->_btns[i] = tool;
    }
    auto* confirm = AddButton(layout.container, "Btn_Confirm", {210, 160}, "Confirm", [owner] {
      if (owner)
        if (auto* c = owner->GetComponent<FlatController>()) c->Confirm();
    });
    list_cells::Resize(confirm->gameObject(), kToolSize);
    auto* cancel = AddButton(layout.container, "Btn_Cancel", {420, 160}, "Cancel", [owner] {
      if (owner)
        if (auto* c = owner->GetComponent<FlatController>()) c->TryCancle();
    });
    list_cells::Resize(cancel->gameObject(), kToolSize);
    // A member is not moved by a plain return, so the move is spelled out to hand over the
    // ownership.
    return std::move(layout.root);
  });
}
