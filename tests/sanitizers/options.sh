# Sourced by scripts that run sanitized programs: leak suppressions for the
# libraries under Qt, stack traces for undefined behaviour.
sanitizers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS="suppressions=$sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
# Every program the build makes links the runtime first. The one that does not
# is the installed-package test's consumer, built as an outside project would
# be, which gets the runtime through our sanitized libraries.
export ASAN_OPTIONS="verify_asan_link_order=0"
unset sanitizers
