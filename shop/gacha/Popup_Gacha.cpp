/*
 * Grants a reward of the chosen kind and then shows it. StartGacha grants first and only
 * afterwards starts the wardrobe or mail box animation, so closing the popup early cannot lose the
 * reward. Grant leaves what the screen needs in _shown, the animation's end calls Gacha() to
 * display it, and the item's sequence ends in EnableButton. _revealPending ties one reveal to one
 * grant, and _isTouchedBtn blocks closing while a bonus is on its way. The bonus advert runs the
 * same path a second time.
 */
#include "shop/gacha/Popup_Gacha.h"

#include <algorithm>
#include <vector>

#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/rewards/OwedGrants.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/CurrencyIndex.h"
#include "core/utils/EnumUtility.h"
#include "core/utils/Random.h"
#include "core/widgets/UI_TravelSouvenirs.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/FurnitureAbilityManager.h"
#include "housing/HousingManager.h"
#include "housing/campfire/NPC_Campfire.h"
#include "missions/TutorialManager.h"
#include "server/AdvertisingManager.h"
#include "server/DumpData.h"
#include "server/ServerManager.h"
#include "shop/GachaDrawer.h"
#include "shop/SalesmanManager.h"
#include "shop/costume/Box_Shop_Customize.h"
#include "shop/costume/ShopCostumePanel.h"
#include "shop/gacha/GachaAnimations.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Campfire.h"
#include "world/CharacterManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/ReadWriteJsonData.h"
#include "world/characters/CostumeType.h"
#include "world/customize/Popup_Customize.h"

namespace tw = engine::tween;

namespace {

// The currencies the campfire's draw never pays: diamonds, fish coins, coffee beans and cat jelly.
bool CampfireSkips(CurrencyIndex currency) {
  return currency == CurrencyIndex::Diamond || currency == CurrencyIndex::FishCoin ||
         currency == CurrencyIndex::CoffeeBeans || currency == CurrencyIndex::CatJelly;
}

// Indexes into _buttons; the factory fills the array in these slots and EnableButton picks from it
// by them.
enum Btn { kBonus = 0, kConfirm = 1, kMove = 2 };

// The category's name followed by the attachment; the result serves as sprite name and, through
// ShowNoted, as translation key.
std::string CostumeIcon(const Json_Model_Customize& row) {
  return std::string(CostumeTypeName(static_cast<CostumeType>(row.Category))) + row.Attachment;
}

// A draw that found nothing reveals nothing and grants nothing.
void LogEmpty(std::string_view what) { engine::Debug::LogWarning(std::string("[Gacha] Nothing to reveal : ") + std::string(what)); }

}  // namespace

void Popup_Gacha::Awake() {
  SystemPopup::Awake();
  _drawer = engine::Handle<GachaDrawer>(gameObject()->GetComponent<GachaDrawer>());
}

void Popup_Gacha::OnEnable() {
  SystemPopup::OnEnable();
  // The tweens are built once and kept by SetAutoKill(false); later reveals only restart or pause
  // them.
  if (_firstActivation) {
    _firstActivation = false;
    _isAD = false;
    engine::Transform& item = _itemImg->gameObject()->transform();
    _itemSeq = tw::MakeSequence();
    // EnableButton runs 0.25 + 0.25 + 0.25 = 0.75 s after a restart, so the buttons stay hidden
    // until the item has grown to its full size of 2.
    _itemSeq
        ->AppendCallback([] {
          if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_BoxOpen);
        })
        ->AppendInterval(0.25f)
        ->Append(tw::Scale(item, 2.0f, 0.25f)->SetEase(tw::Ease::OutBack))
        ->AppendInterval(0.25f)
        ->AppendCallback([this] { EnableButton(); });
    _itemSeq->SetAutoKill(false)->Pause();
    // Swings the item endlessly towards 1.93 wide and 2.14 high and back, a slight squeeze around
    // its size of 2.
    _chewyTween = tw::Scale(item, engine::Vector3{2.0f - 0.07f, 2.0f + 0.14f, 2.0f}, 1.24f);
    _chewyTween->SetLoops(-1, tw::LoopType::Yoyo)->SetAutoKill(false)->Pause();
  }
  // Read at every opening: a kept popup object outlives the tutorial it was first shown in.
  TutorialManager& tutorial = Managers::Tutorial();
  _isTutorial = tutorial.IsTutorial;
  if (_isTutorial) {
    tutorial.HideTouchGuide(false);
    tutorial.HideGuideText();
  }
}

