# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Checks one target's .ts files against its sources (cmake -P, from
# tolvar_add_translations): every text the sources ask to translate is in
# each file, and has a translation. Says which target, file and text, and
# what fixes it; with STRICT it fails, otherwise it only warns.

cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK_DIR})
set(project_json ${WORK_DIR}/project.json)
execute_process(
    COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_CMAKE} -DOUT_FILE=${project_json}
            -P ${GENERATE_PROJECT}
    COMMAND_ERROR_IS_FATAL ANY)

set(problems "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${ts})
    if(NOT EXISTS ${ts})
        string(APPEND problems "  ${shown} is missing\n")
        continue()
    endif()
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(
        COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} -project ${project_json} -ts ${copy}
        RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(failed)
        message(FATAL_ERROR "lupdate failed on ${TARGET}'s sources:\n${said}")
    endif()
    file(READ ${ts} committed)
    file(READ ${copy} updated)
    if(NOT committed STREQUAL updated)
        string(APPEND problems "  ${shown} is out of date with ${TARGET}'s sources\n")
    endif()
    # Every text still waiting for its translation, with its class.
    set(rest "${updated}")
    set(context "")
    while(TRUE)
        string(FIND "${rest}" "<message" at)
        if(at EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${rest}" 0 ${at} head)
        if(head MATCHES "<name>([^<]*)</name>")
            set(context "${CMAKE_MATCH_1}")
        endif()
        string(SUBSTRING "${rest}" ${at} -1 rest)
        string(FIND "${rest}" "</message>" end)
        string(SUBSTRING "${rest}" 0 ${end} message)
        math(EXPR end "${end} + 10")
        string(SUBSTRING "${rest}" ${end} -1 rest)
        if(message MATCHES "type=\"unfinished\"" AND message MATCHES "<source>([^<]*)</source>")
            string(APPEND problems "  ${shown}: ${context}: \"${CMAKE_MATCH_1}\" has no translation\n")
        endif()
    endwhile()
endforeach()

if(problems STREQUAL "")
    file(TOUCH ${STAMP})
    return()
endif()

set(fix "To fix it, refresh the files from the sources:
    cmake --build ${BUILD_DIR} --target ${TARGET}_lupdate
then write the German and the Dutch text of each new text in its
<translation>, removing type=\"unfinished\", in
    translations/${TARGET}_de.ts
    translations/${TARGET}_nl.ts
and build.")
# Printed as written: message() would reflow the list and the commands.
execute_process(COMMAND ${CMAKE_COMMAND} -E echo
                "The translations of ${TARGET} are not complete:\n${problems}${fix}")
if(STRICT)
    message(FATAL_ERROR "The translations of ${TARGET} are not complete (see above).")
endif()
message(WARNING "The translations of ${TARGET} are not complete (see above).")
# No stamp: the check runs again on the next build until it passes.
