/*
 * Shows the selected board item and carries out using, selling or discarding it. SetInfo stores
 * the slot and chooses the one action button that fits, while Enable and Disable show and hide the
 * panel's parts. The actions then work on the stored slot and end in Remove followed by SaveBoard.
 * A diamond use is the exception in timing: it waits for the request's done callback before
 * EarnComplete takes the item away, and _usingSlot remembers the slot meanwhile. The slot pointers
 * are not owned here.
 */
#include "merge/ui/MergeItemInfoPanel.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/hud/UI_Currency.h"
#include "core/hud/badges/NoticeRules.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/MergeDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "merge/MergeEventManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeItem.h"
#include "merge/board/MergeSlot.h"
#include "merge/popups/Popup_MergeStages.h"
#include "merge/ui/MergeBoardView.h"
#include "merge/ui/MergeEnergyForPopup.h"
#include "merge/ui/Popup_DessertCafe.h"
#include "merge/ui/UI_EventCurrency.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// True only while a tutorial runs and does not let this touch through; outside a tutorial the
// buttons are never held back.
bool GateRefuses() {
  TutorialManager& tutorial = Managers::Tutorial();
  return tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None);
}

// An unset or expired handle is skipped, so callers need not test their buttons first.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

bool MergeItemInfoPanel::IsCurrencyName(std::string_view name) {
  // These are substring tests, so a type name with a suffix matches too, and "Coin" also matches
  // inside "FishCoin".
  return Contains(name, "Diamond") || Contains(name, "Coin") || Contains(name, "FishCoin") || Contains(name, "Energy");
}

std::string MergeItemInfoPanel::NameCode(std::string_view typeName) {
  if (Contains(typeName, "Diamond")) return "Dia";
  // Must stay ahead of the "Coin" test: "FishCoin" contains "Coin" and would otherwise get the
  // wrong name text.
  if (Contains(typeName, "FishCoin")) return "FurnitureCoin";
  if (Contains(typeName, "Coin")) return "Coin";
  if (Contains(typeName, "Energy")) return "Energy";
  return std::string(typeName);
}

void MergeItemInfoPanel::OnEnable() {
  _isUsing = false;
  // The slots are raw pointers, so none is carried from one opening of the screen to the next.
  _usingSlot = nullptr;
  _selectedSlot = nullptr;
  Disable();
}

void MergeItemInfoPanel::SetInfo(MergeSlot& mergeSlot) {
  // The slot is stored even when it is empty, which is why the actions test OwnedItem again before
  // they touch anything.
  _selectedSlot = &mergeSlot;
  MergeItem* item = mergeSlot.OwnedItem();
  if (!item) return;
  const std::string typeName(MergeItemTypeName(item->Type()));
  const int32_t level = item->MergeLevel();
  std::string levelText = TranslateHandler::ReadText("Lv");
  // Replaces each "{L}" in the translated text. The loop ends because the inserted number never
  // contains the mark itself.
  for (std::size_t at = levelText.find("{L}"); at != std::string::npos; at = levelText.find("{L}"))
    levelText.replace(at, 3, engine::text::FormatInt(level));
  if (engine::ui::Text* label = _nameAndLevelTMP.Get())
    label->SetText(TranslateHandler::ReadText(NameCode(typeName)) + " (" + levelText + ")");
  const int32_t top = MergeDataHandler::GetMaxLevel(item->Category());
  const bool currency = IsCurrencyName(typeName);
  // Exactly one of the three buttons is shown. With a top level of 8, an ordinary item at level 5
  // can be discarded and one at level 8 sold, while a currency item can be used at any level.
  SetActive(_useBtn, currency);
  SetActive(_sellBtn, !currency && level >= top);
  SetActive(_discardBtn, !currency && level < top);
  if (engine::ui::Text* label = _docTMP.Get())
    label->SetText(TranslateHandler::ReadText(level < top ? "Minigame_Merge" : "Minigame_MaxGrade"));
  for (const auto& label : {_nameAndLevelTMP, _docTMP})
    if (engine::ui::Text* text = label.Get()) Managers::Font().SetupFont(*text);
}

