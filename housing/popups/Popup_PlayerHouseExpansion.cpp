/*
 * Sells the next floor against the live player record without touching that record itself. Init
 * turns the number of floors owned into a price, which TryExpansion checks against the player's
 * diamonds and sends along with a changed copy of the record. The apartment grows only in the
 * callback passed to UseDiamond, through PurchaseComplete while the popup exists and directly once
 * it is gone. Register builds the layout in code and ties the buttons to these methods.
 */
#include "housing/popups/Popup_PlayerHouseExpansion.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/ApartmentController.h"
#include "housing/HousingManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"

void Popup_PlayerHouseExpansion::OnEnable() {
  SystemPopup::OnEnable();
  Init();
}

// Runs from both Start and OnEnable, so it must stay repeatable. The case is the number of floors
// owned now, not the floor being bought: a player with 2 floors gets kPrice_3F, so 500 is shown
// and later charged.
void Popup_PlayerHouseExpansion::Init() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  switch (player ? player->FloorsOwnedCount : 0) {
    case 1: _price = kPrice_2F; break;
    case 2: _price = kPrice_3F; break;
    case 3: _price = kPrice_4F; break;
    default: break;
  }
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, _price));
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_PlayerHouseExpansion::TryExpansion() {
  if (_isHide) return;
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(_price), true)) return;
  DataManager& data = Managers::Data();
  const Json_Client_Player* player = data.PlayerData();
  if (!player) return;
  // The trip through JSON yields separate records. Raising the count on the live rows instead
  // would show the player a floor the server has not accepted yet.
  RecordList<Json_Client_Player> copy = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
  if (!copy.empty() && copy.front()) copy.front()->FloorsOwnedCount += 1;
  Dump dump = ServerManager::CreateDump("Player", RecordRowsToJson(copy));
  // The answer can arrive after the popup is destroyed, so the callback holds a handle and not
  // this. The paid floor is then still added, straight on the apartment.
  engine::Handle<Popup_PlayerHouseExpansion> self(this);
  // With 1 floor owned, the call carries floor number 2 and price 200, and the dump holds a count
  // of 2.
  const bool sent = game.UseDiamond("PlayerHousingExpansion", player->FloorsOwnedCount + 1, _price,
                                    "PlayerHouseExpansion", std::move(dump), [self] {
                                      if (Popup_PlayerHouseExpansion* popup = self.Get()) popup->PurchaseComplete();
                                      else if (ApartmentController* apartment = Managers::Housing().Apartment.Get())
                                        apartment->Expansion();
                                    });
  (void)sent;  // a refused or repeated call adds no floor; the popup stays open
}

// Without a live apartment only the popup closes.
void Popup_PlayerHouseExpansion::PurchaseComplete() {
  if (ApartmentController* apartment = Managers::Housing().Apartment.Get()) apartment->Expansion();
  Hide();
}

void Popup_PlayerHouseExpansion::Register() {
  engine::ComponentRegistry::Register<Popup_PlayerHouseExpansion>("Popup_PlayerHouseExpansion");
  PopupFacility::RegisterFactory("Popup_PlayerHouseExpansion", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("PlayerHouseExpansion");
    auto* popup = layout.root->AddComponent<Popup_PlayerHouseExpansion>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 200}, {760, 100}, "Title_HouseExpansion");
    engine::GameObject* buy = AddButton(layout.container, "Btn_Purchase", {0, -180}, "",
                                        OnPopup(layout.root.get(), &Popup_PlayerHouseExpansion::TryExpansion))
                                  ->gameObject();
    // The price is the button's only text.
    engine::DestroyImmediate(buy->Find("Txt_Label"));
    popup->_priceTMP = AddLabel(buy, "Txt_Price", {0, 0}, {240, 70});
    AddButton(layout.container, "Btn_Close", {400, 300}, "Close", OnPopup(layout.root.get(), &Popup_PlayerHouseExpansion::Hide));
    return std::move(layout.root);
  });
}
