#pragma once
// The sixty player-record lists of the data store and their completion flags.
// (Filled in with the record kinds.)

struct ClientRecords {};
