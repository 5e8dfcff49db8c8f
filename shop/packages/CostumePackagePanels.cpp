/*
 * Builds and runs the costume and remodeling package lists of the shop. Register ties each list's
 * layout table to a template path; the template creates the panel with a box for each table entry,
 * and the panel's Init then initialises the boxes, the empty label and the layout. A box decides
 * from the player's record and its event whether it is shown, and which of buy button, move button
 * or sold marker it carries. Buying goes through a popup that reports back to PurchaseComplete,
 * while an owned package leads on to the place where it is used.
 */
#include "shop/packages/CostumePackagePanels.h"

#include <array>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/scene/SceneFile.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/EventLogic.h"
#include "server/IAPManager.h"
#include "server/ServerTime.h"
#include "shop/packages/PackageRewards.h"
#include "shop/packages/Popup_IAPOpen.h"
#include "shop/packages/Popup_IAPPurchase_Customize.h"
#include "shop/popup/Popup_Shop.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_Remodeling.h"

namespace {

// An empty eventName means the package is not tied to an event. The strings are plain pointers, so
// entries should be literals or otherwise outlive the templates.
struct BoxLayout {
  const char* code;
  const char* banner;
  const char* eventName;
};

// The costume list: the full spring set, then its two parts.
constexpr std::array<BoxLayout, 3> kCostumePackages = {{
    {"Package_Costume_Spring", "Icon_Customize", ""},
    {"Package_Costume_Spring_1", "Icon_CustomizeCategory_2", ""},
    {"Package_Costume_Spring_2", "Icon_CustomizeCategory_3", ""},
}};

// The remodeling list (the cat-world decorations only during the Halloween event).
constexpr std::array<BoxLayout, 2> kRemodelingPackages = {{
    {"Package_Remodel_Summer", "Icon_Tree_103", ""},
    {"Package_Remodel_Catworld", "Icon_Tree_102", "Event_Halloween25"},
}};

// A missing record counts as not bought here, so it cannot lock a related package.
// CheckPurchaseable reads a missing record of its own package the other way round.
bool Bought(int32_t index) {
  const auto row = DataFinder::Shop().FindClientShopPackageBy(index);
  return row && row->Buy == 0;
}

}  // namespace

// ---- boxes

void CostumePackageBox::Init() {
  _model = DataFinder::Shop().FindModelShopPackageBy(std::string_view(_packageName));
  _client = DataFinder::Shop().FindClientShopPackageBy(_model.Index);
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(_model.CodeName));
  if (_contentTMP) _contentTMP->SetText(TranslateHandler::ReadText(_model.Content));
  _productId = IAPManager::GetProductId(_model.Index);
  if (_priceTMP) _priceTMP->SetText(IAPManager::GetPackageLabel(_productId));
  CheckPurchaseable();
  // Init may run again on a box that is still counting. Dropping the old registration first keeps
  // it from being registered twice, and leaves the branches without a countdown unregistered.
  StopCountdown();
  // No record reads as 0, so such a box takes the branch without a timer, in line with
  // CheckPurchaseable, which treats it as owned.
  const int32_t buy = _client ? _client->Buy : 0;
  if (_eventName.empty() || buy == 0) {
    // An owned package stays usable after its event.
    if (_timer) _timer->SetActive(false);
    gameObject()->SetActive(true);
  } else {
    const EventData* event = EventLogic::FindEventWith(_eventName);
    const engine::DateTime now = ServerTime::Now();
    // An unbought event package needs its event to exist and to be running by server time;
    // otherwise the whole box is hidden.
    if (event && EventLogic::IsWithin(*event, now)) {
      // Seconds left until the event ends: an end ten minutes after the server's now gives 600.
      _curTime = static_cast<double>(engine::DateTime::FromUnixSeconds(event->end_at).ToUnixSeconds() - now.ToUnixSeconds());
      if (_timer) _timer->SetActive(true);
      if (_timerTMP) _timerTMP->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(_curTime)));
      gameObject()->SetActive(true);
      Managers::Updater().RegisterCustomUpdate(this);
    } else {
      if (_timer) _timer->SetActive(false);
      gameObject()->SetActive(false);
    }
  }
  Managers::Font().InitFontsInPopup(transform(), "");
}

