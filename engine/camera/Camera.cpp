/*
 * Converts points between screen pixels, the camera's 0..1 viewport and the world, and keeps the
 * list of enabled cameras that the static lookups walk. The viewport is the meeting point:
 * pixelRect ties it to the screen, HalfExtents ties it to the world, and the screen-to-world calls
 * chain the two steps. The list is a service of the current engine; OnEnable appends to it and
 * OnDisable prunes it, so it stays in the order of enabling.
 */
#include "engine/camera/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

struct CameraList {
  std::vector<Handle<Camera>> cameras;
};

CameraList& List() { return Engine::Get().Service<CameraList>(); }

}  // namespace

void Camera::OnEnable() { List().cameras.emplace_back(this); }

void Camera::OnDisable() {
  // With no current engine there is no list to leave, so nothing is done.
  if (Engine* e = Engine::Current()) {
    auto& list = e->Service<CameraList>().cameras;
    // Handles that no longer resolve are swept out together with this camera's own.
    std::erase_if(list, [this](const Handle<Camera>& h) { return !h || h.Get() == this; });
  }
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  const Rect p = pixelRect();
  // An empty viewport counts as square, which avoids dividing by zero. A full-screen rect on 800
  // by 400 pixels gives 2, so orthographicSize 5 shows half extents of 10 by 5.
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector2 Camera::HalfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect p = pixelRect();
  return {p.width != 0 ? (screen.x - p.x) / p.width : 0, p.height != 0 ? (screen.y - p.y) / p.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect p = pixelRect();
  return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 pos = transform().position();
  const Vector2 half = HalfExtents();
  // Viewport 0.5 is the camera's own position. With the camera at x 3 and half.x 10, viewport.x
  // 0.75 gives 3 + 0.25 * 2 * 10 = 8.
  return {pos.x + (viewport.x - 0.5f) * 2 * half.x, pos.y + (viewport.y - 0.5f) * 2 * half.y, pos.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 pos = transform().position();
  const Vector2 half = HalfExtents();
  // An axis with no extent answers the centre, 0.5, instead of dividing by zero.
  return {half.x != 0 ? (world.x - pos.x) / (2 * half.x) + 0.5f : 0.5f,
          half.y != 0 ? (world.y - pos.y) / (2 * half.y) + 0.5f : 0.5f, world.z - pos.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Rect Camera::ViewRect() const {
  const Vector3 pos = transform().position();
  const Vector2 half = HalfExtents();
  return {pos.x - half.x, pos.y - half.y, 2 * half.x, 2 * half.y};
}

bool Camera::IsVisible(const Rect& b) const {
  const Rect v = ViewRect();
  return b.xMin() <= v.xMax() && b.xMax() >= v.xMin() && b.yMin() <= v.yMax() && b.yMax() >= v.yMin();
}

// The range is tested before the shift, because shifting an int by a negative count or by 32 is
// undefined.
bool Camera::DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

Camera* Camera::main() {
  // Being listed is not enough: a camera whose destruction has been requested fails
  // IsActiveAndEnabled even while its handle still resolves.
  for (const auto& h : List().cameras)
    if (Camera* c = h.Get(); c && c->IsActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (const auto& h : List().cameras)
    if (Camera* c = h.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
  return out;
}

}  // namespace engine
