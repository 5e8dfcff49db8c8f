/*
 * Keeps a copy of its rectangle and tries out integer division.
 */
#include "devtools/scripts/PositionTest.h"

#include <string>

#include "devtools/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

void PositionTest::Awake() {
  if (!devtools::IsDevServer()) return;
  if (auto* own = gameObject()->GetComponent<engine::ui::RectTransform>()) rect = own->rect();
}

void PositionTest::TESTCAL() {
  if (!devtools::IsDevServer()) return;
  // Testing b first avoids dividing by zero; -7 / 2 logs -3.
  engine::Debug::Log(std::to_string(b == 0 ? 0 : a / b));
}
