/*
 * Runs the draw machine of one furniture set: its prices, its daily free draws with their
 * cool-down, and the payment for single and five-piece draws. Setup picks the results in advance;
 * a draw opens the reveal, takes the payment or the free draw, and starts the reveal, which grants
 * those very results. Hide on the reveal then calls Setup again for the next draw. A free draw
 * earned by an advert is recorded as owed first, and PayAdvertDraw books it straight into the
 * saved data when no reveal can take it.
 */
#include "shop/furnituredraw/ShopGachaController.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/rewards/OwedGrants.h"
#include "core/utils/Random.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "server/AdvertisingManager.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "shop/furnituredraw/Box_ShopGacha.h"
#include "shop/furnituredraw/Popup_ShopGacha.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"

namespace {

const Json_Client_Player* PlayerRow() {
  const auto& list = Managers::Data().Client_PlayerList;
  return list.empty() ? nullptr : list.front().get();
}

constexpr engine::Color kShortColour{1, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

// Categories 0, 1, 6 and 7 are never drawn. Categories 4 and 5 are held back during a lesson,
// without a player row and below gacha level 3: at level 2 a category 4 piece is left out, at
// level 3 it can come.
bool ShopGachaController::IsCannotBeIncluded(const Json_Model_Furniture& furniture) {
  const int32_t c = furniture.Category;
  if (c == 0 || c == 1 || c == 6 || c == 7) return true;
  const Json_Client_Player* player = PlayerRow();
  const bool early = Managers::Tutorial().IsTutorial || !player || player->GachaLevel < 3;
  return early && (c == 4 || c == 5);
}

void ShopGachaController::OnDestroy() {
  // The events are left alone once the Managers instance is gone.
  if (_timeKeeper && Managers::Instance()) {
    _timeKeeper->eElapsed.Remove(this);
    _timeKeeper->eTimeCompleted.Remove(this);
  }
}

TimeKeeper* ShopGachaController::Keeper() {
  if (!_timeKeeper) _timeKeeper = gameObject()->GetComponent<TimeKeeper>();
  if (!_timeKeeper) _timeKeeper = gameObject()->AddComponent<TimeKeeper>();
  return _timeKeeper;
}

// The order matters: SetTexts needs the price and the slot record, and SetTimeKeeper needs _hasAds
// to choose between the free and the advert button. A slot without a record is treated as having
// no free draws left.
void ShopGachaController::Init(Json_Model_ShopFurnitureSlot data) {
  _model = std::move(data);
  _client = DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(_model.Index);
  _price = _model.Price;
  _hasAds = _model.Set_Kind != 0;
  Setup();
  SetTexts();
  SetTimeKeeper();
}

void ShopGachaController::Setup() {
  std::vector<Json_Model_Furniture> list;
  for (const auto& row : DataFinder::Furniture().FindFurnitureListSetKindBy(_model.Set_Kind))
    if (row && !IsCannotBeIncluded(*row)) list.push_back(*row);
  // A set with fewer than five pieces still fills the five-draw: it repeats anyway.
  if (list.empty()) {
    SingleFurniture.reset();
    _furnitureList.clear();
    return;
  }
  SingleFurniture = Murkhollow::Utils::Random::GetRandomArrayValue(list);
  _furnitureList.clear();
  // Each pick is made from the whole list, independently of the others, so the same piece can come
  // more than once.
  for (int i = 0; i < kTenDrawCount; ++i) _furnitureList.push_back(Murkhollow::Utils::Random::GetRandomArrayValue(list));
}

void ShopGachaController::SetTexts() {
  const int32_t adCount = _client ? _client->AD_Count : 0;
  if (_countTMP)
    _countTMP->SetText(adCount < 1 ? TranslateHandler::ReadText("Shop_Furniture_Soldout")
                                   : fmt::format("{0} / {1}", adCount, kDailyFreeDraws));
  const double fish = Managers::Game().FishCoin();
  const auto price = [&](engine::ui::Text* label, int32_t amount) {
    if (!label) return;
    label->SetText(TranslateHandler::GetPriceText(MoneyType::FishCoin, engine::BigNumber(amount)));
    // With 120 fish coins and a price of 30, the single draw stays white and the five-draw at 150
    // turns reddish.
    label->color = fish < amount ? kShortColour : kWhite;
    Managers::Font().SetupFont(*label);
  };
  price(_oneDrawingPriceTMP, _price);
  price(_tenDrawingPriceTMP, _price * kTenDrawCount);
  if (_countTMP) Managers::Font().SetupFont(*_countTMP);
  if (_elapsedTMP) Managers::Font().SetupFont(*_elapsedTMP);
}

void ShopGachaController::SetTimeKeeper() {
  TimeKeeper* keeper = Keeper();
  keeper->Init(_model.CodeName, kCoolDown);
  // Removed before being added, so a repeated Init does not leave two handlers for one event.
  keeper->eElapsed.Remove(this);
  keeper->eTimeCompleted.Remove(this);
  keeper->eElapsed.Add(this, [this] { UpdateTimeText(); });
  keeper->eTimeCompleted.Add(this, [this] { TimeCompleted(); });
  // An elapsed time of 0 means that no wait is running and the free draw may be offered; otherwise
  // the saved wait goes on.
  if (keeper->ElapsedTime() == 0) {
    EnableFreeButton();
  } else {
    keeper->Bind();
    keeper->ApplyUnixTime();
    if (_timer) _timer->SetActive(true);
    DisableFreeButton();
  }
}

// Offers the free draw if the slot has one left. The keeper is reset and unbound first, so no old
// wait runs on behind the button.
void ShopGachaController::EnableFreeButton() {
  TimeKeeper* keeper = Keeper();
  if (_timer) _timer->SetActive(false);
  keeper->ResetTime();
  keeper->Unbind();
  if (!_client || _client->AD_Count <= 0) {
    // Sold out: the timer shows the time to the daily reset, cycling meanwhile.
    keeper->Init(_model.CodeName, kCoolDown);
    keeper->Bind();
    if (_timer) _timer->SetActive(true);
    DisableFreeButton();
    return;
  }
  // Exactly one of the two shows: the advert button for a set with a nonzero Set_Kind, the plain
  // free button for kind 0.
  if (_adsBtn) _adsBtn->SetActive(_hasAds);
  if (_freeBtn) _freeBtn->SetActive(!_hasAds);
}

void ShopGachaController::DisableFreeButton() {
  for (engine::GameObject* go : {_freeBtn, _adsBtn, _sold})
    if (go) go->SetActive(false);
}

void ShopGachaController::UpdateTimeText() {
  if (!_elapsedTMP) return;
  if (!_client || _client->AD_Count <= 0) {
    // Without free draws the cool-down means nothing to the player, so the label counts to the
    // daily reset instead; a reset time already past shows as 0.
    const double left = (Managers::Time().NextDailyDate() - ServerTime::Now()).TotalSeconds();
    _elapsedTMP->SetText(TimeManager::ConvertTimeText(static_cast<int64_t>(left > 0 ? left : 0)));
  } else {
    _elapsedTMP->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(Keeper()->RemainingTime())));
  }
}

