#pragma once
// Registers the level lessons' step components: land and residents, the resident's house and the
// visit.
void RegisterLevelLessonSteps();
