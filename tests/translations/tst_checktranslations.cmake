# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# The build's check of a target's translations, CheckTranslations.cmake in
# translations/, run on copies of the board's .ts files: it
# passes them as they are, fails naming the file, the text and the command
# that fixes it when a text lost its translation or a text is missing, and
# with the strict check off only warns and leaves no stamp.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/ts)
foreach(language de nl)
    file(COPY_FILE ${SOURCE_DIR}/translations/tolvar_board_${language}.ts
         ${WORK}/ts/tolvar_board_${language}.ts)
endforeach()
set(de ${WORK}/ts/tolvar_board_de.ts)
set(nl ${WORK}/ts/tolvar_board_nl.ts)

function(check strict expect_failure)
    file(REMOVE ${WORK}/stamp)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DTARGET=tolvar_board -DPROJECT_CMAKE=${PROJECT_CMAKE}
                -DGENERATE_PROJECT=${GENERATE_PROJECT} -DLUPDATE=${LUPDATE}
                "-DLUPDATE_OPTIONS=-locations;none;-no-obsolete;-silent"
                "-DTS_FILES=${de};${nl}" -DWORK_DIR=${WORK}/check -DSTRICT=${strict}
                -DBUILD_DIR=build -DSOURCE_DIR=${SOURCE_DIR} -DSTAMP=${WORK}/stamp
                -P ${SOURCE_DIR}/translations/CheckTranslations.cmake
        RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(expect_failure AND NOT failed)
        message(FATAL_ERROR "the check passed where it should fail:\n${said}")
    elseif(NOT expect_failure AND failed)
        message(FATAL_ERROR "the check failed where it should pass:\n${said}")
    endif()
    set(said "${said}" PARENT_SCOPE)
endfunction()

function(expect text)
    string(FIND "${said}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the check did not say \"${text}\":\n${said}")
    endif()
endfunction()

# As committed: passes, and says so with its stamp.
check(ON FALSE)
if(NOT EXISTS ${WORK}/stamp)
    message(FATAL_ERROR "the check passed but left no stamp")
endif()

# A German text waiting for its translation again.
file(READ ${de} text)
string(REPLACE "<translation>Doppel</translation>" "<translation type=\"unfinished\">Doppel</translation>"
       text "${text}")
file(WRITE ${de} "${text}")
check(ON TRUE)
expect("tolvar_board_de.ts: ScoreboardWidget: \"Double\" has no translation")
expect("cmake --build build --target tolvar_board_lupdate")
expect("translations/tolvar_board_nl.ts")

# Off, the same only warns, and leaves no stamp so the next build looks again.
check(OFF FALSE)
expect("has no translation")
if(EXISTS ${WORK}/stamp)
    message(FATAL_ERROR "an incomplete check left its stamp")
endif()

# A Dutch file that lacks a text of the sources is out of date.
file(COPY_FILE ${SOURCE_DIR}/translations/tolvar_board_de.ts ${de})
file(READ ${nl} text)
string(REGEX REPLACE "<message>[^<]*<source>Triple</source>[^<]*<translation>[^<]*</translation>[^<]*</message>"
       "" text "${text}")
file(WRITE ${nl} "${text}")
check(ON TRUE)
expect("tolvar_board_nl.ts is out of date with tolvar_board's sources")
expect("tolvar_board_nl.ts: ScoreboardWidget: \"Triple\" has no translation")