// Only stores the choice. It has to come before StartGacha, because Grant and StartAnimation both
// decide by _gachaType.
void Popup_Gacha::Init(GachaType type, std::string selectedFurniture) {
  _gachaType = type;
  _selectedFurnitureName = std::move(selectedFurniture);
}

// The text form used by the registered "Init" operation. An unknown kind becomes None, which
// grants nothing but still runs the mail box and the caller's action.
void Popup_Gacha::InitPacked(std::tuple<std::string, std::string> args) {
  const auto type = Murkhollow::Utils::EnumUtility::FindMember<GachaType>(std::get<0>(args));
  if (!type) engine::Debug::LogWarning("[Gacha] Unknown kind : " + std::get<0>(args));
  Init(type.value_or(GachaType::None), std::get<1>(args));
}

void Popup_Gacha::StartGacha(std::function<void()> action) {
  _itemEffect->SetActive(false);
  _namePanel->SetActive(false);
  for (engine::ui::Button* button : _buttons) button->gameObject()->SetActive(false);
  _action = std::move(action);
  _skipBtn->SetActive(true);
  _isTouchedBtn = false;
  // The order matters: Grant fills _shown for the reveal, and the flag must be up before the
  // animation starts, since Gacha() ignores a call that finds it down.
  Grant();
  _revealPending = true;
  StartAnimation();
}

void Popup_Gacha::StartAnimation() {
  const bool closet = IsCostumeGacha(_gachaType);
  _closetAnimation->gameObject()->SetActive(closet);
  _postmanAnimation->gameObject()->SetActive(!closet);
  // The postman walks for kind Gacha alone; for the other mail box kinds the box is there at once
  // and starts to open.
  if (closet)
    _closetAnimation->StartAnimation();
  else
    _postmanAnimation->StartAnimation(_gachaType == GachaType::Gacha);
}

// The button goes first so one animation is skipped once. The wardrobe then reveals immediately,
// while the mail box still takes its 0.65 s to open and burst.
void Popup_Gacha::Skip_Animation() {
  _skipBtn->SetActive(false);
  if (IsCostumeGacha(_gachaType))
    _closetAnimation->SkipAnimation();
  else
    _postmanAnimation->SkipAnimation();
}

void Popup_Gacha::SetItemPosition(float y) {
  if (auto* rect = _itemImg->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {0, y};
}

// Has to run before the reward is granted: "new" means the record was not owned yet, and the grant
// changes that. Without a furniture record, as for items, the new and animated marks stay off.
void Popup_Gacha::NoteItem(const std::string& code) {
  _shown.any = true;
  _shown.code = code;
  if (_clientFurniture) {
    _shown.isNew = !_clientFurniture->Owned;
    const auto row = DataFinder::Furniture().FindServerFurnitureBy(_clientFurniture->CodeName);
    _shown.animated = row && row->Animated != 0;
  }
}

// Called before GainCustomize for the same reason as NoteItem; a costume without a record counts
// as new. The wearing flag later changes the move button's text from deploying to wearing.
void Popup_Gacha::NoteCostume(const Json_Model_Customize& row) {
  _shown.y = -50;
  const auto record = DataFinder::Customize().FindClientCustomizeBy(row.CodeName, false);
  NoteItem(CostumeIcon(row));
  _shown.isNew = !record || !record->Owned;
  _shown.wearing = true;
}

void Popup_Gacha::ShowNoted() {
  SetItemPosition(_shown.y);
  if (!_shown.any) return;
  const std::string& code = _shown.code;
  _itemImg->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, code));
  // The sprite is looked up by the code as it is, the name with dashes turned to underscores:
  // "Sofa-Red" reads the text "Sofa_Red". A code containing "Dia", such as "Diamond", reads the
  // text "Dia" instead.
  std::string textCode = code;
  std::replace(textCode.begin(), textCode.end(), '-', '_');
  _itemName->SetText(TranslateHandler::ReadText(code.find("Dia") != std::string::npos ? std::string("Dia") : textCode));
  _newTMP->SetActive(_shown.isNew);
  _animObj->SetActive(_shown.animated);
  if (_shown.wearing) _moveTMP->SetText(TranslateHandler::ReadText("Button_Wearing"));
}

