#pragma once
// Particle effects by kind; the effects step fills it in.

class EffectManager {
 public:
  void Clear();
};
