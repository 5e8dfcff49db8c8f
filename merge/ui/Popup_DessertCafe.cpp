/*
 * Builds the cafe screen in code at each opening and switches it between the normal board and the
 * event board. OnEnable builds and links the parts, then checks whether the event runs.
 * ChangePanel takes a board code, looks up the matching art in maps keyed by that code and selects
 * the board shortly after. Button handlers ask the tutorial gate first, and closing goes through
 * an ink transition to HandlePopupHide, which drops the listeners, saves and hides the popup.
 */
#include "merge/ui/Popup_DessertCafe.h"

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "core/hud/AttractedEffect.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "merge/board/MergeBoard.h"
#include "merge/popups/Popup_MergeShop.h"
#include "merge/ui/DessertCafeTutorialHandler.h"
#include "merge/ui/MergeBoardView.h"
#include "merge/ui/MergeEnergyForPopup.h"
#include "merge/ui/MergeItemInfoPanel.h"
#include "merge/ui/MergeMission.h"
#include "merge/ui/MergeMissionView.h"
#include "merge/ui/UI_CoffeeBeans.h"
#include "merge/ui/UI_EventCurrency.h"
#include "merge/ui/UI_MergeInventory.h"
#include "merge/ui/UI_MergeLevel.h"
#include "missions/TutorialManager.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_Tutorial.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_DessertCafe.h"

namespace {

using namespace popup_layout;

// Set at every opening and not reset on closing, so Current() tells which popup was opened last,
// not that it is still open.
engine::Handle<Popup_DessertCafe> g_current;

// Returns a reference into the table, or to a static empty string when the key is missing. The
// static keeps that reference valid after the call, and find, unlike operator[], adds no entry.
const std::string& Entry(const std::map<std::string, std::string>& table, const std::string& key) {
  static const std::string kNone;
  const auto it = table.find(key);
  return it == table.end() ? kNone : it->second;
}

// A line with no saved row counts as not cleared.
bool TutorialLineClear(std::string_view line) {
  const auto row = DataFinder::General().FindClientTutorialCodeNameBy(line);
  return row && row->Clear;
}

// Outside a tutorial nothing is refused. During one, only a key that the tutorial accepts for a
// touch gets through.
bool GateRefuses(TutorialKey key) {
  TutorialManager& tutorial = Managers::Tutorial();
  return tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(key);
}

// Turns a member function into a button callback. It holds a handle instead of the bare pointer,
// so a click that arrives after the component is gone does nothing.
template <class T>
std::function<void()> Call(T* component, void (T::*method)()) {
  engine::Handle<T> self(component);
  return [self, method] {
    if (T* c = self.Get()) (c->*method)();
  };
}

}  // namespace

Popup_DessertCafe* Popup_DessertCafe::Current() { return g_current.Get(); }

void Popup_DessertCafe::OnEnable() {
  SystemPopup::OnEnable();
  g_current = this;
  // Hide and OnHide do nothing while this flag is set, so a reopened popup could not be closed
  // without the reset.
  _isHide = false;
  // Must come before CheckEvent, which shows or hides the change-board button that is created
  // here.
  BuildScreen();
  // The host's own energy text pauses while the screen is open; HandlePopupHide starts it again.
  if (NPC_DessertCafe* host = Managers::Character().DessertCafe.Get()) host->StopEnergyTextUpdate();
  if (AudioManager* audio = Managers::Audio()) audio->PlayBGM(Sound::Merge);
  // The list holds bare pointers to labels under the previous screen, so it is emptied before
  // GetMoneyText can read them.
  _moneyTextList.clear();
  CheckEvent();
}

void Popup_DessertCafe::OnDisable() {
  // The next opening builds every part afresh.
  if (engine::GameObject* screen = _screen.Get()) {
    screen->SetActive(false);
    // The old screen gives up the name "Container", which the next one takes.
    screen->SetName("Container_Closed");
    engine::Destroy(screen);
  }
  _screen.Reset();
  _moneyTextList.clear();
}

