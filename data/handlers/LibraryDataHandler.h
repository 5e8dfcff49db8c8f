#pragma once

// Lookups over achievements and the friend encyclopedia.
// First form: its operations are added with the steps that use them.
class LibraryDataHandler {};
