#pragma once
// "DessertCafe": the full-screen merge screen. Every opening builds its parts afresh (the board and
// its scene objects, the order column, the energy button, the level bar, the coffee-bean and
// event-token counters, the item panel, the inventory, shop, possible-merges and change-board
// buttons); the
// opener then calls ChangePanel with a board code ("Normal" or a merge event's code), which
// reskins the screen and loads that board two frames later. Opening stops the town's energy
// counter, closing restarts it. Closing (close button or back key) plays the ink transition once,
// then clears the five merge hub events, saves the order, board and item-log records, restarts the
// counter and, while "Tutorial_24_Content_00" is not clear, asks for the next tutorial step.
#include <map>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Image;
}
class MergeBoardView;
class MergeEnergyForPopup;
class MergeItemInfoPanel;
class MergeMissionView;
class MoneyTextUI;
class UI_EventCurrency;
class UI_MergeLevel;
class UI_MergeInventory;

class Popup_DessertCafe : public SystemPopup {
 public:
  // The event the change-board button leads to.
  static constexpr const char* kEventCode = "Event_Xmas25";

  Popup_DessertCafe() : SystemPopup("DessertCafe") {}

  // Look-up tables by board code (and by "Normal" / "Event" where noted).
  std::map<std::string, std::string> _levelIconSprites, _eventPatterns, _infoPanelColors, _rewardIconKey,
      _boardIconSprites /* Normal, Event */, _boardLockSprites, _shopPanelSprites, _shopIconSprites, _ovenSprites;

  engine::Handle<MergeBoardView> _mergeBoard;
  engine::Handle<UI_MergeLevel> _uiLevel;
  engine::Handle<engine::ui::Image> _pattern, _infoPanel, _boardIcon, _shopPanel, _shopIcon, _ovenIcon;
  // The currency displays: "Normal" the coffee beans, "Event" a UI_EventCurrency.
  std::map<std::string, engine::Handle<engine::GameObject>> _uiCurrencies;
  engine::Handle<engine::GameObject> _uiChangeBoard;
  engine::Handle<MergeMissionView> _missionView;
  engine::Handle<MergeEnergyForPopup> _energy;
  engine::Handle<MergeItemInfoPanel> _itemInfoPanel;
  engine::Handle<UI_MergeInventory> _uiInventory;
  engine::Handle<engine::GameObject> _moneyTextContent;

  void OnEnable() override;
  void OnDisable() override;

  void ChangePanel(std::string code);
  void ChangeCurrenciesUI(const std::string& code);
  void ChangeBoardIcon(const std::string& code);
  void OnChange(std::string code);
  void CheckEvent();
  void OnShowMergeShop();
  void OnShowPossibleMerges();
  // The close button; the back key reaches it too.
  void OnHide() override;
  void Hide() override;
  void ForcedHide() override;
  void HandlePopupHide();
  MoneyTextUI* GetMoneyText();

  bool IsEventable() const { return _isEventable; }
  // The first order card in column order (the go-to guidance points at it once the board has
  // loaded, two frames after ChangePanel's load); null before that.
  engine::GameObject* FirstOrderCard() const;
  // The open screen, or null.
  static Popup_DessertCafe* Current();

  static void Register();

 private:
  void BuildScreen();

  bool _isEventable = false;
  std::vector<MoneyTextUI*> _moneyTextList;
  engine::Handle<engine::GameObject> _screen;
};
