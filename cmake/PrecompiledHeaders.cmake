# One precompiled header for each kind of code: engine, game and test.
#
# CMake's own support writes the checkout's path into the header, which would keep checkouts from sharing the
# compiler cache. Here the cache reads a .sum file, which holds what the header was made from, in its place: the
# flags without the checkout's path, which only maps the checkout's files to paths from its top.

function(orvant_precompile kind header)
    set(source ${PROJECT_SOURCE_DIR}/cmake/pch/${header})
    set(output ${PROJECT_BINARY_DIR}/pch/${kind}.pch)
    set(flags ${ORVANT_FLAGS} ${ORVANT_FLAGS_${kind}})
    string(REPLACE "${PROJECT_SOURCE_DIR}/" "" made_from "${flags}")
    file(CONFIGURE OUTPUT ${output}.sum CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${header} ${made_from}\n")
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                -MD -MF ${output}.d -x c++-header ${source} -o ${output}
        DEPENDS ${source}
        DEPFILE ${output}.d
        COMMENT "Precompiling the ${kind} header")
    add_custom_target(pch.${kind} DEPENDS ${output})
endfunction()

orvant_precompile(engine Standard.h)
orvant_precompile(game Standard.h)
orvant_precompile(test Test.h)

# Compiles the target's sources as the given kind of code.
function(orvant_compile_as target kind)
    set(header ${PROJECT_BINARY_DIR}/pch/${kind}.pch)
    target_compile_options(${target} PRIVATE ${ORVANT_FLAGS} ${ORVANT_FLAGS_${kind}} "SHELL:-include-pch \"${header}\"")
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE fmt::fmt)
    add_dependencies(${target} pch.${kind})
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${header})
endfunction()
