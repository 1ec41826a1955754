# SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCMARK=... -DINPUT=guide.md -DTEMPLATE=guide.html.in -DOUTPUT=index.html
#       -DPROJECT_VERSION=... -P RenderGuide.cmake
# Renders the Markdown guide to one standalone HTML page, without any network access.
execute_process(COMMAND ${CMARK} --extension table --extension autolink --unsafe ${INPUT}
    OUTPUT_VARIABLE GUIDE_BODY RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmark-gfm failed on ${INPUT}: ${err}")
endif()
file(STRINGS ${INPUT} first_line LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX REPLACE "^# *" "" GUIDE_TITLE "${first_line}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
