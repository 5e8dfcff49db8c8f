#include "missions/mentor/GameMentor.h"

#include "merge/ui/Popup_DessertCafe.h"

#include <array>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/hud/UI_Profile.h"
#include "core/hud/buttons/LevelGatedButton.h"
#include "core/hud/buttons/UI_MainHousing.h"
#include "core/hud/buttons/UI_Shop.h"
#include "core/transitions/TransitionType.h"
#include "core/widgets/UI_DessertCafe.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "housing/HousingManager.h"
#include "housing/ResidentManager.h"
#include "housing/house/HouseController.h"
#include "housing/campfire/NPC_Campfire.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentController.h"
#include "missions/TutorialManager.h"
#include "missions/guides/TouchGuide.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/FairyManager.h"
#include "restaurant/fairies/FairyController.h"
#include "restaurant/management/FoodMarketDeskTutorialHandler.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareArea.h"
#include "restaurant/stations/CookwareController.h"
#include "restaurant/stations/panels/UI_CookwareController.h"
#include "restaurant/stations/panels/UI_CookwareShop.h"
#include "restaurant/stations/panels/UI_FoodMarketDesk.h"
#include "shop/SalesmanManager.h"
#include "shop/salesman/SalesmanController.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/Partner.h"
#include "world/customize/UI_Customize.h"
#include "world/npc/NPC_DailyMission.h"
#include "world/npc/NPC_Delivery.h"
#include "world/npc/NPC_DessertCafe.h"
#include "world/npc/NPC_Halloween.h"
#include "world/npc/NPC_Remodeling.h"
#include "world/npc/NPC_FoodMarketDesk.h"

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kQuickMoveSeconds = 0.2f;
constexpr float kKeepZoom = -1;
constexpr float kWideZoom = 18;
// The desk button's page name for the food-market management popup.
constexpr std::string_view kFoodMarketPage = "FoodMarket";

constexpr std::array<std::string_view, 7> kStations = {"Cauldron", "FishGrill", "BrickOven", "Kalguksu",
                                                        "Millstone", "Mortar",    "Griddle"};

engine::GameObject* ObjectOf(const engine::Component* component) {
  return component ? component->gameObject() : nullptr;
}

// The station of a "Cookware_" + station + suffix key, when it names one.
std::string_view StationOf(std::string_view key, std::string_view suffix) {
  constexpr std::string_view kPrefix = "Cookware_";
  if (!key.starts_with(kPrefix) || !key.ends_with(suffix)) return {};
  const std::string_view station = key.substr(kPrefix.size(), key.size() - kPrefix.size() - suffix.size());
  for (std::string_view known : kStations)
    if (known == station) return station;
  return {};
}

}  // namespace

void GameMentor::Awake() { Managers::Game().Mentor = this; }

void GameMentor::Start() {
  _mentoringList = {"Cookware_Cauldron_Level", "Cookware_FishGrill_Level", "Cookware_BrickOven_Level",
                    "Cookware_Kalguksu_Level", "Cookware_Millstone_Level", "Cookware_Mortar_Level",
                    "Cookware_Griddle_Level",  "Get_Furniture",            "Catching_Fairy",
                    "Deploy_Count",            "Change_Custom",            "Resident_Live",
                    "Resident_Gift",           "Delivery",                 "Furniture_Gacha",
                    "Expansion",               "Merge_Mission_Clear"};
}

void GameMentor::Update() {
  if (!_isTouchGuide || engine::Input::touchCount() < 1) return;
  _isTouchGuide = false;
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial) tutorial.HideTouchGuide(false);
}

void GameMentor::OnDestroy() {
  if (!Managers::Instance()) return;
  Managers::Observer().eFoodMarketDeskTutorialHandlerCreated.Remove(this);
  if (Managers::Game().Mentor.Get() == this) Managers::Game().Mentor = nullptr;
}

bool GameMentor::CanMentoring(std::string_view key) const {
  for (const std::string& listed : _mentoringList)
    if (listed == key) return true;
  return false;
}

void GameMentor::StartCookwareSkinButtonTouchGuide() { _isTouchGuide = true; }

// ---- building blocks

void GameMentor::MoveCamera(engine::Vector2 to, float seconds, float size) {
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->Focus({to.x, to.y, 0}, seconds, size);
}

void GameMentor::ShowStandardGuide(engine::GameObject* target, float offsetY, float size) {
  Managers::Tutorial().ShowTouchGuide(target, 1, size, 0, offsetY, "", false, true, true, TouchGuideDir::Right);
}

void GameMentor::FocusAndPoint(engine::GameObject* target, float offsetY, float size) {
  if (!target) return;
  CameraController* camera = Managers::Game().Camera.Get();
  if (!camera) return;
  const engine::Handle<GameMentor> self(this);
  const engine::Handle<engine::GameObject> aim(target);
  camera->Focus(target->transform().position(), kMoveSeconds, kKeepZoom, [self, aim, offsetY, size] {
    GameMentor* mentor = self.Get();
    if (!mentor || !aim) return;
    mentor->_isTouchGuide = true;
    mentor->ShowStandardGuide(aim.Get(), offsetY, size);
  });
}

