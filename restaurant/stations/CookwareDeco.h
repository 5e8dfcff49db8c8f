#pragma once
// One decoration of a station that its decoration mission unlocks: a grey silhouette while
// locked (when it has one), the coloured object once unlocked (with a punch, dust and stars, once
// only), and a bouncing arrow while it is the next one to unlock (the first child when none is set).
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class CookwareDeco : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _silhouetteObj;
  engine::Handle<engine::GameObject> _colorfulObj;
  engine::Handle<engine::GameObject> _selectedArrow;

  template <class V>
  void Visit(V& v) {
    v("_silhouetteObj", _silhouetteObj);
    v("_colorfulObj", _colorfulObj);
    v("_selectedArrow", _selectedArrow);
  }

  void Start() override;
  void OnDestroy() override;

  // Without an arrow set, the first child is the arrow and its world y its resting height.
  void SetSelectedArrow();
  void Lock();
  void Unlock();
  void SelectedDeco();
  void DeselectedDeco();
  void SilhouetteSetActive(bool on);

  bool IsUnlock() const { return _isUnlock; }
  bool IsSelected() const { return _isSelected; }

 private:
  bool _isUnlock = false;
  bool _isSelected = false;
  float _posY = 0;
};
