# Writes every file of the resources folder into a C++ source as a named byte text,
# so that the program finds its dialog templates and bitmaps without a path at run
# time. Every byte is written as a hexadecimal escape of one string literal, which
# keeps binary files (bitmaps) intact and the table constant-initialised.
file(GLOB files ${DIR}/*.dlg ${DIR}/*.txt ${DIR}/*.bmp)
list(SORT files)
set(body "// Generated from the resources folder.\n#include <string_view>\n#include <utility>\n#include <cstddef>\n")
string(APPEND body "namespace varlo_resources {\n")
set(table "")
set(i 0)
foreach(f ${files})
  get_filename_component(name ${f} NAME)
  file(READ ${f} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" hex "${hex}")
  string(APPEND body "static const char r${i}[] = \"${hex}\";\n")
  string(APPEND table "  {\"${name}\", std::string_view(r${i}, sizeof(r${i}) - 1)},\n")
  math(EXPR i "${i} + 1")
endforeach()
string(APPEND body "extern const std::pair<std::string_view, std::string_view> TABLE[];\n")
string(APPEND body "const std::pair<std::string_view, std::string_view> TABLE[] = {\n${table}  {\"\", std::string_view()}\n};\n}\n")
file(WRITE ${OUT}.tmp "${body}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.tmp ${OUT})
