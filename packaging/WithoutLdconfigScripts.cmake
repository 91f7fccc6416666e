# Run by CPack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS).
#
# CPack gives every package with a library under /usr/lib a postinst and a postrm
# that call ldconfig. The engine's libraries are private (lib/ardelvexa, found
# through each binary's $ORIGIN RUNPATH), so the linker's cache never needs them,
# and glibc's own trigger would do it anyway. Without those scripts the package
# installs and removes cleanly: a removed package leaves no "rc" entry behind.
# Only scripts that do nothing but call ldconfig are dropped.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb -R "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  foreach(script postinst postrm)
    set(path "${tree}/DEBIAN/${script}")
    if(NOT EXISTS "${path}")
      continue()
    endif()
    file(STRINGS "${path}" lines)
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line AND NOT line MATCHES "^#" AND NOT line MATCHES "^ldconfig$"
         AND NOT line MATCHES "^(set -e|fi|exit 0)$" AND NOT line MATCHES "^if \\[ \"\\$1\" = \"[a-z-]+\" \\]; then$")
        message(FATAL_ERROR "The package's ${script} does more than call ldconfig: ${line}")
      endif()
    endforeach()
    file(REMOVE "${path}")
  endforeach()
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -b "${tree}" "${package}" OUTPUT_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
