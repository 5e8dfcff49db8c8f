/*
 * Leads the player through the bonus of a new level. OnEnable starts the level panel's animation,
 * SetBubble then brings out three costume offers, and OffersOut gives touch back. Taps arrive in
 * SelectBox and the confirm button in TryAcquired, which grants one costume free, turns the offers
 * left into advert offers and, pressed again, closes through Hide, where the follow-ups run. The
 * player row stores the bonus level and the step reached, and ResumePending uses them to pick up a
 * bonus that was cut off.
 */
#include "missions/levelup/Popup_LevelUpBonus.h"

#include <functional>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/hud/UI_Pass.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/levelup/Box_LevelUpBonus.h"
#include "missions/levelup/ExpController.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_LevelUpBonus.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "world/CharacterManager.h"
#include "world/characters/Partner.h"

namespace {

constexpr const char* kReward = "Reward_LevelUp";
constexpr float kPanelWait = 0.25f;
constexpr float kPanelGrow = 0.2f;
constexpr float kOfferGrow = 0.3f;
constexpr float kOfferGap = 0.15f;
constexpr float kOfferSpacing = 260.0f;

// How far the bonus of the player's level came before this showing (a run cut off in between).
int32_t PendingStep() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // The step counts only for the level it was saved with: a step saved at level 4 reads as 0 once
  // the player is at level 5. A missing row or level 0 gives 0 too.
  return player && player->LevelUpBonus_Level == player->Level && player->Level > 0 ? player->LevelUpBonus_Step : 0;
}

// Marks how far the bonus of the player's level came, saved at once.
void SetPendingStep(int32_t step) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  // Level and step are written as a pair, because PendingStep ignores a step whose level does not
  // match.
  player->LevelUpBonus_Level = player->Level;
  player->LevelUpBonus_Step = step;
  Managers::Data().Save(StorableDataType::Player, false);
}

// Marks the starter-package offer as made, saved at once; false when it is not due (level 1, made
// already, or the package without its one purchase left).
bool MarkStarterPackOffer() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->Level <= 1 || player->IAP_Open_FirstStarterPack) return false;
  const auto package = DataFinder::Shop().FindClientShopPackageBy(Popup_LevelUpBonus::kStarterPackage);
  if (!package || package->Buy != 1) return false;
  // The flag is saved before the caller opens the offer, so a second call returns false;
  // ResumePending handles a cut between the two.
  player->IAP_Open_FirstStarterPack = true;
  Managers::Data().Save(StorableDataType::Player, false);
  return true;
}

void OpenStarterPackOffer() {
  Managers::UI().ShowPopupWith("IAPOpen", Popup_LevelUpBonus::kStarterPackage, std::function<void()>());
}

bool CostumeOwned(const std::string& code) {
  const auto row = DataFinder::Customize().FindClientCustomizeBy(code, false);
  return row && row->Owned;
}

// The level-up diamonds, asked with the bonus records and the player row as they will be: the
// bonus closed. The claim is told apart by the level the row holds; once paid, the bonus is
// cleared on the device too.
void AskDiamonds() {
  DataManager& data = Managers::Data();
  // Going through JSON gives separate copies of the rows. The request can then carry the bonus as
  // closed while the live row keeps its step until the diamonds are paid.
  auto players = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
  if (!players.empty() && players.front()) {
    players.front()->LevelUpBonus_Level = 0;
    players.front()->LevelUpBonus_Step = 0;
  }
  Dump dump = ServerManager::CreateDump("LevelUpBonus", data.ListToJsonString(StorableDataType::LevelUpBonus));
  // The player records join the bonus records in one dump, so both travel with the same request as
  // the diamonds.
  for (DumpData& record : ServerManager::CreateDump("Player", RecordRowsToJson(players)).dump)
    dump.dump.push_back(std::move(record));
  // The level is fixed at the time of asking, as the answer may come after another level-up. Asked
  // at level 5, an answer that finds a bonus of level 6 in the row leaves that one alone.
  const int32_t level = PlayerLevelOr(0);
  auto clear = [level] {
    // The answer can also arrive when the managers are already gone.
    if (!Managers::Instance()) return;
    Json_Client_Player* player = Managers::Data().PlayerData();
    if (!player || player->LevelUpBonus_Level != level) return;
    player->LevelUpBonus_Level = 0;
    player->LevelUpBonus_Step = 0;
    Managers::Data().Save(StorableDataType::Player, false);
  };
  // A refused or failed grant shows its error on the grant's road; the bonus stays for the next
  // start, unless the server has paid it already.
  (void)Managers::Game().EarnDiamond({.type = kReward,
                                      .subId = 0,
                                      .value = Popup_LevelUpBonus::kDiamonds,
                                      .cause = kReward,
                                      .dump = std::move(dump),
                                      .done = clear,
                                      .isEffect = true,
                                      .refused = [clear] {
                                        // This refusal is handled like a payment: the bonus is
                                        // cleared, so it is not asked for again. After other
                                        // refusals the saved step stays.
                                        if (PlayerLogic::LastCashRefusal() == 409) clear();
                                      }});
}

}  // namespace