void GameMentor::ButtonTouchGuide(engine::GameObject* button) {
  if (!button) return;
  ShowStandardGuide(button);
  StartRoutine(SetTouchGuideAfterFrames());
}

engine::Routine GameMentor::SetTouchGuideAfterFrames() {
  co_await engine::WaitFrames{2};
  _isTouchGuide = true;
}

// ---- the keys

void GameMentor::StartMentoring(std::string_view key) {
  CharacterManager& characters = Managers::Character();
  if (key == "SellFood" || key == "Sell_Food" || key == "Coin_Get") {
    MoveCamera({-70, 8}, kQuickMoveSeconds, kWideZoom);
  } else if (key == "Visit_NomalGuest" || key == "Guest_Visit") {
    MoveCamera({-56, 28}, kQuickMoveSeconds, kWideZoom);
  } else if (key == "Catching_Enemy") {
    MoveCamera({-45, 13}, kMoveSeconds, kKeepZoom);
  } else if (key == "Break_Furniture") {
    FocusAndPoint(ObjectOf(characters.Campfire.Get()));
  } else if (key == "Information_Upgrade" || key == "Upgrade_Information") {
    FocusAndPoint(ObjectOf(characters.FoodMarketDesk.Get()));
  } else if (key == "Remodel") {
    FocusAndPoint(ObjectOf(characters.RemodelingNPC.Get()));
  } else if (key == "EventPlay_Halloween25") {
    FocusAndPoint(ObjectOf(characters.HalloweenNPC.Get()), 50);
  } else if (key == "Coin_Use" || key == "Upgrade_Food") {
    if (NPC_FoodMarketDesk* desk = characters.FoodMarketDesk.Get()) desk->Selected();
  } else if (key == "Clear_DailyMission") {
    ShowDailyMission();
  } else if (key == "Visit_FriendHouse") {
    TouchPartner();
  } else if (key == "Furniture_Gacha") {
    Managers::UI().ShowPopup("GoToShop");
  } else if (key == "Gacha") {
    OpenShopOn("Currency");
  } else if (key == "Gacha_Roullet") {
    OpenShopOn("Roullet");
  } else if (key == "Get_Furniture" || key == "Buy_Player_House" || key == "Owned_Custom" ||
             key == "Cookware_Skin_Gacha") {
    ButtonTouchGuide(ObjectOf(Managers::UI().Shop.Get()));
  } else if (key == "Custom_Get") {
    GameMentorShopType = "Customize";
    ButtonTouchGuide(ObjectOf(Managers::UI().Shop.Get()));
  } else if (key == "Cookware_Level_Up") {
    ButtonTouchGuide(ObjectOf(Managers::UI().CookwareShop.Get()));
  } else if (key == "Deploy_Furniture" || key == "Deploy_Count" || key == "Expansion") {
    ButtonTouchGuide(ObjectOf(Managers::UI().MainHousing.Get()));
  } else if (key == "Change_Custom" || key == "Custom_Change") {
    ButtonTouchGuide(ObjectOf(Managers::UI().Customizing.Get()));
  } else if (key == "Player_Level" || key == "Check_Profile") {
    PlayerProfileTouchGuide();
  } else if (key == "Resident_Live") {
    CheckResidentLiving();
  } else if (key == "Resident_Talk" || key == "Resident_Gift") {
    ResidentTouchGuide();
  } else if (key == "Catching_Fairy") {
    FairyTouchGuide();
  } else if (key == "Delivery") {
    DeliveryTouchGuide();
  } else if (key == "Resident_House_Entry") {
    ResidentHouseTouchGuide();
  } else if (key == "Player_House_Entry") {
    PlayerHouseTouchGuide();
  } else if (key == "Check_Salesman") {
    SalesmanTouchGuide();
  } else if (key == "Merge_Mission_Clear") {
    DessertCafeGuide();
  } else if (key == "CookwareSkinChangePopup") {
    StartCookwareSkinChangeGuide();
  } else if (std::string_view station = StationOf(key, "_Open"); !station.empty()) {
    StartCookwareOpenGuide(station);
  } else if (std::string_view station = StationOf(key, "_Level"); !station.empty()) {
    StartCookwareLevelUpGuide(station);
  }
}

void GameMentor::OpenShopOn(std::string tab) {
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [tab] {
        Managers::UI().ShowPopupThen<engine::GameObject>(
            "Shop", [tab](engine::GameObject&) { Managers::UI().SendToOpenPopup("Shop", "SelectCategory", tab); });
      },
      InkSprite::Pattern_27);
}

void GameMentor::PlayerProfileTouchGuide() { ShowStandardGuide(ObjectOf(Managers::UI().Profile.Get())); }

void GameMentor::CheckResidentLiving() {
  if (PlayerLevelOr(0) < 5) {
    Managers::Game().SendMessage("레벨 5에 도달하면 거주민을 초대할 수 있어요!");
    return;
  }
  FocusAndPoint(ObjectOf(Managers::UI().WaitingResidentUI.Get()));
}

