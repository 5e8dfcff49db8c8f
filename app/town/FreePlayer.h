#pragma once
// Plays the game as a player who pays nothing, between the lessons (which the guide follower
// plays): it answers the popups the game opens for it (the notice board, the attendance, the offline
// reward, the level-up bonus, the offers it turns down), collects the tip piles and pouches it sees,
// opens the next station once its pieces and coins are there, upgrades the cheapest station it can
// afford with the quick upgrade, claims the daily missions at the mission board, stamps the
// level-up missions in the profile and levels up there, buys for coins or fish coins the furniture
// the level-up missions ask for and places it at once, talks to the residents, and asks the keeper
// for the remodel once the lessons up to level 8 are behind it; it says goodbye at a resident's
// greeting and comes home from a resident's house or a visited town. It buys nothing with money and
// watches no advert. It acts at most once per look, only while no lesson runs and touches are not
// blocked; a finger it drags (to look elsewhere in the town) is carried to its end first. Each
// thing it does is a line starting "free: ".
#include <string>

#include "app/town/FingerDrag.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

class PopupFacility;

namespace town {

class FreePlayer {
 public:
  // Seconds between two looks, so that what an action starts can show first.
  static constexpr double kActSeconds = 0.5;
  // A look at another part of the town drags the camera this long.
  static constexpr double kPanSeconds = 0.4;
  // The summed station level at which the keeper lets the market be remodeled.
  static constexpr int kRemodelLevel = 100;
  // The same answer to a popup this often in a row changed nothing: the popup is closed.
  static constexpr int kMaxRepeats = 8;
  // Looks the shop is given to show the furniture it was opened for.
  static constexpr int kShopLooks = 6;

  // Every this often the player's level and the next level's missions are told (when they changed).
  static constexpr double kStatusSeconds = 300;

  // One frame of delta seconds passed; what it did, or empty.
  std::string Frame(double delta);

 private:
  std::string Look(double delta);
  // "free: level L; for level L+1: key reached/target ..."
  std::string Status();
  // Out of a resident's house or a visited town, back to the town.
  std::string GoHome(PopupFacility& popups);
  // The popups the game opened; what was done, or empty.
  std::string AnswerPopup(engine::GameObject& popup);
  // The chores, each what it did or empty.
  std::string CollectTip(double delta);
  std::string OpenStation(double delta);
  std::string Upgrade();
  std::string ClaimDailyMissions(double delta);
  std::string LevelUp();
  std::string BuyFurniture();
  std::string TalkToResident(double delta);
  std::string Remodel(double delta);
  // Taps a world object as a finger would, first dragging the camera to it when it is off the
  // screen or under a control; what was done, or empty.
  std::string TapInTown(engine::GameObject& target, const std::string& what, double delta);

  FingerDrag _drag;
  double _wait = 0;
  // Seconds until a chore that found nothing to do looks again.
  double _missionsWait = 0, _furnitureWait = 0, _talkWait = 0;
  // The furniture the shop is opened for (the name of its box in the shop's list).
  std::string _buying, _buyingSet;
  bool _setShown = false;
  int _shopLooks = 0;
  bool _remodelAsked = false, _remodelConfirmed = false;
  bool _weeklySeen = false;  // the open mission board showed its weekly tab
  std::string _lastAnswer;
  double _statusWait = 0;
  std::string _lastStatus;
  int _repeats = 0;
};

}  // namespace town
