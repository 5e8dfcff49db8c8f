#pragma once

// Lookups over token events, attendance events, event daily missions and merge events.
// First form: its operations are added with the steps that use them.
class EventDataHandler {};
