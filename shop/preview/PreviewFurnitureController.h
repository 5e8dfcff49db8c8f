#pragma once
// The root of a set preview: the pieces register themselves when they start. While active it
// takes the taps of the touch channel that ignores the UI: a single-finger click that no UI drawn
// above the preview covers (a hit carrying a canvas ordered above 11, or a hit inside a popup shown
// after the preview's own popup) selects the frontmost touchable on layer 5 under the pointer
// (highest sorting order, then lowest y, the first found winning a tie).
#include <string_view>
#include <vector>

#include "core/TouchEvtType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PreviewFurniture;

class PreviewFurnitureController : public engine::Component {
 public:
  static constexpr int kPreviewLayer = 5;
  static constexpr int kPreviewSortingOrder = 11;
  static constexpr const char* kPreviewSortingLayer = "UI";

  std::vector<engine::Handle<PreviewFurniture>> PreviewFurnitureList;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Register(PreviewFurniture* piece);
  // The first registered piece of that name, or null.
  PreviewFurniture* FindPiece(std::string_view name) const;
  void UpdatePreviewFurniture();
  // Every piece drawn opaque.
  void ForcedPreview();
  // Every sorting group under the preview on the layer "UI" with the order 11.
  void SetupFurniture();

  void OnTouched(TouchEvtType evt);
  int Mask() const { return _mask; }

 private:
  // Whether UI drawn above the preview is under the pointer.
  bool IsCoveredByUI() const;

  int _mask = 0;
};
