# Compiler flags of a fuzzing build: every file, the game's library included,
# gets libFuzzer's coverage hooks and both sanitizers, so a fuzz target sees
# (and checks) the very code the game runs. Only Clang ships libFuzzer.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VELMORA_FUZZ needs Clang: configure with CC=clang CXX=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