// Chooses what stands in the button's place. The sold marker is cleared first, because an earlier
// call may have left it on.
void CostumePackageBox::CheckPurchaseable() {
  if (_sold) _sold->SetActive(false);
  const int32_t index = _model.Index;
  // Package 5000 and the pair 5001 and 5002 exclude each other. Once 5001 is bought, 5000 shows as
  // sold while 5002 can still be bought; once 5000 is bought, both others show as sold.
  if ((index == 5000 && (Bought(5001) || Bought(5002))) || ((index == 5001 || index == 5002) && Bought(5000))) {
    DisableProduct();
    return;
  }
  // A missing record counts as owned: it cannot be bought.
  const bool owned = !_client || _client->Buy <= 0;
  if (_btnPurchase) _btnPurchase->SetActive(!owned);
  if (_btnMove) _btnMove->SetActive(owned);
}

// Marker, buy button and move button share the same position, so both buttons must go when the
// marker comes on.
void CostumePackageBox::DisableProduct() {
  if (_sold) _sold->SetActive(true);
  if (_btnPurchase) _btnPurchase->SetActive(false);
  if (_btnMove) _btnMove->SetActive(false);
}

void CostumePackageBox::OpenPackage() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // Row and banner name are copied and the box is held by a handle, since the popup's callbacks
  // may run after the list has been closed.
  const PackageTableRow model = _model;
  const std::string banner = _banner ? _banner->sprite : std::string();
  engine::Handle<CostumePackageBox> self(this);
  Managers::UI().ShowPopupThen<Popup_IAPPurchase_Customize>("IAPPurchase_Customize", [model, banner, self](auto& popup) {
    popup.Init(model, banner, [self] {
      if (CostumePackageBox* box = self.Get()) box->PurchaseComplete();
    });
  });
}

// Checks the record again, so that a Buy now at 0 swaps the price button for the move button, and
// closes the offer popup if the purchase began there.
void CostumePackageBox::PurchaseComplete() {
  CheckPurchaseable();
  if (auto* p = Managers::UI().VisiblePopup<Popup_IAPOpen>("IAPOpen")) p->Hide();
}

void CostumePackageBox::CustomUpdate() {
  // The server clock is read in Init; from then on the remaining time is reduced by frame time,
  // and the next Init aligns it with the server again.
  _curTime -= engine::Time::deltaTime();
  if (_timerTMP) _timerTMP->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(_curTime)));
}

void CostumePackageBox::StopCountdown() {
  // The managers may already be gone while the game shuts down, and then there is no updater to
  // leave. The Contains test lets this be called when no countdown is running.
  if (!Managers::Instance()) return;
  UpdateManager& updater = Managers::Updater();
  if (updater.Contains(this)) updater.RemoveCustomUpdate(this);
}

namespace {
void CloseShop() {
  if (Popup_Shop* shop = Managers::UI().VisiblePopup<Popup_Shop>("Shop")) shop->ForcedHide();
}
}  // namespace

// The switch happens inside the transition's callback. The callback captures nothing from the box,
// because closing the shop may take the box with it.
void Box_SpecialPackage_Customize::OnMove() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Managers::UI().PlayTransition(TransitionType::Curtain, [] {
    // The callback runs on the transition's schedule, so the managers are checked again before
    // use.
    if (!Managers::Instance()) return;
    CloseShop();
    Managers::UI().ShowPopup("Customize");
  });
}

void Box_SpecialPackage_Remodeling::OnMove() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Managers::UI().PlayTransition(TransitionType::Curtain, [] {
    if (!Managers::Instance()) return;
    CloseShop();
    // Remodeling has no popup call of its own here: selecting the keeper character takes over. If
    // there is no keeper, the shop just closes.
    if (NPC_Remodeling* keeper = Managers::Character().RemodelingNPC.Get()) keeper->Selected();
  });
}

// ---- lists

void CostumePackageList::Init() {
  // The boxes go first because their Init sets the active state that CheckEmpty reads right after.
  for (CostumePackageBox* box : _packageList)
    if (box) box->Init();
  CheckEmpty();
  package_rewards::LayOutShown(gameObject(), 1, 0, 330, 480);
}

void CostumePackageList::CheckEmpty() {
  if (!_emptyPanel) return;
  // The label is switched on first and taken back at the first visible box, so an empty list ends
  // with the label showing.
  _emptyPanel->SetActive(true);
  for (CostumePackageBox* box : _packageList)
    if (box && box->gameObject()->activeSelf()) {
      _emptyPanel->SetActive(false);
      break;
    }
}

