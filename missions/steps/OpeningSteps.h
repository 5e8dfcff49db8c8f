#pragma once
// Registers the opening lesson's step components (00 to 07 and 29).
void RegisterOpeningSteps();