void MergeItemInfoPanel::Enable() {
  // The action buttons are left alone here because SetInfo decides them; Disable hides them
  // together with the rest.
  _isActivated = true;
  for (const auto& label : {_nameAndLevelTMP, _docTMP})
    if (engine::ui::Text* text = label.Get()) text->gameObject()->SetActive(true);
  SetActive(_helpIconBtn, true);
  if (MergeItemInfoNotice* badge = _helpIconNotice.Get()) badge->CheckCondition();
}

void MergeItemInfoPanel::Disable() {
  _isActivated = false;
  for (const auto& label : {_nameAndLevelTMP, _docTMP})
    if (engine::ui::Text* text = label.Get()) text->gameObject()->SetActive(false);
  for (const auto& button : {_sellBtn, _discardBtn, _useBtn, _helpIconBtn}) SetActive(button, false);
}

void MergeItemInfoPanel::ShotText(MergeItem& item, MoneyType type, const engine::BigNumber& amount) {
  Popup_DessertCafe* popup = _popup.Get();
  MergeBoardView* view = _mergeBoard.Get();
  // The item's slot gives the cell where the text appears, so this has to run before Remove clears
  // CurrentSlot.
  if (!popup || !view || !item.CurrentSlot) return;
  engine::GameObject* slot = view->SlotViews().at(static_cast<size_t>(item.CurrentSlot->Index())).slot.Get();
  MoneyTextUI* text = popup->GetMoneyText();
  if (!slot || !text) return;
  text->SetGUI(slot->transform(), type, amount);
  text->Play();
}

void MergeItemInfoPanel::OnUse() {
  // Blocks a second use while a diamond request is still open, so one item cannot be paid out
  // twice.
  if (_isUsing) return;
  if (GateRefuses()) return;
  MergeSlot* slot = _selectedSlot;
  MergeItem* item = slot ? slot->OwnedItem() : nullptr;
  if (!item) return;
  const int value = static_cast<int>(item->Type());
  // The branches below split this range: 41 to 45 are diamonds, 46 to 50 coins, 51 to 55 fish
  // coins and 56 to 60 energy. Changing the enum values means changing these limits.
  if (value < 41 || value > 60) return;
  // Set only after all the early returns, so a tap that does nothing does not lock the panel.
  _isUsing = true;
  _usingSlot = slot;
  const std::string typeName(MergeItemTypeName(item->Type()));
  const engine::BigNumber perMinute = Managers::Cookware().GetCookwarePricePerMin();
  const Json_Model_MergeCurrency row = DataFinder::Merge().FindModelMergeCurrencyBy(typeName);
  const std::string cause = "MergeItem_" + typeName;
  GameManager& game = Managers::Game();
  if (value <= 45) {
    Show_UIDiamond(true);
    ShotText(*item, MoneyType::Diamond, engine::BigNumber(row.Reward));
    // The rows are reached through pointers, so the list is written to JSON and parsed back to get
    // separate rows. Emptying the slot in them leaves the live board as it is until the request
    // succeeds.
    RecordList<Json_Client_MergeBoard> copy =
        ParseRecordRows<Json_Client_MergeBoard>(RecordRowsToJson(Managers::Data().Client_MergeBoard));
    for (const auto& r : copy)
      if (r && r->Index == slot->Index()) r->State = "Empty";
    // The reply may come after the screen has gone; the handle then yields null and nothing is
    // touched.
    engine::Handle<MergeItemInfoPanel> self(this);
    DiamondEarn earn{.type = "MergeItem_Diamond",
                     .subId = row.Index,
                     .value = static_cast<double>(row.Reward),
                     .cause = cause,
                     .dump = ServerManager::CreateDump("MergeBoard", RecordRowsToJson(copy)),
                     .isEffect = true};
    earn.done = [self] {
      if (MergeItemInfoPanel* panel = self.Get()) panel->EarnComplete();
    };
    (void)game.EarnDiamond(std::move(earn));
    // Skips the shared EarnComplete below, because for diamonds the done callback calls it.
    return;
  }
  if (value <= 50) {
    SetActive(_uiCoin, true);
    // With an income of 200 a minute and a reward of 5, this pays 1000 coins.
    const engine::BigNumber amount = perMinute * engine::BigNumber(row.Reward);
    ShotText(*item, MoneyType::Coin, amount);
    MergeBoardView* view = _mergeBoard.Get();
    game.GainMoney(MoneyType::Coin, amount, cause, view ? view->SlotViews()[static_cast<size_t>(slot->Index())].slot.Get() : nullptr);
  } else if (value <= 55) {
    SetActive(_uiFishCoin, true);
    ShotText(*item, MoneyType::FishCoin, engine::BigNumber(row.Reward));
    game.GainMoney(MoneyType::FishCoin, engine::BigNumber(row.Reward), cause);
  } else {
    ShotText(*item, MoneyType::Energy, engine::BigNumber(row.Reward));
    if (MergeEnergyForPopup* energy = _energyPopup.Get()) {
      // Energy goes through the counter's own AddEnergy, so its cap, timer and label stay in step.
      energy->ShotAttractedEffect();
      energy->AddEnergy(row.Reward);
    }
  }
  EarnComplete();
}

