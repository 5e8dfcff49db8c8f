/*
 * Fills one cost cell from a station's data row and the player's held pieces, and answers a tap on
 * it. The opening panel calls Init for each of its cells on every refresh, then reads IsEnough to
 * decide whether the station can be opened.
 */
#include "restaurant/stations/panels/Box_OpenPanelRecipe.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"

namespace {
constexpr const char* kPieceNames[] = {"RecipePiece_01", "RecipePiece_02", "RecipePiece_03"};
}  // namespace

void Box_OpenPanelRecipe::Init(const Json_Model_Cookware& data, int32_t num) {
  _data = data;
  _num = num;
  GameManager& game = Managers::Game();
  int32_t needed = 0, held = 0;
  switch (num) {
    case 0: needed = data.RecipeItem_01, held = game.RecipePiece_01(); break;
    case 1: needed = data.RecipeItem_02, held = game.RecipePiece_02(); break;
    case 2: needed = data.RecipeItem_03, held = game.RecipePiece_03(); break;
    default: break;
  }
  // The range test also keeps the later kPieceNames[num] inside its three entries. A need of 0
  // counts as met, so such a cell never blocks the opening.
  if (num < 0 || num > 2 || needed == 0) {
    _isEnough = true;
    Disable();
    return;
  }
  if (engine::ui::Image* icon = _icon.Get()) icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, kPieceNames[num]));
  // Holding exactly the need is enough: 3 of 5 shows a red 3, 5 of 5 a white 5.
  _isEnough = held >= needed;
  if (engine::ui::Text* qty = _qtyTMP.Get()) {
    qty->SetText(held < needed ? fmt::format("<color=#FF6161>{0}</color>/{1}", held, needed)
                               : fmt::format("<color=#FFFFFF>{0}</color>/{1}", held, needed));
    Managers::Font().SetupFont(*qty);
  }
  // An earlier Init may have hidden this cell for another station, so it is switched on again.
  Enable();
}

void Box_OpenPanelRecipe::Enable() { gameObject()->SetActive(true); }

void Box_OpenPanelRecipe::Disable() { gameObject()->SetActive(false); }

void Box_OpenPanelRecipe::OnSeleted() {
  const TutorialManager& tutorial = Managers::Tutorial();
  // During a tutorial a tap passes only when ContainsKeyByTouch(None) holds.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const Json_Model_Cookware data = _data;
  const int32_t num = _num;
  Managers::UI().ShowPopupWith("RecipePurchase", data, num);
}