// The event counts as running only if its row exists and server time, not the device clock, lies
// within it.
void Popup_DessertCafe::CheckEvent() {
  const EventData* event = EventLogic::FindEventWith(kEventCode);
  _isEventable = event && EventLogic::IsWithin(*event, ServerTime::Now());
  if (engine::GameObject* button = _uiChangeBoard.Get()) button->SetActive(_isEventable);
  if (_isEventable && TutorialLineClear("Tutorial_23_Content_00") && !TutorialLineClear("Tutorial_30_Content_00"))
    Managers::Tutorial().NextTutorial(false);
}

// Expects "Normal" or an event code, the keys used by the maps filled in Register. A code missing
// from a map gives an empty name there.
void Popup_DessertCafe::ChangePanel(std::string code) {
  if (engine::ui::Image* image = _pattern.Get()) image->sprite = Entry(_eventPatterns, code);
  engine::Color tint;
  // The colour is assigned only when the text parses; otherwise the panel keeps the one it has.
  if (engine::ui::Image* image = _infoPanel.Get(); image && engine::Color::TryParseHtmlString(Entry(_infoPanelColors, code), tint))
    image->color = tint;
  if (engine::ui::Image* image = _shopPanel.Get()) image->sprite = Entry(_shopPanelSprites, code);
  if (engine::ui::Image* image = _shopIcon.Get()) image->sprite = Entry(_shopIconSprites, code);
  if (engine::ui::Image* image = _ovenIcon.Get()) image->sprite = Entry(_ovenSprites, code);
  if (UI_MergeLevel* level = _uiLevel.Get()) level->InitData(code, Entry(_levelIconSprites, code));
  ChangeCurrenciesUI(code);
  ChangeBoardIcon(code);
  engine::Handle<Popup_DessertCafe> self(this);
  // The art changes at once, the board two frames later. The popup and its view are looked up
  // again at that point, since the popup may have gone or rebuilt its screen meanwhile. The code
  // is captured by value because the parameter is gone by then.
  DeferredCallHelper::SkipFrame(
      [self, code] {
        Popup_DessertCafe* popup = self.Get();
        MergeBoardView* view = popup ? popup->_mergeBoard.Get() : nullptr;
        if (!view || !view->Board()) return;
        view->Board()->SelectBoard(code, Entry(popup->_rewardIconKey, code));
        view->MergeLockSetSprite(Entry(popup->_boardLockSprites, code));
        // Runs after SelectBoard, so the inventory button is refreshed for the board just chosen.
        if (UI_MergeInventory* inventory = popup->_uiInventory.Get()) {
          inventory->InventoyAnimation();
          inventory->UpdateCountFill();
        }
      },
      2);
}

// Hides both counters first, so at most one shows afterwards. Any code other than "Normal" is
// treated as an event.
void Popup_DessertCafe::ChangeCurrenciesUI(const std::string& code) {
  const auto display = [this](const char* key) -> engine::GameObject* {
    const auto it = _uiCurrencies.find(key);
    return it == _uiCurrencies.end() ? nullptr : it->second.Get();
  };
  engine::GameObject* beans = display("Normal");
  engine::GameObject* tokens = display("Event");
  if (beans) beans->SetActive(false);
  if (tokens) tokens->SetActive(false);
  if (code != "Normal") {
    if (tokens) {
      // The counter gets its event before it is switched on, so it does not appear with the
      // previous event's settings.
      if (auto* currency = tokens->GetComponent<UI_EventCurrency>()) currency->SettingEvent(GameEventType::MergeEvent, code);
      tokens->SetActive(true);
    }
  } else if (beans) {
    beans->SetActive(true);
  }
}

