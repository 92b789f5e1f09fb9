# How a folder of src/ becomes a library. Files are found by their place, so adding one needs no edit here.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(velanto_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(velanto_precompiled PRIVATE Qt6::Quick)
target_precompile_headers(velanto_precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)

# Compiles a target that links Qt Quick against the shared precompiled header.
function(velanto_use_precompiled_header target)
    # An executable would be compiled with -fPIE, which does not match the header's -fPIC.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
    if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM velanto_precompiled)
    endif()
endfunction()

# velanto_layer(<name> [QML <uri>] [USES <layer>...] [LIBRARIES <target>...])
#
# Makes the static library velanto_<name> of every source below the current folder but main.cpp.
#  - With QML, the .qml files and the QML_ELEMENT types form one flat module, whatever their sub-folder.
#  - A file assets/<path> is built in as :/<name>/<path>.
#  - A shader <file>.vert or <file>.frag is built in as :/<name>/shaders/<file>.vert.qsb or .frag.qsb.
function(velanto_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "QML" "USES;LIBRARIES")
    set(target velanto_${name})

    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    list(REMOVE_ITEM files main.cpp)
    _velanto_select(sources "\\.(h|cpp)$" ${files})
    _velanto_select(qml_files "\\.qml$" ${files})
    _velanto_select(assets "^assets/" ${files})
    _velanto_select(shaders "\\.(vert|frag)$" ${files})

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # By itself, CMake does not run moc again when a header is only added.
    _velanto_select(headers "\\.h$" ${files})
    if(NOT "${headers}" STREQUAL "${${target}_HEADERS}")
        set(${target}_HEADERS "${headers}" CACHE INTERNAL "The headers that moc has been told about")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    list(TRANSFORM layer_USES PREPEND velanto_)
    target_link_libraries(${target} PUBLIC ${layer_USES} ${layer_LIBRARIES})
    velanto_use_precompiled_header(${target})

    if(layer_QML)
        _velanto_qml_module(${target} ${layer_QML} "${qml_files}" "${sources}")
    endif()
    if(assets)
        qt_add_resources(${target} ${name}_assets PREFIX /${name} BASE assets FILES ${assets})
    endif()
    if(shaders)
        list(TRANSFORM shaders REPLACE "^(.*/)?([^/]+)$" "shaders/\\2.qsb" OUTPUT_VARIABLE baked)
        qt_add_shaders(${target} ${name}_shaders BATCHABLE QUIET PREFIX /${name} FILES ${shaders} OUTPUTS ${baked})
    endif()
endfunction()

function(_velanto_select result pattern)
    list(FILTER ARGN INCLUDE REGEX "${pattern}")
    set(${result} ${ARGN} PARENT_SCOPE)
endfunction()

function(_velanto_qml_module target uri qml_files sources)
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME alias)
        file(STRINGS ${file} is_singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        if(is_singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml QML_FILES ${qml_files}
        NO_PLUGIN NO_CACHEGEN NO_LINT NO_IMPORT_SCAN)

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "[^/]+$" "./" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})

    # Nothing calls that registration by name, so the linker must be told to keep it.
    string(REPLACE "." "_" registration "qml_register_types_${uri}")
    string(LENGTH ${registration} length)
    target_link_options(${target} INTERFACE LINKER:--undefined=_Z${length}${registration}v)
endfunction()
