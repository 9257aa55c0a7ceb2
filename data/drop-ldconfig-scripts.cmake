# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Run by cpack once it has made the package (CPACK_POST_BUILD_SCRIPTS).
#
# cpack gives any package with a shared object under /usr/lib maintainer
# scripts that run ldconfig. Tolvar's only shared objects are its plugins in
# /usr/lib/tolvar, which the program loads by their path and the dynamic
# linker never looks for, so the package is rebuilt without those scripts.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(tree "${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    foreach(script IN ITEMS postinst postrm)
        set(path "${tree}/DEBIAN/${script}")
        if(EXISTS "${path}")
            file(READ "${path}" text)
            # Only a script that does nothing else goes; one of our own stays.
            string(REGEX REPLACE "[^\n]*ldconfig[^\n]*\n|#![^\n]*\n|set -e\n|if \\[[^\n]*\n|fi\n|[ \t]*\n"
                   "" rest "${text}")
            if(rest STREQUAL "")
                file(REMOVE "${path}")
            endif()
        endif()
    endforeach()
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${deb}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
