# Version information and the application manifest of the Windows programs, from the
# one version in core/platform/Version.h.
file(READ "${CMAKE_SOURCE_DIR}/core/platform/Version.h" _velmora_version_h)
foreach(part Major Minor)
  if(NOT _velmora_version_h MATCHES "kVersion${part} = ([0-9]+);")
    message(FATAL_ERROR "core/platform/Version.h: kVersion${part} not found")
  endif()
  set(VELMORA_VERSION_${part} "${CMAKE_MATCH_1}")
endforeach()
# The build mark "22.11" gives the last two numbers of the file version.
if(NOT _velmora_version_h MATCHES "kVersionBuild = \"([0-9]+)\\.([0-9]+)\";")
  message(FATAL_ERROR "core/platform/Version.h: kVersionBuild not found")
endif()
set(VELMORA_VERSION_BUILD1 "${CMAKE_MATCH_1}")
set(VELMORA_VERSION_BUILD2 "${CMAKE_MATCH_2}")
set(VELMORA_VERSION_SHORT "${VELMORA_VERSION_Major}.${VELMORA_VERSION_Minor}")
set(VELMORA_VERSION_FILE "${VELMORA_VERSION_SHORT}.${VELMORA_VERSION_BUILD1}.${VELMORA_VERSION_BUILD2}")
if(NOT PROJECT_VERSION VERSION_EQUAL VELMORA_VERSION_SHORT)
  message(FATAL_ERROR "project() says version ${PROJECT_VERSION}, core/platform/Version.h ${VELMORA_VERSION_SHORT}")
endif()

# velmora_windows_resources(target "description" [extra .rc files]): the program's
# VERSIONINFO and manifest, and its own resources (icons).
function(velmora_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(VELMORA_RC_TARGET "${target}")
  set(VELMORA_RC_DESCRIPTION "${description}")
  set(VELMORA_RC_MANIFEST "${CMAKE_BINARY_DIR}/${target}.manifest")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/velmora.manifest.in" "${VELMORA_RC_MANIFEST}" @ONLY)
  configure_file("${CMAKE_SOURCE_DIR}/cmake/version.rc.in" "${CMAKE_BINARY_DIR}/${target}-version.rc" @ONLY)
  target_sources(${target} PRIVATE "${CMAKE_BINARY_DIR}/${target}-version.rc" ${ARGN})
  # windres reads the manifest when it compiles the .rc: a changed manifest rebuilds it.
  set_property(SOURCE "${CMAKE_BINARY_DIR}/${target}-version.rc" APPEND PROPERTY OBJECT_DEPENDS "${VELMORA_RC_MANIFEST}")
endfunction()
