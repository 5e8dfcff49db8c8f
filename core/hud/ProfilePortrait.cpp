/*
 * Finds the portrait and the frame in use by matching the client's records with their static rows,
 * and sets up the views of a profile card from them. Show searches the list twice, for type 0 and
 * for type 1, and leaves at most one of the two portrait views active.
 */
#include "core/hud/ProfilePortrait.h"

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "world/characters/SpineController.h"

namespace profile_portrait {
namespace {

// The first record in use whose static row has the type, with that row's code name.
const Json_Client_ProfileImage* InUse(const RecordList<Json_Client_ProfileImage>& records, int32_t type,
                                      std::string* codeName) {
  // The first match in list order wins. codeName is written only on a match, and the returned
  // pointer does not own the record, so it is good only while that record lives.
  for (const auto& record : records) {
    if (!record || !record->Using) continue;
    const Json_Model_ProfileImage row = DataFinder::General().FindModelProfileImageBy(record->Index);
    if (row.Type != type) continue;
    *codeName = row.CodeName;
    return record.get();
  }
  return nullptr;
}

void SetIcon(engine::ui::Image& image, const std::string& name) {
  const auto sprite = Managers::Resource().GetSprite(AtlasType::Icon, name);
  // Clearing the name keeps the previous image from staying when the atlas has no such sprite.
  if (sprite) image.SetSprite(sprite);
  else image.sprite.clear();
}

}  // namespace

void Show(const RecordList<Json_Client_ProfileImage>& records, const engine::Handle<SpineController>& spine,
          const engine::Handle<engine::ui::Image>& image, const engine::Handle<engine::ui::Image>& frame) {
  std::string portraitName;
  const Json_Client_ProfileImage* portrait = InUse(records, 0, &portraitName);
  // Both views go off first because the code below only switches one on; a card going from a
  // skeleton to an icon would otherwise show both.
  if (SpineController* s = spine.Get()) s->gameObject()->SetActive(false);
  if (engine::ui::Image* i = image.Get()) i->gameObject()->SetActive(false);
  if (portrait) {
    const bool partner = portrait->Index == kPartnerPortrait;
    // Index 101 loads "Partner" and 100 loads "Player"; another index, such as 205, shows its
    // icon. An empty spine handle does not fall back to the icon.
    if (partner || portrait->Index == kPlayerPortrait) {
      if (SpineController* s = spine.Get()) {
        s->gameObject()->SetActive(true);
        s->ChangeSkeletonAsset("Character", partner ? "Partner" : "Player");
      }
    } else if (engine::ui::Image* i = image.Get()) {
      i->gameObject()->SetActive(true);
      SetIcon(*i, portraitName);
    }
  }
  std::string frameName;
  // Unlike the portrait, the frame has a default, so a card without a type 1 record in use still
  // gets one.
  if (!InUse(records, 1, &frameName)) frameName = kBasicFrame;
  if (engine::ui::Image* f = frame.Get()) SetIcon(*f, frameName);
}

}  // namespace profile_portrait
