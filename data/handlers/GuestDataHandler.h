#pragma once

// Lookups over guest kinds, guest gifts and celebrity guests.
// First form: its operations are added with the steps that use them.
class GuestDataHandler {};
