# Turns bundled data files into C++ sources at configure time, so that the
# program carries its fonts and runs anywhere.  Each embed/*.cmake file sets a
# variable naming the source it generates, for the layer that owns the data:
# TARCHART_CONSOLE_FONT_SOURCE (platform), TARCHART_HERSHEY_SOURCE (graph).

# Stops the configure with a hint when a bundled file is missing, and
# configures again when it changes.
function(tarchart_require_file path hint)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} not found: ${hint}")
  endif()
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
endfunction()

# The bytes of a file as a C++ initializer list ("0x41,0x42,..." sixteen to a
# line) in out_bytes, and their number in out_size.
function(tarchart_file_bytes path out_bytes out_size)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # CMake's expressions know no counted repeats: spell the sixteen out.
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
  set(${out_bytes} "${bytes}" PARENT_SCOPE)
  set(${out_size} "${size}" PARENT_SCOPE)
endfunction()
file(GLOB embed_scripts ${CMAKE_SOURCE_DIR}/cmake/embed/*.cmake)
foreach(script ${embed_scripts})
  include(${script})
endforeach()
