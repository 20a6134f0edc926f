# Read by cpack itself. Each component's description starts with a synopsis of
# its own; without this, CPack would put the project's in front of every one.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