// The record is fetched twice. The first fetch lets NoteItem see the ownership before the grant;
// the second picks up a record that may exist only after it, which ToMove later places in the
// house.
void Popup_Gacha::GrantFurniture(const std::string& name, const std::string& cause, bool report) {
  _clientFurniture = DataFinder::Furniture().FindClientFurnitureBy(name, false);
  NoteItem(name);
  Managers::Game().UpdateFurnitureQty(name, 1, cause, true, report);
  _clientFurniture = DataFinder::Furniture().FindClientFurnitureBy(name, false);
}

void Popup_Gacha::Grant() {
  // Both are cleared because a second grant can follow in the same popup. A furniture record left
  // over from before would make NoteItem give a costume or an item that furniture's marks.
  _shown = Shown{};
  _clientFurniture.reset();
  GameManager& game = Managers::Game();
  GachaDrawer* drawer = _drawer.Get();
  SalesmanManager& salesman = Managers::Salesman();
  // Shared by the drawn furniture kinds: no name and an empty name both end in a log line, with
  // nothing granted or noted.
  const auto furnitureDraw = [&](const std::optional<std::string>& name, const char* cause, bool report) {
    if (name && !name->empty()) GrantFurniture(*name, cause, report);
    else LogEmpty(cause);
  };
  switch (_gachaType) {
    case GachaType::Gacha:
      furnitureDraw(drawer ? drawer->DrawFurniture() : std::nullopt, "Gacha", true);
      break;
    case GachaType::Shop_Furniture:
      furnitureDraw(drawer ? drawer->DrawFromADFurniture() : std::nullopt, "Shop_FurnitureAD", true);
      break;
    case GachaType::Shop_Customize: {
      // The costume of the costume shop's chosen box.
      ShopCostumePanel* panel = ShopCostumePanel::Current();
      // The panel, its chosen box and the box's data may each be absent; in that case no costume
      // is granted.
      Box_Shop_Customize* box = panel ? panel->curBox_Customize() : nullptr;
      if (!box || !box->Data) {
        LogEmpty("Shop_Customize");
        break;
      }
      _drawCustomize = *box->Data;
      NoteCostume(_drawCustomize);
      game.GainCustomize(_drawCustomize.CodeName, "Purchase_Customize");
      panel->OnCheckInPossession_Customize();
      break;
    }
    case GachaType::AdvertisingBalloon: {
      if (!drawer) break;
      // The balloon draws twice: first whether it holds furniture, then the piece or the item
      // itself.
      if (drawer->DrawFromBalloonType() == "Furniture") {
        furnitureDraw(drawer->DrawFromBalloon(), "AdvertisingBalloon", false);
      } else {
        const std::string item = drawer->DrawFromBalloonItem();
        int amount = 0;
        if (item == "Chur" || item == "Catnip") amount = 1;
        else if (item == "Diamond") amount = 10;
        else if (item == "FishCoin") amount = 50;
        NoteItem(item);
        if (item == "Diamond") {
          // Diamonds change only through the server.
          DataManager& data = Managers::Data();
          // The rows are copied through JSON before EarnDiamond is called, so the dump describes
          // the player as he was before this gift and the live list is not touched.
          const RecordList<Json_Client_Player> copy =
              ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
          const bool sent = game.EarnDiamond({.type = "AdvertisingBalloon",
                                              .subId = 0,
                                              .value = static_cast<double>(amount),
                                              .cause = "AdvertisingBalloon",
                                              .dump = ServerManager::CreateDump("Player", RecordRowsToJson(copy)),
                                              .done = [] {},
                                              .isEffect = true});
          (void)sent;  // a refused call leaves the balance as it was
        } else {
          game.GainPlayerItem(item, "AdvertisingBalloon", engine::BigNumber(amount));
        }
      }
      break;
    }
    case GachaType::Travel:
      furnitureDraw(drawer ? drawer->DrawTravel() : std::nullopt, "Travel", false);
      break;
    case GachaType::Customize: {
      const auto costume = drawer ? drawer->DrawCostume() : std::nullopt;
      if (!costume) {
        LogEmpty("Customize");
        break;
      }
      // Kept in the member because ToMove reads its Category after the reveal, to open the
      // wardrobe on the right tab.
      _drawCustomize = *costume;
      NoteCostume(_drawCustomize);
      game.GainCustomize(_drawCustomize.CodeName, "Shop_CustomizeAD");
      break;
    }
    case GachaType::Furniture:
    case GachaType::House:
    case GachaType::Landmark:
      if (_selectedFurnitureName.empty()) {
        LogEmpty("Purchase_Furniture");
        break;
      }
      // The piece comes from Init rather than from a draw. The event and, for a house, the
      // decoration check follow the grant so that they see the new quantity.
      GrantFurniture(_selectedFurnitureName, "Purchase_Furniture", false);
      Managers::Observer().eGainFurniture.Invoke();
      if (_gachaType == GachaType::House) Managers::Data().Check_DecoPoint();
      break;
    case GachaType::Salesman_Furniture:
      // The salesman kinds read the selection held by SalesmanManager. Hide clears it, so it must
      // still be set when StartGacha runs.
      if (salesman.SelectedFurniture) GrantFurniture(salesman.SelectedFurniture->CodeName, "Purchase_Salesman", true);
      else LogEmpty("Salesman_Furniture");
      break;
    case GachaType::Salesman_Customize:
      if (salesman.SelectedCustomize) {
        _drawCustomize = *salesman.SelectedCustomize;
        NoteCostume(_drawCustomize);
        game.GainCustomize(_drawCustomize.CodeName, "Purchase_Salesman");
      } else {
        LogEmpty("Salesman_Customize");
      }
      break;
    case GachaType::Salesman_Item:
      if (salesman.SelectedItem) {
        _shown.y = 100;
        NoteItem(salesman.SelectedItem->CodeName);
        game.GainPlayerItem(salesman.SelectedItem->CodeName, "Purchase_Salesman", engine::BigNumber(1));
      } else {
        LogEmpty("Salesman_Item");
      }
      break;
    case GachaType::Campfire: {
      std::vector<Json_Model_PlayerInventory> rows;
      // Leaves the rows with an Index below 500 whose currency CampfireSkips does not rule out.
      // Null rows are passed over, and the list may end up empty.
      for (const auto& row : Managers::Data().Model_PlayerInventoryList)
        if (row && row->Index < 500 && !CampfireSkips(rewards::CurrencyOf(row->Index)))
          rows.push_back(*row);
      if (rows.empty()) {
        LogEmpty("Campfire");
        break;
      }
      // front() needs at least one row, hence the check above. The row is copied, so it does not
      // depend on the shuffled list living on.
      const Json_Model_PlayerInventory item = Murkhollow::Utils::Random::ShuffleList(rows).front();
      // One piece unless named here: "Chur" and "Catnip" give 10, "Coin" gives 100.
      int amount = 1;
      if (item.CodeName == "Chur" || item.CodeName == "Catnip") amount = 10;
      else if (item.CodeName == "Coin") amount = 100;
      _shown.y = 100;
      NoteItem(item.CodeName);
      game.GainPlayerItem(item.CodeName, "Reward_Campfire", engine::BigNumber(amount));
      break;
    }
    case GachaType::Tutorial:
    case GachaType::None:
      break;
  }
  // Remembered so that Confirm can tell the salesman's popup to check its box again; the handle is
  // tested there, as that popup may have closed meanwhile.
  if (_gachaType == GachaType::Salesman_Furniture || _gachaType == GachaType::Salesman_Customize ||
      _gachaType == GachaType::Salesman_Item)
    _salesmanPopup =
        engine::Handle<engine::GameObject>(Managers::UI().PopupInstance<engine::GameObject>("Popup_Salesman"));
}

