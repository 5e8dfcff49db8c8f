/*
 * Shows the arrival of the invited resident, the finding of a gift and the first greeting.
 * Sequence_00 runs a chain of camera moves that ends by calling in the bus, the next two play the
 * dialogue and the gift popup, and the last points at the resident. The link to the next sequence
 * is made at once, while the camera chain is still waiting on its delays. After a reset Init
 * lengthens the first delay and takes the gift and the resident's progress back.
 */
#include "missions/steps/Tutorial_11.h"

#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentController.h"
#include "missions/popups/Popup_Tutorial_FindPocket.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"
#include "restaurant/BusStation.h"
#include "state/PlayerLevel.h"

using namespace tutorial_blocks;

namespace {

constexpr const char* kGift = "Gift_004";
constexpr const char* kResident = "Resident_002";
// Kept as text because the inventory record is given its amount as a string.
const std::string kNoGift = "0";

}  // namespace

void Tutorial_11::Init(bool isReset) {
  if (!isReset) return;
  // Sequence_00 reads this later, so the camera waits 2.2 s instead of 0.2 s after a reset.
  firstDelay = kRestoredFirstDelay;
  Restore();
}

void Tutorial_11::Restore() {
  // The gift and the resident are restored independently: a missing record skips its own part,
  // including the save, and leaves the other to run.
  if (auto gift = DataFinder::General().FindClientPlayerInventoryCodeNameBy(kGift)) {
    gift->value = kNoGift;
    Managers::Data().Save(StorableDataType::PlayerInventory, false);
  }
  if (auto resident = DataFinder::Resident().FindClientResidentBy(kResident)) {
    resident->Exp = 0;
    resident->Give = 3;
    Managers::Data().Save(StorableDataType::Resident, false);
  }
}

bool Tutorial_11::Condition() { return PlayerLevelOr(0) >= lesson_levels::kLandAndResidents; }

void Tutorial_11::Sequence_00() {
  lesson_scene::LogStart("11");
  LockCamera();
  lesson_scene::HideBuses();
  HideMainScreen();
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.AddKey(TutorialKey::IncomingBus);
  tutorial.AddKey(TutorialKey::CameraFollow);
  tutorial.AddKey(TutorialKey::InviteResident);
  ClearGuides();
  StopPair();
  lesson_scene::PlacePair({-19, 5, 1}, {-18, 3, 1});
  // The plot is looked up once here and kept, so the delayed callback and ResidentPlace() refer to
  // the same one.
  _residentPlace = engine::Handle<Furniture_ResidentArea>(lesson_scene::ResidentPlot());
  engine::Handle<Tutorial_11> self(this);
  // The callback holds a handle instead of a raw pointer, as the step may be gone when the delay
  // ends.
  After(firstDelay, [self] {
    Tutorial_11* step = self.Get();
    Furniture_ResidentArea* plot = step ? step->_residentPlace.Get() : nullptr;
    // If the step or the plot is missing, a fixed point stands in, so the camera chain still runs
    // and the bus still comes.
    const engine::Vector3 at = plot ? plot->gameObject()->transform().position() : engine::Vector3{-26, -6, 0};
    FocusOn(at, 0.5f, 12, [] {
      // The plot stays in view for 1.5 s before the camera goes to the bus stop. The two delays
      // add up to 1.7 s, or 3.7 s after a reset, with the camera moves on top.
      After(1.5f, [] {
        FocusOn(engine::Vector3{-40, 22, 0}, 0.75f, 12, [] {
          if (BusStation* station = lesson_scene::Station()) station->TutorialIncoming();
        });
      });
    });
  });
  ChainTo(*this, 1);
}

void Tutorial_11::Sequence_01() {
  if (ResidentController* resident = lesson_scene::FirstResident()) resident->Look(false);
  lesson_scene::PairLooks(true);
  HideMainScreen();
  Play();
  ChainTo(*this, 2);
}

void Tutorial_11::Sequence_02() {
  if (auto* popup = Managers::UI().ShowPopup<Popup_Tutorial_FindPocket>(Popup_Tutorial_FindPocket::kName)) {
    // The popup is told what it shows before its sequence plays. If it cannot be shown, the link
    // to the next sequence is still made.
    popup->Init("Gift");
    popup->PlaySequence();
  }
  ChainTo(*this, 3);
}

void Tutorial_11::Sequence_03() {
  // The resident is made touchable before the pointer appears, so the player can act on it at
  // once.
  Managers::Tutorial().AddKey(TutorialKey::ResidentTouchable);
  ResidentController* resident = lesson_scene::FirstResident();
  if (!resident) return;
  engine::Handle<engine::GameObject> target(resident->gameObject());
  FocusOn(target.Get(), 0.5f, 10, [target] {
    if (engine::GameObject* at = target.Get()) {
      PointAt(at);
      GuideTextBeside(at, 214, 200, 200);
    }
  });
}
