# Warnings: -Wall -Wextra everywhere; -DTOWN_WERROR=ON (CI's normal build) makes them errors.
option(TOWN_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra)
if(TOWN_WERROR)
  add_compile_options(-Werror)
endif()

# town_quiet(FLAGS flag... FILES file... REASON why): the files (paths from the top folder) compile
# with the flags, which turn off warnings that g++ 12 gives there wrongly; the reason names the false
# positive. The files then compile on their own in a unity build. Call it where their target is made.
function(town_quiet)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "REASON" "FLAGS;FILES")
  if(NOT arg_REASON OR NOT arg_FLAGS OR NOT arg_FILES)
    message(FATAL_ERROR "town_quiet needs FLAGS, FILES and a REASON")
  endif()
  foreach(src ${arg_FILES})
    set_property(SOURCE ${CMAKE_SOURCE_DIR}/${src} APPEND PROPERTY COMPILE_OPTIONS ${arg_FLAGS})
  endforeach()
endfunction()

# g++ 12's false positive on std::string's inlined move (operator+ on a temporary string): a memcpy
# "out of the bounds [0, 32]" of the string object, which with -Warray-bounds off shows again as an
# overflow or overread of the 16-byte local buffer.
set(TOWN_STRING_MOVE_FLAGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
set(TOWN_STRING_MOVE_REASON "g++ 12's bounds warnings on std::string's inlined move")
