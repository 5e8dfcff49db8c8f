#pragma once
// A 2D orthographic camera model: what a camera sees, as numbers. The camera looks along +z from
// its object's position; rotation is not modelled. Screen points are pixels from the lower-left
// corner; viewport points are 0..1 over the camera's own part of the screen (rect).
#include <string>
#include <vector>

#include "engine/camera/Rect.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // half the visible height in world units
  float depth = 0.0f;             // higher depth draws later (on top)
  int cullingMask = -1;           // layers drawn, one bit per layer
  Rect rect{0, 0, 1, 1};          // the viewport, normalised to the screen
  bool postProcessing = false;    // screen effects after drawing

  template <class V>
  void Visit(V& v) {
    v("orthographicSize", orthographicSize);
    v("depth", depth);
    v("cullingMask", cullingMask);
    v("rect", rect);
    v("postProcessing", postProcessing);
  }

  void OnEnable() override;
  void OnDisable() override;

  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  float aspect() const;
  // Half sizes of the visible world area.
  Vector2 HalfExtents() const;

  // Screen z (and the z of the results below) is the distance along the view from the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;

  // The visible world rectangle.
  Rect ViewRect() const;
  // Frustum test: whether world bounds meet the visible rectangle (edges touching count).
  bool IsVisible(const Rect& worldBounds) const;
  // Whether the culling mask draws the layer.
  bool DrawsLayer(int layer) const;

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras in the order they were enabled.
  static std::vector<Camera*> allCameras();
};

}  // namespace engine
