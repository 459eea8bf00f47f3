# The include rules of the source folders, run by CTest as a script:
#   cmake -DSOURCE_DIR=<project> -P include_layers.cmake
# 1. No product folder includes a header from app/ (tests, fuzz targets and benchmarks may).
# 2. Inside app/ the includes run one way: a component (foo.h with foo.cpp) that includes
#    another never is included back by it, directly or through others.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<project> -P include_layers.cmake")
endif()

set(failures "")

# The headers of app/ that a file includes, as component names.
function(app_includes file result)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"app/[^\"/]+\\.h\"")
    set(names "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ".*\"app/([^\"/]+)\\.h\".*" "\\1" name "${line}")
        list(APPEND names "${name}")
    endforeach()
    set(${result} "${names}" PARENT_SCOPE)
endfunction()

# Rule 1.
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(folder IN LISTS folders)
    if(folder MATCHES "^(app|tests|fuzz|bench|build.*|\\..*)$"
       OR NOT EXISTS "${SOURCE_DIR}/${folder}/CMakeLists.txt")
        continue()
    endif()
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        app_includes("${source}" included)
        if(included)
            file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
            list(JOIN included ", " named)
            string(APPEND failures "${shown} includes app/ (${named})\n")
        endif()
    endforeach()
endforeach()

# Rule 2: the graph of app/'s components, then Kahn's elimination: a component whose includes
# all lie among those already taken is taken; whatever is left holds a circle.
file(GLOB app_sources "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/app/*.cpp")
set(components "")
foreach(source IN LISTS app_sources)
    get_filename_component(component "${source}" NAME_WE)
    list(APPEND components "${component}")
    app_includes("${source}" included)
    list(REMOVE_ITEM included "${component}")
    list(APPEND "edges_${component}" ${included})
endforeach()
list(REMOVE_DUPLICATES components)

set(left ${components})
set(progress TRUE)
while(left AND progress)
    set(progress FALSE)
    foreach(component IN LISTS left)
        set(ready TRUE)
        foreach(target IN LISTS "edges_${component}")
            if(target IN_LIST left)
                set(ready FALSE)
                break()
            endif()
        endforeach()
        if(ready)
            list(REMOVE_ITEM left "${component}")
            set(progress TRUE)
        endif()
    endforeach()
endwhile()

if(left)
    # Walk from one component that is left along includes that stay among those left until a
    # component comes round again: that stretch is a circle.
    list(GET left 0 at)
    set(path "")
    while(NOT at IN_LIST path)
        list(APPEND path "${at}")
        foreach(target IN LISTS "edges_${at}")
            if(target IN_LIST left)
                set(at "${target}")
                break()
            endif()
        endforeach()
    endwhile()
    list(FIND path "${at}" start)
    list(SUBLIST path ${start} -1 circle)
    list(APPEND circle "${at}")
    list(JOIN circle " -> " shown)
    string(APPEND failures "app/ has an include circle: ${shown}\n")
endif()

if(failures)
    message(FATAL_ERROR "Include rules broken:\n${failures}")
endif()
list(LENGTH components count)
message(STATUS "Include rules hold: nothing outside app/ includes it; its ${count} components run one way")
