#pragma once
// Delete mode ("DeleteMode"): the list of marked furniture (one icon cell each, the newest first),
// the tool buttons, select-all, confirm and cancel; its object carries the delete-mode controller.
// The town above its bottom panel stays touchable. Closing in any way unmarks what is still
// marked and ends the housing popup's delete mode.
#include <utility>
#include <vector>

#include "core/popups/PopupLayout.h"

class Box_DeleteMode;
class Btn_SelectALL;
class DeleteModeController;
class Furniture;

class Popup_DeleteMode : public SystemPopup {
 public:
  // The marked furniture's cells in the list.
  static constexpr int kBoxColumns = 7;
  static constexpr float kBoxPitch = 140.0f;
  // The height of the list's view: two rows.
  static constexpr float kListHeight = 280.0f;
  using Marked = std::pair<engine::Handle<Furniture>, engine::Handle<Box_DeleteMode>>;

  Popup_DeleteMode() : SystemPopup("DeleteMode") {}

  // Every opening can close again.
  void OnEnable() override {
    SystemPopup::OnEnable();
    _isHide = false;
  }

  void AddFurnitureBox(Furniture* furniture);
  void RemoveFurnitureBox(Furniture* furniture);
  void RemoveFurnitureBox(Box_DeleteMode* box);
  // Lays the marked cells out in rows and sizes the list to them.
  void LayOutBoxes();
  void RemoveAll();
  // Returns every marked furniture to the inventory, then rebuilds navigation.
  void Delete();
  Box_DeleteMode* GetBox();
  void ForcedHide() override { Hide(); }

  bool IsMarked(const Furniture* furniture) const;
  // Marked furniture with their cells, in marking order.
  const std::vector<Marked>& SelectedFurnitureDict() const { return _seletedFurnitureDict; }
  const std::vector<Box_DeleteMode*>& BoxList() const { return _boxList; }

  static void Register();

  engine::GameObject* _content = nullptr;
  Btn_SelectALL* _selectAllBtn = nullptr;
  DeleteModeController* _controller = nullptr;

 protected:
  // The back key unmarks everything and closes.
  void OnHide() override;
  void OnHideEffects() override;

 private:
  void CheckSelectAll();

  std::vector<Box_DeleteMode*> _boxList;
  std::vector<Marked> _seletedFurnitureDict;
};
