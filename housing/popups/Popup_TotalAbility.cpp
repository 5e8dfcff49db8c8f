/*
 * Start makes one box per listed kind, lets each box decide whether its ability is active, and
 * hides the empty notice if one is. Register must have filled _content before Start runs, because
 * the boxes are created under it.
 */
#include "housing/popups/Popup_TotalAbility.h"

#include <fmt/format.h>

#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "housing/popups/Box_TotalAbility.h"

void Popup_TotalAbility::Start() {
  bool anyShown = false;
  for (int number = kFirstListedKind; number <= kLastListedKind; ++number) {
    // Two digits with a leading zero: 3 gives "Set_Effect_03" and 12 gives "Set_Effect_12".
    const std::string kind = fmt::format("Set_Effect_{:02}", number);
    Box_TotalAbility* box = Box_TotalAbility::Make(_content, "Box_TotalAbility_" + kind);
    box->Init(kind);
    // Asked after Init, which gives the box its kind. Inactive boxes are kept in _boxList as well.
    anyShown = anyShown || box->IsActivated();
    _boxList.push_back(box);
  }
  if (anyShown && _emptyNotice) _emptyNotice->SetActive(false);
}

void Popup_TotalAbility::Register() {
  PopupFacility::RegisterFactory("Popup_TotalAbility", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("TotalAbility", {900, 1200});
    auto* popup = layout.root->AddComponent<Popup_TotalAbility>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 520}, {700, 80}, "TotalAbility_Title");
    popup->_content = AddPanel(layout.container, "Content", {0, -40}, {800, 960});
    popup->_emptyNotice = AddCodeLabel(layout.container, "Txt_Empty", {0, 0}, {700, 120}, "TotalAbility_Empty")
                              ->gameObject();
    AddButton(layout.container, "Btn_Close", {0, -540}, "Close", OnPopup(layout.root.get(), &Popup_TotalAbility::Hide));
    return std::move(layout.root);
  });
}