void GameMentor::ResidentTouchGuide() {
  for (const auto& resident : Managers::Resident().InResidenceList)
    if (resident) {
      FocusAndPoint(ObjectOf(resident.Get()));
      return;
    }
  MoveCamera({0, 0}, kQuickMoveSeconds, kWideZoom);
}

void GameMentor::FairyTouchGuide() {
  for (const auto& fairy : Managers::Fairy().EnabledFairyList)
    if (fairy) {
      FocusAndPoint(ObjectOf(fairy.Get()));
      return;
    }
  MoveCamera({0, 0}, kMoveSeconds, kKeepZoom);
}

void GameMentor::DeliveryTouchGuide() {
  if (PlayerLevelOr(0) < 8) {
    Managers::Game().SendMessage("레벨 8부터 납품이 가능해요!");
    return;
  }
  FocusAndPoint(ObjectOf(Managers::Character().DeliveryNPC.Get()), 0, 1.3f);
}

void GameMentor::ResidentHouseTouchGuide() {
  for (const auto& area : Managers::Resident().ResidentAreaList)
    if (area) {
      FocusAndPoint(ObjectOf(area.Get()));
      return;
    }
}

void GameMentor::PlayerHouseTouchGuide() {
  if (const HouseController* house = Managers::Housing().HouseController.Get()) FocusAndPoint(house->PlayerHouse());
}

void GameMentor::SalesmanTouchGuide() {
  if (SalesmanController* salesman = Managers::Salesman().CurrentSalesman.Get()) {
    FocusAndPoint(ObjectOf(salesman));
    return;
  }
  MoveCamera({-26, 21}, kMoveSeconds, kKeepZoom);
}

void GameMentor::ShowDailyMission() {
  if (NPC_DailyMission* board = Managers::Character().DailyMission.Get()) board->Selected();
}

void GameMentor::TouchPartner() {
  if (Partner* partner = Managers::Character().Partner.Get()) partner->Selected();
}

void GameMentor::DessertCafeGuide() {
  if (PlayerLevelOr(0) >= 3) {
    if (UI_DessertCafe* cafe = Managers::UI().DessertCafeBtn.Get()) cafe->ShowDessertCafePopup();
    if (_orderWait.IsRunning()) StopRoutine(_orderWait);
    _orderWait = StartRoutine(WaitForOrders());
    return;
  }
  if (const engine::Component* cafe = Managers::Character().DessertCafe.Get())
    MoveCamera(cafe->transform().position().xy(), kMoveSeconds, kKeepZoom);
}

engine::Routine GameMentor::WaitForOrders() {
  engine::GameObject* card = nullptr;
  while (!card) {
    co_await engine::WaitSeconds{0.5};
    if (const Popup_DessertCafe* cafe = Popup_DessertCafe::Current()) card = cafe->FirstOrderCard();
  }
  _isTouchGuide = true;
  Managers::Tutorial().ShowTouchGuide(card, 1, 1.5f, 0, 0, "", false, true, false, TouchGuideDir::Right);
}

void GameMentor::StartCookwareOpenGuide(std::string_view station) {
  const CookwareController* controller = Managers::Cookware().Controller.Get();
  if (!controller) return;
  const std::string name = "Cookware_" + std::string(station);
  for (const auto& area : controller->CookwareAreaList())
    if (area && area->CookwareName() == name) {
      FocusAndPoint(area->gameObject());
      return;
    }
}

void GameMentor::StartCookwareLevelUpGuide(std::string_view station) {
  const std::string name = "Cookware_" + std::string(station);
  CookwareManager& cookware = Managers::Cookware();
  for (const auto& handle : cookware.EnabledCookwareList) {
    auto* open = dynamic_cast<Cookware*>(handle.Get());
    if (!open || open->CodeName() != name) continue;
    open->Selected();
    if (UI_CookwareController* control = cookware.ControlUI.Get()) control->OnLevelUpPopup();
    return;
  }
}

void GameMentor::StartCookwareSkinChangeGuide() {
  if (UI_FoodMarketDesk* desk = Managers::Cookware().FoodMarketDesk.Get()) desk->ShowPopup(std::string(kFoodMarketPage));
  if (_skinWait.IsRunning()) StopRoutine(_skinWait);
  _skinWait = StartRoutine(WaitForSkinHandler());
}

engine::Routine GameMentor::WaitForSkinHandler() {
  _skinHandler = {};
  ObserverManager& hub = Managers::Observer();
  hub.eFoodMarketDeskTutorialHandlerCreated.Remove(this);
  hub.eFoodMarketDeskTutorialHandlerCreated.Add(this, [this](FoodMarketDeskTutorialHandler* handler) {
    _skinHandler = engine::Handle<FoodMarketDeskTutorialHandler>(handler);
  });
  const engine::WaitUntil came{[this] { return static_cast<bool>(_skinHandler); }};
  co_await came;
  if (Managers::Instance()) Managers::Observer().eFoodMarketDeskTutorialHandlerCreated.Remove(this);
  if (FoodMarketDeskTutorialHandler* handler = _skinHandler.Get()) StartRoutine(handler->PromptCookwareSkinButtonTouch());
}
