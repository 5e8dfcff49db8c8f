#pragma once
// The records' text compression: the engine's (engine/io/Compression.h), which the local server
// reads stored records with too.
#include "engine/io/Compression.h"

using engine::Compression;
using engine::CompressionError;
