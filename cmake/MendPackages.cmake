# Run by cpack once it has made the packages, to mend two things CPack 3.25
# does not do as Debian does:
# - it writes the md5sums of a -dbgsym package with the paths of its own
#   staging folder and gives the package no documentation folder: the md5sums
#   become relative to the root, and usr/share/doc/<name>-dbgsym links to the
#   folder of the package whose debug info it holds;
# - it calls ldconfig from the scripts of a library package, which the
#   package's ldconfig trigger does instead: those scripts go.
function(repack package)
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  cmake_language(CALL ${ARGN} ${tree})
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${tree} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endfunction()

function(mend_debug_package tree)
  file(READ ${tree}/DEBIAN/md5sums sums)
  string(REGEX REPLACE "  [^\n]*/usr/lib/debug/" "  usr/lib/debug/" sums "${sums}")
  file(WRITE ${tree}/DEBIAN/md5sums "${sums}")
  file(STRINGS ${tree}/DEBIAN/control name REGEX "^Package: ")
  string(REGEX REPLACE "^Package: " "" name "${name}")
  string(REGEX REPLACE "-dbgsym$" "" owner ${name})
  file(MAKE_DIRECTORY ${tree}/usr/share/doc)
  file(CREATE_LINK ${owner} ${tree}/usr/share/doc/${name} SYMBOLIC)
endfunction()

function(drop_ldconfig_calls tree)
  foreach(script postinst postrm)
    set(path ${tree}/DEBIAN/${script})
    if(EXISTS ${path})
      file(READ ${path} text)
      if(text MATCHES "^#!/bin/sh\n+set -e\n+if \\[ \"\\$1\" = \"[a-z]+\" \\]; then\n\tldconfig\nfi\n*$")
        file(REMOVE ${path})
      endif()
    endif()
  endforeach()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.ddeb$")
    repack(${package} mend_debug_package)
  else()
    execute_process(COMMAND dpkg-deb --info ${package} triggers OUTPUT_VARIABLE triggers ERROR_QUIET)
    if(triggers MATCHES "activate-noawait ldconfig")
      repack(${package} drop_ldconfig_calls)
    endif()
  endif()
endforeach()
