# A folder with a CMakeLists.txt is a library, and that file is usually one call:
#
#   orvant_library(
#       USES platform/ui frameworks/common    # folders that it may include, with all that they use
#       PRIVATE Freetype::Freetype            # third-party libraries: see ThirdParty.cmake
#       TEST_USES testing/fixture             # more folders or third-party libraries for tests/
#       SAMPLE_USES frameworks/quiz/sample    # the same for sample/
#       SAMPLES orchard orchard-night         # packed by samples::Orchard and samples::OrchardNight in sample/
#       TEST_SAMPLES bricks                   # other folders' samples that the tests launch, or ALL
#       ORDER screens race+world              # a game's own folders, from the top down: see below
#       CALLS_UP screens/GuiGame.h)           # headers of a higher folder that lower ones may include all the same
#
# A game's folders have an order too. A folder in ORDER includes those listed after it, and those of its own layer
# (folders joined by "+"), but not those before it: scripts/check-includes refuses such an include unless CALLS_UP
# names its header, which the game's README then explains. Files outside the listed folders are not held to it.
# Sources are found by themselves. Those in tests/ make a test program. Those in sample/ make the library
# FOLDER/sample, which uses tools/content and the sample/ of each folder in USES. Tests use their folder and its
# sample/, and under games/ and frameworks/ also the rig. Those in fuzz/ make the library FOLDER/fuzz: the file formats
# that the folder reads, which the fuzzer finds by itself for the games in the module's list and their frameworks.
# A game in that list also gets a test that its Register adds every component and asset class with a `Describe`, in
# its folder and in the frameworks it stands on. A main.cpp is left for orvant_program:
#
#   orvant_program(NAME [SOURCES main.cpp] [USES ...] [PRIVATE ...])    # build/PRESET/bin/NAME
#
# The target of games/orchard is games_orchard; games_orchard.all adds its programs, tests and samples.

include(GoogleTest)

set(ORVANT_SAMPLES_DIR ${PROJECT_BINARY_DIR}/samples)

# Adds every folder at or below the given ones that has a CMakeLists.txt.
function(orvant_add_folders)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE ORVANT_FOLDERS CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    list(TRANSFORM ORVANT_FOLDERS REPLACE "/CMakeLists.txt$" "")
    _orvant_read_game_list()

    add_custom_target(samples)
    foreach(folder IN LISTS ORVANT_FOLDERS)
        string(REPLACE / _ target ${folder})
        add_custom_target(${target}.all)
        add_subdirectory(${folder})
    endforeach()

    # The checks over every sample launch the samples of the games in the module's list, which this file names. A
    # listed game without a sample would pass unseen, and a folder that the samples folder holds for any other reason
    # (a game taken off the list, a sample renamed since an older build) is not theirs to launch.
    orvant_listed_samples(listed_samples)
    list(JOIN listed_samples "\n" listed_samples)
    file(CONFIGURE OUTPUT ${ORVANT_SAMPLES_DIR}/listed.txt CONTENT "${listed_samples}\n")

    # scripts/check-includes reads these.
    get_property(uses GLOBAL PROPERTY ORVANT_USES)
    list(JOIN uses "\n" uses)
    file(WRITE ${PROJECT_BINARY_DIR}/uses.txt "${uses}\n")
    get_property(layers GLOBAL PROPERTY ORVANT_LAYERS)
    list(JOIN layers "\n" layers)
    file(WRITE ${PROJECT_BINARY_DIR}/layers.txt "${layers}\n")
endfunction()

# The games of module/games/games.txt, one a line: a folder under games/ (or frameworks/NAME, where the games are only
# content) and the namespace of its `void Register(engine::TypeRegistry&)`. Read before any folder is added, so that
# each folder knows whether it is listed.
function(_orvant_read_game_list)
    set(list_file ${PROJECT_SOURCE_DIR}/module/games/games.txt)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
    file(STRINGS ${list_file} lines)
    set(folders "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*(#|$)")
            continue()
        endif()
        if(NOT line MATCHES "^([a-z0-9/]+) +([A-Za-z0-9_:]+)$")
            message(FATAL_ERROR "module/games/games.txt: \"${line}\" is not FOLDER NAMESPACE")
        endif()
        set(folder ${CMAKE_MATCH_1})
        set(namespace ${CMAKE_MATCH_2})
        if(NOT folder MATCHES "^frameworks/")
            string(PREPEND folder games/)
        endif()
        if(folder IN_LIST folders)
            message(FATAL_ERROR "module/games/games.txt: \"${line}\" lists ${folder} a second time; "
                                "take one of its lines away")
        endif()
        if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            message(FATAL_ERROR "module/games/games.txt: \"${line}\" names ${folder}, which has no CMakeLists.txt; "
                                "scripts/new-game NAME makes a game with its line")
        endif()
        string(REPLACE / _ target ${folder})
        set_property(GLOBAL PROPERTY ORVANT_REGISTER_OF_${target} ${namespace})
        set_property(GLOBAL PROPERTY ORVANT_LIST_LINE_OF_${target} ${line})
        list(APPEND folders ${folder})
    endforeach()
    set_property(GLOBAL PROPERTY ORVANT_LISTED_GAMES ${folders})