// Shows what Grant noted, once per grant: a call with nothing pending returns at once, so an
// animation ending after a forced reveal does nothing.
void Popup_Gacha::Gacha() {
  if (!_revealPending) return;
  _revealPending = false;
  _skipBtn->SetActive(false);
  _newTMP->SetActive(false);
  _animObj->SetActive(false);
  _itemName->SetText("");
  // The default text is written first because ShowNoted replaces it only for costumes; a kept
  // popup would otherwise show the text of its last reward.
  _moveTMP->SetText(TranslateHandler::ReadText("Button_Deploy"));
  ShowNoted();
  if (_itemSeq) _itemSeq->Restart();
  // The action is not cleared, so it runs again when the bonus furniture is revealed.
  if (_action) _action();
}

// For closing before the animation has ended: the caller's action still runs, since it may have
// work waiting on the reveal. The item's sequence is then paused, so EnableButton does not run on
// a closing popup.
void Popup_Gacha::RevealIfPending() {
  if (!_revealPending) return;
  Gacha();
  if (_itemSeq) _itemSeq->Pause();
}

void Popup_Gacha::EnableButton() {
  if (_chewyTween) _chewyTween->Restart();
  // Lets Hide and the bonus button work again after CompleteAD had blocked them.
  _isTouchedBtn = false;
  _itemEffect->SetActive(true);
  _namePanel->SetActive(true);
  // Shows the three buttons, and the checks below then take away those the kind or the state has
  // no use for.
  for (engine::ui::Button* button : _buttons) button->gameObject()->SetActive(true);
  engine::GameObject* bonus = _buttons[kBonus]->gameObject();
  engine::GameObject* move = _buttons[kMove]->gameObject();
  // The bonus stays only for kind Gacha and only until its advert has been used.
  if (!(_gachaType == GachaType::Gacha && !_isAD)) {
    bonus->SetActive(false);
    if (_gachaType == GachaType::Travel || _gachaType == GachaType::Customize || _gachaType == GachaType::House)
      move->SetActive(false);
  }
  // Items have no place to go: their move button would only hide the buttons.
  if (_gachaType == GachaType::Salesman_Item || _gachaType == GachaType::Campfire) move->SetActive(false);
  if (!Managers::UI().MainHousing) move->SetActive(false);
  if (_isTutorial) {
    bonus->SetActive(false);
    _buttons[kConfirm]->gameObject()->SetActive(false);
    // The guide comes two frames later, when the popup may be gone. It therefore holds a handle to
    // the button and checks it, and the managers, before pointing at it.
    engine::Handle<engine::GameObject> target(move);
    DeferredCallHelper::SkipFrame(
        [target] {
          if (!Managers::Instance() || !target) return;
          TutorialManager& tutorial = Managers::Tutorial();
          tutorial.HideTouchGuide(false);
          tutorial.ShowTouchGuide(target.Get(), 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
          tutorial.ShowGuideText({245, -270, 0}, 106);
        },
        2);
  }
}

void Popup_Gacha::GetBonus() {
  if (_isTouchedBtn) return;
  PlayButtonSound();
  // The popup may be closed while the advert plays. The handle then comes back empty, CompleteAD
  // does not run and the grant is not settled here.
  engine::Handle<Popup_Gacha> self(this);
  // The second furniture is owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {{kBonusGrant, kBonusKind, "", engine::BigNumber(1), "Gacha"}},
      [self] {
        if (Popup_Gacha* popup = self.Get()) popup->CompleteAD();
      },
      "GachaBonus", engine::BigNumber(1), this);
}

