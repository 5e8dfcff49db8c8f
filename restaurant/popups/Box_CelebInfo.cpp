/*
 * Builds an ability row in code and fills it from plain values. Make creates the child controls
 * and stores their pointers, which Init uses without checking, so a row should come from Make.
 * Init may be called again to show other values.
 */
#include "restaurant/popups/Box_CelebInfo.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/utils/StringUtility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

Box_CelebInfo* Box_CelebInfo::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {760, 100});
  auto* box = go->AddComponent<Box_CelebInfo>();
  box->_imgPanel = go->AddComponent<engine::ui::Image>();
  box->_txtReqLevel = AddLabel(go, "Txt_ReqLevel", {-320, 0}, {100, 60});
  box->_txtStats = AddLabel(go, "Txt_Stats", {60, 0}, {600, 80});
  box->_lockedMark = AddPanel(go, "Img_Locked", {-320, 0}, {80, 80});
  box->_lockedMark->AddComponent<engine::ui::Image>();
  return box;
}

void Box_CelebInfo::Init(std::string_view ability, double value, int curLevel, int reqLevel) {
  std::string text = TranslateHandler::ReadText(ability);
  // The translated text carries the word Replace where the number belongs: "Tips +Replace%" with
  // 15 shows a green 15 in its place.
  Murkhollow::Utils::StringUtility::ReplaceAll(
      text, "Replace", fmt::format("<color=#3DA342>{0}</color>", engine::text::FormatGeneral(value)));
  _txtStats->SetText(text);
  _txtReqLevel->SetText(fmt::format("{0}", engine::text::FormatInt(reqLevel)));
  // The required level itself counts: level 10 against 10 is reached, 9 is not.
  const bool reached = curLevel >= reqLevel;
  _imgPanel->sprite = reached ? kEnabledPanel : kDisabledPanel;
  _lockedMark->SetActive(!reached);
}