void Popup_LevelUpBonus::Awake() {
  SystemPopup::Awake();
  // Read before StartLevelSequence shrinks the panel to 0; this is the scale the panel grows back
  // to.
  if (_levelPanel) _originScale = _levelPanel->transform().localScale();
  if (_levelIcon) {
    engine::Transform& icon = _levelIcon->transform();
    const engine::Vector3 from = icon.localScale();
    // From a scale of 1 the icon goes to 1.035 wide and 0.95 high and back, 0.4 s each way. It
    // waits paused until the panel has grown.
    _chewyTween = engine::tween::Scale(icon, {from.x + 0.035f, from.y - 0.05f, from.z}, 0.4f)
                      ->SetLoops(-1, engine::tween::LoopType::Yoyo)
                      ->SetAutoKill(false)
                      ->SetTarget(_levelIcon)
                      ->Pause();
  }
}

void Popup_LevelUpBonus::OnEnable() {
  SystemPopup::OnEnable();
  // The same popup can be shown more than once, so what the last showing left behind is reset:
  // flags, selection, boxes and the button's sprite.
  _isHide = false;
  _reopened = false;
  _isAcquiredFree = false;
  _offersShown = false;
  _curBox.Reset();
  ClearBoxes();
  Managers::Game().SetIsTouchBlock(true);
  // Remembers that this popup set the block, so that it is lifted once, by OffersOut or by
  // OnDisable, whichever comes first.
  _holdsTouchBlock = true;
  if (_confirmBtn) {
    _confirmBtn->SetActive(false);
    if (auto* image = _confirmBtn->GetComponent<engine::ui::Image>()) image->sprite = kBaseSprite;
  }
  if (_contentBtnTMP) _contentBtnTMP->gameObject()->SetActive(false);

  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_LevelUp);
  if (ExpController* display = Managers::Game().EXPController.Get()) display->SyncExp();
  ObserverManager::Raise(Managers::Observer().ePlayerLevelUp);
  const int32_t level = PlayerLevelOr(0);
  Managers::Mission().ReceiveReportAccumulation("Player_Level", level, true);
  if (_playerLevelTMP) _playerLevelTMP->SetText(engine::text::FormatInt(level));
  StartLevelSequence();
}

void Popup_LevelUpBonus::OnDisable() {
  // The sequence is built anew for each showing and can be dropped; the icon's tween is made once
  // in Awake, so it is only paused.
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  if (_chewyTween) _chewyTween->Pause();
  // Closed before the offers were out (a forced close): the block must not outlive the popup.
  if (_holdsTouchBlock) {
    _holdsTouchBlock = false;
    Managers::Game().SetIsTouchBlock(false);
  }
}

void Popup_LevelUpBonus::OnDestroy() {
  if (_chewyTween) _chewyTween->Kill();
  _chewyTween.reset();
}

void Popup_LevelUpBonus::StartLevelSequence() {
  if (_sequence) _sequence->Kill();
  auto seq = engine::tween::MakeSequence();
  if (_levelPanel) {
    engine::Transform& panel = _levelPanel->transform();
    // Shrunk at once, or the panel would be seen at full size during the 0.25 s wait before it
    // grows.
    panel.SetLocalScale({0, 0, 0});
    seq->AppendInterval(kPanelWait);
    seq->Append(engine::tween::Scale(panel, _originScale, kPanelGrow)->SetEase(engine::tween::Ease::OutBack));
  }
  const engine::Handle<Popup_LevelUpBonus> self(this);
  seq->AppendCallback([self] {
    Popup_LevelUpBonus* popup = self.Get();
    if (!popup) return;
    if (popup->_chewyTween) popup->_chewyTween->Restart();
    // SetBubble kills this sequence and puts its own in _sequence, so this callback has to stay
    // the last step; one appended after it would not run.
    popup->SetBubble();
  });
  seq->SetTarget(gameObject());
  _sequence = seq;
}

