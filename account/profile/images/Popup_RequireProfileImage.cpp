/*
 * Explains a locked portrait or frame: Init sorts the condition text into a kind, reads the
 * matching progress, then writes the description and the count. Resident and player levels are
 * read from their own records, while counted conditions use the number stored in the profile image
 * row.
 */
#include "account/profile/images/Popup_RequireProfileImage.h"

#include <fmt/format.h>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ProfileImage.h"
#include "state/records/Json_Client_Resident.h"

namespace {

enum class Terms { None, Resident, PlayerLevel, Counted, Event };

// The first match wins, so the order of the tests decides for a text that holds more than one of
// the words; a text with none of them, such as an empty one, becomes None.
Terms Classify(const std::string& terms) {
  if (terms.find("Resident") != std::string::npos) return Terms::Resident;
  if (terms.find("PlayerLevel") != std::string::npos) return Terms::PlayerLevel;
  if (terms.find("Fairy") != std::string::npos || terms.find("Enemy") != std::string::npos) return Terms::Counted;
  if (terms.find("Event") != std::string::npos) return Terms::Event;
  return Terms::None;
}

}  // namespace

void Popup_RequireProfileImage::Init(const Json_Model_ProfileImage& model) {
  _modelData = model;
  _clientData = DataFinder::General().FindClientProfileImageBy(model.Index);
  std::string content = TranslateHandler::ReadText(model.Content);
  const Terms kind = Classify(model.Get_Terms);
  int value = 0;
  switch (kind) {
    case Terms::Resident: {
      // The whole condition text serves as the key for the lookup; a resident that is not found
      // counts as level 0.
      const auto resident = DataFinder::Resident().FindClientResidentBy(model.Get_Terms);
      value = resident ? resident->Level : 0;
      break;
    }
    case Terms::PlayerLevel: {
      const Json_Client_Player* player = Managers::Data().PlayerData();
      value = player ? player->Level : 0;
      break;
    }
    case Terms::Counted: value = _clientData ? _clientData->CurrentCount : 0; break;
    case Terms::Event: Murkhollow::Utils::StringUtility::ReplaceAll(content, "Replace", TranslateHandler::ReadText(model.Get_Terms)); break;
    case Terms::None: break;
  }
  if (engine::ui::Text* label = _content.Get()) label->SetText(content);
  if (engine::ui::Text* count = _countTMP.Get()) {
    // A counted row at 30 with a SuccessCount of 100 shows "( 30 / 100 )". The value is not capped
    // at the target, and a missing record shows 0.
    const bool shown = kind != Terms::Event && kind != Terms::None;
    count->gameObject()->SetActive(shown);
    if (shown) count->SetText(fmt::format("( {0} / {1} )", value, model.SuccessCount));
  }
  Managers::Font().InitFontsInPopup(transform(), "Container");
}
