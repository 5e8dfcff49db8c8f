#pragma once
// The friend card ("FriendInfo"), opened from a claimed friend's reward box: portrait (a
// celebrity's smaller and shifted), name, description and, for residents, the level (the two
// supporter residents also show their credit line).
#include <memory>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_Collect_Friend.h"
#include "state/records/Json_Client_Collect_Friend.h"

namespace engine::ui {
class Image;
class Text;
}

class Popup_FriendInfo : public SystemPopup {
 public:
  Popup_FriendInfo() : SystemPopup("FriendInfo") {}

  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _contentTMP = nullptr;
  engine::ui::Text* _supportTMP = nullptr;
  engine::ui::Image* _charImage = nullptr;
  engine::GameObject* _levelPanel = nullptr;
  engine::ui::Text* _levelTMP = nullptr;
  Json_Model_Collect_Friend _model;
  std::shared_ptr<Json_Client_Collect_Friend> _client;

  void Init(int32_t idx);
  void SetImage();
  void SetTexts();
  void SetLevel();

  static void Register();
};