void Popup_LevelUpBonus::ClearBoxes() {
  for (const auto& handle : _boxList)
    if (Box_LevelUpBonus* box = handle.Get()) {
      // Hidden first, so that an old offer is out of sight even if its destruction takes effect
      // later.
      box->gameObject()->SetActive(false);
      engine::Destroy(box->gameObject());
    }
  _boxList.clear();
}

std::vector<Box_LevelUpBonus*> Popup_LevelUpBonus::Boxes() const {
  std::vector<Box_LevelUpBonus*> boxes;
  for (const auto& handle : _boxList)
    if (Box_LevelUpBonus* box = handle.Get()) boxes.push_back(box);
  return boxes;
}

void Popup_LevelUpBonus::SetBubble() {
  const int32_t level = PlayerLevelOr(0);
  const GeneralDataHandler& general = DataFinder::General();
  const auto record = general.FindClientLevelUpBonusBy(level);
  const Json_Model_LevelUpBonus row = general.FindModelLevelUpBonusBy(level);
  // A level without a bonus record counts as having nothing owned.
  const bool owned[3] = {record && record->Owned01, record && record->Owned02, record && record->Owned03};
  const std::string* codes[3] = {&row.Bonus01, &row.Bonus02, &row.Bonus03};
  // Reopened after its free pick: the costumes taken meanwhile show taken.
  _restoredPick = PendingStep() == kStepPicked;
  // After a free pick, a costume the player owns but the bonus record does not mark counts as
  // taken. On a first showing all three stay false, so a costume owned from elsewhere is still
  // offered.
  bool taken[3] = {false, false, false};
  if (_restoredPick)
    for (int i = 0; i < 3; ++i) taken[i] = !owned[i] && CostumeOwned(*codes[i]);
  ClearBoxes();
  for (int i = 0; i < 3; ++i) {
    Box_LevelUpBonus* box = Box_LevelUpBonus::Make(_boxContent, "Box_LevelUpBonus_" + std::to_string(i + 1));
    if (auto* rect = box->gameObject()->GetComponent<engine::ui::RectTransform>())
      rect->anchoredPosition = {kOfferSpacing * static_cast<float>(i - 1), 0};
    // Indexes 0, 1 and 2 give x of -260, 0 and 260. The place is set before Init, which builds the
    // float from the height the box has then.
    box->transform().SetLocalPosition({kOfferSpacing * static_cast<float>(i - 1), 0, 0});
    box->transform().SetLocalScale({0, 0, 0});
    box->Init(*codes[i], owned[i]);
    // Must follow Init, which sets the owned flag from the bonus record and would undo the taken
    // state.
    if (taken[i]) box->ShowTaken();
    _boxList.emplace_back(box);
  }
  // The old boxes were cleared and three were just made, so the indexes 0 to 2 used below are
  // valid.
  const std::vector<Box_LevelUpBonus*> boxes = Boxes();

  auto grow = [](Box_LevelUpBonus* box) {
    return engine::tween::Scale(box->transform(), 1.0f, kOfferGrow)
        ->SetEase(engine::tween::Ease::OutBack)
        ->SetTarget(box->gameObject());
  };
  auto setButton = [](Box_LevelUpBonus* box) {
    // The callback runs later in the sequence, when the box may be gone, so it keeps a handle.
    const engine::Handle<Box_LevelUpBonus> handle(box);
    return [handle] {
      if (Box_LevelUpBonus* b = handle.Get()) b->SetButton();
    };
  };
  if (_sequence) _sequence->Kill();
  // Three grows of 0.3 s and two gaps of 0.15 s make 1.2 s until OffersOut. Each box starts to
  // float only once it is fully grown.
  auto seq = engine::tween::MakeSequence();
  // Middle, then left, then right.
  seq->Append(grow(boxes[1]));
  seq->AppendCallback(setButton(boxes[1]));
  seq->AppendInterval(kOfferGap);
  seq->Append(grow(boxes[0]));
  seq->AppendCallback(setButton(boxes[0]));
  seq->AppendInterval(kOfferGap);
  seq->Append(grow(boxes[2]));
  seq->AppendCallback(setButton(boxes[2]));
  const engine::Handle<Popup_LevelUpBonus> self(this);
  seq->AppendCallback([self] {
    if (Popup_LevelUpBonus* popup = self.Get()) popup->OffersOut();
  });
  seq->SetTarget(gameObject());
  _sequence = seq;
}

