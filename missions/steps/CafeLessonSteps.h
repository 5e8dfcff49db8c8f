#pragma once
// Registers the cafe, season-pass, celebrity and event-board lesson steps (22, 23, 24, 30).
void RegisterCafeLessonSteps();
