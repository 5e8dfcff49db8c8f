/*
 * Handles a visit to another player's town with three popups: setting out, leaving and the reward.
 * The move popup reports the visit to the missions and asks PlayerLogic for the random player
 * list. The exit popup goes home at once when the player record already has IsVisitOtherPlayer
 * set, and otherwise opens the reward popup. That one draws and grants a single reward, sets the
 * flag, saves the record and goes home on confirm.
 */
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/CurrencyIndex.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "restaurant/popups/Popup_OtherPlayer_Exit.h"
#include "restaurant/popups/Popup_OtherPlayer_Move.h"
#include "restaurant/popups/Popup_OtherPlayer_Reward.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"
#include "world/touch/TouchableObjectController.h"

namespace {

// IsOtherPlayer is cleared before the transition starts, so code that runs while the main scene
// loads already sees the player as being at home.
void GoHome() {
  Managers::Instance()->IsOtherPlayer = false;
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Main, InkSprite::Pattern_17, nullptr,
                                             nullptr);
}

// Searches the root objects of each loaded scene and their children. The first controller found
// wins, and null means that no loaded scene has one.
TouchableObjectController* FindTouchController() {
  for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes())
    for (const auto& root : s->roots())
      if (auto* c = root->GetComponentInChildren<TouchableObjectController>()) return c;
  return nullptr;
}

}  // namespace

// ---- Popup_OtherPlayer_Move

void Popup_OtherPlayer_Move::Awake() {
  SystemPopup::Awake();
  if (TouchableObjectController* touch = FindTouchController()) touch->Off_DragObject();
}

void Popup_OtherPlayer_Move::Start() {
  TutorialManager& tutorial = Managers::Tutorial();
  // The guide belongs to the tutorial step that holds RandomPlayer; without that key the popup
  // opens plain.
  if (!tutorial.ContainsKey(TutorialKey::RandomPlayer)) return;
  // The factory fills _moveBtn after adding the component. If the button is missing, the guide is
  // skipped, as it would have nothing to point at.
  engine::GameObject* move = _moveBtn.Get();
  if (!move) return;
  tutorial.ShowTouchGuide(move, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithAnchor(engine::Vector3{260, -280, 0}, 501);
}

void Popup_OtherPlayer_Move::OnMove() {
  PlayButtonSound();
  Managers::Mission().ReceiveReport("Visit_FriendHouse", 1, true);
  PlayerLogic::GetRandomPlayerList();
  Hide();
}

void Popup_OtherPlayer_Move::Hide() {
  PlayButtonSound();
  // While a tutorial runs, or once _isHide is set, a call only plays the sound. OnMove closes
  // through this method too, so during a tutorial the popup stays up after the move button is
  // pressed.
  if (Managers::Tutorial().IsTutorial || _isHide) return;
  SystemPopup::Hide();
}

void Popup_OtherPlayer_Move::Register() {
  PopupFacility::RegisterFactory("Popup_OtherPlayer_Move", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("OtherPlayer_Move");
    auto* popup = layout.root->AddComponent<Popup_OtherPlayer_Move>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Content", {0, 120}, {760, 200}, "OtherPlayer_Move");
    // The button's object is kept because Start points the touch guide at it.
    popup->_moveBtn = AddButton(layout.container, "Btn_Move", {0, -200}, "Move",
                                OnPopup(root, &Popup_OtherPlayer_Move::OnMove))
                          ->gameObject();
    AddButton(layout.container, "Btn_Close", {380, 300}, "Close", OnPopup(root, &Popup_OtherPlayer_Move::Hide));
    return std::move(layout.root);
  });
}

// ---- Popup_OtherPlayer_Exit

void Popup_OtherPlayer_Exit::OnExit() {
  PlayButtonSound();
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // DrawOne sets this flag when it grants the reward, so a player who has had it goes straight
  // home. A missing record counts as not yet rewarded and leads to the reward popup.
  if (player && player->IsVisitOtherPlayer) {
    GoHome();
    return;
  }
  Managers::UI().ShowPopup("OtherPlayer_Reward");
  Hide();
}

void Popup_OtherPlayer_Exit::Hide() {
  PlayButtonSound();
  // Unlike the move popup, this one can also be closed during a tutorial.
  if (_isHide) return;
  SystemPopup::Hide();
}

void Popup_OtherPlayer_Exit::Register() {
  PopupFacility::RegisterFactory("Popup_OtherPlayer_Exit", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("OtherPlayer_Exit");
    layout.root->AddComponent<Popup_OtherPlayer_Exit>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Content", {0, 120}, {760, 200}, "OtherPlayer_Exit");
    AddButton(layout.container, "Btn_Exit", {-160, -200}, "Exit", OnPopup(root, &Popup_OtherPlayer_Exit::OnExit));
    AddButton(layout.container, "Btn_Close", {160, -200}, "Cancel", OnPopup(root, &Popup_OtherPlayer_Exit::Hide));
    return std::move(layout.root);
  });
}

// ---- Popup_OtherPlayer_Reward

void Popup_OtherPlayer_Reward::Awake() {
  SystemPopup::Awake();
  _drawer = gameObject()->GetComponent<GachaDrawer>();
}

void Popup_OtherPlayer_Reward::Start() {
  // The draw may run only after the box has opened, so the callback holds a handle instead of a
  // bare pointer. If the popup is destroyed first, Get returns null and nothing is drawn or
  // granted.
  engine::Handle<Popup_OtherPlayer_Reward> self(this);
  auto draw = [self] {
    if (Popup_OtherPlayer_Reward* me = self.Get()) me->DrawOne();
  };
  // The box calls draw when it is ready; without a box the reward is drawn at once.
  if (GachaBox* box = _gachaBox.Get()) box->StartOpen(draw);
  else draw();
}