void Popup_LevelUpBonus::OffersOut() {
  _offersShown = true;
  if (_holdsTouchBlock) {
    _holdsTouchBlock = false;
    Managers::Game().SetIsTouchBlock(false);
  }
  if (_confirmBtn) _confirmBtn->SetActive(true);
  if (_contentBtnTMP) _contentBtnTMP->gameObject()->SetActive(true);
  // A bonus reopened after its free pick goes straight on to the advert offers, so no second
  // costume is given free.
  if (_restoredPick) AfterFreePick();
}

void Popup_LevelUpBonus::AfterFreePick() {
  // Boxes already taken ignore this call, so the costume just picked keeps its taken mark.
  for (Box_LevelUpBonus* box : Boxes()) box->Advertising();
  if (_confirmBtnTMP) _confirmBtnTMP->SetText(TranslateHandler::ReadText("Button_OK"));
  if (_contentBtnTMP) _contentBtnTMP->gameObject()->SetActive(false);
  // From now on the confirm button closes the popup instead of granting, and Hide is let through.
  _isAcquiredFree = true;
}

void Popup_LevelUpBonus::SelectBox(Box_LevelUpBonus* box) {
  if (!box) return;
  PlayButtonSound();
  if (_confirmBtn)
    if (auto* image = _confirmBtn->GetComponent<engine::ui::Image>()) image->sprite = _greenSprite;
  // The old mark goes before the new one comes; tapping the same box twice switches its mark off
  // and on again.
  if (Box_LevelUpBonus* previous = _curBox.Get()) previous->Deselected();
  _curBox = box;
  // Does nothing for an advert offer, which goes on to ShowAD below.
  box->Selected();
  if (box->IsAD()) box->ShowAD();
}

void Popup_LevelUpBonus::TryAcquired() {
  // Shown again after its free pick, it closes with nothing selected.
  if (_isAcquiredFree && _restoredPick) {
    Hide();
    return;
  }
  Box_LevelUpBonus* current = _curBox.Get();
  // Before the free pick the popup cannot be left without choosing: the button does nothing until
  // an offer is selected.
  if (!current) return;
  // The picked box is still held as the current one, so the next press of the button ends up here
  // and closes.
  if (_isAcquiredFree) {
    Hide();
    return;
  }
  current->CompleteAD();
  // Saved right after the grant, so a restart from here on brings back the advert offers and not
  // another free pick.
  SetPendingStep(kStepPicked);
  AfterFreePick();
}

void Popup_LevelUpBonus::Hide() {
  // Closing is refused before the free pick, and the second flag keeps the follow-ups to one run
  // per showing.
  if (!_isAcquiredFree || _isHide) return;
  _isHide = true;
  PlayButtonSound();
  Managers::UI().HidePopup(kName);

  // Closed: the follow-ups run now, once; only the diamonds may still be asked at a later start.
  // The starter pack's flag goes first, so the diamonds' claim carries it.
  SetPendingStep(kStepClosed);
  const bool starterPack = MarkStarterPackOffer();
  // Until the diamonds are paid and the row is cleared, the saved closed step makes ResumePending
  // ask for them again instead of reopening the popup.
  AskDiamonds();
  Managers::Game().UnlockProfileImageWithLv();
  if (Partner* partner = Managers::Character().Partner.Get()) partner->Check_MoveableRandomPlayer();
  RunLevelFollowUp(PlayerLevelOr(0));
  // Opened after the level's follow-up, which may hide all popups and would take this offer with
  // it.
  if (starterPack) OpenStarterPackOffer();
  if (UI_Pass* pass = Managers::UI().Pass.Get()) pass->CheckNotice();
  Managers::UI().CheckBanner();
}

void Popup_LevelUpBonus::RunLevelFollowUp(int32_t level) {
  // Level 2 opens a content popup, and levels 3 to 6 and 8 move the tutorial on. Level 7 and those
  // above 8 have no follow-up.
  switch (level) {
    case 2:
      Managers::UI().ShowPopupWith("OpenContent", 1);
      break;
    case 3:
      // Level 3 also switches the event notice off, then does the same as the levels below.
      Managers::UI().IsEventNotice = false;
      [[fallthrough]];
    case 4:
    case 5:
    case 6:
    case 8:
      // Reopened after a restart whose start-up check has already begun the level's lesson.
      if (_reopened && Managers::Tutorial().IsTutorial) break;
      Managers::Tutorial().NextTutorial(false);
      Managers::UI().HideAllPopup();
      break;
    default:
      break;
  }
}

