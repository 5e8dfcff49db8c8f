/*
 * Shows one celebrity as a row and handles recruiting it for free, for diamonds or by meeting a
 * condition. Init copies the table row, finds the player's record and chooses the owned or not
 * owned look; the buttons then lead to GainCeleb, which grants the celebrity and refreshes the
 * row. ModelData says what is offered, ClientData what the player has, and ClientData may be null.
 */
#include "restaurant/popups/Box_CelebRecruit.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GuestDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "state/records/Json_Client_Player.h"

namespace {

// Wraps a member action for a button so that a click after the box has been destroyed does
// nothing.
template <class F>
std::function<void()> OnBox(Box_CelebRecruit* box, F f) {
  engine::Handle<Box_CelebRecruit> h(box);
  return [h, f] {
    if (Box_CelebRecruit* b = h.Get()) f(*b);
  };
}

}  // namespace

Box_CelebRecruit* Box_CelebRecruit::Make(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), position, {760, kHeight});
  auto* box = go->AddComponent<Box_CelebRecruit>();
  go->AddComponent<engine::ui::Image>();
  go->AddComponent<engine::ui::Button>()->onClick.Add(box, OnBox(box, [](Box_CelebRecruit& b) { b.ShowCelebInfoPopup(); }));
  box->_imgIcon = AddPanel(go, "Img_Icon", {-300, 0}, {140, 140})->AddComponent<engine::ui::Image>();
  box->_txtName = AddLabel(go, "Txt_Name", {0, 60}, {400, 60});
  box->_txtLevel = AddLabel(go, "Txt_Level", {-300, -65}, {140, 30});
  box->_txtDescription = AddLabel(go, "Txt_Description", {80, -35}, {500, 90});
  box->_ownedMark = AddPanel(go, "Img_Owned", {300, 0}, {110, 110});
  box->_ownedMark->AddComponent<engine::ui::Image>();
  // Both buttons share one position, so the code that sets the row's state must leave at most one
  // of them active.
  box->_btnFree = AddButton(go, "Btn_Free", {250, -35}, "Celeb_Recruit_Free",
                            OnBox(box, [](Box_CelebRecruit& b) { b.OnFreeButtonClicked(); }));
  box->_btnDiamond = AddButton(go, "Btn_Diamond", {250, -35}, "Celeb_Recruit_Buy",
                               OnBox(box, [](Box_CelebRecruit& b) { b.OnPurchaseButtonClicked(); }));
  // A child of the diamond button, so the price is hidden and shown together with it.
  box->_txtPrice = AddLabel(box->_btnDiamond->gameObject(), "Txt_Price", {0, -30}, {200, 40});
  return box;
}

void Box_CelebRecruit::Init(const Json_Model_Guest_Celeb& row) {
  ModelData = row;
  // Looked up before the branches below, since both the look and SetTexts depend on it. A missing
  // record counts as not owned.
  ClientData = DataFinder::Guest().FindClientCelebIdxBy(row.Index);
  if (ClientData && ClientData->Celeb_Get) SetOwned();
  else SetNotOwned();
  SetTexts();
}

void Box_CelebRecruit::SetOwned() {
  if (_imgIcon) _imgIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, ModelData.CodeName));
  if (_ownedMark) _ownedMark->SetActive(true);
  if (_btnFree) _btnFree->gameObject()->SetActive(false);
  if (_btnDiamond) _btnDiamond->gameObject()->SetActive(false);
  if (_txtDescription) _txtDescription->gameObject()->SetActive(false);
}

