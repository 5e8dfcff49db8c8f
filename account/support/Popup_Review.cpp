#include "account/support/Popup_Review.h"

#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "server/DumpData.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"

void Popup_Review::Awake() {
  SystemPopup::Awake();
  engine::ui::Canvas* canvas = gameObject()->GetComponent<engine::ui::Canvas>();
  if (!canvas) canvas = gameObject()->AddComponent<engine::ui::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kSortingOrder;
}

void Popup_Review::OnReview() { OxtelService::RequestReview(); }

void Popup_Review::OnReward() {
  DataManager& data = Managers::Data();
  RecordList<Json_Client_Player> copy = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
  if (!copy.empty() && copy.front()) copy.front()->IsReview = true;
  Dump dump = ServerManager::CreateDump("Player", RecordRowsToJson(copy));
  engine::Handle<engine::GameObject> owner(gameObject());
  // The wallet refuses a second gift while the first still waits for its reply.
  const bool sent = Managers::Game().EarnDiamond("Review", 0, kRewardDiamonds, "Reward_Review", std::move(dump), [owner] {
    if (owner) {
      if (auto* popup = owner->GetComponent<Popup_Review>()) return popup->EarnComplete();
    }
    // The popup closed while the server answered: the gift is marked all the same.
    if (Json_Client_Player* player = Managers::Data().PlayerData()) player->IsReview = true;
    Managers::Data().Save(StorableDataType::Player, false);
  }, true);
  (void)sent;
}

void Popup_Review::EarnComplete() {
  DataManager& data = Managers::Data();
  if (Json_Client_Player* player = data.PlayerData()) player->IsReview = true;
  data.Save(StorableDataType::Player, false);
}

void Popup_Review::ForcedHide() {
  _isHide = true;
  SystemPopup::ForcedHide();
}

void Popup_Review::Register() {
  engine::ComponentRegistry::Register<Popup_Review>("Popup_Review");
  engine::ComponentRegistry::RegisterOperation<Popup_Review>("OnReward", &Popup_Review::OnReward);
  PopupFacility::RegisterFactory("Popup_Review", [] {
    using namespace boot_popups;
    PopupLayout layout = MakePopup("Review", {800, 700});
    engine::GameObject* root = layout.root.get();
    layout.root->AddComponent<Popup_Review>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 260}, {700, 80}, "Review_Title");
    AddCodeLabel(layout.container, "Txt_Content", {0, 80}, {700, 200}, "Review_Content");
    AddButton(layout.container, "Btn_Review", {160, -240}, "Review_Button", OnPopup(root, &Popup_Review::OnReview));
    AddButton(layout.container, "Btn_Close", {-160, -240}, "Close", OnPopup(root, &Popup_Review::OnHide));
    return std::move(layout.root);
  });
}
