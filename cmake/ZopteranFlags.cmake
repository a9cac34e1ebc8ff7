# Flags shared by every target of the project, as an interface library so that
# each target opts in with target_link_libraries and nothing is set directory-wide.
add_library(zopteran_flags INTERFACE)
target_compile_options(zopteran_flags INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  # The calculation's results depend on every float and double step being
  # rounded on its own; a fused multiply-add would change the last digits.
  -ffp-contract=off)

set(ZOPTERAN_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined")
if(ZOPTERAN_SANITIZE)
  target_compile_options(zopteran_flags INTERFACE
    -fsanitize=${ZOPTERAN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(zopteran_flags INTERFACE -fsanitize=${ZOPTERAN_SANITIZE})
endif()
