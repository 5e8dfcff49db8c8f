#pragma once
// What both profile cards draw from a list of profile-image records: the portrait in use (the
// first record whose static row is a portrait, type 0, with Using set; 100 and 101 are the two
// animated main characters) and the frame in use (type 1; "ProfileFrame_Basic" when none).
#include <string>

#include "state/records/Json_Client_ProfileImage.h"
#include "state/records/RecordList.h"
#include "engine/core/HandleJson.h"

class SpineController;
namespace engine::ui {
class Image;
}

namespace profile_portrait {

inline constexpr int32_t kPlayerPortrait = 100;
inline constexpr int32_t kPartnerPortrait = 101;
inline constexpr const char* kBasicFrame = "ProfileFrame_Basic";

// Hides both portrait views, then shows the skeleton or the icon of the portrait in use (neither
// when no portrait is in use), and sets the frame's sprite.
void Show(const RecordList<Json_Client_ProfileImage>& records, const engine::Handle<SpineController>& spine,
          const engine::Handle<engine::ui::Image>& image, const engine::Handle<engine::ui::Image>& frame);

}  // namespace profile_portrait
