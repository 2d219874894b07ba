# Writes the program's manual page (section 6) from its --help text, so the two never differ;
# in English, whatever the builder's language.
#   cmake -DPROGRAM=... -DVERSION=... -DOUTPUT=... -P make_manpage.cmake
execute_process(COMMAND ${PROGRAM} --lang en --help OUTPUT_VARIABLE usage RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()
# In roff a backslash starts an escape and a line may not begin with a dot or an apostrophe.
string(REPLACE "\\" "\\e" usage "${usage}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" usage "${usage}")
string(REPLACE "-" "\\-" usage "${usage}")
# The text's first paragraph is the synopsis, the rest describes it.
string(FIND "${usage}" "\n\n" split)
string(SUBSTRING "${usage}" 0 ${split} synopsis)
math(EXPR rest_start "${split} + 2")
string(SUBSTRING "${usage}" ${rest_start} -1 description)
string(REGEX REPLACE "^usage:\n  " "" synopsis "${synopsis}")
string(REPLACE "\n  zarukmoa" "\n.br\nzarukmoa" synopsis "${synopsis}")
file(WRITE ${OUTPUT}
  ".TH ZARUKMOA 6 \"\" \"zarukmoa ${VERSION}\" \"Games\"\n"
  ".SH NAME\n"
  "zarukmoa \\- Zarukmoa Senki, a fantasy war game\n"
  ".SH SYNOPSIS\n"
  ".nf\n${synopsis}\n.fi\n"
  ".SH DESCRIPTION\n"
  ".nf\n${description}.fi\n")
