#pragma once
// Every test program fails the running test on a refused type registration or a call by name whose
// argument does not fit (the registry's fault lines). A test that makes such a fault on purpose
// holds a RegistryFaultCapture, which keeps the lines for the test to read instead.
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"

class RegistryFaultCapture {
 public:
  RegistryFaultCapture();
  ~RegistryFaultCapture();
  RegistryFaultCapture(const RegistryFaultCapture&) = delete;
  RegistryFaultCapture& operator=(const RegistryFaultCapture&) = delete;

  std::vector<std::string> lines;

 private:
  engine::ComponentRegistry::FaultObserver previous_;
};
