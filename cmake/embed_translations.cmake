# Writes the compiled translations of the Qt widgets into a C++ source of the library, so that a
# host needs no file beside it to show the widgets in its clerks' language.
#
#   cmake -DOUTPUT=<file.cpp> -DDIR=<folder of ryxreport_<lang>.qm> "-DLANGUAGES=de;fr" -P ...
cmake_minimum_required(VERSION 3.21)

set(source "// Written by cmake/embed_translations.cmake at build time from translations/*.ts.\n")
string(APPEND source "#include \"embedded_translations.h\"\n\nnamespace ryx::qt {\nnamespace {\n")
set(rows "")
foreach(lang IN LISTS LANGUAGES)
  file(READ ${DIR}/ryxreport_${lang}.qm hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
  string(APPEND source "const unsigned char k_${lang}[${size}] = {\n    ${bytes}};\n")
  string(APPEND rows "    {\"${lang}\", k_${lang}, ${size}},\n")
endforeach()
string(APPEND source "const EmbeddedTranslation kTranslations[] = {\n${rows}};\n}  // namespace\n\n")
string(APPEND source "std::span<const EmbeddedTranslation> embeddedTranslations() {\n")
string(APPEND source "    return kTranslations;\n}\n\n}  // namespace ryx::qt\n")
file(WRITE ${OUTPUT}.new "${source}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
