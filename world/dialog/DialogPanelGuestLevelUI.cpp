/*
 * Writes the level as text and fills the bar with exp as a share of the experience DataFinder
 * gives for that level; a missing label or image is skipped.
 */
#include "world/dialog/DialogPanelGuestLevelUI.h"

#include <string>

#include "data/DataFinder.h"
#include "core/utils/Mathz.h"

void DialogPanelGuestLevelUI::Init(int32_t level, int32_t exp) {
  if (engine::ui::Text* label = _levelTMP.Get()) label->SetText(std::to_string(level));
  if (engine::ui::Image* fill = _fillImage.Get())
    fill->fillAmount = Murkhollow::Mathz::Math::Percent(static_cast<float>(exp),
                                                        static_cast<float>(DataFinder::General().FindNpcExpBy(level)));
}