void Popup_LevelUpBonus::Check_IAP_Package() {
  // The mark holds once it is made, so calling this again does not open the offer a second time.
  if (MarkStarterPackOffer()) OpenStarterPackOffer();
}

// Goes past Hide: no follow-up runs and the saved step stays as it is, so ResumePending can still
// pick the bonus up.
void Popup_LevelUpBonus::ForcedHide() { Managers::UI().HidePopup(kName); }

void Popup_LevelUpBonus::ResumePending() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  // The offer marks the package offered when it shows; a cut before that leaves it unoffered.
  const auto starter = DataFinder::Shop().FindClientShopPackageBy(kStarterPackage);
  if (player->IAP_Open_FirstStarterPack && starter && starter->Buy == 1 && starter->State == 0) {
    engine::Debug::Log("[LevelUp] The starter package's offer opens again");
    OpenStarterPackOffer();
  }
  // Level 0 is the cleared state: no bonus is waiting. The starter offer above does not depend on
  // it.
  if (player->LevelUpBonus_Level <= 0) return;
  if (player->LevelUpBonus_Level != player->Level) {
    // A bonus of an earlier level that a later level-up has passed: nothing to reopen.
    player->LevelUpBonus_Level = 0;
    player->LevelUpBonus_Step = 0;
    Managers::Data().Save(StorableDataType::Player, false);
    return;
  }
  // The popup was closed before the cut and only the diamonds are open. A lower step shows the
  // popup again, and SetBubble works out from the step whether the free pick is still to come.
  if (player->LevelUpBonus_Step >= kStepClosed) {
    AskDiamonds();
    return;
  }
  engine::Debug::Log("[LevelUp] The bonus of level " + engine::text::FormatInt(player->Level) + " opens again");
  // OnEnable sets _reopened to false, so the mark has to be made after the popup is shown;
  // RunLevelFollowUp reads it when the popup closes.
  Managers::UI().ShowPopupThen<Popup_LevelUpBonus>(kName, [](Popup_LevelUpBonus& popup) { popup._reopened = true; });
}

void Popup_LevelUpBonus::Register() {
  engine::ComponentRegistry::Register<Popup_LevelUpBonus>("Popup_LevelUpBonus");
  engine::ComponentRegistry::Register<Box_LevelUpBonus>("Box_LevelUpBonus");
  PopupFacility::RegisterFactory("Popup_LevelUpBonus", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {1000, 900});
    auto* popup = layout.root->AddComponent<Popup_LevelUpBonus>();
    // The plain pointer for the button's handler stays good after the return below, which hands
    // over ownership and does not move the object itself.
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 380}, {800, 80}, "LevelUpBonus_Title");
    popup->_levelPanel = AddPanel(layout.container, "LevelPanel", {0, 230}, {240, 200});
    // The panel grows while the icon inside it squashes; as two objects, their scale tweens do not
    // write to the same transform.
    popup->_levelIcon = AddPanel(popup->_levelPanel, "LvIcon", {0, 0}, {180, 180});
    popup->_levelIcon->AddComponent<engine::ui::Image>()->raycastTarget = false;
    popup->_playerLevelTMP = AddLabel(popup->_levelIcon, "Txt_Level", {0, 0}, {160, 100});
    // The offers are placed around the middle of this panel: with boxes 220 wide at -260 and 260
    // they reach from -370 to 370, within its width of 900.
    popup->_boxContent = AddPanel(layout.container, "Content", {0, -20}, {900, 300});
    popup->_contentBtnTMP = AddCodeLabel(layout.container, "Txt_Content", {0, -220}, {800, 60}, "LevelUpBonus_Select");
    engine::ui::Button* confirm = AddButton(layout.container, "Btn_Confirm", {0, -340}, "LevelUpBonus_Get",
                                            OnPopup(root, &Popup_LevelUpBonus::TryAcquired));
    popup->_confirmBtn = confirm->gameObject();
    // The label is found by name, so it depends on AddButton calling it "Txt_Label". It is kept
    // because AfterFreePick changes its text.
    popup->_confirmBtnTMP = confirm->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    return std::move(layout.root);
  });
}