void Popup_OtherPlayer_Reward::OnDestroy() {
  // The tween writes to the icon's scale, so it is stopped before the popup goes away.
  if (_iconTween) _iconTween->Kill();
  _iconTween.reset();
}

// Draws one reward, grants it, records the visit and only then unlocks the confirm button. Without
// a drawer it returns before anything is granted or marked.
void Popup_OtherPlayer_Reward::DrawOne() {
  GachaDrawer* drawer = _drawer.Get();
  if (!drawer) return;
  const RewardData reward = drawer->DrawOtherPlayerRewards();
  // The reward value arrives as text. Text that does not parse as a number counts as 0, so the
  // draw still runs to its end.
  const engine::BigNumber value = engine::BigNumber::Parse(reward.rewardValue).value_or(engine::BigNumber(0));
  if (engine::ui::Image* icon = _rewardIcon.Get()) {
    if (auto sprite = Managers::Resource().GetSprite(AtlasType::Icon, reward.rewardType)) icon->SetSprite(sprite);
    else icon->sprite = reward.rewardType;
  }
  GameManager& game = Managers::Game();
  std::string itemName;
  // The three currencies go through GainMoney and are labelled with their amount. Anything else is
  // granted as an item under its reward type and labelled with its translated name alone.
  if (reward.currency == CurrencyIndex::Coin) {
    game.GainMoney(MoneyType::Coin, value, kCause, nullptr, true, false, false);
    itemName = TranslateHandler::ConvertItemValue(reward.rewardType, value);
  } else if (reward.currency == CurrencyIndex::FishCoin) {
    game.GainMoney(MoneyType::FishCoin, value, kCause, nullptr, true, false, false);
    // Fish coins are labelled through the fixed key "FurnitureCoin", not through the reward type
    // as the other two currencies are.
    itemName = TranslateHandler::ConvertItemValue("FurnitureCoin", value);
  } else if (reward.currency == CurrencyIndex::GoldScoop) {
    game.GainMoney(MoneyType::GoldScoop, value, kCause, nullptr, true, false, false);
    itemName = TranslateHandler::ConvertItemValue(reward.rewardType, value);
  } else {
    game.GainPlayerItem(reward.rewardType, kCause, value, nullptr);
    itemName = TranslateHandler::ReadText(reward.rewardType);
  }
  if (engine::ui::Text* label = _itemNameTMP.Get()) label->SetText(itemName);
  // Set before the save so that the stored record contains it. OnExit reads it to decide whether a
  // reward is still due.
  if (Json_Client_Player* player = Managers::Data().PlayerData()) player->IsVisitOtherPlayer = true;
  Managers::Data().Save(StorableDataType::Player, false);
  if (engine::GameObject* panel = _namePanel.Get()) panel->SetActive(true);
  if (engine::ui::Image* icon = _rewardIcon.Get()) {
    engine::Transform& t = icon->transform();
    // The icon grows from nothing to scale 3 in 0.4 seconds. Its panel is 100 by 100, so it ends
    // at 300 by 300, the size of the gacha box at the same spot. OutBack carries it a little past
    // 3 before it settles.
    t.SetLocalScale({0, 0, 0});
    // An earlier tween is stopped first, or two tweens would write the same scale.
    if (_iconTween) _iconTween->Kill();
    _iconTween = engine::tween::Scale(t, 3.0f, 0.4f);
    _iconTween->SetEase(engine::tween::Ease::OutBack)->SetTarget(icon);
  }
  if (engine::GameObject* confirm = _confirmBtn.Get()) confirm->SetActive(true);
  _isConfirm = true;
}

void Popup_OtherPlayer_Reward::OnConfirm() {
  // DrawOne sets _isConfirm as its last step, so a confirm that comes before the reward is granted
  // does nothing.
  if (!_isConfirm) return;
  PlayButtonSound();
  Hide();
  GoHome();
}

void Popup_OtherPlayer_Reward::Register() {
  PopupFacility::RegisterFactory("Popup_OtherPlayer_Reward", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("OtherPlayer_Reward");
    // Awake looks for the drawer on its own object, so the drawer is added before the popup
    // component.
    layout.root->AddComponent<GachaDrawer>();
    auto* popup = layout.root->AddComponent<Popup_OtherPlayer_Reward>();
    engine::GameObject* root = layout.root.get();
    popup->_gachaBox = AddPanel(layout.container, "GachaBox", {0, 60}, {300, 300})->AddComponent<GachaBox>();
    engine::GameObject* namePanel = AddPanel(layout.container, "NamePanel", {0, -120}, {600, 100});
    popup->_itemNameTMP = AddLabel(namePanel, "Txt_ItemName", {0, 0}, {580, 80});
    // The name panel and the confirm button start hidden; DrawOne shows them once there is a
    // reward to name and confirm.
    namePanel->SetActive(false);
    popup->_namePanel = namePanel;
    popup->_rewardIcon = AddPanel(layout.container, "Img_Reward", {0, 60}, {100, 100})->AddComponent<engine::ui::Image>();
    engine::ui::Button* confirm =
        AddButton(layout.container, "Btn_Confirm", {0, -260}, "Confirm", OnPopup(root, &Popup_OtherPlayer_Reward::OnConfirm));
    confirm->gameObject()->SetActive(false);
    popup->_confirmBtn = confirm->gameObject();
    return std::move(layout.root);
  });
}
