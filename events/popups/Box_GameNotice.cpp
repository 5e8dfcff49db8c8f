/*
 * Builds and fills one tappable notice row. Make creates it once for its panel, Init can refill it
 * with another notice, and a tap passes the row's stored notice back to the panel, which opens it.
 */
#include "events/popups/Box_GameNotice.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/popups/Panel_GameNotice.h"

Box_GameNotice* Box_GameNotice::Make(engine::GameObject* parent, std::string name, Panel_GameNotice* panel) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, {760, 110});
  root->AddComponent<engine::ui::Image>()->sprite = "Box_GameNotice";
  auto* box = root->AddComponent<Box_GameNotice>();
  box->_panel = panel;
  box->_titleTMP = AddLabel(root, "Txt_Title", {0, 0}, {720, 90});
  engine::Handle<engine::GameObject> owner(root);
  root->AddComponent<engine::ui::Button>()->onClick.Add(root, [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_GameNotice>()) b->OnSelect();
  });
  // The panel takes inactive rows as free and activates them after Init, so a new row is not seen
  // before it has a title.
  root->SetActive(false);
  return box;
}

void Box_GameNotice::Init(const Main_NoticeData& data) {
  // The row keeps its own copy, so replacing the link of notice 8 leaves the panel's list
  // unchanged and a later tap does not depend on that list.
  _noticeData = data;
  if (_noticeData.id == kRewardPageNotice) _noticeData.link = kRewardPageLink;
  _titleTMP->SetText(_noticeData.title);
  engine::Debug::Log(fmt::format("!!! Start Time : {0}",
                                 engine::text::FormatDateTime(engine::DateTime::FromUnixSeconds(_noticeData.start_at))));
  if (Managers::Instance()) Managers::Font().SetupFont(*_titleTMP);
}

void Box_GameNotice::OnSelect() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (_panel) _panel->SelectNotice(_noticeData);
}
