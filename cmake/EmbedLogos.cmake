# The report logos are PNG pictures kept in resources/. At build time each one is
# turned into a complete RTF picture group and compiled into the core, so the
# program carries its logos without any resource system.
function(velmora_embed_logos out_var)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/ReportLogos.cpp)
  set(red ${CMAKE_CURRENT_SOURCE_DIR}/resources/logo_exhaust.png)
  set(blue ${CMAKE_CURRENT_SOURCE_DIR}/resources/logo_inlet.png)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DRED=${red} -DBLUE=${blue} -DOUT=${out}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/WriteLogoSource.cmake
    DEPENDS ${red} ${blue} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/WriteLogoSource.cmake
    COMMENT "Embedding report logos")
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