// Pays an owed bonus without the popup, so it draws through the drawer's static method. The cause
// travels in the grant and is the same "Gacha" that the popup's own grant uses; a draw without a
// name pays nothing.
void Popup_Gacha::PayBonus(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  if (const std::optional<std::string> name = GachaDrawer::DrawShopFurniture(); name && !name->empty())
    Managers::Game().UpdateFurnitureQty(*name, 1, grant.cause, true, true);
}

void Popup_Gacha::CompleteAD() {
  // Blocks Hide and a second bonus tap until EnableButton clears it after the second reveal.
  _isTouchedBtn = true;
  _isAD = true;
  tw::Kill(_itemImg->gameObject());
  if (_chewyTween) _chewyTween->Pause();
  // Hides the first item while the postman walks again; the item's sequence scales the second one
  // up.
  _itemImg->gameObject()->transform().SetLocalScale({0, 0, 0});
  _itemEffect->SetActive(false);
  _namePanel->SetActive(false);
  for (engine::ui::Button* button : _buttons) button->gameObject()->SetActive(false);
  // The advert paid for the second furniture: it is granted now, the walk only shows it.
  Grant();
  // Settled only after the grant, so a stop between the two leaves the furniture owed rather than
  // lost.
  owed_grants::Settle(kBonusGrant);
  _revealPending = true;
  // The skip button was hidden by the first reveal and is not shown again, so this walk plays to
  // its end.
  _postmanAnimation->StartAnimation(true);
}

