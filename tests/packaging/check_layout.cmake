# Checks a staged installation: exactly the expected files, a program that
# names no library folders, the data files equal to the shipped ones, a
# desktop entry that starts the launcher by name and names no folder, an
# icon at every size, and metainfo that names the installed entry.

cmake_minimum_required(VERSION 3.25)

set(root ${STAGING})
set(faults "")
macro(fault text)
    list(APPEND faults "${text}")
endmacro()

set(data_files dielectrics.txt plates.jpg interleaved.jpg sphere.jpg cylinder.jpg parallel.jpg series.jpg charge.jpg
               discharge.jpg)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(entry ${DATADIR}/applications/${APP_ID}.desktop)
set(metainfo ${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
set(icon_folder ${DATADIR}/icons/hicolor)

set(program ${LIBEXECDIR}/ferrovane/ferrovane)
set(expected ${BINDIR}/ferrovane ${program} ${entry} ${metainfo} ${icon_folder}/scalable/apps/${APP_ID}.svg)
list(APPEND expected ${DATADIR}/man/man1/ferrovane.1 ${DATADIR}/doc/ferrovane/LICENSE)
foreach(name ${data_files})
    list(APPEND expected ${DATADIR}/ferrovane/${name})
endforeach()
foreach(size ${icon_sizes})
    list(APPEND expected ${icon_folder}/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(TRANSFORM installed PREPEND /)
foreach(path ${expected})
    if(NOT path IN_LIST installed)
        fault("missing: ${path}")
    endif()
endforeach()
foreach(path ${installed})
    if(NOT path IN_LIST expected)
        fault("not expected: ${path}")
    endif()
endforeach()

foreach(name ${data_files})
    set(path ${root}${DATADIR}/ferrovane/${name})
    if(EXISTS ${path})
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE_DIR}/data/${name} ${path}
                        RESULT_VARIABLE differs)
        if(differs)
            fault("${name} differs from data/${name}")
        endif()
    endif()
endforeach()

# The program finds its libraries where the system keeps them; distributions
# refuse a binary that names other places.
if(EXISTS ${root}${program})
    file(READ_ELF ${root}${program} RPATH rpath RUNPATH runpath CAPTURE_ERROR elf_error)
    if(elf_error)
        fault("the installed program is no ELF file: ${elf_error}")
    endif()
    if(rpath OR runpath)
        string(REPLACE ";" ":" folders "${rpath}${runpath}")
        fault("the installed program names library folders in its RPATH or RUNPATH: ${folders}")
    endif()
endif()

if(EXISTS ${root}${entry})
    file(STRINGS ${root}${entry} lines)
    foreach(line "Exec=ferrovane" "Icon=${APP_ID}")
        if(NOT line IN_LIST lines)
            fault("the desktop entry has no line ${line}")
        endif()
    endforeach()
    # A Path that names a folder under one prefix is wrong under another.
    list(FILTER lines INCLUDE REGEX "^Path=")
    if(lines)
        fault("the desktop entry names a folder: ${lines}")
    endif()
endif()

# A PNG's width and height are the two big-endian words after its 8-byte
# signature and the IHDR chunk's length and type.
foreach(size ${icon_sizes})
    set(path ${root}${icon_folder}/${size}x${size}/apps/${APP_ID}.png)
    if(EXISTS ${path})
        file(READ ${path} header OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING ${header} 0 8 stored_width)
        string(SUBSTRING ${header} 8 8 stored_height)
        math(EXPR stored_width "0x${stored_width}")
        math(EXPR stored_height "0x${stored_height}")
        if(NOT stored_width EQUAL size OR NOT stored_height EQUAL size)
            fault("the ${size}x${size} icon is ${stored_width} x ${stored_height}")
        endif()
    endif()
endforeach()

if(EXISTS ${root}${metainfo})
    file(READ ${root}${metainfo} text)
    foreach(element "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
        string(FIND "${text}" "${element}" at)
        if(at EQUAL -1)
            fault("the metainfo has no ${element}")
        endif()
    endforeach()
endif()

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "the staged installation under ${PREFIX} is wrong:\n  ${report}")
endif()
