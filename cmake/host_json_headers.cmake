# The JSON library is header-only and has no package for the cross target (mingw-w64). A cross
# build takes the build machine's nlohmann headers - that folder alone, never the rest of the
# build machine's include folder - through a package configuration written into the build tree.
find_path(QUORV_HOST_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUORV_HOST_NLOHMANN_INCLUDE)
  message(FATAL_ERROR "The cross build needs the JSON library's headers (nlohmann/json.hpp): "
                      "tools/install_deps.sh installs nlohmann-json3-dev")
endif()
set(quorv_host_json ${CMAKE_BINARY_DIR}/host-json)
file(MAKE_DIRECTORY ${quorv_host_json}/include)
file(CREATE_LINK ${QUORV_HOST_NLOHMANN_INCLUDE}/nlohmann ${quorv_host_json}/include/nlohmann
     SYMBOLIC)
file(WRITE ${quorv_host_json}/nlohmann_jsonConfig.cmake
"if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                        INTERFACE_INCLUDE_DIRECTORIES ${quorv_host_json}/include)
endif()
")
file(WRITE ${quorv_host_json}/nlohmann_jsonConfigVersion.cmake
"set(PACKAGE_VERSION 3.11)
if(PACKAGE_FIND_VERSION_MAJOR EQUAL 3)
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
")
set(nlohmann_json_DIR ${quorv_host_json} CACHE PATH "The JSON library's package (cross build)"
    FORCE)
