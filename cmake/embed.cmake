# Turns bundled data files into C++ sources at configure time, so that the
# program carries its fonts and runs anywhere.  Each embed/*.cmake file appends
# the sources it generates to TARCHART_EMBEDDED_SOURCES.
set(TARCHART_EMBEDDED_SOURCES "")
file(GLOB embed_scripts ${CMAKE_SOURCE_DIR}/cmake/embed/*.cmake)
foreach(script ${embed_scripts})
  include(${script})
endforeach()
