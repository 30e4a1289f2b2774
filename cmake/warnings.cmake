# Warnings and sanitizers shared by every target of the project.
add_compile_options(-Wall -Wextra)
if(BIVAK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(BIVAK_FUZZ)
  # Coverage for libFuzzer in every library the targets link; the targets add the fuzzer main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
