#pragma once

/// \file
/// The platform library's export mark.

/// Marks what the platform library exports; every other symbol is hidden.
#define PLATFORM_EXPORT __attribute__((visibility("default")))
