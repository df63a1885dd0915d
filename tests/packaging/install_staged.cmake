# Installs the build into STAGING as if PREFIX were the real prefix, the way
# a package build does with DESTDIR.
#
# cmake --install writes the build's install_manifest.txt, which the README's
# uninstall step reads; the staging must not replace the manifest of a real
# installation, so the manifest is left as it was found. The staging's own is
# kept as STAGED_MANIFEST where that is given, with the staging's paths.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${STAGING})
set(manifest ${BUILD_DIR}/install_manifest.txt)
set(saved ${STAGING}-manifest.txt)
file(REMOVE ${saved})
if(EXISTS ${manifest})
    file(RENAME ${manifest} ${saved})
endif()

set(ENV{DESTDIR} ${STAGING})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE result)

if(DEFINED STAGED_MANIFEST AND EXISTS ${manifest})
    file(STRINGS ${manifest} staged)
    list(TRANSFORM staged PREPEND ${STAGING})
    list(JOIN staged "\n" staged)
    file(WRITE ${STAGED_MANIFEST} "${staged}\n")
endif()
file(REMOVE ${manifest})
if(EXISTS ${saved})
    file(RENAME ${saved} ${manifest})
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
