# The programs go onto the 1.3 MB floppy: functions and data that nothing uses are left out at
# the link, and the relative relocations of a position-independent program are packed (read by
# glibc 2.36 and written by binutils 2.38 and later).
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -Wl,-z,pack-relative-relocs)
