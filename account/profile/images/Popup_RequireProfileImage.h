#pragma once
// Why a portrait or frame is locked ("RequireProfileImage"): the condition's description and, for
// resident, level, fairy and trouble-maker conditions, "( value / target )". An event condition
// hides the progress and puts the event's text where the description says "Replace".
#include <memory>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_ProfileImage.h"
#include "engine/core/HandleJson.h"

struct Json_Client_ProfileImage;
namespace engine::ui {
class Text;
}

class Popup_RequireProfileImage : public SystemPopup {
 public:
  Popup_RequireProfileImage() : SystemPopup("RequireProfileImage") {}

  engine::Handle<engine::ui::Text> _content;
  engine::Handle<engine::ui::Text> _countTMP;
  Json_Model_ProfileImage _modelData;
  std::shared_ptr<Json_Client_ProfileImage> _clientData;

  void Init(const Json_Model_ProfileImage& model);
  using PopupBase::OnHide;
};
