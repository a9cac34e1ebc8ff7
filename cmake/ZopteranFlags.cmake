# Flags shared by every target of the project, as an interface library so that
# each target opts in with target_link_libraries and nothing is set directory-wide.
add_library(zopteran_flags INTERFACE)
# Warnings are errors where the project builds itself (the presets, CI) through
# CMake's own CMAKE_COMPILE_WARNING_AS_ERROR; a user's or packager's build with
# another compiler release is not stopped by a warning that release adds.
target_compile_options(zopteran_flags INTERFACE
  -Wall -Wextra -Wpedantic
  # Every narrowing, sign change and C cast in our own code is spelled out, so
  # that a conversion the calculation relies on is visible where it happens.
  # Third-party headers come in through imported targets, which are SYSTEM.
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  # The calculation's results depend on every float and double step being
  # rounded on its own; a fused multiply-add would change the last digits.
  -ffp-contract=off)

set(ZOPTERAN_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined")
if(ZOPTERAN_SANITIZE)
  target_compile_options(zopteran_flags INTERFACE
    -fsanitize=${ZOPTERAN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(zopteran_flags INTERFACE -fsanitize=${ZOPTERAN_SANITIZE})
endif()

# Debian's hardening (stack protector, format checks, FORTIFY, RELRO and
# BIND_NOW; PIE is the compiler's default there), taken from dpkg-buildflags
# where it exists. Only the hardening flags are kept: the optimisation level
# stays the build type's, so float results are the same with and without.
# Left out of sanitizer builds and of Debug; FORTIFY only where the build type
# optimises, since glibc wants -O for it (and warns without).
find_program(ZOPTERAN_DPKG_BUILDFLAGS dpkg-buildflags)
if(ZOPTERAN_DPKG_BUILDFLAGS AND NOT ZOPTERAN_SANITIZE)
  set(zopteran_hardening_compile "")
  set(zopteran_hardening_link "")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${ZOPTERAN_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag IN LISTS flags)
      if(flag MATCHES "^-Wl,")
        list(APPEND zopteran_hardening_link ${flag})
      elseif(flag MATCHES "^(-fstack-protector|-fcf-protection|-D_FORTIFY_SOURCE|-Wformat|-Werror=format)")
        list(APPEND zopteran_hardening_compile ${flag})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES zopteran_hardening_compile)
  list(REMOVE_DUPLICATES zopteran_hardening_link)
  set(zopteran_fortify ${zopteran_hardening_compile})
  list(FILTER zopteran_fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE")
  list(FILTER zopteran_hardening_compile EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
  message(STATUS "Hardening: ${zopteran_hardening_compile} ${zopteran_fortify} ${zopteran_hardening_link}")
  target_compile_options(zopteran_flags INTERFACE
    "$<$<NOT:$<CONFIG:Debug>>:${zopteran_hardening_compile}>"
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${zopteran_fortify}>")
  target_link_options(zopteran_flags INTERFACE
    "$<$<NOT:$<CONFIG:Debug>>:${zopteran_hardening_link}>")
endif()
