#pragma once

// Lookups over station decoration, level-up, daily, weekly, pass and guide missions.
// First form: its operations are added with the steps that use them.
class MissionDataHandler {};