void Popup_Gacha::ToMove() {
  PlayButtonSound();
  _itemEffect->SetActive(false);
  _namePanel->SetActive(false);
  // Hidden before the transition starts, so that a second tap cannot start another.
  for (engine::ui::Button* button : _buttons) button->gameObject()->SetActive(false);
  UIManager& ui = Managers::UI();
  if (_isTutorial) {
    ui.ShowPopup("MainHousing");
    return;
  }
  switch (_gachaType) {
    case GachaType::Gacha:
    case GachaType::Shop_Furniture:
    case GachaType::AdvertisingBalloon:
    case GachaType::Furniture:
    case GachaType::Landmark:
    case GachaType::Salesman_Furniture: {
      // The transition's callback closes this popup before placing the furniture, so it holds its
      // own shared pointer and uses no member. A null record only closes the popups.
      std::shared_ptr<Json_Client_Furniture> furniture = _clientFurniture;
      ui.PlayTransition(
          TransitionType::Ink,
          [furniture] {
            if (!Managers::Instance()) return;
            Managers::UI().ForcedHideAllPopup();
            if (furniture) Managers::Housing().TryInstantPlace(furniture);
          },
          InkSprite::Pattern_14);
      break;
    }
    case GachaType::Shop_Customize:
      ui.PlayTransition(
          TransitionType::Ink,
          [] {
            if (!Managers::Instance()) return;
            Managers::UI().ForcedHideAllPopup();
            Managers::UI().ShowPopup("Customize");
          },
          InkSprite::Pattern_14);
      break;
    case GachaType::Customize:
    case GachaType::Salesman_Customize: {
      // Copied out for the callback, which runs after this popup may have been closed.
      const std::string category(CostumeTypeName(static_cast<CostumeType>(_drawCustomize.Category)));
      ui.PlayTransition(
          TransitionType::Ink,
          [category] {
            if (!Managers::Instance()) return;
            Managers::UI().ForcedHideAllPopup();
            // The category can only be sent to an open popup, so it waits for the wardrobe to be
            // shown.
            Managers::UI().ShowPopupThen<engine::GameObject>("Customize", [category](engine::GameObject&) {
              Managers::UI().SendToOpenPopup("Customize", "SelectCategory", category);
            });
          },
          InkSprite::Pattern_14);
      break;
    }
    case GachaType::Tutorial:
      ui.ForcedHideAllPopup();
      ui.ShowPopup("MainHousing");
      break;
    // Travel, House, Salesman_Item and Campfire have no destination; EnableButton hides their move
    // button.
    default:
      break;
  }
}