namespace {

// Box and List are template parameters so that both lists share this builder; List must offer
// _packageList and _emptyPanel, and Box must derive from CostumePackageBox.
template <class Box, class List, std::size_t N>
void RegisterList(const char* path, const char* name, const std::array<BoxLayout, N>& boxes) {
  // The factory keeps a reference to the table and the bare name pointer, so both must live as
  // long as the registration. The constexpr arrays and the literals passed in Register do.
  engine::Engine::Get().templates.Register(path, [name, &boxes] {
    using namespace popup_layout;
    auto root = engine::GameObject::CreateDetached(name);
    root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1300};
    auto* list = root->AddComponent<List>();
    for (const BoxLayout& b : boxes) {
      engine::GameObject* go = AddPanel(root.get(), std::string("Box_") + b.code, {0, 0}, {1000, 310});
      go->AddComponent<engine::ui::Image>()->sprite = "Shop_Box_Package";
      auto* box = go->AddComponent<Box>();
      box->_packageName = b.code;
      box->_eventName = b.eventName;
      box->_banner = AddPanel(go, "Img_Banner", {-330, 40}, {300, 200})->AddComponent<engine::ui::Image>();
      box->_banner->sprite = b.banner;
      box->_titleTMP = AddLabel(go, "Txt_Title", {100, 110}, {700, 60});
      box->_contentTMP = AddLabel(go, "Txt_Content", {100, 30}, {700, 80});
      // A handle of the base type is enough for both kinds of box, and it drops taps that arrive
      // after the box is gone.
      engine::Handle<CostumePackageBox> self(box);
      engine::ui::Button* buy = AddButton(go, "Btn_Purchase", {340, -100}, "", [self] {
        if (CostumePackageBox* p = self.Get()) p->OpenPackage();
      });
      box->_btnPurchase = buy->gameObject();
      box->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
      box->_btnMove = AddButton(go, "Btn_Move", {340, -100}, "Shop_SpecialPackage_Use", [self] {
                        if (CostumePackageBox* p = self.Get()) p->OnMove();
                      })->gameObject();
      // Move button, sold marker and timer start hidden; Init decides later which of them to show.
      box->_btnMove->SetActive(false);
      box->_sold = AddCodeLabel(go, "Txt_Sold", {340, -100}, {280, 80}, "SoldOut")->gameObject();
      box->_sold->SetActive(false);
      box->_timer = AddPanel(go, "Timer", {-330, -120}, {280, 50});
      box->_timerTMP = AddLabel(box->_timer, "Txt_Timer", {0, 0}, {280, 50});
      box->_timer->SetActive(false);
      // The list keeps the boxes in table order, and Init walks them in that order.
      list->_packageList.push_back(box);
    }
    list->_emptyPanel = AddCodeLabel(root.get(), "Empty", {0, 0}, {800, 100}, "Shop_SpecialPackage_Empty")->gameObject();
    return root;
  });
}

}  // namespace

namespace costume_packages {

// Has to run before a list is created from its template path. Besides the component names it
// registers Init as an operation of each panel, so that it can be reached by name.
void Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Panel_SpecialPackage_Customize>("Panel_SpecialPackage_Customize");
  ComponentRegistry::Register<Panel_SpecialPackage_Remodeling>("Panel_SpecialPackage_Remodeling");
  ComponentRegistry::Register<Box_SpecialPackage_Customize>("Box_SpecialPackage_Customize");
  ComponentRegistry::Register<Box_SpecialPackage_Remodeling>("Box_SpecialPackage_Remodeling");
  ComponentRegistry::RegisterOperation<Panel_SpecialPackage_Customize>("Init", &Panel_SpecialPackage_Customize::Init);
  ComponentRegistry::RegisterOperation<Panel_SpecialPackage_Remodeling>("Init", &Panel_SpecialPackage_Remodeling::Init);
  RegisterList<Box_SpecialPackage_Customize, Panel_SpecialPackage_Customize>(
      Panel_SpecialPackage_Customize::kTemplatePath, "Panel_SpecialPackage_Customize", kCostumePackages);
  RegisterList<Box_SpecialPackage_Remodeling, Panel_SpecialPackage_Remodeling>(
      Panel_SpecialPackage_Remodeling::kTemplatePath, "Panel_SpecialPackage_Remodeling", kRemodelingPackages);
}

}  // namespace costume_packages
