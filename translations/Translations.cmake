# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Each part's texts in German and Dutch: translations/<target>_<language>.ts,
# one file per CMake target and language, so that folders worked on apart
# never share one. tolvar_add_translations(<target> [PLUGIN]) compiles them
# into translations/<target>_<language>.qm beside the executable (installed
# there too), and gives the target two more:
#
#   <target>_lupdate      refreshes its .ts files from its sources (all of
#                         them at once: update_translations)
#   <target>_translations checks that every text of its sources is in its
#                         .ts files, translated (the target depends on it,
#                         and with TOLVAR_CHECK_TRANSLATIONS a failed check
#                         fails the build)
#
# The program loads the translations of the parts it links before its first
# window; a PLUGIN part's are loaded by the plugin when it is loaded.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

option(TOLVAR_CHECK_TRANSLATIONS
       "Fail the build when a text is untranslated or a .ts file is out of date" ON)

set(TOLVAR_LANGUAGES de nl)
set(TOLVAR_TRANSLATIONS_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)
set(TOLVAR_TRANSLATIONS_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Collects the parts the program itself loads (property PROGRAM_PARTS) and
# every part (PARTS), read when the build is generated, so a folder added
# after app/ is still in them.
add_custom_target(tolvar_translation_parts)

function(tolvar_add_translations target)
    cmake_parse_arguments(ARG "PLUGIN" "" "" ${ARGN})
    set(ts_files)
    foreach(language IN LISTS TOLVAR_LANGUAGES)
        list(APPEND ts_files ${TOLVAR_TRANSLATIONS_SOURCE_DIR}/${target}_${language}.ts)
    endforeach()
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${TOLVAR_TRANSLATIONS_DIR})
    # No line numbers in the files, so moving code leaves them alone, and
    # no texts the sources no longer have.
    set(lupdate_options -locations none -no-obsolete -silent)
    qt_add_translations(${target}
        TS_FILES ${ts_files}
        QM_FILES_OUTPUT_VARIABLE qm_files
        LUPDATE_OPTIONS ${lupdate_options}
        LRELEASE_OPTIONS -silent)
    install(FILES ${qm_files} DESTINATION ${TOLVAR_INSTALL_PROGDIR}/translations
            PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    add_dependencies(tolvar_runtime ${target}_lrelease)

    set_property(TARGET tolvar_translation_parts APPEND PROPERTY PARTS ${target})
    if(NOT ARG_PLUGIN)
        set_property(TARGET tolvar_translation_parts APPEND PROPERTY PROGRAM_PARTS ${target})
    endif()

    # The check runs lupdate over the target's sources into a copy of each
    # .ts file, as <target>_lupdate would, and compares.
    set(project_cmake ${CMAKE_CURRENT_BINARY_DIR}/.lupdate/${target}_project.cmake)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_translations.checked)
    get_target_property(sources ${target} SOURCES)
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND}
                -DTARGET=${target}
                -DPROJECT_CMAKE=${project_cmake}
                -DGENERATE_PROJECT=${_Qt6_LINGUIST_TOOLS_DIR}/GenerateLUpdateProject.cmake
                -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                "-DLUPDATE_OPTIONS=${lupdate_options}"
                "-DTS_FILES=${ts_files}"
                -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/.lupdate/${target}_check
                -DSTRICT=${TOLVAR_CHECK_TRANSLATIONS}
                -DBUILD_DIR=${PROJECT_BINARY_DIR}
                -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DSTAMP=${stamp}
                -P ${TOLVAR_TRANSLATIONS_SOURCE_DIR}/CheckTranslations.cmake
        DEPENDS ${sources} ${ts_files} ${TOLVAR_TRANSLATIONS_SOURCE_DIR}/CheckTranslations.cmake
        COMMENT "Checking the translations of ${target}"
        VERBATIM)
    add_custom_target(${target}_translations DEPENDS ${stamp})
    add_dependencies(${target} ${target}_translations)
endfunction()
