#pragma once
// The device screen as settings: size in pixels, dots per inch and the safe area. Tests and the
// runner set them; everything that converts touches or lays out UI reads them.
#include "engine/camera/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 320.0f;
  bool hasSafeArea = false;  // false: the whole screen
  Rect safeArea;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // The part of the screen not covered by notches and rounded corners (the whole screen unless set).
  static Rect safeArea();

  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(Rect area);
  static void ClearSafeArea();
  // The orientation the game asks for (the game plays in landscape left).
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
