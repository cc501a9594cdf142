# Writes a C++ source holding the two logo picture groups, RTFLOGOR and RTFLOGOB.
function(png_size file w_var h_var)
  file(READ ${file} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 32 8 w_hex)
  string(SUBSTRING "${head}" 40 8 h_hex)
  math(EXPR w "0x${w_hex}")
  math(EXPR h "0x${h_hex}")
  set(${w_var} ${w} PARENT_SCOPE)
  set(${h_var} ${h} PARENT_SCOPE)
endfunction()

function(picture_group file goal_w goal_h out_var)
  png_size(${file} w h)
  file(READ ${file} hex HEX)
  # Pieces of 32 hex digits keep the generated source readable; the RTF data itself has no breaks.
  string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
         "\\1\n" hex "${hex}")
  string(REPLACE "\n" "\"\n\"" hex "${hex}")
  set(${out_var} "\"{\\\\pict\\\\pngblip\\\\picw${w}\\\\pich${h}\\\\picwgoal${goal_w}\\\\pichgoal${goal_h} \"\n\"${hex}\"\n\"}\"" PARENT_SCOPE)
endfunction()

picture_group(${RED} 915 900 red_group)
picture_group(${BLUE} 975 975 blue_group)

file(WRITE ${OUT} "// Generated from resources/logo_*.png; do not edit.\n"
"#include \"core/report/ReportLogos.h\"\n\n"
"namespace velmora {\n\n"
"const char* const kLogoExhaust =\n${red_group};\n\n"
"const char* const kLogoInlet =\n${blue_group};\n\n"
"}  // namespace velmora\n")