// Brings the popups and objects behind this one up to date by kind, then closes through Hide.
void Popup_Gacha::Confirm() {
  UIManager& ui = Managers::UI();
  if (_gachaType == GachaType::Customize)
    if (auto* customize = ui.PopupInstance<Popup_Customize>("Popup_Customize")) customize->RefreshCategory();
  if (_gachaType == GachaType::Campfire) {
    // The state goes to 0 and is saved before the keeper is told to check it.
    if (Json_Client_Campfire* campfire = Managers::Data().CampfireData()) campfire->State = 0;
    Managers::Data().Save(StorableDataType::Campfire, false);
    if (NPC_Campfire* keeper = Managers::Character().Campfire.Get()) keeper->CheckState();
  }
  if (_gachaType == GachaType::Furniture) {
    ui.SendToOpenPopup("Shop_FurnitureSetLearnMore", "UpdatePreviewFurniture");
    ui.SendToOpenPopup("Shop_FurniturePackageSetLearnMore", "UpdatePreviewFurniture");
    ui.SendToOpenPopup("Shop_FurnitureSetLearnMore", "CheckCollecting");
  }
  if (engine::GameObject* popup = _salesmanPopup.Get()) popup->SendMessage("CheckOwnedSelectedBox");
  Hide();
}

void Popup_Gacha::Hide() {
  PlayButtonSound();
  // Only the first close counts, and none is accepted between the bonus advert's reward and its
  // reveal.
  if (_isTouchedBtn) return;
  _isTouchedBtn = true;
  RevealIfPending();
  if (UI_TravelSouvenirs* souvenirs = Managers::UI().TravelSouvenirs.Get()) {
    souvenirs->SetExit();
    souvenirs->Enable();
  }
  SalesmanManager& salesman = Managers::Salesman();
  // Cleared only here, after Grant has used them, so that a later reveal cannot grant an old
  // selection.
  salesman.SelectedFurniture.reset();
  salesman.SelectedCustomize.reset();
  salesman.SelectedItem.reset();
  Managers::FurnitureAbility().Init();
  SystemPopup::Hide();
}

// Closes without the button sound or the _isTouchedBtn check, and leaves the salesman's selection
// and the souvenirs alone; a pending reveal still runs its action.
void Popup_Gacha::ForcedHide() {
  RevealIfPending();
  SystemPopup::ForcedHide();
}

// The way in for callers in code. Showing the popup comes first, as OnEnable builds the tweens the
// reveal needs. When it cannot open, null is returned, nothing is granted and the action does not
// run.
Popup_Gacha* Popup_Gacha::Reveal(GachaType type, std::string selectedFurniture, std::function<void()> action) {
  Popup_Gacha* popup = Managers::UI().ShowPopup<Popup_Gacha>("Gacha");
  if (!popup) return nullptr;
  popup->Init(type, std::move(selectedFurniture));
  popup->StartGacha(std::move(action));
  return popup;
}

