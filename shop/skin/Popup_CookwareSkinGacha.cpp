/*
 * Runs a draw of one or five skins from payment to the closing of the popup. A start method clears
 * the last reveal, creates and grants the boxes at once, then plays the opening animation, whose
 * callback shows what was already granted. _pending holds the size of the draw still to be
 * revealed and drops to 0 at the first reveal, so the animation's end and an early close cannot
 * both reveal it. Closing catches up on a missing reveal and on unfinished marks before the popup
 * hides.
 */
#include "shop/skin/Popup_CookwareSkinGacha.h"

#include <string>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "shop/GachaBox.h"
#include "shop/gacha/DrawRevealLayout.h"
#include "shop/GachaDrawer.h"
#include "shop/skin/Box_CookwareSkinGacha.h"
#include "shop/skin/CookwareSkinGachaBonusBar.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"

namespace tw = engine::tween;

namespace {

void SaveSkins() { Managers::Data().Save(StorableDataType::Cookware_Skin, false); }

}  // namespace

void Popup_CookwareSkinGacha::Awake() {
  SystemPopup::Awake();
  _gachaDrawer = engine::Handle<GachaDrawer>(gameObject()->GetComponent<GachaDrawer>());
}

void Popup_CookwareSkinGacha::OnDestroy() {
  for (const tw::TweenPtr& call : _calls)
    if (call) call->Kill();
  _calls.clear();
}

Box_CookwareSkinGacha* Popup_CookwareSkinGacha::NewBox(engine::GameObject* parent) {
  Box_CookwareSkinGacha* box = Box_CookwareSkinGacha::Make(parent, "Box_CookwareSkinGacha_" + std::to_string(_boxes.size()));
  _boxes.emplace_back(box);
  return box;
}

void Popup_CookwareSkinGacha::Begin() {
  // The popup object is kept between openings: every draw starts from an empty reveal.
  for (const tw::TweenPtr& call : _calls)
    if (call) call->Kill();
  // A call left running from the last draw could otherwise show the ten-draw panel and the confirm
  // button in the middle of this one.
  _calls.clear();
  for (const auto& handle : _boxes)
    if (Box_CookwareSkinGacha* box = handle.Get()) engine::Destroy(box->gameObject());
  _boxes.clear();
  _isSkip = false;
  for (engine::GameObject* go : {_oneDrawPanel, _namePanel, _tenDrawPanel, _blackPanel, _confirmBtn})
    if (go) go->SetActive(false);
}

void Popup_CookwareSkinGacha::StartDrawOne() {
  Begin();
  _skipBtn->SetActive(true);
  // Set before StartOpen, because DrawOne reveals only while this is still 1.
  _pending = 1;
  // Granting before the animation starts means that closing the popup early cannot cost the player
  // the skin.
  GrantDrawn(1);
  engine::Handle<Popup_CookwareSkinGacha> self(this);
  _gachaBox->StartOpen([self] {
    if (Popup_CookwareSkinGacha* popup = self.Get()) popup->DrawOne();
  });
  GainBonusValue(1);
  Managers::Mission().ReceiveReport("Cookware_Skin_Gacha", 1);
}

void Popup_CookwareSkinGacha::StartDrawFive() {
  Begin();
  _skipBtn->SetActive(true);
  _pending = 5;
  GrantDrawn(5);
  engine::Handle<Popup_CookwareSkinGacha> self(this);
  _gachaBox->StartOpen([self] {
    if (Popup_CookwareSkinGacha* popup = self.Get()) popup->DrawFive();
  });
  GainBonusValue(5);
  Managers::Mission().ReceiveReport("Cookware_Skin_Gacha", 5);
}

// Any count other than 1 takes the multiple draw, and the number of boxes then follows from the
// list the drawer returns, not from count.
void Popup_CookwareSkinGacha::GrantDrawn(int count) {
  GachaDrawer* drawer = _gachaDrawer.Get();
  if (!drawer) return;
  if (count == 1) {
    if (const std::optional<std::string> code = drawer->DrawCookwareSkin()) {
      Box_CookwareSkinGacha* box = NewBox(_oneDrawPanel);
      box->Init(*code, true);
      box->Grant();
    }
  } else {
    for (const std::string& code : drawer->DrawCookwareSkins()) {
      Box_CookwareSkinGacha* box = NewBox(_tenFurnitureContent);
      // Init and Grant must alternate box by box. If a new skin comes twice, the first box records
      // it at level 1 with Exp 0; the second then finds that record and, as level 1 needs 1,
      // becomes a LevelUp.
      box->Init(code, false);
      // Shrinks the whole box; the pop-in scales a child of it, so the two scales do not overwrite
      // each other.
      box->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
      box->Grant();
    }
  }
  SaveSkins();
}

void Popup_CookwareSkinGacha::DrawOne() {
  // Whichever comes second, the animation's callback or RevealIfPending, finds 0 here and returns.
  if (_pending != 1) return;
  _pending = 0;
  _skipBtn->SetActive(false);
  _blackPanel->SetActive(false);
  if (!_boxes.empty())
    if (Box_CookwareSkinGacha* box = _boxes.front().Get()) {
      _itemName->SetText(TranslateHandler::ReadText(box->Model().CodeName));
      box->StartSequence();
      box->transform().SetLocalScale({1, 1, 1});
    }
  _oneDrawPanel->SetActive(true);
  _namePanel->SetActive(true);
  _confirmBtn->SetActive(true);
}