void Popup_DessertCafe::ChangeBoardIcon(const std::string& code) {
  // The icon shows where the button leads, not the current board: on "Normal" the map gives
  // "Merge_Board_Event". This map is keyed by the plain word "Event", so the event code is
  // translated first.
  if (engine::ui::Image* icon = _boardIcon.Get()) icon->sprite = Entry(_boardIconSprites, code != "Normal" ? "Event" : "Normal");
}

// Works as a toggle, although the button passes the event code every time: from the event board it
// goes to "Normal", from the normal board to the code given.
void Popup_DessertCafe::OnChange(std::string code) {
  if (GateRefuses(TutorialKey::MergeEvent)) return;
  PlayButtonSound();
  engine::Handle<Popup_DessertCafe> self(this);
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [self, code] {
        Popup_DessertCafe* popup = self.Get();
        if (!popup) return;
        TutorialManager& tutorial = Managers::Tutorial();
        // If the tutorial was waiting for this switch, its key is removed and the next step
        // starts, before the panel changes.
        if (tutorial.ContainsKey(TutorialKey::MergeEvent)) {
          tutorial.DeleteKey(TutorialKey::MergeEvent);
          tutorial.NextTutorial(false);
        }
        MergeBoardView* view = popup->_mergeBoard.Get();
        // The board is asked inside the callback, so the direction depends on the board in place
        // when the transition reaches this point, not on the one at the tap.
        const bool onEvent = view && view->Board() && view->Board()->BoardType() == MergeBoardType::Event;
        popup->ChangePanel(onEvent ? std::string("Normal") : code);
      },
      InkSprite::Pattern_26);
}

void Popup_DessertCafe::OnShowMergeShop() {
  if (GateRefuses(TutorialKey::MergeShop)) return;
  engine::Handle<Popup_DessertCafe> self(this);
  Managers::UI().ShowPopupThen<Popup_MergeShop>("MergeShop", [self](Popup_MergeShop& shop) {
    Popup_DessertCafe* cafe = self.Get();
    MergeBoardView* view = cafe ? cafe->_mergeBoard.Get() : nullptr;
    if (!view || !view->Board()) return;
    // The current board's code picks the reward icon and the lock art, so the shop matches the
    // board: "Normal" gives "<sprite=12>" and "Merge_Lock".
    const std::string key = view->Board()->BoardCode();
    shop.Init(view->Board(), Entry(cafe->_rewardIconKey, key), Entry(cafe->_boardLockSprites, key));
  });
}

void Popup_DessertCafe::OnShowPossibleMerges() {
  if (GateRefuses(TutorialKey::None)) return;
  Managers::UI().ShowPopup("PossibleMerges");
}

// The sound plays before the gate, so a close tap refused by the tutorial is still heard. In
// OnChange the gate comes first and a refused tap is silent.
void Popup_DessertCafe::OnHide() {
  if (_isHide) return;
  PlayButtonSound();
  if (GateRefuses(TutorialKey::None)) return;
  Hide();
}

void Popup_DessertCafe::Hide() {
  if (_isHide) return;
  // Set before the transition starts, so a second tap while it plays cannot start another close.
  _isHide = true;
  engine::Handle<Popup_DessertCafe> self(this);
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [self] {
        if (Popup_DessertCafe* popup = self.Get()) popup->HandlePopupHide();
      },
      InkSprite::Pattern_26);
}

// Closes at once, with no transition and without asking the tutorial gate or the _isHide flag.
void Popup_DessertCafe::ForcedHide() { HandlePopupHide(); }

