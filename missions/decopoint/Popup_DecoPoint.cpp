/*
 * Draws the list of ratings each time the popup is enabled, reusing the row boxes held by handle
 * in _decoBoxLists. Init writes the points and the rating 1 heading, then SetBox gives each table
 * row the first inactive box, or a new one from CreateBox. This depends on OnDisable having
 * switched the old rows off.
 */
#include "missions/decopoint/Popup_DecoPoint.h"

#include <fmt/format.h>

#include "account/library/EncycLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/decopoint/Box_DecoPoint_Reward.h"

namespace {

// Must match the height of 110 that Box_DecoPoint_Reward::Make gives its panel.
constexpr float kRowHeight = 110;
constexpr float kRowGap = 8;

}  // namespace

void Popup_DecoPoint::OnEnable() {
  SystemPopup::OnEnable();
  Init();
}

void Popup_DecoPoint::OnDisable() {
  // Frees the rows for the next opening. Left active they would not be picked again, and a table
  // of 30 ratings would show 60 rows the second time.
  for (auto& h : _decoBoxLists)
    if (Box_DecoPoint_Reward* box = h.Get()) box->gameObject()->SetActive(false);
}

void Popup_DecoPoint::Init() {
  _decopointTMP->SetText(fmt::format("{0} : {1}", TranslateHandler::ReadText("MyDecoPoint"), Managers::Data().DecoPoint));
  std::string first = TranslateHandler::ReadText("Rating");
  // The 3 is the length of {L}; a text without the mark is left as it is.
  if (const auto at = first.find("{L}"); at != std::string::npos) first.replace(at, 3, "1");
  _firstTMP->SetText(first);
  Managers::Font().SetupFont(std::vector<engine::ui::Text*>{_decopointTMP, _firstTMP});
  SetBox();
}

void Popup_DecoPoint::SetBox() {
  const auto& rows = Managers::Data().Model_DecoPoint_RewardList;
  for (const auto& row : rows) {
    Box_DecoPoint_Reward* box = nullptr;
    for (auto& h : _decoBoxLists)
      if (Box_DecoPoint_Reward* b = h.Get(); b && !b->gameObject()->activeSelf()) {
        box = b;
        break;
      }
    if (!box) box = CreateBox();
    // Switched on before the next row is handled, or that search would find the same box again.
    box->gameObject()->SetActive(true);
    box->Init(row);
  }
  // Called last, once the number of active rows is settled.
  encyc_layout::FitScrollContent(_boxContent);
}

Box_DecoPoint_Reward* Popup_DecoPoint::CreateBox() {
  Box_DecoPoint_Reward* box = Box_DecoPoint_Reward::Make(_boxContent, static_cast<int>(_decoBoxLists.size()) + 1);
  _decoBoxLists.emplace_back(box);
  return box;
}

void Popup_DecoPoint::Register() {
  engine::ComponentRegistry::Register<Popup_DecoPoint>("Popup_DecoPoint");
  PopupFacility::RegisterFactory("Popup_DecoPoint", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("DecoPoint", {1000, 1600});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_DecoPoint>();
    popup->_decopointTMP = AddLabel(layout.container, "Txt_DecoPoint", {-100, 720}, {600, 60});
    popup->_firstTMP = AddLabel(layout.container, "Txt_First", {-300, 640}, {300, 50});
    popup->_boxContent = encyc_layout::MakeScrollList(layout.container, "Ratings", {0, -40}, {900, 1300},
                                                      {900, kRowHeight}, {0, kRowGap}, 1);
    AddButton(layout.container, "Btn_Close", {400, 720}, "Close", OnPopup(root, &Popup_DecoPoint::OnHide))
        ->gameObject()
        ->GetComponent<engine::ui::RectTransform>()
        ->sizeDelta = {120, 80};
    return std::move(layout.root);
  });
}
