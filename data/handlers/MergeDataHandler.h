#pragma once

// Lookups over the tables and records of the merge mini-game.
// First form: its operations are added with the steps that use them.
class MergeDataHandler {};
