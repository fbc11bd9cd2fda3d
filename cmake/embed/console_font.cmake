# The console font of the text screen: the VGA face of console-setup, in two
# of its PSF1 character sets.  Uni2 carries most of code page 437; FullGreek
# adds the pictographs of the low bytes and the half blocks that Uni2 lacks.
# Both are cut from the same BDF font (notice in data/notices/console-font.txt).
set(TARCHART_CONSOLE_FONT_DIR "/usr/share/consolefonts" CACHE PATH
  "Directory of the console-setup fonts Uni2-VGA16.psf.gz and FullGreek-VGA16.psf.gz")

find_program(TARCHART_GZIP gzip REQUIRED)

set(console_font_source "${CMAKE_BINARY_DIR}/embedded/console_font_data.cpp")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/embedded")
set(console_font_definitions "")
foreach(console_font_face Uni2 FullGreek)
  set(console_font_file "${TARCHART_CONSOLE_FONT_DIR}/${console_font_face}-VGA16.psf.gz")
  tarchart_require_file("${console_font_file}" "install the Debian package console-setup-linux \
(scripts/setup) or set TARCHART_CONSOLE_FONT_DIR")
  set(console_font_psf "${CMAKE_BINARY_DIR}/embedded/${console_font_face}-VGA16.psf")
  execute_process(COMMAND "${TARCHART_GZIP}" -dc "${console_font_file}"
    OUTPUT_FILE "${console_font_psf}" RESULT_VARIABLE console_font_result)
  if(NOT console_font_result EQUAL 0)
    message(FATAL_ERROR "Could not decompress ${console_font_file}")
  endif()
  tarchart_file_bytes("${console_font_psf}" console_font_bytes console_font_size)
  string(APPEND console_font_definitions
    "extern const unsigned char ${console_font_face}Vga16[] = {\n${console_font_bytes}\n};\n"
    "extern const std::size_t ${console_font_face}Vga16Size = ${console_font_size};\n\n")
endforeach()

file(CONFIGURE OUTPUT "${console_font_source}" CONTENT
"// Generated from the console-setup fonts when the build is configured.
#include <cstddef>

namespace platform::embedded {

${console_font_definitions}}  // namespace platform::embedded
" @ONLY)
set(TARCHART_CONSOLE_FONT_SOURCE "${console_font_source}")
