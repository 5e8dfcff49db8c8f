/*
 * Fills the popup's labels with the current furniture ability totals whenever it is enabled, and
 * registers the factory that builds it. A constant table pairs a getter with a sentence, and label
 * i shows table row i, so the table's order is the order on screen. The factory creates the labels
 * in that order; OnEnable later writes only their text and colour.
 */
#include "shop/sets/Popup_Shop_TotalFurnitureAbility.h"

#include <fmt/format.h>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/utils/StringUtility.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "housing/FurnitureAbilityManager.h"

namespace {

// A sentence in which "{0}" stands for the value; on a percentage line "%" follows the value.
struct TotalLine {
  double (*value)(const FurnitureAbilityManager&);
  const char* sentence;
  bool percentage = true;
};

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
// Keep exactly kLineCount rows: one more does not compile, one fewer leaves a null getter that
// OnEnable would call.
constexpr TotalLine kLines[Popup_Shop_TotalFurnitureAbility::kLineCount] = {
    {[](const FurnitureAbilityManager& fa) { return fa.FA_FoodPriceUp(); }, "Food prices up by {0}"},
    {[](const FurnitureAbilityManager& fa) { return fa.FA_MackerelRate(); }, "Mackerel chance up by {0}"},
    {[](const FurnitureAbilityManager& fa) { return static_cast<double>(fa.FA_PurchaserCountUp()); },
     "{0} more guests", false},
    {[](const FurnitureAbilityManager& fa) { return fa.FA_ResidentCalltimeDown(); }, "Resident call time {0} shorter",
     false},
    {[](const FurnitureAbilityManager& fa) { return fa.FA_OfflienMaxTimeUp(); }, "Offline time {0} longer", false},
    {[](const FurnitureAbilityManager& fa) { return fa.FA_ExpelRewardUp(); }, "Expel reward up by {0}"},
    {[](const FurnitureAbilityManager& fa) { return fa.FA_CookwareUpgradePriceDown(); }, "Station upgrades {0} cheaper"},
    {[](const FurnitureAbilityManager& fa) { return static_cast<double>(fa.FA_DeliveryRewardUp()); },
     "Delivery reward up by {0}"},
};

}  // namespace

void Popup_Shop_TotalFurnitureAbility::OnEnable() {
  SystemPopup::OnEnable();
  // Taken once, before the first recolouring; at a later opening a highlighted line would pass its
  // highlight off as its base colour. A null label still gets an entry, so indexes stay aligned.
  if (_templateColors.empty())
    for (engine::ui::Text* line : _abilityTMPList) _templateColors.push_back(line ? line->color : engine::Color::White());
  const FurnitureAbilityManager& abilities = Managers::FurnitureAbility();
  for (std::size_t i = 0; i < _abilityTMPList.size() && i < std::size(kLines); ++i) {
    engine::ui::Text* line = _abilityTMPList[i];
    if (!line) continue;
    const double value = kLines[i].value(abilities);
    std::string text = kLines[i].sentence;
    // A value formatted as "5" turns "Food prices up by {0}" into "Food prices up by 5%", but "{0}
    // more guests" into "5 more guests".
    Murkhollow::Utils::StringUtility::ReplaceAll(text, "{0}",
                                                 engine::text::FormatGeneral(value) + (kLines[i].percentage ? "%" : ""));
    line->SetText(std::move(text));
    // Both cases assign, so a line highlighted at an earlier opening falls back to its own colour
    // once its total is 0.
    line->color = value > 0 ? _abilityColor[1] : _templateColors[i];
  }
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Shop_TotalFurnitureAbility::Register() {
  PopupFacility::RegisterFactory("Popup_Shop_TotalFurnitureAbility", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Shop_TotalFurnitureAbility", {900, 1100});
    auto* popup = layout.root->AddComponent<Popup_Shop_TotalFurnitureAbility>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 470}, {700, 80}, "TotalAbility_Title");
    // Labels step down by 90 from y 340 to -290, which keeps the last one above the close button
    // at -470.
    for (int i = 0; i < kLineCount; ++i)
      popup->_abilityTMPList.push_back(
          AddLabel(layout.container, fmt::format("Txt_Ability{}", i + 1), {0, 340.0f - 90.0f * i}, {800, 70}));
    AddButton(layout.container, "Btn_Close", {0, -470}, "Close",
              OnPopup(layout.root.get(), &Popup_Shop_TotalFurnitureAbility::Hide));
    // A member of a local is not moved implicitly on return, hence the explicit move.
    return std::move(layout.root);
  });
}
