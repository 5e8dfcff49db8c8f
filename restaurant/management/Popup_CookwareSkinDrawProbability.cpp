/*
 * Lists the skins a draw can give, grouped in one area per grade, with each grade's total chance
 * above its area. Start builds everything from the skin table: first the cells, then the labels.
 * Default skins are filtered out by one shared test, used both for making cells and for counting
 * the grade shares. The popup holds no draw state of its own, so calling Init again rebuilds it
 * from the table.
 */
#include "restaurant/management/Popup_CookwareSkinDrawProbability.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "restaurant/management/Box_CookwareSkinDrawProbability.h"
#include "state/records/Json_Client_Cookware_Skin.h"

namespace {

constexpr float kBoxSpacing = 170;

bool Drawn(const Json_Model_Cookware_Skin& row) { return !Json_Client_Cookware_Skin::IsDefaultSkinCode(row.CodeName); }

// When anyGrade is set the grade argument is ignored and all drawable skins are counted, including
// those of a grade without an area.
int32_t DrawnCount(int32_t grade, bool anyGrade) {
  int32_t n = 0;
  for (const auto& row : Managers::Data().Model_CookwareSkinList)
    if (Drawn(row) && (anyGrade || row.Grade == grade)) ++n;
  return n;
}

}  // namespace

double Popup_CookwareSkinDrawProbability::GradeShare(int32_t grade) {
  // Counted first, because a table without drawable skins would otherwise lead to a division by
  // zero.
  const int32_t total = DrawnCount(0, true);
  if (total == 0) return 0;
  const double percent = static_cast<double>(DrawnCount(grade, false)) / total * 100.0;
  // Scaling by 1000 keeps three decimals: 2 of 7 skins is 28.5714..., which becomes 28571 and then
  // 28.571. Each grade is rounded by itself, so three equal grades show 33.333 each and add up to
  // 99.999.
  return std::nearbyint(percent * 1000.0) / 1000.0;
}

void Popup_CookwareSkinDrawProbability::Start() { Init(); }

void Popup_CookwareSkinDrawProbability::Init() {
  CreateBox();
  SetDrawProbabilityTexts();
}

// Old cells are destroyed before the list is cleared, so a repeated call does not stack a second
// set on top.
void Popup_CookwareSkinDrawProbability::CreateBox() {
  for (Box_CookwareSkinDrawProbability* box : _boxList) engine::Destroy(box->gameObject());
  _boxList.clear();
  // Each box shows 100 over every skin row, the default skins counted too.
  const auto rows = static_cast<double>(Managers::Data().Model_CookwareSkinList.size());
  // One running offset per grade, so each area fills from its own left: 0, 170, 340.
  std::array<float, kGrades> x{};
  for (const auto& row : Managers::Data().Model_CookwareSkinList) {
    if (!Drawn(row)) continue;
    // Checked before the grade is used as an index, since a value outside 0 to 2 would read past
    // the arrays.
    const bool known = row.Grade >= 0 && row.Grade < kGrades;
    engine::GameObject* parent = known ? _contents[static_cast<std::size_t>(row.Grade)] : gameObject();
    // A cell of an unknown grade borrows the first grade's current offset but does not advance it,
    // so it leaves no gap in that area.
    float& at = x[known ? static_cast<std::size_t>(row.Grade) : 0];
    Box_CookwareSkinDrawProbability* box = Box_CookwareSkinDrawProbability::Make(parent, "Box_" + row.CodeName, {at, 0});
    if (known) at += kBoxSpacing;
    // The row count is at least 1 here, as the loop body only runs for an existing row.
    box->Init(row, 100.0 / rows);
    _boxList.push_back(box);
  }
}

void Popup_CookwareSkinDrawProbability::SetDrawProbabilityTexts() {
  const std::string label = TranslateHandler::ReadText("Total_Chance");
  for (int32_t grade = 0; grade < kGrades; ++grade)
    if (engine::ui::Text* text = _txtProbabilities[static_cast<std::size_t>(grade)])
      text->SetText(fmt::format("{0} {1}%", label, engine::text::FormatGeneral(GradeShare(grade))));
}

// The guard keeps the button sound from playing again when close is pressed during hiding.
// ForcedHide goes straight to Hide and makes no sound.
void Popup_CookwareSkinDrawProbability::OnHide() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_CookwareSkinDrawProbability::ForcedHide() { Hide(); }

void Popup_CookwareSkinDrawProbability::Register() {
  engine::ComponentRegistry::Register<Popup_CookwareSkinDrawProbability>("Popup_CookwareSkinDrawProbability");
  engine::ComponentRegistry::Register<Box_CookwareSkinDrawProbability>("Box_CookwareSkinDrawProbability");
  PopupFacility::RegisterFactory("Popup_CookwareSkinDrawProbability", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CookwareSkinDrawProbability", {1000, 1400});
    auto* popup = layout.root->AddComponent<Popup_CookwareSkinDrawProbability>();
    engine::GameObject* root = layout.root.get();
    // The order must follow the grade numbers, because the same index picks the label and area for
    // a grade: 0 is Common, 2 is Epic.
    const char* names[kGrades] = {"Common", "Rare", "Epic"};
    for (int grade = 0; grade < kGrades; ++grade) {
      // Areas are stacked downwards 400 apart, at 450, 50 and -350, each with its label 130
      // higher.
      const float y = 450.0f - 400.0f * static_cast<float>(grade);
      const auto i = static_cast<std::size_t>(grade);
      popup->_txtProbabilities[i] = AddLabel(layout.container, std::string("Txt_") + names[grade], {0, y + 130}, {700, 50});
      popup->_contents[i] = AddPanel(layout.container, std::string("Content_") + names[grade], {0, y}, {960, 220});
    }
    AddButton(layout.container, "Btn_Close", {440, 660}, "Close", OnPopup(root, &Popup_CookwareSkinDrawProbability::OnHide));
    return std::move(layout.root);
  });
}
