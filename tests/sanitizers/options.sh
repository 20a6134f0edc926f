# Sourced by scripts that run sanitized programs: leak suppressions for the
# libraries under Qt, stack traces for undefined behaviour.
sanitizers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS="suppressions=$sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
unset sanitizers
