# build/design.json: the designs and quizzes, written once by quiz_design_export
# from layout/ and content/. The Windows build is a cross build: there the same
# tool is compiled for this machine with its own compiler, from the same sources.
set(QUIZ_DESIGN_JSON ${CMAKE_BINARY_DIR}/design.json)
if(CMAKE_CROSSCOMPILING)
    find_program(QUIZ_HOST_CXX NAMES c++ g++ REQUIRED)
    set(design_sources ${CMAKE_CURRENT_LIST_DIR}/DesignExport.cpp)
    set(design_headers ${PROJECT_SOURCE_DIR}/tests/JsonString.h)
    foreach(library quiz content layout)
        get_target_property(sources ${library} SOURCES)
        get_target_property(directory ${library} SOURCE_DIR)
        foreach(source IN LISTS sources)
            list(APPEND design_sources ${directory}/${source})
        endforeach()
    endforeach()
    set(host_tool ${CMAKE_BINARY_DIR}/host/quiz_design_export)
    add_custom_command(OUTPUT ${QUIZ_DESIGN_JSON}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
        COMMAND ${QUIZ_HOST_CXX} -std=c++20 -O1 -I${PROJECT_SOURCE_DIR} ${design_sources} -o ${host_tool}
        COMMAND ${host_tool} ${QUIZ_DESIGN_JSON}
        DEPENDS ${design_sources} ${design_headers}
        COMMENT "Writing design.json with a host build of quiz_design_export")
else()
    add_executable(quiz_design_export ${CMAKE_CURRENT_LIST_DIR}/DesignExport.cpp)
    target_link_libraries(quiz_design_export PRIVATE layout content)
    quiz_strict_warnings(quiz_design_export)
    add_custom_command(OUTPUT ${QUIZ_DESIGN_JSON}
        COMMAND quiz_design_export ${QUIZ_DESIGN_JSON}
        DEPENDS quiz_design_export)
endif()
add_custom_target(quiz_design ALL DEPENDS ${QUIZ_DESIGN_JSON})
