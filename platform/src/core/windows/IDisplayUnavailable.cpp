/*
 * Gives the exception or error type's destructor one out-of-line definition.
 */
#include <platform/IDisplayUnavailable.hpp>

IDisplayUnavailable::~IDisplayUnavailable() = default;