void Popup_Gacha::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Gacha>("Popup_Gacha");
  ComponentRegistry::Register<GachaClosetAnimation>("GachaClosetAnimation");
  ComponentRegistry::Register<GachaPostmanAnimation>("GachaPostmanAnimation");
  ComponentRegistry::Register<GachaBoxEffector>("GachaBoxEffector");
  // These two operations let callers start a reveal by name; "Init" must be sent before
  // "StartGacha".
  ComponentRegistry::RegisterOperation<Popup_Gacha>("Init", &Popup_Gacha::InitPacked);
  ComponentRegistry::RegisterOperation<Popup_Gacha>("StartGacha", &Popup_Gacha::StartGachaPacked);
  PopupFacility::RegisterFactory("Popup_Gacha", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Gacha", {1000, 1600});
    engine::GameObject* root = layout.root.get();
    // Awake looks the drawer up on this same object, so it is added before the popup. Without it
    // the drawing kinds would find nothing.
    root->AddComponent<GachaDrawer>();
    auto* popup = root->AddComponent<Popup_Gacha>();
    engine::GameObject* c = layout.container;

    // The wardrobe.
    engine::GameObject* closetObj = AddPanel(c, "GachaCloset", {0, 0}, {600, 800});
    auto* closet = closetObj->AddComponent<GachaClosetAnimation>();
    // The wardrobe's picture is used without a null check, so it must be set; its opened picture
    // and effects are optional.
    closet->_closet = AddPanel(closetObj, "Img_Closet", {0, 0}, {500, 700})->AddComponent<engine::ui::Image>();
    closet->_opendSprite = AddPanel(closetObj, "Img_ClosetOpened", {0, 0}, {500, 700});
    closet->_opendSprite->AddComponent<engine::ui::Image>();
    closet->_boxEffect = AddPanel(closetObj, "Effect_Box", {0, 0}, {10, 10})->AddComponent<engine::ParticleSystem>();
    closet->_dustEffect = AddPanel(closetObj, "Effect_Dust", {0, 0}, {10, 10})->AddComponent<engine::ParticleSystem>();
    closet->Popup = engine::Handle<Popup_Gacha>(popup);
    popup->_closetAnimation = closet;

    // The postman and his mail box.
    engine::GameObject* postObj = AddPanel(c, "GachaPostman", {0, 0}, {1000, 1600});
    auto* postman = postObj->AddComponent<GachaPostmanAnimation>();
    postman->_background = AddPanel(postObj, "Background", {0, 0}, {1000, 1600});
    postman->_background->AddComponent<engine::ui::Image>();
    postman->_firstScene = AddPanel(postObj, "FirstScene", {0, 0}, {1000, 1600});
    postman->_postman = AddPanel(postObj, "Postman", {-700, -300}, {300, 400});
    postman->_postmanAni = postman->_postman->AddComponent<engine::Animator>();
    // The box starts in the first scene; a walk moves it under the postman, and the toss or a skip
    // brings it back.
    postman->_postBox = AddPanel(postman->_firstScene, "PostBox", {0, 0}, {200, 200});
    postman->_gachaBoxAni = postman->_postBox->AddComponent<engine::Animator>();
    auto* effector = postman->_postBox->AddComponent<GachaBoxEffector>();
    effector->_image = postman->_postBox->AddComponent<engine::ui::Image>();
    effector->_boxEffect = AddPanel(postman->_postBox, "Effect_Box", {0, 0}, {10, 10})->AddComponent<engine::ParticleSystem>();
    // The effector and the wardrobe each need this handle to reach Gacha(); with an empty one the
    // animation would end without a reveal.
    effector->_gachaPopup = engine::Handle<Popup_Gacha>(popup);
    postman->Effector = effector;
    popup->_postmanAnimation = postman;

    // The item and its buttons.
    popup->_itemEffect = AddPanel(c, "Img_Effect", {0, 50}, {600, 600});
    popup->_itemImg = AddPanel(c, "Img_Item", {0, 50}, {200, 200})->AddComponent<engine::ui::Image>();
    popup->_newTMP = AddCodeLabel(c, "Txt_New", {-150, 200}, {200, 60}, "New")->gameObject();
    popup->_animObj = AddCodeLabel(c, "Txt_Animated", {150, 200}, {200, 60}, "Animated")->gameObject();
    popup->_namePanel = AddPanel(c, "Panel_Name", {0, -250}, {700, 100});
    popup->_itemName = AddLabel(popup->_namePanel, "Txt_Name", {0, 0}, {680, 80});
    popup->_skipBtn = AddButton(c, "Btn_Skip", {380, 720}, "Skip", OnPopup(root, &Popup_Gacha::Skip_Animation))->gameObject();
    popup->_buttons[kBonus] = AddButton(c, "Btn_Bonus", {-300, -550}, "Button_Bonus", OnPopup(root, &Popup_Gacha::GetBonus));
    popup->_buttons[kConfirm] = AddButton(c, "Btn_Confirm", {0, -550}, "Confirm", OnPopup(root, &Popup_Gacha::Confirm));
    popup->_buttons[kMove] = AddButton(c, "Btn_Move", {300, -550}, "Button_Deploy", OnPopup(root, &Popup_Gacha::ToMove));
    popup->_moveTMP = AddLabel(popup->_buttons[kMove]->gameObject(), "Txt_Move", {0, 0}, {240, 60});
    return std::move(layout.root);
  });
}