// Shows the silhouette and then exactly one of three things: the free button, the diamond button
// with its price, or the result of the open condition. The two fixed code names are tested first,
// so their OpenCondition is not consulted here.
void Box_CelebRecruit::SetNotOwned() {
  if (_imgIcon) _imgIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, ModelData.CodeName + "_Silhouette"));
  if (_ownedMark) _ownedMark->SetActive(false);
  if (ModelData.CodeName == kFreeCeleb) {
    _btnFree->gameObject()->SetActive(true);
    _btnDiamond->gameObject()->SetActive(false);
    _txtDescription->gameObject()->SetActive(false);
  } else if (ModelData.CodeName == kBuyableCeleb) {
    _btnFree->gameObject()->SetActive(false);
    _btnDiamond->gameObject()->SetActive(true);
    _txtDescription->gameObject()->SetActive(false);
    _txtPrice->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(ModelData.ReqValue)));
  } else {
    SetDescription();
  }
}

// A met condition turns the row into a free recruit; otherwise the condition's text takes the
// button's place. The diamond button stays off in both cases.
void Box_CelebRecruit::SetDescription() {
  _btnDiamond->gameObject()->SetActive(false);
  std::string text;
  const bool met = CheckCondition(text);
  _btnFree->gameObject()->SetActive(met);
  _txtDescription->gameObject()->SetActive(!met);
  if (!met) _txtDescription->SetText(text);
}

// Returns whether the celebrity can be recruited now and writes the text that explains the
// condition. Only deco points and player level can return true; the event and season pass
// conditions just supply a text. An unknown condition gives an empty text and false.
bool Box_CelebRecruit::CheckCondition(std::string& text) const {
  const std::string& condition = ModelData.OpenCondition;
  text.clear();
  // Matched as a substring because the condition also carries a code, unlike the exact comparisons
  // below.
  if (condition.find("TokenEvent") != std::string::npos) {
    const std::size_t slash = condition.find('/');
    std::string code;
    if (slash != std::string::npos) {
      const std::size_t next = condition.find('/', slash + 1);
      // Takes the part between the first two slashes, or up to the end if there is just one:
      // "TokenEvent/Foo/2" has slashes at 10 and 14, so 3 characters from 11 give "Foo".
      code = condition.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    }
    text = TranslateHandler::ReadText("Unlock_Celeb_Season_Pass");
    Murkhollow::Utils::StringUtility::ReplaceAll(text, "Replace", TranslateHandler::ReadText(code));
    return false;
  }
  if (condition == "Decopoint") {
    const int points = Managers::Data().DecoPoint;
    text = fmt::format("{0}\n<sprite=11>({1}/{2})", TranslateHandler::ReadText("Unlock_Celeb_DecoPoint"),
                       engine::text::FormatInt(points), engine::text::FormatInt(ModelData.ReqValue));
    // Reaching the value is enough: with 500 required, 500 passes and 499 does not.
    return points >= ModelData.ReqValue;
  }
  if (condition == "PlayerLv") {
    text = "<sprite=6> " + TranslateHandler::ConvertLvText("LvOpen", ModelData.ReqValue);
    const Json_Client_Player* player = Managers::Data().PlayerData();
    // Without player data the condition counts as not met.
    return player && player->Level >= ModelData.ReqValue;
  }
  if (condition == "SeasonPass") {
    text = TranslateHandler::ReadText("Unlock_Celeb_Season_Pass");
    Murkhollow::Utils::StringUtility::ReplaceAll(text, "Replace", TranslateHandler::ReadText("Season_Pass_Name_01"));
  }
  return false;
}

void Box_CelebRecruit::SetTexts() {
  _txtName->SetText(TranslateHandler::ReadText(ModelData.CodeName));
  const bool owned = ClientData && ClientData->Celeb_Get;
  _txtLevel->gameObject()->SetActive(owned);
  if (!owned) return;
  // A Max_Lv of 0 means no MAX label: level 5 of 5 shows MAX, while level 5 with a maximum of 0
  // shows "Lv 5".
  if (ClientData->Celeb_Lv >= ModelData.Max_Lv && ModelData.Max_Lv != 0) _txtLevel->SetText("MAX");
  else _txtLevel->SetText(fmt::format("Lv {0}", engine::text::FormatInt(ClientData->Celeb_Lv)));
}

