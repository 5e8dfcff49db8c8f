/*
 * Turns a tap on the sun or moon into a request to switch between day and night; both share this
 * code, so either one toggles the mode.
 */
#include "world/daynight/BackgroundPlanet.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "state/GameManager.h"
#include "world/touch/TouchSlots.h"

void BackgroundPlanet::Selected() { Managers::Game().SwitchNightMode(); }

void BackgroundPlanet::Deselected() { engine::Debug::Log(gameObject()->name() + " : Deselected."); }

void BackgroundPlanet::Subscribe() { SubscribeTouchSlots(this); }

float BackgroundPlanet::GetYPos() { return transform().position().y; }
