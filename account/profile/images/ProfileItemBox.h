#pragma once
// What the chooser's image and frame cells share: the row shown, the white look (owned) or the grey
// look (locked), the selection mark, the new badge and the tap. A tap on an owned row chooses it;
// a tap on a locked row opens "RequireProfileImage" with its static row. The choice is bound to the
// row, so a recycled cell shows the mark exactly when its row is the chosen one.
#include <memory>

#include "data/model/Json_Model_ProfileImage.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

struct Json_Client_ProfileImage;
class Popup_ProfileImage;
namespace engine::ui {
class Image;
}

class ProfileItemBox : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _boxImage;
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::GameObject> _selected;
  engine::Handle<engine::GameObject> _notice;
  std::shared_ptr<Json_Client_ProfileImage> _clientData;
  Json_Model_ProfileImage _modelData;
  Popup_ProfileImage* _profilePopup = nullptr;

  void Init(const std::shared_ptr<Json_Client_ProfileImage>& row);
  void OnSeleted();
  void Selected();
  void Deslected();
  void Confirm();
  virtual void SetWhiteColor();
  virtual void SetGrayColor();
  void CheckNoticeProfileImage();

  bool IsFrame() const { return _modelData.Type == 1; }

 protected:
  // The picture of the row: an icon, or for the image cells the two animated characters.
  virtual void ShowPicture() = 0;
};
