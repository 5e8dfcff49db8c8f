/*
 * Runs small parsing and rounding sums on values passed in and logs the results.
 */
#include "devtools/scripts/MurkhollowTextTest.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "devtools/DevServer.h"
#include "engine/log/Debug.h"

void MurkhollowTextTest::TEST01(std::string name) {
  if (!devtools::IsDevServer()) return;
  const std::size_t dash = name.find('-');
  // The dash needs a character on both sides; "3-12" logs "3 , 1".
  if (dash == std::string::npos || dash == 0 || dash + 1 >= name.size()) return;
  engine::Debug::Log(fmt::format("{0} , {1}", name[dash - 1] - '0', name[dash + 1] - '0'));
}

void MurkhollowTextTest::TEST02(double savedTime) {
  if (!devtools::IsDevServer()) return;
  // Drops the fraction, then divides whole seconds: 125.9 gives 2.
  engine::Debug::Log(fmt::format("{0}", static_cast<int64_t>(std::trunc(savedTime)) / 60));
}
