/*
 * Compares the running version with the limit and recommended ones and shows one of two panels,
 * chosen by the type given to Init. Move opens the stored address and leaves the popup up. Awake
 * clears the hideable flag, so of the buttons built here only "Later" on the recommended panel
 * closes the popup, and that close goes on to the server check.
 */
#include "account/popups/Popup_RequireUpdate.h"

#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Application.h"
#include "server/OxtelService.h"

void Popup_RequireUpdate::Awake() {
  SystemPopup::Awake();
  if (PopupHide* hider = Hider()) hider->_isHideable = false;
}

void Popup_RequireUpdate::Init(int type, std::string url) {
  // Kept for Move, which runs later from a button and takes no arguments.
  _updateUrl = std::move(url);
  // Both panels go off first because the factory leaves them on and an earlier Init may have shown
  // the other one. A type other than 0 or 1 therefore shows the versions with no panel and no
  // button.
  if (_forcedPanel) _forcedPanel->SetActive(false);
  if (_recomPanel) _recomPanel->SetActive(false);
  // Both version limits come from the service data, not from the arguments, so it must be loaded
  // before Init.
  const Provider& p = OxtelService::ServiceData.provider;
  if (_limitVersionTMP) _limitVersionTMP->SetText(p.limit_version);
  if (_recomVersionTMP) _recomVersionTMP->SetText(p.recom_version);
  if (_curVersionTMP) _curVersionTMP->SetText(engine::Application::version());
  // 1 is the recommended update, which can be put off; 0 is the forced one, which can't.
  if (type == 1) {
    if (_recomPanel) _recomPanel->SetActive(true);
  } else if (type == 0) {
    if (_forcedPanel) _forcedPanel->SetActive(true);
  }
}

void Popup_RequireUpdate::Move() { engine::Application::OpenURL(_updateUrl); }

// Closing doesn't quit: the server check runs from here, so it waits until the player has chosen
// "Later".
void Popup_RequireUpdate::OnHideEffects() { OxtelService::CheckServer(); }

void Popup_RequireUpdate::Register() {
  engine::ComponentRegistry::RegisterOperation<Popup_RequireUpdate, std::tuple<int, std::string>>(
      "Init", &Popup_RequireUpdate::InitPacked);
  PopupFacility::RegisterFactory("Popup_RequireUpdate", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("RequireUpdate");
    auto* popup = layout.root->AddComponent<Popup_RequireUpdate>();
    engine::GameObject* versions = AddPanel(layout.container, "Versions", {0, 120}, {760, 200});
    AddCodeLabel(versions, "Txt_LimitCaption", {-200, 60}, {300, 60}, "RequireUpdate_Limit");
    popup->_limitVersionTMP = engine::Handle<engine::ui::Text>(AddLabel(versions, "Txt_LimitVersion", {200, 60}, {300, 60}));
    AddCodeLabel(versions, "Txt_RecomCaption", {-200, 0}, {300, 60}, "RequireUpdate_Recommended");
    popup->_recomVersionTMP = engine::Handle<engine::ui::Text>(AddLabel(versions, "Txt_RecomVersion", {200, 0}, {300, 60}));
    AddCodeLabel(versions, "Txt_CurCaption", {-200, -60}, {300, 60}, "RequireUpdate_Current");
    popup->_curVersionTMP = engine::Handle<engine::ui::Text>(AddLabel(versions, "Txt_CurVersion", {200, -60}, {300, 60}));

    // The forced and recommended panels have the same position and size, so they would overlap if
    // both were active; Init keeps at most one on.
    engine::GameObject* forced = AddPanel(layout.container, "Panel_Forced", {0, -160}, {760, 260});
    AddCodeLabel(forced, "Txt_Message", {0, 60}, {700, 100}, "RequireUpdate_ForcedMessage");
    AddButton(forced, "Btn_Update", {0, -70}, "Update", OnPopup(layout.root.get(), &Popup_RequireUpdate::Move));
    // Init reaches the panels and version labels only through these handles and skips an empty
    // one, so a panel that is not stored here would never be switched.
    popup->_forcedPanel = engine::Handle<engine::GameObject>(forced);

    engine::GameObject* recom = AddPanel(layout.container, "Panel_Recommended", {0, -160}, {760, 260});
    AddCodeLabel(recom, "Txt_Message", {0, 60}, {700, 100}, "RequireUpdate_RecommendedMessage");
    AddButton(recom, "Btn_Update", {-160, -70}, "Update", OnPopup(layout.root.get(), &Popup_RequireUpdate::Move));
    AddButton(recom, "Btn_Later", {160, -70}, "Later", OnPopup(layout.root.get(), &Popup_RequireUpdate::Hide));
    popup->_recomPanel = engine::Handle<engine::GameObject>(recom);
    return std::move(layout.root);
  });
}
