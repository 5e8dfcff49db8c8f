#pragma once
// A station place of the food market: the station, its opening mission and its decoration
// mission, and the bare-ground marker shown once the place is reachable. When created it binds
// the three to its station name and closes the station; EnableCookware opens it in the scene once.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class Cookware;
class DecoMission;
class Mission;
class RecipeMission;

class CookwareArea : public engine::Component {
 public:
  std::string _cookwareName;
  engine::Handle<engine::GameObject> _brownGround;

  template <class V>
  void Visit(V& v) {
    v("_cookwareName", _cookwareName);
    v("_brownGround", _brownGround);
  }

  void Awake() override;

  const std::string& CookwareName() const { return _cookwareName; }
  const std::string& GetCookwareName() const { return _cookwareName; }
  Cookware* GetCookware() const { return _cookware.Get(); }
  DecoMission* CurrentDecoMission() const { return _decoMission.Get(); }
  RecipeMission* GetRecipeMission() const { return _recipeMission.Get(); }
  // The mission now running at this place, or null.
  Mission* CurrentMission() const { return _currentMission.Get(); }
  int32_t DecoCount() const;
  int32_t EnabledDecoCount() const;
  bool IsRecipeMissionCompleted() const;
  bool IsDecoMissionCompleted() const;
  bool IsPlaced() const { return _isPlaced; }

  // Opens the station in this scene (the first call only): sound, station initialised and opened,
  // decorations shown, the opening arrow off, the camera width, dust and stars, and the
  // quick-upgrade button when its price is affordable.
  void EnableCookware();
  // The player opened the station: the opening mission completes, the opening reports, the
  // decoration points, and the review offer for the fish grill.
  void OpenCookware();
  void StartRecipeMission();
  void StartDecoMission();
  void EnableBrownGround();
  void DisableBrownGround();
  void EnableCookwareGround() {}

 private:
  engine::Handle<Cookware> _cookware;
  engine::Handle<RecipeMission> _recipeMission;
  engine::Handle<DecoMission> _decoMission;
  engine::Handle<Mission> _currentMission;
  bool _isPlaced = false;
};
