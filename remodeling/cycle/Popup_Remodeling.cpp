/*
 * Shows the remodeling popup with its three tabs and builds its whole object tree in code.
 * Register installs the factory; SelectCategory decides which panel and currency display are
 * visible, on each enable and on each tab press. While enabled, the popup listens to the money
 * events to keep the Chur amount current. Closing goes from the button through OnHide, which
 * tidies up the tutorial guide, to Hide, which releases the camera and the popup.
 */
#include "remodeling/cycle/Popup_Remodeling.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "core/widgets/scroll/ScrollViewController.h"
#include "remodeling/cycle/RemodelingPanel.h"
#include "remodeling/cycle/RemodelingTutorialHandler.h"
#include "remodeling/deco/RemodelingDecoPanel.h"
#include "restaurant/management/InformationCategory.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

void Popup_Remodeling::OnEnable() {
  SystemPopup::OnEnable();
  // The flag pairs each subscription with one removal, so repeated enabling never registers the
  // handlers twice.
  if (!_listening && Managers::Instance()) {
    _listening = true;
    ObserverManager& hub = Managers::Observer();
    hub.eUseMoneyByType.Add(this, &Popup_Remodeling::OnMoneyChanged);
    hub.eGainMoneyByType.Add(this, &Popup_Remodeling::OnMoneyChanged);
  }
  // Stays set until OnShowFinished, so it covers the opening animation.
  IsPlayingAnimation = true;
  SelectCategory(kRemodeling);
}

void Popup_Remodeling::OnDisable() {
  // At shutdown the managers can be gone before the popup, and then there is no hub left to
  // unsubscribe from.
  if (!_listening || !Managers::Instance()) return;
  _listening = false;
  ObserverManager& hub = Managers::Observer();
  hub.eUseMoneyByType.Remove(this, &Popup_Remodeling::OnMoneyChanged);
  hub.eGainMoneyByType.Remove(this, &Popup_Remodeling::OnMoneyChanged);
}

void Popup_Remodeling::OnMoneyChanged(MoneyType type) {
  // Both events report every money type; the label shows Chur alone.
  if (type == MoneyType::Chur) UpdateChur();
}

void Popup_Remodeling::UpdateChur() {
  if (_churTMP) _churTMP->SetText(TranslateHandler::ConvertValue(Managers::Game().Chur()));
}

void Popup_Remodeling::OnShowFinished() {
  SystemPopup::OnShowFinished();
  IsPlayingAnimation = false;
}

void Popup_Remodeling::SelectCategory(const std::string& category) {
  if (_seletedCategory) _seletedCategory->Deselected();
  const auto it = _categoryDic.find(category);
  // A name without a tab selects nothing, and since everything is hidden below before the chosen
  // part is shown, such a name leaves the popup without a panel.
  _seletedCategory = it != _categoryDic.end() ? it->second : nullptr;
  if (_seletedCategory) _seletedCategory->Selected();
  _selected = category;
  // Hiding everything first means each branch only has to name what it shows, whichever tab was
  // open before.
  for (engine::GameObject* go : {_catnipUI, _churUI, _remodelingDecoPanel})
    if (go) go->SetActive(false);
  if (_remodelingPanel) _remodelingPanel->gameObject()->SetActive(false);
  UpdateChur();
  if (category == kRemodeling) {
    if (_churUI) _churUI->SetActive(true);
    if (_remodelingPanel) _remodelingPanel->gameObject()->SetActive(true);
  } else if (category == kSquare || category == kFoodmarket) {
    if (_churUI) _churUI->SetActive(true);
    if (_remodelingDecoPanel) {
      _remodelingDecoPanel->SetActive(true);
      if (auto* deco = _remodelingDecoPanel->GetComponent<RemodelingDecoPanel>()) {
        // The two decoration tabs share one panel: true sets it up for the square, false for the
        // food market.
        deco->SetType(category == kSquare);
        deco->SetTapBox();
      }
    }
  }
}

// The close button's way out. The check comes before the sound, so a second tap during closing
// stays silent.
void Popup_Remodeling::OnHide() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  // While this key is held, the lesson's text and pointer may still be on screen and have to go
  // with the popup.
  if (tutorial.ContainsKey(TutorialKey::RemodelingDeco)) {
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(false);
  }
  Hide();
}

void Popup_Remodeling::Hide() {
  if (_isHide) return;
  // Set before the popup is released, so a second call on the way out does nothing.
  _isHide = true;
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->ClearFocus();
  Managers::UI().HidePopup(PopupName());
}

