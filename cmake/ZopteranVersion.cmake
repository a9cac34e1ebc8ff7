# The release as every part of the program names it, from project(VERSION):
# ZOPTERAN_VERSION, a string literal ("1.00" written as the project writes it),
# for the targets that show it (--version, the about window) and their tests.
add_library(zopteran_version INTERFACE)
target_compile_definitions(zopteran_version INTERFACE ZOPTERAN_VERSION="${PROJECT_VERSION}")
