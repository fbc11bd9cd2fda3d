# The two Hershey faces the graphics library carries: the .jhf texts become
# byte arrays in a generated source.
set(TARCHART_HERSHEY_DIR "/usr/share/hershey-fonts" CACHE PATH
  "Directory holding the Hershey .jhf font files (rowmant.jhf, rowmans.jhf)")

set(hershey_source "${CMAKE_BINARY_DIR}/generated/hershey_fonts.cpp")
set(hershey_text "// Generated from the Hershey font files; do not edit.\n")
string(APPEND hershey_text "#include \"graph/hershey_embedded.h\"\n\nnamespace graph::hershey {\n")
foreach(face Triplex:rowmant Simplex:rowmans)
  string(REPLACE ":" ";" face "${face}")
  list(GET face 0 name)
  list(GET face 1 file)
  set(path "${TARCHART_HERSHEY_DIR}/${file}.jhf")
  tarchart_require_file("${path}" "install hershey-fonts-data (scripts/setup) or set \
TARCHART_HERSHEY_DIR")
  tarchart_file_bytes("${path}" bytes size)
  string(APPEND hershey_text "\nnamespace {\nconstexpr unsigned char k${name}[] = {\n${bytes}};\n}\n"
    "std::string_view Embedded${name}() {\n"
    "  return {reinterpret_cast<const char*>(k${name}), ${size}};\n}\n")
endforeach()
string(APPEND hershey_text "\n}  // namespace graph::hershey\n")

# Rewritten only when it changes, so that a new configure does not rebuild.
file(CONFIGURE OUTPUT "${hershey_source}" CONTENT "${hershey_text}" @ONLY)
set(TARCHART_HERSHEY_SOURCE "${hershey_source}")
