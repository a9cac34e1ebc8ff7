# The release as every part of the program names it, from project(VERSION):
# ZOPTERAN_VERSION, a string literal (two places after the point, as written there),
# for the targets that show it (--version, the about window) and their tests.
add_library(zopteran_version INTERFACE)
target_compile_definitions(zopteran_version INTERFACE ZOPTERAN_VERSION="${PROJECT_VERSION}")
