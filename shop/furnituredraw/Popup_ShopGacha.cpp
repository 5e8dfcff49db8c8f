/*
 * Runs the reveal of a draw that the machine has already charged. StartDraw empties the popup,
 * counts and logs the draw, grants the pieces through their boxes and then starts the gift box,
 * whose callback leads to DrawOne or DrawTen. _pending holds the size of a draw not yet revealed
 * and falls to 0 in whichever of these runs first, so a late callback does nothing. The results
 * stay with the bound ShopGachaController and are read again at the reveal, so Bind comes before a
 * start and new results may be drawn only after the reveal has run.
 */
#include "shop/furnituredraw/Popup_ShopGacha.h"

#include <fmt/format.h>

#include <string>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "shop/GachaBox.h"
#include "shop/gacha/DrawRevealLayout.h"
#include "shop/furnituredraw/Box_ShopGacha.h"
#include "shop/furnituredraw/ShopGachaController.h"
#include "shop/furnituredraw/ShopResultsBox.h"
#include "engine/particles/ParticleSystem.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace tw = engine::tween;

namespace {

Json_Client_Player* PlayerRow() {
  auto& list = Managers::Data().Client_PlayerList;
  return list.empty() ? nullptr : list.front().get();
}

}  // namespace

void Popup_ShopGacha::OnDestroy() {
  for (const tw::TweenPtr& call : _calls)
    if (call) call->Kill();
  _calls.clear();
}

void Popup_ShopGacha::Bind(ShopGachaController* controller) {
  _shopGachaController = engine::Handle<ShopGachaController>(controller);
}

// Handles whose box is already destroyed are left out, so the result can be shorter than _boxes.
std::vector<Box_ShopGacha*> Popup_ShopGacha::Boxes() const {
  std::vector<Box_ShopGacha*> boxes;
  for (const auto& handle : _boxes)
    if (Box_ShopGacha* box = handle.Get()) boxes.push_back(box);
  return boxes;
}

Box_ShopGacha* Popup_ShopGacha::NewBox(engine::GameObject* parent) {
  Box_ShopGacha* box = Box_ShopGacha::Make(parent, "Box_ShopGacha_" + std::to_string(_boxes.size()));
  _boxes.emplace_back(box);
  return box;
}

// The delayed calls go first: one left from an earlier five-draw would show that draw's panel and
// buttons over the new reveal. Destroying a box also ends its tweens, through its own OnDestroy.
void Popup_ShopGacha::Begin() {
  // The popup object is kept between openings: every draw starts from an empty reveal.
  for (const tw::TweenPtr& call : _calls)
    if (call) call->Kill();
  _calls.clear();
  for (const auto& handle : _boxes)
    if (Box_ShopGacha* box = handle.Get()) engine::Destroy(box->gameObject());
  _boxes.clear();
  _isSkip = false;
  if (_resultsBox) _resultsBox->ShowClosed();
  for (engine::GameObject* go : {_oneDrawPanel, _namePanel, _tenDrawPanel, _blackPanel, _buttons[0], _buttons[1]})
    if (go) go->SetActive(false);
}

// count and draw must match, 1 with DrawOne and 5 with DrawTen, since each returns at once when
// _pending holds another number.
void Popup_ShopGacha::StartDraw(int count, const char* logCode, void (Popup_ShopGacha::*draw)()) {
  Begin();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    tutorial.HideTouchGuide(false);
    tutorial.HideGuideText();
  }
  _skipBtn->SetActive(true);
  _pending = count;
  Managers::Mission().ReceiveReport("Furniture_Gacha", count);
  if (ServerManager* server = Managers::Server()) server->OnLog("furniture_gacha", logCode, "1", false);
  if (Json_Client_Player* player = PlayerRow()) player->Count_FurnitureDraw += count;
  Managers::Data().Save(StorableDataType::Player, false);
  // Comes before StartOpen, so everything after the box opens is display and can be skipped or cut
  // short without changing what was granted.
  GrantDrawn(count);
  engine::Handle<Popup_ShopGacha> self(this);
  _gachaBox->StartOpen([self, draw] {
    if (Popup_ShopGacha* popup = self.Get()) {
      if (popup->_resultsBox) popup->_resultsBox->Opend();
      (popup->*draw)();
    }
  });
}

// Each box is initialised and pays out at once, in list order. A piece drawn twice gets two boxes
// and two grants, each with its own bonus roll.
void Popup_ShopGacha::GrantDrawn(int count) {
  ShopGachaController* controller = _shopGachaController.Get();
  if (!controller) return;
  if (count == 1) {
    if (!controller->SingleFurniture) return;
    Box_ShopGacha* box = NewBox(_oneDrawPanel);
    box->Init(*controller->SingleFurniture, 2);
    box->ProcessPurchase();
    return;
  }
  for (const Json_Model_Furniture& furniture : controller->FurnitureList()) {
    Box_ShopGacha* box = NewBox(_tenFurnitureContent);
    box->Init(furniture, 1.5f);
    box->ProcessPurchase();
  }
}

