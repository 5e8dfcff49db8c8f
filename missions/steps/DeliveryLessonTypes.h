#pragma once
// Registers the delivery lesson's step components (steps 13 to 16).
void RegisterDeliveryLessonTypes();
