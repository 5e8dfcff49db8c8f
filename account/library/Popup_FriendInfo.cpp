/*
 * Fills a card for one friend from the data tables. Init looks up the model row, and the three
 * setters then read _model, whose CodeName picks the icon, the text keys and whether a level
 * shows. The factory in Register builds an unfilled card and stores raw pointers to its widgets,
 * so Init can run only on a card the factory has made.
 */
#include "account/library/Popup_FriendInfo.h"

#include <fmt/format.h>

#include "account/library/EncycLayout.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/records/Json_Client_Resident.h"

namespace {

// The credit lines of the two residents whose looks supporters gave the town.
const char* SupporterLine(const std::string& codeName) {
  if (codeName == "Resident_005") return "Designed with Bramble Hollis, a supporter of the town";
  if (codeName == "Resident_006") return "Designed with Wren Oakridge, a supporter of the town";
  // Null tells SetLevel to leave the credit line hidden.
  return nullptr;
}

}  // namespace

void Popup_FriendInfo::Init(int32_t idx) {
  const LibraryDataHandler& library = DataFinder::Library();
  // _model has to be set before the next line and the setters, which look things up by its
  // CodeName.
  _model = library.FindModelFriendBy(idx);
  _client = library.FindClientFriendBy(_model.CodeName);
  SetImage();
  SetTexts();
  SetLevel();
}

void Popup_FriendInfo::SetImage() {
  encyc_layout::SetIcon(_charImage, _model.CodeName);
  auto* rect = _charImage->gameObject()->GetComponent<engine::ui::RectTransform>();
  // Both branches set scale and position, so a card filled again does not keep the former friend's
  // layout. At 0.7 the 400 by 400 portrait shows as 280 by 280.
  if (_model.CodeName.find("Celeb") != std::string::npos) {
    _charImage->transform().SetLocalScale({0.7f, 0.7f, 0.7f});
    rect->anchoredPosition = {-20, 108};
  } else {
    _charImage->transform().SetLocalScale({1, 1, 1});
    rect->anchoredPosition = {0, 150};
  }
}

void Popup_FriendInfo::SetTexts() {
  _nameTMP->SetText(TranslateHandler::ReadText(_model.CodeName));
  _contentTMP->SetText(TranslateHandler::ReadText(_model.CodeName + "_Content"));
}

void Popup_FriendInfo::SetLevel() {
  // Hidden first, so the early return below and a resident without a credit line both leave it
  // off.
  _supportTMP->gameObject()->SetActive(false);
  if (_model.CodeName.find("Resident") == std::string::npos) {
    _levelPanel->SetActive(false);
    return;
  }
  _levelPanel->SetActive(true);
  const auto resident = DataFinder::Resident().FindClientResidentBy(_model.CodeName);
  // A resident without a client record shows level 0.
  _levelTMP->SetText(fmt::format("{0}", resident ? resident->Level : 0));
  if (const char* line = SupporterLine(_model.CodeName)) {
    _supportTMP->SetText(line);
    _supportTMP->gameObject()->SetActive(true);
  }
}

void Popup_FriendInfo::Register() {
  engine::ComponentRegistry::Register<Popup_FriendInfo>("Popup_FriendInfo");
  PopupFacility::RegisterFactory("Popup_FriendInfo", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("FriendInfo", {800, 900});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_FriendInfo>();
    popup->_charImage = encyc_layout::AddImage(layout.container, "Img_Character", {0, 150}, {400, 400});
    popup->_nameTMP = AddLabel(layout.container, "Txt_Name", {0, -90}, {600, 60});
    popup->_contentTMP = AddLabel(layout.container, "Txt_Content", {0, -190}, {700, 120});
    popup->_supportTMP = AddLabel(layout.container, "Txt_Support", {0, -290}, {700, 50});
    popup->_levelPanel = AddPanel(layout.container, "LevelPanel", {-280, 350}, {160, 80});
    popup->_levelTMP = AddLabel(popup->_levelPanel, "Txt_Level", {0, 0}, {140, 60});
    AddButton(layout.container, "Btn_Close", {300, 380}, "Close", OnPopup(root, &Popup_FriendInfo::OnHide));
    // A member of a local is not moved implicitly on return, so the move is written out.
    return std::move(layout.root);
  });
}