endfunction()

# Sets `result` to the samples of the games in the module's list, sorted. Folders that add them come first.
function(orvant_listed_samples result)
    get_property(listed GLOBAL PROPERTY ORVANT_LISTED_GAMES)
    get_property(sampled GLOBAL PROPERTY ORVANT_SAMPLED_FOLDERS)
    set(names "")
    foreach(game IN LISTS listed)
        string(REPLACE / _ target ${game})
        if(NOT game IN_LIST sampled)
            get_property(line GLOBAL PROPERTY ORVANT_LIST_LINE_OF_${target})
            message(FATAL_ERROR "module/games/games.txt: \"${line}\" names ${game}, whose CMakeLists.txt names no "
                                "SAMPLES")
        endif()
        get_property(own GLOBAL PROPERTY ORVANT_SAMPLES_OF_${target})
        list(APPEND names ${own})
    endforeach()
    list(SORT names)
    set(${result} ${names} PARENT_SCOPE)
endfunction()

function(orvant_library)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "USES;PRIVATE;TEST_USES;SAMPLE_USES;SAMPLES;TEST_SAMPLES;ORDER;CALLS_UP")
    _orvant_this_folder()
    if(arg_ORDER)
        list(JOIN arg_ORDER " " order)
        list(JOIN arg_CALLS_UP " " up)
        set_property(GLOBAL APPEND PROPERTY ORVANT_LAYERS "ORDER ${folder} ${order}" "UP ${folder} ${up}")
    endif()
    _orvant_find_sources(sources)
    set(test_sources ${sources})
    set(sample_sources ${sources})
    set(fuzz_sources ${sources})
    list(FILTER test_sources INCLUDE REGEX "^tests/")
    list(FILTER sample_sources INCLUDE REGEX "^sample/")
    list(FILTER fuzz_sources INCLUDE REGEX "^fuzz/")
    list(FILTER sources EXCLUDE REGEX "^(tests/|sample/|fuzz/|main\\.cpp$)")

    _orvant_add_library(${folder} ${kind} "${sources}" ${arg_USES})
    if(sources)
        target_link_libraries(${target} PRIVATE ${arg_PRIVATE})
        add_dependencies(${target}.all ${target})
    endif()
    _orvant_note_frameworks(${arg_USES})

    if(fuzz_sources)
        _orvant_add_library(${folder}/fuzz game "${fuzz_sources}" ${folder} testing/fuzz)
        add_dependencies(${target}.all ${target}_fuzz)
        set_property(GLOBAL APPEND PROPERTY ORVANT_FUZZED_FOLDERS ${folder})
    endif()

    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/sample)
        foreach(used IN LISTS arg_USES)
            if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${used}/sample)
                list(APPEND arg_SAMPLE_USES ${used}/sample)
            endif()
        endforeach()
        _orvant_add_library(${folder}/sample game "${sample_sources}" tools/content ${arg_SAMPLE_USES})
        add_dependencies(${target}.all ${target}_sample)
        list(APPEND arg_TEST_USES ${folder}/sample)
    endif()
    if(arg_SAMPLES AND TARGET ${target}_sample)
        _orvant_pack_samples(${arg_SAMPLES})
    endif()

    get_property(register GLOBAL PROPERTY ORVANT_REGISTER_OF_${target})
    if(register)
        _orvant_check_register(${register} "${sources}")
        _orvant_registration_test(${register} test_sources)
    endif()
    if(test_sources)
        if(folder MATCHES "^(games|frameworks)/")
            list(APPEND arg_TEST_USES testing/rig)
        endif()
        _orvant_add_tests("${test_sources}" ${folder} ${arg_PRIVATE} ${arg_TEST_USES})
    endif()
    if(register)
        add_dependencies(${target}_tests ${target}_register)
    endif()
    foreach(name IN LISTS arg_TEST_SAMPLES)
        if(name STREQUAL "ALL")
            add_dependencies(${target}.all samples)
        else()
            add_dependencies(${target}.all sample.${name})
        endif()
    endforeach()