void Popup_DessertCafe::HandlePopupHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlayBGM(Sound::Main);
  ObserverManager& hub = Managers::Observer();
  // Clear drops every listener of these five events, not just this screen's. The screen's parts
  // have to subscribe again when they are next built, as MergeMissionView does in Awake; a
  // listener elsewhere that should outlive the screen must do the same.
  hub.eMergeItemBeginDragged.Clear();
  hub.eMergeItemEndDragged.Clear();
  hub.eGainMergeExp.Clear();
  hub.eMergeLevelUp.Clear();
  hub.eMergeItemChanged.Clear();
  Managers::GarbageCollect();
  DataManager& data = Managers::Data();
  data.Save(StorableDataType::MergeMission, false);
  data.Save(StorableDataType::MergeBoard, false);
  data.Save(StorableDataType::MergeItemLog, false);
  if (NPC_DessertCafe* host = Managers::Character().DessertCafe.Get()) host->StartEnergyTextUpdate();
  Managers::UI().HidePopup("DessertCafe");
  if (!TutorialLineClear("Tutorial_24_Content_00")) {
    Managers::Tutorial().IsTutorial = true;
    Managers::Tutorial().NextTutorial(false);
  }
}

// Lends out a label that is not active. The caller has to activate it, or the next call returns
// the same one. Labels are added only when all others are in use, and the result is null when the
// screen has no content object.
MoneyTextUI* Popup_DessertCafe::GetMoneyText() {
  for (MoneyTextUI* text : _moneyTextList)
    if (!text->gameObject()->activeSelf()) return text;
  engine::GameObject* content = _moneyTextContent.Get();
  if (!content) return nullptr;
  engine::GameObject* go = AddPanel(content, "MoneyText", {0, 0}, {300, 80});
  auto* text = go->AddComponent<MoneyTextUI>();
  text->_moneyTMP = AddLabel(go, "Txt_Money", {0, 0}, {300, 80});
  engine::ui::Image* icon = AddImage(go, "Img_Item", {-60, 0}, {60, 60}, "");
  text->_itemImage = icon;
  text->_itemTMP = AddLabel(go, "Txt_Item", {40, 0}, {160, 60});
  go->SetActive(false);
  _moneyTextList.push_back(text);
  return text;
}

// Takes the top card in column order. MergeMissionView::TutorialMission returns the first card of
// the pool instead, so the two can differ once a card has moved to the end.
engine::GameObject* Popup_DessertCafe::FirstOrderCard() const {
  MergeMissionView* view = _missionView.Get();
  if (!view) return nullptr;
  const auto cards = view->ActiveMissions();
  return cards.empty() ? nullptr : cards.front()->gameObject();
}

