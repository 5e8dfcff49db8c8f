#pragma once
// Touch input and the back key, as the game reads them once a frame, and the injection side that
// tests and the runner use.
//
// Injected events queue up and are applied at the start of the next frame (a frame hook, before
// the components' Update). Each finger changes phase at most once a frame, so every injected step
// is seen: a down and an up injected together read as Began in one frame and Ended in the next.
// Moves of a finger within one frame merge. A finger that ended is reported once with Ended and is
// gone the frame after. With multi-touch off, fingers that go down while another one touches are
// ignored until they lift.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape };  // the device's back key

class Input {
 public:
  static int touchCount();
  // The touch at index, in the order the fingers went down; a default touch when out of range.
  static Touch GetTouch(int index);
  // True in the frame after the key was injected.
  static bool GetKeyDown(KeyCode key);
  // The first touch's position; the last touched position when no finger touches.
  static Vector2 mousePosition();
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Runs after the frame's touches are applied, before the components' Update (the UI's pointer
  // events use it). Returns an id for RemoveFrameListener.
  static int AddFrameListener(std::function<void()> listener);
  static void RemoveFrameListener(int id);
};

// Two touching fingers: the distance between them now and one frame ago (position minus delta),
// in pixels. Only while exactly two fingers touch.
struct Pinch {
  float previousDistance = 0;
  float currentDistance = 0;
  static bool Read(Pinch& out);
};

// Outside input, injected by tests and the runner.
class TouchInjector {
 public:
  static void Down(int fingerId, Vector2 position);
  static void Move(int fingerId, Vector2 position);
  static void Up(int fingerId);
  static void Up(int fingerId, Vector2 position);
  static void Cancel(int fingerId);
  // One finger down and up at position (two frames).
  static void Tap(Vector2 position, int fingerId = 0);
  static void BackKey();
  // Events still waiting for a frame.
  static std::size_t PendingCount();
};

}  // namespace engine
