#include "support/RegistryFaults.h"

#include <gtest/gtest.h>

namespace {

// Installed when a test program loads, before any test runs.
const bool kFailOnFaults = [] {
  engine::ComponentRegistry::SetFaultObserver([](const std::string& line) { ADD_FAILURE() << line; });
  return true;
}();

}  // namespace

RegistryFaultCapture::RegistryFaultCapture()
    : previous_(engine::ComponentRegistry::SetFaultObserver([this](const std::string& line) { lines.push_back(line); })) {}

RegistryFaultCapture::~RegistryFaultCapture() { engine::ComponentRegistry::SetFaultObserver(std::move(previous_)); }