// Creates the whole screen under an inactive root, links the parts to each other and switches the
// root on at the very end. A new part belongs before that last step, so its links are set before
// it wakes.
void Popup_DessertCafe::BuildScreen() {
  if (engine::GameObject* old = _screen.Get()) {
    old->SetActive(false);
    old->SetName("Container_Closed");
    engine::Destroy(old);
  }
  engine::GameObject* root = gameObject();
  // A child still called "Container" is renamed, which leaves the name to the new screen.
  if (engine::GameObject* first = root->transform().Find("Container") ? root->transform().Find("Container")->gameObject() : nullptr)
    first->SetName("Container_Frame");
  engine::GameObject* screen = AddPanel(root, "Container", {0, 0}, {1080, 1920});
  // Its parts wake together once every link is set.
  screen->SetActive(false);
  _screen = screen;
  _pattern = AddImage(screen, "Pattern", {0, 0}, {1080, 1920}, "");

  // Top row: level, change board, currencies, close.
  engine::GameObject* level = AddPanel(screen, "UI_MergeLevel", {-380, 860}, {280, 90});
  auto* levelBar = level->AddComponent<UI_MergeLevel>();
  levelBar->_levelIcon = AddImage(level, "Icon", {-110, 0}, {80, 80}, "");
  levelBar->_levelTMP = AddLabel(level, "Txt_Level", {-110, 0}, {80, 60});
  levelBar->_progressFill = AddImage(level, "Fill", {40, 0}, {200, 30}, "Merge_LevelFill");
  _uiLevel = levelBar;

  engine::GameObject* change = AddImage(screen, "Btn_ChangeBoard", {-90, 860}, {120, 120}, "Btn_Base", true)->gameObject();
  change->AddComponent<engine::ui::Button>()->onClick.Add(this, [self = engine::Handle<Popup_DessertCafe>(this)] {
    if (Popup_DessertCafe* popup = self.Get()) popup->OnChange(kEventCode);
  });
  _boardIcon = AddImage(change, "Icon", {0, 0}, {90, 90}, "");
  _uiChangeBoard = change;
  // Stays hidden until CheckEvent finds the event running.
  change->SetActive(false);

  engine::GameObject* beans = AddPanel(screen, "UI_CoffeeBeans", {200, 860}, {240, 90});
  auto* beanCounter = beans->AddComponent<UI_CoffeeBeans>();
  beanCounter->_icon = AddImage(beans, "Icon", {-90, 0}, {70, 70}, "Icon_CoffeeBeans")->gameObject();
  beanCounter->_heldTMP = AddLabel(beans, "Txt_Amount", {30, 0}, {160, 70});
  // The two keys are the fixed words "Normal" and "Event", which ChangeCurrenciesUI looks up; the
  // event code is not a key here.
  _uiCurrencies["Normal"] = beans;
  // Sits exactly where the bean counter does, as only one of the two is shown at a time.
  engine::GameObject* tokens = AddPanel(screen, "UI_EventCurrency", {200, 860}, {240, 90});
  auto* tokenCounter = tokens->AddComponent<UI_EventCurrency>();
  engine::ui::Image* tokenIcon = AddImage(tokens, "Icon", {-90, 0}, {70, 70}, "Icon_EventCurrency_Xmas25");
  tokenCounter->_icon = tokenIcon->gameObject();
  tokenCounter->_iconImage = tokenIcon;
  tokenCounter->_heldTMP = AddLabel(tokens, "Txt_Amount", {30, 0}, {160, 70});
  _uiCurrencies["Event"] = tokens;
  tokens->SetActive(false);
  AddButton(screen, "Btn_Close", {440, 860}, "Close", Call(this, &Popup_DessertCafe::OnHide));

  // The counters an item use shows.
  engine::GameObject* diamond = AddImage(screen, "UI_Diamond", {-380, 760}, {70, 70}, "Icon_Diamond")->gameObject();
  engine::GameObject* coin = AddImage(screen, "UI_Coin", {-280, 760}, {70, 70}, "Icon_Coin")->gameObject();
  engine::GameObject* fishCoin = AddImage(screen, "UI_FishCoin", {-180, 760}, {70, 70}, "Icon_FishCoin")->gameObject();
  for (engine::GameObject* counter : {diamond, coin, fishCoin}) counter->SetActive(false);

  // The board and the order column.
  engine::GameObject* boardObject = AddPanel(screen, "Board", {165, 150}, {760, 1060});
  auto* board = boardObject->AddComponent<MergeBoardView>();
  board->Build();
  _mergeBoard = board;
  engine::GameObject* column = AddPanel(screen, "MissionView", {-380, 600}, {300, 800});
  auto* missions = column->AddComponent<MergeMissionView>();
  missions->_mergeBoard = board;
  missions->_mergeMissionContent = AddPanel(column, "Content", {0, 0}, {300, 800});
  _missionView = missions;
  // The board and the order column refer to each other, so this link can only be set once both
  // exist.
  board->_mergeMissionView = missions;

  // The item panel.
  _infoPanel = AddImage(screen, "InfoPanel", {0, -520}, {1000, 200}, "Merge_InfoPanel");
  engine::GameObject* infoObject = _infoPanel->gameObject();
  auto* info = infoObject->AddComponent<MergeItemInfoPanel>();
  info->_mergeBoard = board;
  info->_popup = this;
  info->_uiDiamond = diamond;
  info->_uiCoin = coin;
  info->_uiFishCoin = fishCoin;
  info->_nameAndLevelTMP = AddLabel(infoObject, "Txt_NameAndLevel", {-150, 40}, {560, 70});
  info->_docTMP = AddLabel(infoObject, "Txt_Doc", {-150, -40}, {560, 70});
  // Sell, discard and use share one spot at {330, 0} and would cover each other if shown together.
  info->_sellBtn = AddButton(infoObject, "Btn_Sell", {330, 0}, "Merge_Sell", Call(info, &MergeItemInfoPanel::OnSell))->gameObject();
  info->_discardBtn =
      AddButton(infoObject, "Btn_Discard", {330, 0}, "Merge_Discard", Call(info, &MergeItemInfoPanel::OnDiscard))->gameObject();
  info->_useBtn = AddButton(infoObject, "Btn_Use", {330, 0}, "Merge_Use", Call(info, &MergeItemInfoPanel::OnUse))->gameObject();
  engine::GameObject* help = AddImage(infoObject, "Btn_Help", {-460, 50}, {70, 70}, "Btn_Help", true)->gameObject();
  help->AddComponent<engine::ui::Button>()->onClick.Add(this, Call(info, &MergeItemInfoPanel::OnShowMergeStagesPopup));
  info->_helpIconBtn = help;
  _itemInfoPanel = info;
  board->_mergeItemInfoPanel = info;

  // The bottom row: shop, energy, possible merges.
  _shopPanel = AddImage(screen, "Btn_Shop", {-350, -780}, {200, 200}, "", true);
  _shopPanel->gameObject()->AddComponent<engine::ui::Button>()->onClick.Add(this, Call(this, &Popup_DessertCafe::OnShowMergeShop));
  _shopIcon = AddImage(_shopPanel->gameObject(), "Icon", {0, 0}, {140, 140}, "");

  engine::GameObject* energyObject = AddImage(screen, "Btn_Energy", {0, -780}, {260, 220}, "Merge_EnergyButton", true)->gameObject();
  energyObject->AddComponent<TimeKeeper>();
  auto* energy = energyObject->AddComponent<MergeEnergyForPopup>();
  energy->_mergeBoard = board;
  _ovenIcon = AddImage(energyObject, "Icon", {0, 20}, {150, 150}, "");
  energy->_icon = _ovenIcon;
  energy->_energyText = AddLabel(energyObject, "Txt_Energy", {0, -70}, {220, 60});
  energy->_timeTMP = AddLabel(energyObject, "Txt_Time", {0, 90}, {220, 50});
  energyObject->AddComponent<engine::ui::Button>()->onClick.Add(this, Call(energy, &MergeEnergyForPopup::OnSelected));
  _energy = energy;
  // The item panel is built before the energy button, so it gets this link afterwards.
  info->_energyPopup = energy;

  engine::GameObject* inventoryObject =
      AddImage(screen, "UI_MergeInventory", {-380, -250}, {170, 170}, "Merge_InventoryButton", true)->gameObject();
  auto* inventory = inventoryObject->AddComponent<UI_MergeInventory>();
  inventory->_mergeBoard = board;
  inventory->_icon = AddImage(inventoryObject, "Icon", {0, 10}, {120, 120}, "Merge_Inventory")->gameObject();
  inventory->_fill = AddImage(inventoryObject, "Fill", {0, -70}, {140, 20}, "Merge_InventoryFill");
  inventoryObject->AddComponent<engine::ui::Button>()->onClick.Add(this, Call(inventory, &UI_MergeInventory::OnShowPopup));
  _uiInventory = inventory;
  board->_mergeInventoryUI = inventory;

  AddButton(screen, "Btn_PossibleMerges", {350, -780}, "PossibleMerges_Title", Call(this, &Popup_DessertCafe::OnShowPossibleMerges));

  // The flying icons of the screen's gains: beans to their counter, energy to the oven.
  const auto emitter = [](AttractedEffect* effect, engine::GameObject* target, const char* sprite) {
    effect->_target = target;
    effect->_punchTarget = target;
    auto* particles = AddPanel(effect->gameObject(), "Effect", {0, 0}, {10, 10})->AddComponent<engine::ParticleSystem>();
    particles->startLifetime = 0.6f;
    particles->maxParticles = 10;
    particles->burst = 1;
    particles->sprite = sprite;
    effect->_attractedEffect = particles;
    return effect;
  };
  emitter(AddPanel(screen, "CoffeeBeansAttractedEffect", {0, 0}, {100, 100})->AddComponent<CoffeeBeansAttractedEffect>(),
          beanCounter->_icon.Get(), "Icon_CoffeeBeans");
  energy->_effect = emitter(AddPanel(screen, "EnergyAttractedEffect", {0, 0}, {100, 100})->AddComponent<EnergyAttractedEffect>(),
                            _ovenIcon->gameObject(), "Energy_01");
  _moneyTextContent = AddPanel(screen, "MoneyTextContent", {0, 0}, {1080, 1920});

  // Added after the widgets it teaches, because it needs links to the board, energy, orders, shop
  // and change-board button.
  auto* lessons = screen->AddComponent<DessertCafeTutorialHandler>();
  lessons->_mergeBoard = board;
  lessons->_mergeEnergy = energy;
  lessons->_mergeMissionView = missions;
  lessons->_mergeShop = _shopPanel->gameObject();
  lessons->_uiChangeBoard = change;
  lessons->_popup = this;
  // Only now do the parts wake, with all their links in place.
  screen->SetActive(true);
  RefreshLabels(screen);
}