void Popup_ShopGacha::StartDrawOne() { StartDraw(1, "draw1", &Popup_ShopGacha::DrawOne); }

void Popup_ShopGacha::StartDrawTen() { StartDraw(5, "draw5", &Popup_ShopGacha::DrawTen); }

void Popup_ShopGacha::DrawOne() {
  // Lets the reveal run once: if a close has already run it, _pending is 0 and the gift box's
  // callback stops here.
  if (_pending != 1) return;
  _pending = 0;
  _skipBtn->SetActive(false);
  _blackPanel->SetActive(false);
  ShopGachaController* controller = _shopGachaController.Get();
  if (controller && controller->SingleFurniture) {
    const Json_Model_Furniture furniture = *controller->SingleFurniture;
    _itemName->SetText(TranslateHandler::ReadText(furniture.CodeName));
    if (!_boxes.empty())
      if (Box_ShopGacha* box = _boxes.front().Get()) box->StartSequence();
  }
  _oneDrawPanel->SetActive(true);
  _namePanel->SetActive(true);
  EnableButtons(0);
}

void Popup_ShopGacha::DrawTen() {
  if (_pending != 5) return;
  _pending = 0;
  _skipBtn->SetActive(false);
  TenDrawing();
}

void Popup_ShopGacha::TenDrawing() {
  _blackPanel->SetActive(true);
  ShopGachaController* controller = _shopGachaController.Get();
  const std::vector<Json_Model_Furniture> list = controller ? controller->FurnitureList() : std::vector<Json_Model_Furniture>{};
  // The pieces were granted with the payment; the boxes pop in one after another, 0.1 s apart.
  float at = _isSkip ? 0.0f : 0.2f;
  const int32_t setKind = list.empty() ? 0 : list.front().Set_Kind;
  // Unskipped, the five boxes start at 0.2, 0.3, 0.4, 0.5 and 0.6 s and the panel follows at 0.7
  // s; after a skip they start at 0 to 0.4 s and the panel comes at 0.5 s.
  for (const engine::Handle<Box_ShopGacha>& handle : _boxes) {
    _calls.push_back(tw::DelayedCall(at, [handle] {
      if (Box_ShopGacha* b = handle.Get()) b->StartSequence();
    })->SetTarget(this));
    at += 0.1f;
  }
  OnFurnitureSetLog(setKind);
  engine::Handle<Popup_ShopGacha> self(this);
  _calls.push_back(tw::DelayedCall(at, [self] {
    if (Popup_ShopGacha* popup = self.Get()) {
      popup->_tenDrawPanel->SetActive(true);
      popup->EnableButtons(1);
    }
  })->SetTarget(this));
}

// Shows the buttons from index n on: 0 after a single draw gives move and confirm, 1 after a
// five-draw gives confirm alone. The move button is hidden again when there is no MainHousing to
// go to.
void Popup_ShopGacha::EnableButtons(std::size_t n) {
  for (std::size_t i = n; i < _buttons.size(); ++i)
    if (_buttons[i]) _buttons[i]->SetActive(true);
  if (!Managers::UI().MainHousing && _buttons[0]) _buttons[0]->SetActive(false);
  CheckTutorialWhenButtonEnabled();
}

void Popup_ShopGacha::CheckTutorialWhenButtonEnabled() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial) return;
  tutorial.HideTouchGuide(false);
  tutorial.HideGuideText();
  tutorial.ShowTouchGuide(_buttons[1], 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
  // The text depends on a key that CheckTutorialWhenHided deletes, so the key has to last until
  // the reveal closes.
  tutorial.ShowGuideTextWithTarget(_buttons[1], tutorial.ContainsKey(TutorialKey::ShopResidentFurnitureSet) ? 406 : 108,
                                   -100, 300);
}

// Logs how much of the set is owned, for example "3/8". It runs after the grants, so it reads the
// records as this draw left them. A null row is not counted as owned but still counts in the
// total.
void Popup_ShopGacha::OnFurnitureSetLog(int32_t setKind) {
  const auto all = DataFinder::Furniture().FindFurnitureListSetKindBy(setKind);
  int owned = 0;
  for (const auto& row : all) {
    if (!row) continue;
    const auto record = DataFinder::Furniture().FindClientFurnitureBy(row->CodeName, false);
    if (record && record->Owned) ++owned;
  }
  if (ServerManager* server = Managers::Server())
    server->OnLog("Collect_FurnitureSet", fmt::format("{0}", setKind), fmt::format("{0}/{1}", owned, all.size()), false);
}

void Popup_ShopGacha::OnSkip() {
  // Set before SkipAnimation, so that TenDrawing finds the flag even if the skip opens the box at
  // once.
  _isSkip = true;
  _skipBtn->SetActive(false);
  _gachaBox->SkipAnimation();
}