void MergeItemInfoPanel::EarnComplete() {
  // Another cell may have been selected while the request was open. Remove works on the selected
  // slot, so the used one is put back first.
  if (_usingSlot) _selectedSlot = _usingSlot;
  Remove();
  // Saved after Remove, so the stored board no longer holds the used item.
  SaveBoard();
  _isUsing = false;
  _usingSlot = nullptr;
  Disable();
}

void MergeItemInfoPanel::Remove() {
  // Breaks the link from both sides, item to slot and slot to item. The slot itself stays
  // selected, and saving is left to the caller.
  if (MergeSlot* slot = _selectedSlot) {
    if (MergeItem* item = slot->OwnedItem()) {
      item->Disable();
      item->CurrentSlot = nullptr;
    }
    slot->UnbindMergeItem();
  }
  // Raised after the slot is emptied, so order cards stop counting the removed item.
  ObserverManager::Raise(Managers::Observer().eMergeItemChanged);
  Disable();
}

void MergeItemInfoPanel::SaveBoard() {
  if (MergeBoardView* view = _mergeBoard.Get())
    if (MergeBoard* board = view->Board()) board->Save();
}

void MergeItemInfoPanel::OnSell() {
  if (GateRefuses()) return;
  MergeBoardView* view = _mergeBoard.Get();
  MergeBoard* board = view ? view->Board() : nullptr;
  if (!board || !_selectedSlot || !_selectedSlot->OwnedItem()) return;
  engine::GameObject* from = view->SlotViews()[static_cast<size_t>(_selectedSlot->Index())].slot.Get();
  // The item leaves and the board is stored before the payment starts, so the sold item is no
  // longer there to be sold again.
  Remove();
  SaveBoard();
  // Event boards pay in the tokens of their own event; other boards pay in coffee beans that fly
  // from the sold item's cell.
  if (board->BoardType() == MergeBoardType::Event) {
    if (!board->MergeEventData()) return;
    Managers::MergeEvent().GainToken(board->MergeEventData()->MergeEventCode, kSellTokens, "Event_SellingMergeItems");
    if (UI_EventCurrency* counter = Managers::UI().EventCurrency.Get()) counter->Shot(engine::BigNumber(kSellTokens), gameObject());
    return;
  }
  Managers::Game().GainMoney(MoneyType::CoffeeBeans, engine::BigNumber(kSellBeans), "SellingMergeItems", from);
}

void MergeItemInfoPanel::OnDiscard() {
  if (GateRefuses()) return;
  if (!_selectedSlot || !_selectedSlot->OwnedItem()) return;
  Remove();
  SaveBoard();
}

void MergeItemInfoPanel::OnShowMergeStagesPopup() {
  if (GateRefuses() || !_isActivated || !_selectedSlot || !_selectedSlot->OwnedItem()) return;
  // Copied by value, so the popup callback does not depend on the slot or item still being there.
  const MergeItemCategory category = _selectedSlot->OwnedItem()->Category();
  Managers::UI().ShowPopupThen<Popup_MergeStages>(
      "MergeStages", [category](Popup_MergeStages& stages) { stages.CreateBox(category); });
  if (MergeItemInfoNotice* badge = _helpIconNotice.Get()) badge->Disable();
}

void MergeItemInfoPanel::Show_UIDiamond(bool isActive) { SetActive(_uiDiamond, isActive); }
