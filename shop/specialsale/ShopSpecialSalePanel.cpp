/*
 * Draws the sale's offers into the player's records, hands those records to the boxes and builds
 * the tab's object tree. The live Client_ShopSpecialSaleList is the shared state: Init draws into
 * it only while a placeholder remains, then binds row to box. DrawOffers does the drawing for any
 * set of rows; on a copy it leaves the live rows alone until TakeOffers brings the result over.
 * Both ways of changing the live rows save them but do not refresh the boxes, so Init_Box has to
 * follow. Register installs the template that links the panel, its six boxes and the rotation
 * clock.
 */
#include "shop/specialsale/ShopSpecialSalePanel.h"

#include <algorithm>

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/utils/Random.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/random/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/specialsale/Box_SpecialSale.h"
#include "shop/specialsale/Popup_Purchase_Item.h"
#include "shop/specialsale/Popup_RotationConfirm_SpecialSale.h"
#include "shop/specialsale/ShopRotationController_SpecialSale.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_ShopSpecialSale.h"

namespace {

// Exclusive bound: index 499 can be drawn, 500 cannot.
constexpr int32_t kPoolLimit = 500;
// Matched one by one, not as a range: 103 and 105 are not listed, so inventory rows with those
// indices stay in the pool.
constexpr int32_t kLeftOut[] = {100, 101, 102, 104, 106, 107};

}  // namespace

// The labels of the buttons read their codes.
void ShopSpecialSalePanel::Awake() { popup_layout::RefreshLabels(gameObject()); }

void ShopSpecialSalePanel::Init() {
  // Drawing goes first, otherwise the boxes would be bound to placeholder rows.
  CheckFirstDraw();
  Init_Box();
}

void ShopSpecialSalePanel::CheckFirstDraw() {
  // One placeholder is enough to redraw all rows, and the return keeps it to one draw. The draw
  // overwrites the code name of each non-null row, so later openings keep their offers as long as
  // no drawn code name contains "Slot".
  for (const auto& row : Managers::Data().Client_ShopSpecialSaleList)
    if (row && row->CodeName.find("Slot") != std::string::npos) {
      DrawSpecialSale();
      return;
    }
}

// Returns copies, so the caller can shuffle the result without reordering the player's inventory.
std::vector<Json_Model_PlayerInventory> ShopSpecialSalePanel::Pool() {
  std::vector<Json_Model_PlayerInventory> pool;
  for (const auto& row : Managers::Data().Model_PlayerInventoryList) {
    if (!row || row->Index >= kPoolLimit) continue;
    if (std::find(std::begin(kLeftOut), std::end(kLeftOut), row->Index) != std::end(kLeftOut)) continue;
    pool.push_back(*row);
  }
  return pool;
}

void ShopSpecialSalePanel::DrawSpecialSale() {
  DrawOffers(Managers::Data().Client_ShopSpecialSaleList);
  Managers::Data().Save(StorableDataType::ShopSpecialSale, false);
}

void ShopSpecialSalePanel::TakeOffers(const RecordList<Json_Client_ShopSpecialSale>& drawn) {
  // Rows are matched by Index, not by position, so the order of drawn does not matter and a live
  // row without a counterpart keeps its offer. BuyLimit comes over too, which reopens a row bought
  // in the last rotation when the new offer has 0.
  for (const auto& row : Managers::Data().Client_ShopSpecialSaleList) {
    if (!row) continue;
    for (const auto& offer : drawn)
      if (offer && offer->Index == row->Index) {
        row->CodeName = offer->CodeName;
        row->Type = offer->Type;
        row->BuyLimit = offer->BuyLimit;
        row->Discount = offer->Discount;
      }
  }
  Managers::Data().Save(StorableDataType::ShopSpecialSale, false);
}

void ShopSpecialSalePanel::DrawOffers(const RecordList<Json_Client_ShopSpecialSale>& rows) {
  std::vector<Json_Model_PlayerInventory> pool = Pool();
  // Shuffling once and then walking the pool gives each row a different inventory entry, with no
  // repeats within a draw.
  Murkhollow::Utils::Random::ShuffleList(pool);
  std::size_t i = 0;
  for (const auto& row : rows) {
    // A null row does not advance i, so it uses up no item. With 4 items and 6 valid rows, the
    // first four get offers and the last two are cleared with BuyLimit 1.
    if (!row) continue;
    // Rows past the end of a short pool hold no offer and count as sold.
    if (i < pool.size()) {
      row->CodeName = pool[i].CodeName;
      row->Type = pool[i].type;
      row->BuyLimit = 0;
    } else {
      row->CodeName.clear();
      row->Type = 0;
      row->BuyLimit = 1;
    }
    // Drawn separately for each row, so several boxes can carry the same discount; a row without
    // an offer gets one too.
    row->Discount = Json_Client_ShopSpecialSale::kDrawnDiscounts[engine::Random::Range(0, 4)];
    ++i;
  }
}

void ShopSpecialSalePanel::Init_Box() {
  const auto& rows = Managers::Data().Client_ShopSpecialSaleList;
  for (std::size_t i = 0; i < _boxList.size(); ++i) {
    if (!_boxList[i]) continue;
    // A box with no row, or with a null one, is shown empty; rows beyond the last box are not
    // shown.
    if (i < rows.size() && rows[i]) _boxList[i]->Init(rows[i]);
    else _boxList[i]->ShowEmpty();
  }
}