// The factory makes the frame and fills the lookup maps; the screen itself waits for OnEnable.
// Another board code needs an entry in every map keyed by code, or its art comes out as an empty
// name.
void Popup_DessertCafe::Register() {
  engine::ComponentRegistry::RegisterOperation<Popup_DessertCafe, std::string>("ChangePanel", &Popup_DessertCafe::ChangePanel);
  PopupFacility::RegisterFactory("Popup_DessertCafe", [] {
    PopupLayout layout = MakePopup("DessertCafe", {1080, 1920});
    auto* popup = layout.root->AddComponent<Popup_DessertCafe>();
    const std::string normal = "Normal", xmas = kEventCode;
    popup->_levelIconSprites = {{normal, "Merge_Level_Normal"}, {xmas, "Merge_Level_Xmas25"}};
    popup->_eventPatterns = {{normal, "Merge_Pattern_Normal"}, {xmas, "Merge_Pattern_Xmas25"}};
    popup->_infoPanelColors = {{normal, "#FFF1DC"}, {xmas, "#DDEEFF"}};
    popup->_rewardIconKey = {{normal, "<sprite=12>"}, {xmas, "<sprite=20>"}};
    // Crossed on purpose of the button: each key is the board being shown, and the value is the
    // picture of the other one.
    popup->_boardIconSprites = {{"Normal", "Merge_Board_Event"}, {"Event", "Merge_Board_Normal"}};
    popup->_boardLockSprites = {{normal, "Merge_Lock"}, {xmas, "Merge_Lock_Xmas25"}};
    popup->_shopPanelSprites = {{normal, "Merge_ShopPanel_Normal"}, {xmas, "Merge_ShopPanel_Xmas25"}};
    popup->_shopIconSprites = {{normal, "Merge_ShopIcon_Normal"}, {xmas, "Merge_ShopIcon_Xmas25"}};
    popup->_ovenSprites = {{normal, "Merge_Oven_Normal"}, {xmas, "Merge_Oven_Xmas25"}};
    // The frame's container is replaced by the screen built at every opening.
    layout.container->SetName("Container_Frame");
    // The root is a member of a local object, so it is not moved out by itself on return;
    // std::move hands it to the caller.
    return std::move(layout.root);
  });
}
