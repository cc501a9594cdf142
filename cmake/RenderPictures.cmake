# Pictures drawn from their SVG at build time, so that what the window shows is
# always its drawing (a PNG kept beside the SVG went stale once). The program
# itself reads PNG only: the build renders with Qt's SVG renderer, the converter
# resources/make_pictures.sh uses for the pictures that are kept as PNG.
#
# velmora_render_pictures(TARGET NAME...) renders resources/shell/NAME.svg at
# its declared size and twice that into NAME.png and NAME@2x.png, compiled into
# TARGET's resources under :/shell/.
function(velmora_render_pictures target)
  if(CMAKE_CROSSCOMPILING)
    # The converter runs on the build machine: built there, against the host's Qt.
    include(ExternalProject)
    set(tool_dir ${CMAKE_CURRENT_BINARY_DIR}/svg_to_png_host)
    set(tool ${tool_dir}/velmora-svg-to-png)
    ExternalProject_Add(velmora_svg_to_png_host
      SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/svg_to_png
      BINARY_DIR ${tool_dir}
      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DVELMORA_SOURCE=${PROJECT_SOURCE_DIR}
                 -DCMAKE_TOOLCHAIN_FILE= -DCMAKE_CXX_COMPILER=c++
      INSTALL_COMMAND ""
      BUILD_BYPRODUCTS ${tool})
    set(tool_target velmora_svg_to_png_host)
  else()
    find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Svg)
    add_executable(velmora-svg-to-png ${PROJECT_SOURCE_DIR}/resources/svg_to_png.cpp)
    target_link_libraries(velmora-svg-to-png PRIVATE Qt6::Gui Qt6::Svg)
    set(tool $<TARGET_FILE:velmora-svg-to-png>)
    set(tool_target velmora-svg-to-png)
  endif()

  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  set(outputs)
  foreach(name ${ARGN})
    set(svg ${PROJECT_SOURCE_DIR}/resources/shell/${name}.svg)
    file(READ ${svg} head LIMIT 400)
    if(NOT head MATCHES "<svg[^>]* width=\"([0-9]+)\" height=\"([0-9]+)\"")
      message(FATAL_ERROR "${svg}: no width and height in pixels")
    endif()
    set(w ${CMAKE_MATCH_1})
    set(h ${CMAKE_MATCH_2})
    math(EXPR w2 "2 * ${w}")
    math(EXPR h2 "2 * ${h}")
    add_custom_command(
      OUTPUT ${out_dir}/${name}.png ${out_dir}/${name}@2x.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${tool} ${svg} ${out_dir}/${name}.png ${w} ${h}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${tool} ${svg} ${out_dir}/${name}@2x.png ${w2} ${h2}
      DEPENDS ${tool_target} ${svg}
      COMMENT "Drawing ${name}.png from its SVG"
      VERBATIM)
    list(APPEND outputs ${out_dir}/${name}.png ${out_dir}/${name}@2x.png)
  endforeach()
  qt_add_resources(${target} velmora_rendered_pictures PREFIX /shell BASE ${out_dir} FILES ${outputs})
endfunction()
