#pragma once

// Lookups over costumes, worn costumes, skin colours and costume slots.
// First form: its operations are added with the steps that use them.
class CustomizeDataHandler {};
