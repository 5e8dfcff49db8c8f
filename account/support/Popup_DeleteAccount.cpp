/*
 * Guards the account deletion with a number the player has to retype. Init draws the number, each
 * change of the input runs CheckCorrectNumber, and that switches the confirm button through
 * IsCorrect. Confirm asks IsCorrect again before it blocks touches and sends the request. The
 * number lives in _password from one Init to the next, and the label merely displays it.
 */
#include "account/support/Popup_DeleteAccount.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/random/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/AuthLogic.h"
#include "state/GameManager.h"

void Popup_DeleteAccount::OnEnable() {
  SystemPopup::OnEnable();
  if (_enterField) {
    _enterField->characterLimit = kDigits;
    _enterField->SetText("");
  }
  // Runs after the input was emptied, so the check at its end compares against an empty field and
  // the button starts disabled.
  Init();
  for (const auto& label : {_passwordTMP, _enterTMP, _enteredTMP})
    if (label) Managers::Font().SetupFont(*label);
}

// The number is kept as text, digit by digit, so leading zeros count: for "0472" the input "472"
// does not match. The old digits are cleared first because the loop appends.
void Popup_DeleteAccount::Init() {
  _password.clear();
  for (int i = 0; i < kDigits; ++i) _password += static_cast<char>('0' + engine::Random::Range(0, 10));
  if (_passwordTMP) _passwordTMP->SetText(_password);
  CheckCorrectNumber();
}

// Before the first Init the number is empty as well; without the test for an empty input, two
// empty strings would count as a match.
bool Popup_DeleteAccount::IsCorrect() const {
  return _enterField && !_enterField->text().empty() && _enterField->text() == _password;
}

void Popup_DeleteAccount::CheckCorrectNumber() {
  if (!_confirmBtn) return;
  const bool correct = IsCorrect();
  // Both switches are set together on every Button of the object, because IsConfirmEnabled wants
  // both on.
  for (engine::ui::Button* button : _confirmBtn->GetComponents<engine::ui::Button>()) {
    button->interactable = correct;
    button->SetEnabled(correct);
  }
  // The sprite follows the same result: a match picks index 1, "Btn_Green", anything else index 0,
  // "Btn_Gray".
  if (auto* image = _confirmBtn->GetComponent<engine::ui::Image>()) image->sprite = _btns[correct ? 1 : 0];
}

bool Popup_DeleteAccount::IsConfirmEnabled() const {
  if (!_confirmBtn) return false;
  auto* button = _confirmBtn->GetComponent<engine::ui::Button>();
  return button && button->enabled() && button->interactable;
}

void Popup_DeleteAccount::Confirm() {
  // The number is checked here too, so a call that does not come through the button deletes
  // nothing without a match.
  if (!IsCorrect()) return;
  // Blocked before the request starts, so no further press gets in while the answer is pending.
  Managers::Game().SetIsTouchBlock(true);
  // A refused deletion leaves the player in the game: the touches come back with the error popup.
  AuthLogic::AuthResign([] {
    // The callback captures nothing of the popup, so it works after the popup has closed; it tests
    // the managers first because they may be gone by then as well.
    if (Managers::Instance()) Managers::Game().SetIsTouchBlock(false);
  });
}

void Popup_DeleteAccount::Register() {
  engine::ComponentRegistry::Register<Popup_DeleteAccount>("Popup_DeleteAccount");
  PopupFacility::RegisterFactory("Popup_DeleteAccount", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("DeleteAccount", {900, 800});
    auto* popup = layout.root->AddComponent<Popup_DeleteAccount>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 320}, {700, 80}, "DeleteAccount_Title");
    AddCodeLabel(layout.container, "Txt_Content", {0, 200}, {760, 140}, "DeleteAccount_Content");
    popup->_passwordTMP = engine::Handle<engine::ui::Text>(AddLabel(layout.container, "Txt_Password", {0, 60}, {400, 80}));
    popup->_enterTMP = engine::Handle<engine::ui::Text>(
        AddCodeLabel(layout.container, "Txt_Enter", {0, -30}, {600, 60}, "DeleteAccount_Enter"));
    engine::GameObject* field = AddPanel(layout.container, "InputField", {0, -120}, {400, 80});
    field->AddComponent<engine::ui::Image>()->sprite = "InputField";
    auto* input = field->AddComponent<engine::ui::InputField>();
    input->characterLimit = kDigits;
    input->richText = false;
    popup->_enterField = engine::Handle<engine::ui::InputField>(input);
    popup->_enteredTMP = engine::Handle<engine::ui::Text>(AddLabel(field, "Txt_Entered", {0, 0}, {380, 70}));
    engine::Handle<engine::GameObject> owner(root);
    // Runs on each edit: it copies the input into the visible label, then re-evaluates the button,
    // so deleting one digit of a correct number disables it again.
    input->onValueChanged.Add(input, [owner](const std::string& text) {
      if (!owner) return;
      auto* p = owner->GetComponent<Popup_DeleteAccount>();
      if (!p) return;
      if (p->_enteredTMP) p->_enteredTMP->SetText(text);
      p->CheckCorrectNumber();
    });
    engine::ui::Button* confirm =
        AddButton(layout.container, "Btn_Confirm", {160, -280}, "Confirm", OnPopup(root, &Popup_DeleteAccount::Confirm));
    popup->_confirmBtn = engine::Handle<engine::GameObject>(confirm->gameObject());
    AddButton(layout.container, "Btn_Close", {-160, -280}, "Cancel", OnPopup(root, &Popup_DeleteAccount::OnHide));
    return std::move(layout.root);
  });
}
