# One commit gives the same program and the same package wherever and whenever
# it is built (two checkouts in two folders, a day apart).
#
# The compiler writes no build path: the source folder becomes "." and the
# build folder "build" in the debug information (whose hash is the program's
# build id, which stripping keeps) and in __FILE__. The build folder is named
# last, since g++ tries the last map first and the build folder is often
# inside the source folder.
target_compile_options(zopteran_flags INTERFACE
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# The package's members and archives carry the time of the last commit, as
# SOURCE_DATE_EPOCH, which cpack honours; read when cpack runs, so that a
# build folder kept across commits still stamps the commit it packages. A
# source without its history stamps the release date. The members' modes
# follow the builder's umask, as with every installation: package builders
# set 0022 (dpkg-buildpackage does).
execute_process(COMMAND date -u -d "${ZOPTERAN_RELEASE_DATE} 12:00" +%s
  OUTPUT_VARIABLE ZOPTERAN_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
find_program(ZOPTERAN_GIT git)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZopteranCPackOptions.cmake.in
  ${PROJECT_BINARY_DIR}/ZopteranCPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/ZopteranCPackOptions.cmake)
