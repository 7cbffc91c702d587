# Warnings every target of ours is built with; the tree is kept clean at these.
function(lanternfield_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

if(LANTERNFIELD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
