# Installs the build into a staging folder that stands in for the root, then
# runs the README's uninstall steps there, as written for the default prefix
# /usr/local but without sudo, and checks that they leave nothing of the
# program: no file it installed, and not its own folders.

cmake_minimum_required(VERSION 3.25)

set(PREFIX /usr/local)
set(STAGED_MANIFEST ${STAGING}-staged-manifest.txt)
include(${CMAKE_CURRENT_LIST_DIR}/install_staged.cmake)

# The first shell block after "To uninstall".
file(READ ${SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "To uninstall" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the README says nowhere how to uninstall")
endif()
string(SUBSTRING "${readme}" ${at} -1 readme)
string(FIND "${readme}" "```sh\n" from)
string(SUBSTRING "${readme}" ${from} -1 readme)
string(LENGTH "```sh\n" fence)
string(SUBSTRING "${readme}" ${fence} -1 readme)
string(FIND "${readme}" "```" to)
string(SUBSTRING "${readme}" 0 ${to} steps)

string(REPLACE "sudo " "" steps "${steps}")
string(REPLACE "build/install_manifest.txt" "${STAGED_MANIFEST}" steps "${steps}")
string(REPLACE "${PREFIX}" "${STAGING}${PREFIX}" steps "${steps}")
execute_process(COMMAND sh -ec "${steps}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the README's uninstall steps failed (${result}):\n${steps}")
endif()

set(faults "")
file(GLOB_RECURSE left LIST_DIRECTORIES false RELATIVE ${STAGING} ${STAGING}/*)
foreach(path ${left})
    list(APPEND faults "left: /${path}")
endforeach()
foreach(folder ${DATADIR} ${DATADIR}/doc ${LIBEXECDIR})
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${PREFIX} NORMALIZE OUTPUT_VARIABLE folder)
    if(IS_DIRECTORY ${STAGING}${folder}/ferrovane)
        list(APPEND faults "left: the folder ${folder}/ferrovane")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "the README's uninstall steps leave files or folders of the program:\n  ${report}")
endif()