void Popup_ShopGacha::ToMove() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // Finishes the reveal while the popup is still open, before HideAllPopup closes it.
  GrantIfPending();
  Managers::UI().HideAllPopup();
  Managers::UI().ShowPopup("MainHousing");
}

// Grants nothing itself, as StartDraw has done that; it runs the reveal that is still due, without
// the 0.2 s lead, and so brings _pending to 0.
void Popup_ShopGacha::GrantIfPending() {
  if (_pending == 0) return;
  _isSkip = true;
  if (_pending == 1) DrawOne();
  else DrawTen();
}

void Popup_ShopGacha::Hide() {
  if (_isHide) return;
  // Must come before Setup below: DrawOne and TenDrawing read the machine's current results, and
  // Setup replaces them.
  GrantIfPending();
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (ShopGachaController* controller = _shopGachaController.Get()) {
    controller->Setup();
    // Ends the guard that Pay set, so the draw buttons take taps again.
    controller->IsDraw = false;
  }
  UIManager& ui = Managers::UI();
  ui.SendToOpenPopup("Shop_FurnitureSetLearnMore", "UpdatePreviewFurniture");
  ui.SendToOpenPopup("Shop_FurnitureSetLearnMore", "CheckCollecting");
  SystemPopup::Hide();
  ObserverManager::Raise(Managers::Observer().eGainFurniture);
  Check_IAP_Package();
  CheckTutorialWhenHided();
}

// Finishes the reveal and frees the machine's guard, but leaves out the new results, the set
// popup's refresh, the package offer and the lesson step that Hide adds.
void Popup_ShopGacha::ForcedHide() {
  GrantIfPending();
  if (ShopGachaController* controller = _shopGachaController.Get()) controller->IsDraw = false;
  SystemPopup::ForcedHide();
}

void Popup_ShopGacha::Check_IAP_Package() {
  if (Managers::Tutorial().IsTutorial) return;
  Json_Client_Player* player = PlayerRow();
  // Four single draws stop here with a count of 4; one five-draw passes at once. During a lesson
  // the method returns earlier and leaves the flag alone, so the check is made at a later close.
  if (!player || player->Count_FurnitureDraw < 5 || player->IAP_Open_FurnitureDraw) return;
  // Set before the package is looked up, so the check is used up even when the package is not
  // there or its Buy is not 1.
  player->IAP_Open_FurnitureDraw = true;
  const auto package = DataFinder::Shop().FindClientShopPackageBy(kDrawPackage);
  if (package && package->Buy == 1) {
    Managers::UI().ShowPopupWith("IAPOpen", kDrawPackage, std::function<void()>());
  }
  Managers::Data().Save(StorableDataType::Player, false);
}

void Popup_ShopGacha::CheckTutorialWhenHided() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial) return;
  tutorial.DeleteKey(TutorialKey::ShopResidentFurnitureSet);
  tutorial.HideTouchGuide(false);
  tutorial.HideGuideText();
  // A lesson goes on from the screen beneath, so the other open popups close along with the
  // reveal.
  Managers::UI().HideAllPopup();
}

void Popup_ShopGacha::Register() {
  engine::ComponentRegistry::Register<Popup_ShopGacha>("Popup_ShopGacha");
  engine::ComponentRegistry::Register<Box_ShopGacha>("Box_ShopGacha");
  PopupFacility::RegisterFactory("Popup_ShopGacha", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ShopGacha", {1000, 1400});
    // A raw pointer is taken because layout.root is moved out at the end, while the buttons still
    // need the root object.
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_ShopGacha>();
    engine::GameObject* c = layout.container;
    LayOutDrawReveal(*popup, c);
    engine::GameObject* boxObject = popup->_gachaBox->gameObject();
    engine::GameObject* effect = AddPanel(boxObject, "BoxEffect", {0, 0}, {400, 400});
    effect->AddComponent<engine::ParticleSystem>()->sprite = "SkinDraw_Sparkle";
    popup->_resultsBox = boxObject->AddComponent<ShopResultsBox>();
    popup->_resultsBox->_boxEffect = effect->GetComponent<engine::ParticleSystem>();
    popup->_buttons[0] = AddButton(c, "Btn_Move", {-200, -550}, "Button_Deploy", OnPopup(root, &Popup_ShopGacha::ToMove))
                             ->gameObject();
    popup->_buttons[1] = AddButton(c, "Btn_Confirm", {200, -550}, "Confirm", OnPopup(root, &Popup_ShopGacha::Hide))
                             ->gameObject();
    for (engine::GameObject* button : popup->_buttons) button->SetActive(false);
    popup->_skipBtn = AddButton(c, "Btn_Skip", {380, 600}, "Button_Skip", OnPopup(root, &Popup_ShopGacha::OnSkip))->gameObject();
    popup->_skipBtn->SetActive(false);
    return std::move(layout.root);
  });
}
