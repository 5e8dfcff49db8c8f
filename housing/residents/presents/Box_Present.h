#pragma once
// One gift kind in "Present": its icon, the count held, the favourite mark (the resident's own
// favourite comes first) and an empty overlay once the last one is given. A press starts giving
// (PresentController: one at once, then one every 0.225 s while held); a release stops.
#include <cstdint>
#include <memory>
#include <string>

#include "data/model/Json_Model_Guest_Gift.h"
#include "data/model/Json_Model_Resident.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Popup_Present;
struct Json_Client_PlayerInventory;
struct Json_Client_Resident;

class Box_Present : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler,
                    public engine::ui::IPointerClickHandler {
 public:
  static constexpr int32_t kFavouriteExp = 50;
  static constexpr int32_t kOtherExp = 25;
  static constexpr const char* kCause = "Present_Gift";

  template <class V>
  void Visit(V&) {}

  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _QtyTMP = nullptr;
  engine::GameObject* _likeIcon = nullptr;
  engine::GameObject* _empty = nullptr;
  std::string PresentName;
  int32_t SelectedQty = 0;
  std::shared_ptr<Json_Client_PlayerInventory> _client_playerinventory;
  Json_Model_Guest_Gift _data;
  Json_Model_Resident _model_resident;
  std::shared_ptr<Json_Client_Resident> _client_resident;
  engine::Handle<Popup_Present> _popupPresent;
  bool IsEnable = false;

  void Init(const Json_Model_Guest_Gift& row);
  void CheckQuantity();
  void UpdateQuantity();
  // Gives one present of this gift, unless one is under way, the resident is at level 10, no
  // present is left today, the tutorial's one is given or the box is empty.
  void Selected();
  void Enable();
  void Disable();

  int32_t Qty() const { return _qty; }
  bool IsFavourite() const;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  // The press already gave the present.
  void OnPointerClick(engine::ui::PointerEventData&) override {}

  // A box with its icon, count, favourite mark and empty overlay under parent.
  static Box_Present* Create(engine::GameObject* parent, Popup_Present* popup);

 private:
  int32_t ReadQty() const;
  int32_t _qty = 0;
};