// The timer is hidden first because EnableFreeButton shows it again when the slot has no draws
// left.
void ShopGachaController::TimeCompleted() {
  if (_timer) _timer->SetActive(false);
  EnableFreeButton();
}

void ShopGachaController::ResetTimeKeeper() {
  TimeKeeper* keeper = Keeper();
  keeper->Init(_model.CodeName, kCoolDown);
  keeper->ResetTime();
  // Moves the keeper on by 1 from its reset state, because SetTimeKeeper takes an elapsed time of
  // 0 for a free draw that is ready.
  keeper->ReduceTime(1);
  keeper->Bind();
  if (_timer) _timer->SetActive(true);
  DisableFreeButton();
}

void ShopGachaController::ShowAds() {
  if (Managers::Tutorial().IsTutorial) return;
  if (!SingleFurniture) return;
  // The machine may be gone when the advert ends, so the callback checks the handle and pays the
  // owed draw without it if need be.
  engine::Handle<ShopGachaController> self(this);
  // The free draw is owed from the advert's reward on: the slot and the piece drawn for it.
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, engine::text::FormatInt(_model.Index) + ":" + SingleFurniture->CodeName,
        engine::BigNumber(_price), "Gacha_Furniture"}},
      [self] {
        // The reveal grants the piece in this frame; without it the slot's record takes the draw.
        if (ShopGachaController* c = self.Get(); c && c->DrawFree()) owed_grants::Settle(kAdvertGrant);
        else owed_grants::Pay(kAdvertGrant, nullptr, false);
      },
      "ShopDrawFurniture", engine::BigNumber(1), this);
}

// Does the bookkeeping of DrawFree and of the reveal's StartDraw without either object, so a
// change to what a free draw counts, logs or grants has to be made here too. The id joins slot
// index and piece: "7:Chair" gives slot 7 and the piece "Chair".
void ShopGachaController::PayAdvertDraw(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  const auto colon = grant.id.find(':');
  const std::optional<int64_t> index = engine::text::ParseInt(grant.id.substr(0, colon));
  if (!index || colon == std::string::npos) return;
  const std::string piece = grant.id.substr(colon + 1);
  DataManager& data = Managers::Data();
  const auto slot = DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(static_cast<int32_t>(*index));
  // A slot without a record or with no draws left ends the payment before anything is changed.
  if (!slot || slot->AD_Count <= 0) return;
  slot->AD_Count -= 1;
  slot->Free = 1;  // as the set popup marks a free draw used
  data.Save(StorableDataType::ShopFurnitureSlot, false);
  GameManager& game = Managers::Game();
  game.GainGachaExp(engine::text::ParseInt32(grant.amount.ToString()).value_or(0));
  // What the reveal's one draw counts and grants.
  Managers::Mission().ReceiveReport("Furniture_Gacha", 1);
  if (ServerManager* server = Managers::Server()) server->OnLog("furniture_gacha", "draw1", "1", false);
  if (Json_Client_Player* player = data.PlayerData()) player->Count_FurnitureDraw += 1;
  data.Save(StorableDataType::Player, false);
  Box_ShopGacha::GrantPiece(piece);
  // The slot's wait starts from the draw, as the machine's reset does.
  for (const auto& model : data.Model_ShopFurnitureSlotList)
    if (model.Index == *index)
      if (auto timer = DataFinder::General().FindSavedTimeBy(model.CodeName, true)) {
        // The same 1 that ResetTimeKeeper puts on a live keeper.
        timer->SavedTime = 1;
        timer->EndTime = engine::text::FormatDateTime(ServerTime::Now());
      }
  data.Save(StorableDataType::SavedTime, false);
}