endfunction()

function(orvant_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;PRIVATE")
    _orvant_this_folder()
    if(NOT arg_SOURCES)
        set(arg_SOURCES main.cpp)
    endif()
    add_executable(${name} ${arg_SOURCES})
    orvant_compile_as(${name} ${kind})
    _orvant_use(${name} PRIVATE ${folder} ${folder} ${arg_USES} ${arg_PRIVATE})
    add_dependencies(${target}.all ${name})
endfunction()

# Records the frameworks that `target` stands on, directly or through other frameworks.
function(_orvant_note_frameworks)
    set(frameworks "")
    foreach(used IN LISTS ARGN)
        if(used MATCHES "^frameworks/")
            string(REPLACE / _ library ${used})
            get_property(through GLOBAL PROPERTY ORVANT_FRAMEWORKS_OF_${library})
            list(APPEND frameworks ${used} ${through})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES frameworks)
    set_property(GLOBAL PROPERTY ORVANT_FRAMEWORKS_OF_${target} ${frameworks})
endfunction()

# Makes the target `target`_register, which the module's list and the folder's tests wait for. It fails, naming the
# folder's line in module/games/games.txt, unless the folder's library defines the function that the line names,
# `register`::Register(engine::TypeRegistry&): without it a line of a wrong namespace ends in a link error.
function(_orvant_check_register register sources)
    get_property(line GLOBAL PROPERTY ORVANT_LIST_LINE_OF_${target})
    if(NOT sources)
        message(FATAL_ERROR "module/games/games.txt: \"${line}\" names ${folder}, which has no sources to define "
                            "${register}::Register(engine::TypeRegistry&)")
    endif()
    set(script ${PROJECT_SOURCE_DIR}/scripts/check-register)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/register.checked)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND ${script} ${CMAKE_NM} $<TARGET_FILE:${target}> ${register} ${folder} ${line} ${stamp}
                       DEPENDS ${target} ${script} VERBATIM
                       COMMENT "Checking that ${folder} defines the Register of its line in the module's list")
    add_custom_target(${target}_register DEPENDS ${stamp})
endfunction()

