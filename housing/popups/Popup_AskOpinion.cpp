/*
 * Two small popups that ask the player something. Popup_AskOpinion shows one of three messages,
 * picked by a set-up name, and keeps the matching action for its button; Popup_UseFurniture lists
 * pieces of furniture with their counts and runs the caller's callback on confirm. Each Register
 * stores a builder that makes the popup's parts and an "Init" operation that takes its arguments
 * packed in one tuple. The parts have to exist before Init, which writes into them.
 */
#include "housing/popups/Popup_AskOpinion.h"

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "housing/popups/ListCells.h"
#include "missions/TutorialManager.h"

namespace {

void Write(engine::ui::Text* text, const std::string& value) { Managers::Font().WriteText(text, value); }

}  // namespace

void Popup_AskOpinion::SetGroundMax() {
  Write(_askTMP, TranslateHandler::ReadText("Ground_Max"));
  Write(_buttonTMP, TranslateHandler::ReadText("Button_OK"));
  // With no action stored, Confirm only closes the popup; clearing it also drops the action of an
  // earlier set-up.
  _confirmed = nullptr;
}

// The button leads to the shop in stages: the transition runs its callback, that opens the "Shop"
// popup, and two frames later the popup is told to select the "Furniture" category. None of the
// callbacks captures this popup, so they can run after it has closed.
void Popup_AskOpinion::SetNoFurniture() {
  Write(_askTMP, TranslateHandler::ReadText("No_Furniture") + "\n" + TranslateHandler::ReadText("Message_GoShop"));
  Write(_buttonTMP, TranslateHandler::ReadText("Button_Shop"));
  _confirmed = [] {
    Managers::UI().PlayTransition(
        TransitionType::Ink,
        [] {
          // The transition calls back later, when the managers may already be gone.
          if (!Managers::Instance()) return;
          Managers::UI().ShowPopupThen<engine::GameObject>("Shop", [](engine::GameObject&) {
            // The category message is sent two frames after the shop is shown, not in the same
            // call.
            DeferredCallHelper::SkipFrame(
                [] { Managers::UI().SendToOpenPopup("Shop", "SelectCategory", std::string("Furniture")); }, 2);
          });
        },
        InkSprite::Pattern_27);
  };
}

void Popup_AskOpinion::SetResidentInHouse() {
  Write(_askTMP, TranslateHandler::ReadText("Resident_In_House"));
  Write(_buttonTMP, TranslateHandler::ReadText("Button_OK"));
  _confirmed = nullptr;
}

// The action runs before the popup hides; without one the button simply closes it.
void Popup_AskOpinion::Confirm() {
  if (_confirmed) _confirmed();
  Hide();
}

// The name must match exactly. An unknown one changes nothing: the labels and the stored action
// stay as they were.
void Popup_AskOpinion::InitPacked(std::tuple<std::string> args) {
  const std::string& setup = std::get<0>(args);
  if (setup == "SetGroundMax")
    SetGroundMax();
  else if (setup == "SetNoFurniture")
    SetNoFurniture();
  else if (setup == "SetResidentInHouse")
    SetResidentInHouse();
}

void Popup_AskOpinion::Register() {
  engine::ComponentRegistry::RegisterOperation<Popup_AskOpinion, std::tuple<std::string>>("Init",
                                                                                         &Popup_AskOpinion::InitPacked);
  PopupFacility::RegisterFactory("Popup_AskOpinion", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("AskOpinion");
    auto* popup = layout.root->AddComponent<Popup_AskOpinion>();
    popup->_askTMP = AddLabel(layout.container, "Txt_Ask", {0, 80}, {760, 240});
    auto* button = AddButton(layout.container, "Btn_Confirm", {0, -220}, "",
                             OnPopup(layout.root.get(), &Popup_AskOpinion::Confirm));
    // The button's own label, which each set-up fills.
    popup->_buttonTMP = button->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    // The root is a member of layout, and a member is not moved implicitly on return, so the move
    // has to be written out.
    return std::move(layout.root);
  });
}

// ---- Use question

void Box_UseFurniture::Init(const std::string& name, int qty) {
  // The name is both the cell's identity and the key of its sprite in the icon atlas.
  _name = name;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, name));
  if (_qtyTMP) _qtyTMP->SetText(engine::text::FormatInt(qty));
}

