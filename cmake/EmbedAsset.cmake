# zemlitra_embed_asset(<target> <symbol> <file>)
# Links the bytes of <file> into <target> as the read-only symbols
# zemlitra_asset_<symbol>_begin and zemlitra_asset_<symbol>_end.
function(zemlitra_embed_asset target symbol file)
  get_filename_component(asset_path "${file}" ABSOLUTE)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/assets/${symbol}.S")
  file(WRITE "${source}.in"
    "    .section .rodata\n"
    "    .balign 16\n"
    "    .global zemlitra_asset_${symbol}_begin\n"
    "zemlitra_asset_${symbol}_begin:\n"
    "    .incbin \"${asset_path}\"\n"
    "    .global zemlitra_asset_${symbol}_end\n"
    "zemlitra_asset_${symbol}_end:\n"
    "    .byte 0\n"
    "    .section .note.GNU-stack,\"\",@progbits\n")
  configure_file("${source}.in" "${source}" COPYONLY)
  set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${asset_path}")
  target_sources(${target} PRIVATE "${source}")
endfunction()