void ShopGachaController::CompleteAD() { DrawFree(); }

// Returns true only when the draw was used and its reveal started; ShowAds settles the owed grant
// on true and pays it on false.
bool ShopGachaController::DrawFree() {
  PlayButtonSound();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return false;
  if (!_client || _client->AD_Count <= 0 || !SingleFurniture) return false;
  // The popup is opened before the draw is taken off, so a popup that fails to open costs nothing.
  auto* reveal = Managers::UI().ShowPopup<Popup_ShopGacha>("ShopGacha");
  if (!reveal) return false;
  _client->AD_Count -= 1;
  Managers::Data().Save(StorableDataType::ShopFurnitureSlot, false);
  Managers::Game().GainGachaExp(_price);
  // Bind has to come before the start, because the grant reads the results through the bound
  // machine.
  reveal->Bind(this);
  reveal->StartDrawOne();
  Managers::UI().SendToOpenPopup("Shop_FurnitureSetLearnMore", "UsingFreeDraw");
  ResetTimeKeeper();
  // Refreshed last, so the count label shows the number of draws left after this one.
  SetTexts();
  return true;
}

// Charges count pieces and starts their reveal. Every check, and the opening of the popup, comes
// before UseMoney, so each false return leaves the coins untouched. A price of 30 and a count of 5
// take 150 coins and give 150 gacha experience.
bool ShopGachaController::Pay(int count) {
  if (!SingleFurniture || _furnitureList.empty()) {
    engine::Debug::LogWarning("[Shop] The set has no piece to draw: " + _model.CodeName);
    return false;
  }
  // A paid draw is never free: a slot without a price sells none.
  if (_price <= 0) {
    engine::Debug::LogWarning("[Shop] The set has no draw price: " + _model.CodeName);
    return false;
  }
  const int32_t amount = _price * count;
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::FishCoin, engine::BigNumber(amount), true)) return false;
  auto* reveal = Managers::UI().ShowPopup<Popup_ShopGacha>("ShopGacha");
  if (!reveal) return false;
  // One tap, one charge: the guard holds from here until the reveal closes.
  IsDraw = true;
  game.UseMoney(MoneyType::FishCoin, engine::BigNumber(amount), "Gacha_Furniture");
  game.GainGachaExp(amount);
  reveal->Bind(this);
  // Any count other than 1 starts the five-piece reveal, so callers must pass 1 or kTenDrawCount.
  if (count == 1) reveal->StartDrawOne();
  else reveal->StartDrawTen();
  SetTexts();
  return true;
}

void ShopGachaController::OnDrawFurniture() {
  PlayButtonSound();
  if (IsDraw) return;
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  DrawFurniture();
}

// During a lesson the tap counts only if one of two keys is set, and HidePopup is then added.
// ShopFurnitureSet is deleted here, whereas ShopResidentFurnitureSet stays, because the reveal
// picks its guide text by it and deletes it on closing.
void ShopGachaController::OnDrawFurnitureTenTimes() {
  PlayButtonSound();
  if (IsDraw) return;
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    if (tutorial.ContainsKey(TutorialKey::ShopFurnitureSet)) {
      tutorial.AddKey(TutorialKey::HidePopup);
      tutorial.DeleteKey(TutorialKey::ShopFurnitureSet);
    } else if (tutorial.ContainsKey(TutorialKey::ShopResidentFurnitureSet)) {
      tutorial.AddKey(TutorialKey::HidePopup);
    } else {
      return;
    }
  }
  DrawFurnitureTenTimes();
}

void ShopGachaController::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ShopGachaController>("ShopGachaController");
  // Registered by name, so Init and SetTexts can be called through the registry without this
  // class's header; a rename here has to be matched by those callers.
  ComponentRegistry::RegisterOperation<ShopGachaController, Json_Model_ShopFurnitureSlot>("Init", &ShopGachaController::Init);
  ComponentRegistry::RegisterOperation<ShopGachaController>("SetTexts", &ShopGachaController::SetTexts);
}