// Grants at once without a price check; the not owned look offers this button just for the free
// celebrity or a met condition.
void Box_CelebRecruit::OnFreeButtonClicked() {
  PlayButtonSound();
  GainCeleb();
}

void Box_CelebRecruit::OnPurchaseButtonClicked() {
  PlayButtonSound();
  const TutorialManager& tutorial = Managers::Tutorial();
  // During a tutorial the purchase needs free taps to be accepted. The click sound has already
  // played by then.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  engine::Handle<Box_CelebRecruit> self(this);
  const int32_t price = ModelData.ReqValue;
  // The popup receives this box and the price captured at the click; if the box is gone when the
  // callback runs, the popup is not initialised.
  Managers::UI().ShowPopupThen<engine::GameObject>("CelebPurchaseConfirm", [self, price](engine::GameObject& popup) {
    if (self) SendPopupInit(&popup, self.Get(), price);
  });
}

void Box_CelebRecruit::ShowCelebInfoPopup() {
  PlayButtonSound();
  const TutorialManager& tutorial = Managers::Tutorial();
  // Opening the information has its own tutorial key, so a tutorial can allow this tap while it
  // blocks the purchase.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::CelebRecruit)) return;
  const Json_Model_Guest_Celeb row = ModelData;
  Managers::UI().ShowPopupWith("CelebInfo", row);
}

// Spends the diamonds and sends the new ownership along with the request. The celebrity is granted
// locally in the callback, not here, so the row stays not owned until that runs.
void Box_CelebRecruit::OnPurchaseUseDiamond() {
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(ModelData.ReqValue), true)) return;
  // Going through JSON gives separate records. Marking Celeb_Get on the live list's own records
  // would show the celebrity as owned before the purchase has gone through.
  RecordList<Json_Client_Guest_Celeb> copy =
      ParseRecordRows<Json_Client_Guest_Celeb>(RecordRowsToJson(Managers::Data().Client_GuestCelebList));
  for (const auto& row : copy)
    if (row && row->Index == ModelData.Index) row->Celeb_Get = true;
  Dump dump = ServerManager::CreateDump("Guest_Celeb", RecordRowsToJson(copy));
  engine::Handle<Box_CelebRecruit> self(this);
  const int32_t index = ModelData.Index;
  // If the box has been closed by the time the callback runs, the celebrity is still granted by
  // index; only the log entry and the refresh of the row are skipped.
  const bool sent = game.UseDiamond("Open_Celeb", index, ModelData.ReqValue, "Open_Celeb", std::move(dump), [self, index] {
    if (Box_CelebRecruit* box = self.Get()) box->GainCeleb();
    else Managers::Game().GainCeleb(index);
  });
  (void)sent;  // a repeat while the first call waits is refused and changes nothing
}

// Shared end of the free and the diamond path. The grant comes first, so that the lookup and the
// texts after it see the new state.
void Box_CelebRecruit::GainCeleb() {
  Managers::Game().GainCeleb(ModelData.Index);
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (ServerManager* server = Managers::Server())
    server->OnLog("Celeb_UserLevel", engine::text::FormatInt(ModelData.Index),
                  engine::text::FormatInt(player ? player->Level : 0), false);
  // Looked up again because the pointer from Init may be null or predate the grant; SetTexts needs
  // the current record to show the level.
  ClientData = DataFinder::Guest().FindClientCelebIdxBy(ModelData.Index);
  SetOwned();
  SetTexts();
}

// Raises the level without checking Max_Lv, so the caller decides whether a level-up is allowed.
// Running Init again finds the record anew and redraws the level, switching to MAX when the
// maximum is reached.
void Box_CelebRecruit::LevelupCeleb() {
  if (ClientData) ClientData->Celeb_Lv += 1;
  Managers::Data().Save(StorableDataType::Guest_Celeb, false);
  Init(ModelData);
}

void Box_CelebRecruit::ShowCelebUnlockedPopup() {
  const std::string name = ModelData.CodeName;
  Managers::UI().ShowPopupWith("CelebUnlocked", name);
}
