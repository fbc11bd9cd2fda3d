# The two Hershey faces the graphics library carries: the .jhf texts become
# byte arrays in a generated source.
set(TARCHART_HERSHEY_DIR "/usr/share/hershey-fonts" CACHE PATH
  "Directory holding the Hershey .jhf font files (rowmant.jhf, rowmans.jhf)")

set(hershey_source "${CMAKE_BINARY_DIR}/generated/hershey_fonts.cpp")
set(hershey_text "// Generated from the Hershey font files; do not edit.\n")
string(APPEND hershey_text "#include \"shell/hershey_embedded.h\"\n\nnamespace graph::hershey {\n")
foreach(face Triplex:rowmant Simplex:rowmans)
  string(REPLACE ":" ";" face "${face}")
  list(GET face 0 name)
  list(GET face 1 file)
  set(path "${TARCHART_HERSHEY_DIR}/${file}.jhf")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "Hershey font ${path} not found: install hershey-fonts-data "
      "(scripts/setup) or set TARCHART_HERSHEY_DIR")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
  file(READ "${path}" bytes HEX)
  string(LENGTH "${bytes}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  string(APPEND hershey_text "\nnamespace {\nconstexpr char k${name}[] = {${bytes}};\n}\n"
    "std::string_view Embedded${name}() { return {k${name}, ${size}}; }\n")
endforeach()
string(APPEND hershey_text "\n}  // namespace graph::hershey\n")

# Rewritten only when it changes, so that a new configure does not rebuild.
file(WRITE "${hershey_source}.new" "${hershey_text}")
file(COPY_FILE "${hershey_source}.new" "${hershey_source}" ONLY_IF_DIFFERENT)
file(REMOVE "${hershey_source}.new")
list(APPEND TARCHART_EMBEDDED_SOURCES "${hershey_source}")
