# Every source file under a folder, so that a new file needs no line in a list.
function(sources_in result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# One folder of src/ as a library that stands on the one before it. Scene data reaches components by
# name only, so whoever links a layer must keep all of it.
function(add_layer name)
    sources_in(sources ${name})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name}_code STATIC ${sources})
    target_include_directories(${name}_code PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_code PUBLIC ${ARGN})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>)
endfunction()