namespace {

using namespace popup_layout;

Box_SpecialSale* MakeBox(engine::GameObject* parent, int n, bool advert, engine::Vector2 at) {
  engine::GameObject* go = AddPanel(parent, "Box_SpecialSale_" + std::to_string(n), at, {300, 420});
  go->AddComponent<engine::ui::Image>()->sprite = "Shop_Box_SpecialSale";
  auto* box = go->AddComponent<Box_SpecialSale>();
  box->IsAD = advert;
  box->_iconPanel = AddPanel(go, "IconPanel", {0, 40}, {200, 200});
  box->_icon = AddPanel(box->_iconPanel, "Img_Icon", {0, 0}, {180, 180})->AddComponent<engine::ui::Image>();
  box->_icon->sprite = "Icon_Gift";
  // The button callbacks hold a handle instead of the raw pointer, so a tap that arrives after the
  // box is gone does nothing.
  engine::Handle<Box_SpecialSale> self(box);
  AddTouchArea(box->_iconPanel, "Btn_Info", {0, 0}, {200, 200}, [self] {
    if (Box_SpecialSale* b = self.Get()) b->OnShowItemInfo();
  });
  box->_sale = AddPanel(go, "Sale", {0, 124}, {120, 60});
  box->_sale->AddComponent<engine::ui::Image>()->sprite = "Shop_Badge_Sale";
  box->_saleTMP = AddLabel(go, "Txt_Sale", {0, 76}, {160, 50});
  box->_limitTMP = AddLabel(go, "Txt_Name", {0, -100}, {280, 50});
  engine::ui::Button* buy = AddButton(go, "Btn_Buy", {0, -170}, "", [self] {
    if (Box_SpecialSale* b = self.Get()) b->PurchaseItem();
  });
  box->_buyBtn = buy->gameObject();
  // The buy button is made with an empty label and its text is kept for the price. This relies on
  // AddButton naming the label child "Txt_Label", as the result is used unchecked.
  box->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
  box->_adBtn = AddButton(go, "Btn_AD", {0, -170}, "Shop_WatchAD", [self] {
                  if (Box_SpecialSale* b = self.Get()) b->PurchaseItem();
                })->gameObject();
  box->_sold = AddPanel(go, "Sold", {0, -170}, {240, 80});
  box->_sold->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
  // These three share the spot {0, -170} and would overlap, so all start hidden until the box's
  // state decides which one shows.
  for (engine::GameObject* hidden : {box->_buyBtn, box->_adBtn, box->_sold}) hidden->SetActive(false);
  return box;
}

}  // namespace

void ShopSpecialSalePanel::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ShopSpecialSalePanel>("ShopSpecialSalePanel");
  ComponentRegistry::Register<Box_SpecialSale>("Box_SpecialSale");
  ComponentRegistry::Register<ShopRotationController_SpecialSale>("ShopRotationController_SpecialSale");
  ComponentRegistry::RegisterOperation<ShopSpecialSalePanel>("Init", &ShopSpecialSalePanel::Init);
  Popup_Purchase_Item::Register();
  Popup_RotationConfirm_SpecialSale::Register();
  // The factory builds a fresh, detached tree on each call and hands its ownership to the caller;
  // the raw pointers inside stay valid because root is what is returned.
  engine::Engine::Get().templates.Register(kTemplatePath, [] {
    auto root = engine::GameObject::CreateDetached(kObjectName);
    engine::GameObject* r = root.get();
    r->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1500};
    auto* panel = r->AddComponent<ShopSpecialSalePanel>();
    engine::GameObject* content = AddPanel(r, "Content", {0, -40}, {1080, 1000});
    // Three boxes a row; the middle box of the first row is the advert box (record row 1002).
    for (int i = 0; i < 6; ++i) {
      // For i = 2, the advert box, x is -330 + 660 = 330 and y is 240; for i = 4, x is 0 and y is
      // -240.
      const float x = static_cast<float>(-330 + 330 * (i % 3));
      const float y = i < 3 ? 240.0f : -240.0f;
      // The push order fixes which record a box shows, since Init_Box pairs _boxList[i] with
      // rows[i].
      panel->_boxList.push_back(MakeBox(content, i + 1, i == 2, {x, y}));
    }
    engine::GameObject* rotation = AddPanel(r, "Rotation", {0, 600}, {600, 120});
    auto* controller = rotation->AddComponent<ShopRotationController_SpecialSale>();
    // The controller needs the panel to draw and refresh offers; without this link ChangeRotation
    // would only restart the clock.
    controller->_panel = panel;
    panel->_rotationController = controller;
    engine::Handle<ShopRotationController_SpecialSale> handle(controller);
    AddButton(rotation, "Btn_Rotation", {200, 0}, "Shop_Rotation", [handle] {
      if (ShopRotationController_SpecialSale* c = handle.Get()) c->TryChangeRotation();
    });
    controller->_timer = AddPanel(rotation, "Img_Timer", {-220, 0}, {80, 80});
    controller->_timer->AddComponent<engine::ui::Image>()->sprite = "Shop_Icon_Timer";
    controller->_rotationTimeTMP = AddLabel(rotation, "Txt_RotationTime", {-40, 0}, {260, 60});
    controller->_rotationNotice = AddPanel(rotation, "Notice", {300, 40}, {40, 40});
    controller->_rotationNotice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
    // Hidden until the controller's Update finds the wait over.
    controller->_rotationNotice->SetActive(false);
    return root;
  });
}
