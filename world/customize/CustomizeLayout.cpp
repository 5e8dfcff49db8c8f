/*
 * Offers free functions that build and fill widgets for the popups and keep nothing between calls.
 * Names travel from the player row to the fields in ShowStoredNames and back in StoreNames, with
 * length and stored form set by customize_names. ArrangeCells stands apart from these: it counts
 * only active cells, so it has to run again after cells are shown or hidden.
 */
#include "world/customize/CustomizeLayout.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "state/records/Json_Client_Player.h"
#include "world/characters/SpineController.h"
#include "world/customize/CustomizeNames.h"

namespace customize_layout {

SpineController* AddPortrait(engine::GameObject* parent, std::string name, std::string character,
                             engine::Vector2 position) {
  engine::GameObject* go = popup_layout::AddPanel(parent, std::move(name), position, {300, 500});
  auto* graphic = go->AddComponent<engine::SkeletonGraphic>();
  graphic->skeletonDataPath = "Spine/Character/Human/Human_SkeletonData";
  auto* spine = go->AddComponent<SpineController>();
  spine->_characterName = std::move(character);
  return spine;
}

engine::ui::InputField* AddNameField(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  engine::GameObject* go = popup_layout::AddPanel(parent, std::move(name), position, {400, 80});
  go->AddComponent<engine::ui::Image>()->sprite = "InputField";
  auto* field = go->AddComponent<engine::ui::InputField>();
  field->characterLimit = static_cast<int>(customize_names::kMaxNameLength);
  field->richText = false;
  return field;
}

void ShowStoredNames(engine::ui::InputField* player, engine::ui::InputField* partner) {
  // Sets the limit and plain text again, since a field passed in need not come from AddNameField;
  // either field may be null.
  for (engine::ui::InputField* field : {player, partner}) {
    if (!field) continue;
    field->characterLimit = static_cast<int>(customize_names::kMaxNameLength);
    field->richText = false;
  }
  // Without managers or a player row the fields are still readied, only left without a stored
  // name.
  const Json_Client_Player* row = Managers::Instance() ? Managers::Data().PlayerData() : nullptr;
  if (!row) return;
  // Filled without notifying, so that showing a stored name does not count as an edit by the
  // player.
  if (player && !row->Name_Player.empty()) player->SetTextWithoutNotify(row->Name_Player);
  if (partner && !row->Name_Partner.empty()) partner->SetTextWithoutNotify(row->Name_Partner);
}

bool StoreNames(const engine::ui::InputField* player, const engine::ui::InputField* partner, bool trim) {
  DataManager& data = Managers::Data();
  Json_Client_Player* row = data.PlayerData();
  if (!row) return false;
  // A missing field is passed on as empty text, so both names are written on each call.
  row->Name_Player = customize_names::StoredName(player ? player->text() : "", "Player", trim);
  row->Name_Partner = customize_names::StoredName(partner ? partner->text() : "", "Partner", trim);
  data.Save(StorableDataType::Player, false);
  return true;
}

void ArrangeCells(engine::GameObject* parent, float pitch, int perRow) {
  if (!parent || perRow <= 0) return;
  const auto* area = parent->GetComponent<engine::ui::RectTransform>();
  // Half the area's width to the left of its centre, then half a cell back in: width 600 and pitch
  // 200 give -200, so three columns sit at -200, 0 and 200. Without a RectTransform on the parent
  // the first cell sits at 0, 0.
  const float left = area ? -area->sizeDelta.x / 2 + pitch / 2 : 0;
  const float top = area ? area->sizeDelta.y / 2 - pitch / 2 : 0;
  int shown = 0;
  for (std::size_t i = 0; i < parent->transform().childCount(); ++i) {
    engine::GameObject* cell = parent->transform().GetChild(i)->gameObject();
    // A hidden cell takes no place, so the shown ones close up without gaps.
    if (!cell->activeSelf()) continue;
    // With perRow 3 the fifth shown cell has shown = 4: column 4 % 3 = 1, row 4 / 3 = 1, so second
    // in the second row.
    if (auto* rect = cell->GetComponent<engine::ui::RectTransform>())
      rect->anchoredPosition = {left + pitch * static_cast<float>(shown % perRow),
                                top - pitch * static_cast<float>(shown / perRow)};
    // Counted even when the cell has no RectTransform, which leaves its place empty.
    ++shown;
  }
}

}  // namespace customize_layout