# Adds to `sources_var` a test, written from the headers at build time, that `register` adds every described class of
# the folder and of its frameworks.
function(_orvant_registration_test register sources_var)
    get_property(frameworks GLOBAL PROPERTY ORVANT_FRAMEWORKS_OF_${target})
    set(scanned ${folder} ${frameworks})
    set(headers "")
    foreach(each IN LISTS scanned)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${each}/*.h)
        list(APPEND headers ${found})
    endforeach()
    set(script ${PROJECT_SOURCE_DIR}/scripts/described-classes)
    set(test ${CMAKE_CURRENT_BINARY_DIR}/RegistrationTest.cpp)
    add_custom_command(OUTPUT ${test} COMMAND ${script} ${test} ${register} ${scanned} DEPENDS ${script} ${headers}
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Listing the described classes of ${folder}")
    set(${sources_var} ${${sources_var}} ${test} PARENT_SCOPE)
endfunction()

# Sets `folder`, `target` and `kind` for the calling CMakeLists.txt.
macro(_orvant_this_folder)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE / _ target ${folder})
    if(folder MATCHES "^(platform|tools)/")
        set(kind engine)
    else()
        set(kind game)
    endif()
endmacro()

# The folder's sources, without those of inner folders that are libraries of their own.
function(_orvant_find_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    foreach(other IN LISTS ORVANT_FOLDERS)
        if(other MATCHES "^${folder}/(.+)")
            list(FILTER sources EXCLUDE REGEX "^${CMAKE_MATCH_1}/")
        endif()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Links folders and third-party libraries to `target`, and records the folders as what `user` may include.
function(_orvant_use target scope user)
    set(record ${user})
    foreach(used IN LISTS ARGN)
        if(used MATCHES "::")
            target_link_libraries(${target} ${scope} ${used})
        else()
            string(REPLACE / _ library ${used})
            target_link_libraries(${target} ${scope} $<TARGET_NAME_IF_EXISTS:${library}>)
            string(APPEND record " ${used}")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY ORVANT_USES ${record})
endfunction()

function(_orvant_add_library folder kind sources)
    string(REPLACE / _ target ${folder})
    if(sources)
        add_library(${target} STATIC ${sources})
        orvant_compile_as(${target} ${kind})
        _orvant_use(${target} PUBLIC ${folder} ${ARGN})
    else()
        add_library(${target} INTERFACE)
        _orvant_use(${target} INTERFACE ${folder} ${ARGN})
    endif()
endfunction()

function(_orvant_add_tests sources)
    set(program ${target}_tests)
    add_executable(${program} ${sources})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    orvant_compile_as(${program} test)
    _orvant_use(${program} PRIVATE ${folder}/tests ${ARGN} testing/main GTest::gmock)
    add_dependencies(${target}.all ${program})
    gtest_discover_tests(${program} TEST_PREFIX ${folder}: NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# Makes a program of the folder's sample/, and runs it to pack each named sample into build/PRESET/samples/NAME.
function(_orvant_pack_samples)
    set_property(GLOBAL APPEND PROPERTY ORVANT_SAMPLED_FOLDERS ${folder})
    set_property(GLOBAL PROPERTY ORVANT_SAMPLES_OF_${target} ${ARGN})
    set(packer ${target}_packer)
    set(declarations "")
    set(entries "")
    foreach(name IN LISTS ARGN)
        string(REGEX MATCHALL "[^-_]+" words ${name})
        set(function "")
        foreach(word IN LISTS words)
            string(SUBSTRING ${word} 0 1 first)
            string(SUBSTRING ${word} 1 -1 rest)
            string(TOUPPER ${first} first)
            string(APPEND function ${first}${rest})
        endforeach()
        string(APPEND declarations "void ${function}(content::Game& game);\n")
        string(APPEND entries "{\"${name}\", samples::${function}}, ")

        set(config ${ORVANT_SAMPLES_DIR}/${name}/Config.json)
        add_custom_command(OUTPUT ${config} COMMAND ${packer} ${name} ${ORVANT_SAMPLES_DIR}/${name} DEPENDS ${packer}
                           COMMENT "Packing the sample ${name}")
        add_custom_target(sample.${name} ALL DEPENDS ${config})
        add_dependencies(samples sample.${name})
        add_dependencies(${target}.all sample.${name})
    endforeach()

    configure_file(${PROJECT_SOURCE_DIR}/cmake/SampleList.h.in SampleList.h @ONLY)
    get_target_property(type ${target}_sample TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
        target_compile_options(${target}_sample PRIVATE "SHELL:-include \"${CMAKE_CURRENT_BINARY_DIR}/SampleList.h\"")
    endif()

    configure_file(${PROJECT_SOURCE_DIR}/cmake/SampleMain.cpp.in SampleMain.cpp @ONLY)
    add_executable(${packer} ${CMAKE_CURRENT_BINARY_DIR}/SampleMain.cpp)
    set_target_properties(${packer} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    orvant_compile_as(${packer} game)
    target_link_libraries(${packer} PRIVATE ${target}_sample)
endfunction()

# Writes `file`, which hands the fuzzer the file formats that the games of the module's list and their frameworks
# declare in their fuzz/ folders, and sets `libraries_var` to those folders' fuzz libraries, for the program to link.
function(orvant_declared_formats file libraries_var)
    get_property(listed GLOBAL PROPERTY ORVANT_LISTED_GAMES)
    get_property(fuzzed GLOBAL PROPERTY ORVANT_FUZZED_FOLDERS)
    set(folders "")
    foreach(game IN LISTS listed)
        string(REPLACE / _ library ${game})
        get_property(frameworks GLOBAL PROPERTY ORVANT_FRAMEWORKS_OF_${library})
        list(APPEND folders ${game} ${frameworks})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    list(SORT folders)
    set(declarations "")
    set(functions "")
    set(libraries "")
    foreach(folder IN LISTS folders)
        if(folder IN_LIST fuzzed)
            string(REPLACE / :: namespace ${folder})
            string(APPEND declarations "namespace fuzz::${namespace} {\nstd::vector<Target> Formats();\n}\n")
            string(APPEND functions "&fuzz::${namespace}::Formats, ")
            string(REPLACE / _ library ${folder})
            list(APPEND libraries ${library}_fuzz)
        endif()
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/DeclaredFormats.cpp.in ${file} @ONLY)
    set(${libraries_var} ${libraries} PARENT_SCOPE)
endfunction()