// Type 1 gives the break message and every other value the delivery one. The boxes of an earlier
// call are destroyed first, so a second call replaces the list instead of adding to it.
void Popup_UseFurniture::Init(int type, std::vector<UseFurnitureData> furnitureList, std::function<void()> callback) {
  Write(_titleTMP, TranslateHandler::ReadText(type == 1 ? "Message_UseFurnitureBreak" : "Message_UseFurnitureDelivery"));
  _furnitureList = std::move(furnitureList);
  _callback = std::move(callback);
  for (Box_UseFurniture* box : _boxes) engine::Destroy(box->gameObject());
  _boxes.clear();
  // Rows of kColumns, centred on the content: ten choices fill two rows.
  const size_t count = _furnitureList.size();
  // Rounds up, so a partly filled last row counts as a row; no choices give 0 rows.
  const size_t rows = (count + kColumns - 1) / kColumns;
  const float left = -kCellPitch * static_cast<float>(kColumns - 1) / 2;
  // The test for 0 matters because rows is unsigned and 0 - 1 would wrap to a huge number. Two
  // rows give half a pitch, so they lie at plus and minus half a pitch.
  const float top = kCellPitch * static_cast<float>(rows > 0 ? rows - 1 : 0) / 2;
  for (size_t i = 0; i < count; ++i) {
    const engine::Vector2 at{left + kCellPitch * static_cast<float>(i % kColumns),
                             top - kCellPitch * static_cast<float>(i / kColumns)};
    // Without a content panel the cells go directly under the popup.
    engine::GameObject* cell = popup_layout::AddPanel(_boxContent ? _boxContent : gameObject(),
                                                     "Box_UseFurniture_" + std::to_string(i), at, {140, 140});
    auto* box = cell->AddComponent<Box_UseFurniture>();
    box->_icon = list_cells::AddImage(cell, "Icon", {0, 10}, {110, 110});
    box->_qtyTMP = popup_layout::AddLabel(cell, "Txt_Qty", {40, -50}, {80, 40});
    box->Init(_furnitureList[i].name, _furnitureList[i].qty);
    _boxes.push_back(box);
  }
  if (Managers::Tutorial().IsTutorial) {
    // The popup may be closed and destroyed before the delay ends, so the callback holds a handle
    // and does nothing once it is empty.
    engine::Handle<Popup_UseFurniture> self(this);
    DeferredCallHelper::DelayCallBack(
        kTutorialGuideDelay,
        [self] {
          if (Popup_UseFurniture* p = self.Get(); p && p->_btnConfirm)
            Managers::Tutorial().ShowTouchGuide(p->_btnConfirm, 1, 1, 0, 0, "", false, true, true,
                                                TouchGuideDir::Right);
        },
        true);
  }
}

// The tuple arrives by value, so its list and callback can be moved on without another copy.
void Popup_UseFurniture::InitPacked(std::tuple<int, std::vector<UseFurnitureData>, std::function<void()>> args) {
  Init(std::get<0>(args), std::move(std::get<1>(args)), std::move(std::get<2>(args)));
}

// The callback runs while the popup is still up, and only this path calls it; OnClose leaves
// without it.
void Popup_UseFurniture::OnConfirm() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (_callback) _callback();
  Hide();
}

// In a tutorial the close button does nothing, which leaves the confirm button, where the hand
// points, as the way on.
void Popup_UseFurniture::OnClose() {
  if (Managers::Tutorial().IsTutorial) return;
  OnHide();
}

// Takes down the hand that Init's delayed call may have put on the confirm button.
void Popup_UseFurniture::OnHideEffects() { Managers::Tutorial().HideTouchGuide(true); }

void Popup_UseFurniture::Register() {
  // The tuple's types and their order are the contract with whoever sends "Init": type, list, then
  // callback.
  engine::ComponentRegistry::RegisterOperation<Popup_UseFurniture,
                                               std::tuple<int, std::vector<UseFurnitureData>, std::function<void()>>>(
      "Init", &Popup_UseFurniture::InitPacked);
  PopupFacility::RegisterFactory("Popup_UseFurniture", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("UseFurniture");
    auto* popup = layout.root->AddComponent<Popup_UseFurniture>();
    popup->_titleTMP = AddLabel(layout.container, "Txt_Title", {0, 260});
    popup->_boxContent = AddPanel(layout.container, "Content", {0, 40}, {800, 300});
    // The handler gets the root's raw pointer before the root is moved out below; the move hands
    // over ownership but leaves the object where it is, so the pointer still fits.
    popup->_btnConfirm = AddButton(layout.container, "Btn_Confirm", {0, -240}, "Button_OK",
                                   OnPopup(layout.root.get(), &Popup_UseFurniture::OnConfirm))
                             ->gameObject();
    AddButton(layout.container, "Btn_Close", {380, 300}, "Close", OnPopup(layout.root.get(), &Popup_UseFurniture::OnClose));
    return std::move(layout.root);
  });
}
