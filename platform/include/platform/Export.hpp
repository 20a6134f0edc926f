#pragma once

// Symbols are hidden by default; this marks the ones the layer exports.
#define PLATFORM_EXPORT __attribute__((visibility("default")))