void Popup_CookwareSkinGacha::DrawFive() {
  if (_pending != 5) return;
  _pending = 0;
  FiveDrawing();
}

void Popup_CookwareSkinGacha::FiveDrawing() {
  _skipBtn->SetActive(false);
  _blackPanel->SetActive(true);
  // The skins were granted with the payment; the boxes come in one after another, 0.1 s apart
  // (after 0.2 s unless skipped).
  float at = _isSkip ? 0.0f : 0.2f;
  for (const engine::Handle<Box_CookwareSkinGacha>& handle : _boxes) {
    // The handle is captured by value, so a box destroyed before its turn is simply passed over.
    _calls.push_back(tw::DelayedCall(at, [handle] {
      if (Box_CookwareSkinGacha* b = handle.Get()) b->StartSequence();
    })->SetTarget(this));
    at += 0.1f;
  }
  // The time is now one step past the last box: with five boxes at 0.2 to 0.6 s this runs at 0.7
  // s, or at 0.5 s when skipped.
  engine::Handle<Popup_CookwareSkinGacha> self(this);
  _calls.push_back(tw::DelayedCall(at, [self] {
    Popup_CookwareSkinGacha* popup = self.Get();
    if (!popup) return;
    popup->_tenDrawPanel->SetActive(true);
    popup->_confirmBtn->SetActive(true);
  })->SetTarget(this));
}

void Popup_CookwareSkinGacha::GainBonusValue(int val) {
  DataManager& data = Managers::Data();
  if (data.Client_PlayerList.empty() || !data.Client_PlayerList.front()) return;
  data.Client_PlayerList.front()->CookwareGachaCount += val;
  // Uploaded at once: the bonus's claim is believed only one draw ahead of the server's count.
  data.Save(StorableDataType::Player, true);
  // The shop may not exist, in which case there is no bar to redraw. Passing true also reaches
  // bars on inactive objects.
  if (engine::GameObject* shop = Managers::UI().PopupInstance<engine::GameObject>("Popup_Shop"))
    for (CookwareSkinGachaBonusBar* bar : shop->GetComponentsInChildren<CookwareSkinGachaBonusBar>(true))
      bar->UpdateProgressBar();
}

void Popup_CookwareSkinGacha::OnSkip() {
  // Set before SkipAnimation, since FiveDrawing reads it to drop the first delay once the
  // animation's callback arrives.
  _isSkip = true;
  _skipBtn->SetActive(false);
  _gachaBox->SkipAnimation();
}

void Popup_CookwareSkinGacha::RevealIfPending() {
  if (_pending == 0) return;
  _isSkip = true;
  if (_pending == 1) DrawOne();
  else DrawFive();
}

// Boxes whose pop-in has ended return from Apply at once; those cut short get their marks now,
// without waiting for the tween.
void Popup_CookwareSkinGacha::ApplyAll() {
  for (const auto& handle : _boxes)
    if (Box_CookwareSkinGacha* box = handle.Get()) box->Apply();
  SaveSkins();
}

void Popup_CookwareSkinGacha::Closed() {
  // The callback is taken out and the member emptied before the call, so it runs once and may set
  // a new OnClosed without losing it. A moved-from function has no specified content, hence the
  // explicit nullptr.
  if (std::function<void()> closed = std::move(OnClosed)) {
    OnClosed = nullptr;
    closed();
  }
}

void Popup_CookwareSkinGacha::Hide() {
  // A second tap while the popup is already hiding does nothing.
  if (_isHide) return;
  RevealIfPending();
  ApplyAll();
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  SystemPopup::Hide();
  Closed();
}

// Has no such check and plays no sound. A repeated call finds nothing pending, boxes already
// applied and OnClosed empty.
void Popup_CookwareSkinGacha::ForcedHide() {
  RevealIfPending();
  ApplyAll();
  SystemPopup::ForcedHide();
  Closed();
}

void Popup_CookwareSkinGacha::Register() {
  engine::ComponentRegistry::Register<Popup_CookwareSkinGacha>("Popup_CookwareSkinGacha");
  engine::ComponentRegistry::Register<Box_CookwareSkinGacha>("Box_CookwareSkinGacha");
  PopupFacility::RegisterFactory("Popup_CookwareSkinGacha", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CookwareSkinGacha", {1000, 1400});
    engine::GameObject* root = layout.root.get();
    // Added before the popup component, whose Awake looks for it on the same object; without it
    // GrantDrawn returns without drawing.
    root->AddComponent<GachaDrawer>();
    auto* popup = root->AddComponent<Popup_CookwareSkinGacha>();
    engine::GameObject* c = layout.container;
    LayOutDrawReveal(*popup, c);
    popup->_confirmBtn = AddButton(c, "Btn_Confirm", {0, -550}, "Confirm", OnPopup(root, &Popup_CookwareSkinGacha::Hide))
                             ->gameObject();
    // Stays hidden until a reveal shows it.
    popup->_confirmBtn->SetActive(false);
    popup->_skipBtn = AddButton(c, "Btn_Skip", {380, 600}, "Button_Skip", OnPopup(root, &Popup_CookwareSkinGacha::OnSkip))
                          ->gameObject();
    popup->_skipBtn->SetActive(false);
    return std::move(layout.root);
  });
}