void Popup_Remodeling::Register() {
  PopupFacility::RegisterFactory("Popup_Remodeling", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Remodeling", {1000, 1500});
    auto* popup = layout.root->AddComponent<Popup_Remodeling>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* container = layout.container;
    // Button callbacks hold handles instead of raw pointers and look the component up on each
    // press, so a press after the popup is gone is ignored.
    const engine::Handle<engine::GameObject> owner(root);
    // The tabs stand 300 apart around the centre, at x = -300, 0 and 300.
    float x = -300;
    for (const char* name : {kRemodeling, kSquare, kFoodmarket}) {
      const std::string tab = name;
      auto* button = AddButton(container, "Category_" + tab, {x, 700}, tab, [owner, tab] {
        if (!owner) return;
        if (auto* p = owner->GetComponent<Popup_Remodeling>()) p->SelectCategory(tab);
      });
      // The key is the same string the tab's button passes to SelectCategory, which is how the
      // press finds its tab.
      popup->_categoryDic[tab] = button->gameObject()->AddComponent<InformationCategory>();
      x += 300;
    }
    popup->_catnipUI = AddPanel(container, "UI_Catnip", {-300, 600}, {240, 60});
    popup->_churUI = AddPanel(container, "UI_Chur", {300, 600}, {240, 60});
    popup->_churTMP = AddLabel(popup->_churUI, "Txt_Chur", {0, 0}, {240, 60});

    engine::GameObject* panelObject = AddPanel(container, "RemodelingPanel", {0, 0}, {900, 1100});
    panelObject->AddComponent<TimeKeeper>();
    auto* panel = panelObject->AddComponent<RemodelingPanel>();
    popup->_remodelingPanel = panel;
    panel->_reqLevTMP = AddLabel(panelObject, "Txt_ReqLevel", {0, 300});
    panel->_rewardValueTMP = AddLabel(panelObject, "Txt_RewardValue", {0, 180});
    panel->_countRemodelableTMP = AddLabel(panelObject, "Txt_CountRemodelable", {0, 60});
    const engine::Handle<engine::GameObject> panelOwner(panelObject);
    // Makes a press handler from a panel method and its argument, so the normal and the premium
    // button share OnRemodeling and differ only in the flag, false or true.
    auto onPanel = [panelOwner](void (RemodelingPanel::*method)(bool), bool arg) {
      return [panelOwner, method, arg] {
        if (!panelOwner) return;
        if (auto* p = panelOwner->GetComponent<RemodelingPanel>()) (p->*method)(arg);
      };
    };
    auto* normal = AddButton(panelObject, "Btn_Remodeling", {-200, -200}, "Remodeling_Normal",
                             onPanel(&RemodelingPanel::OnRemodeling, false));
    panel->_remodelBtn = normal->gameObject()->GetComponent<engine::ui::Image>();
    auto* premium = AddButton(panelObject, "Btn_Premium", {200, -200}, "Remodeling_Premium",
                              onPanel(&RemodelingPanel::OnRemodeling, true));
    panel->_premiumBtn = premium->gameObject()->GetComponent<engine::ui::Image>();
    // Both timer panels lie at the height of the two remodel buttons and cover the same area, so
    // they are alternatives to the buttons, not additions.
    panel->_timerObject = AddPanel(panelObject, "Timer", {0, -200}, {700, 200});
    panel->_timeTMP = AddLabel(panel->_timerObject, "Txt_Time", {0, 40}, {500, 60});
    AddButton(panel->_timerObject, "Btn_SkipTimer", {0, -50}, "Remodeling_SkipTimer",
              OnPopup(panelObject, &RemodelingPanel::OnSkipTimer));
    panel->_dailyTimer = AddPanel(panelObject, "DailyTimer", {0, -200}, {700, 200});
    panel->_dailyTimeTMP = AddLabel(panel->_dailyTimer, "Txt_DailyTime", {0, 0}, {500, 60});

    RemodelingDecoPanel* deco = RemodelingDecoPanel::Make(container);
    popup->_remodelingDecoPanel = deco->gameObject();
    // Above the tab row's right end, clear of the tabs.
    auto* close = AddButton(container, "Btn_Close", {370, 810}, "Close", OnPopup(root, &Popup_Remodeling::OnHide));

    // The lesson is wired last because it refers to the decoration panel, the tabs and the close
    // button, which must exist by now.
    auto* lesson = root->AddComponent<RemodelingTutorialHandler>();
    lesson->_decoPanel = deco;
    lesson->_tapScrollView = deco->_panelList->GetComponent<ScrollViewController>();
    lesson->_detailScrollView = deco->_panelDetail->GetComponent<ScrollViewController>();
    lesson->_categoryBtn = popup->_categoryDic[kSquare]->gameObject();
    lesson->_hideBtn = close->gameObject();
    // The blocked objects are the other two tabs, the remodeling panel and the decoration panel's
    // _prevBtn. The square tab and the close button are left out, as the lesson refers to them
    // itself.
    lesson->_touchBlockObjects = {popup->_categoryDic[kRemodeling]->gameObject(),
                                  popup->_categoryDic[kFoodmarket]->gameObject(), panelObject, deco->_prevBtn};
    // A member of a local is not moved implicitly on return, so ownership of the tree is handed
    // over explicitly. The pointers wired above stay valid, since the objects themselves do not
    // move.
    return std::move(layout.root);
  });
}
