# With ZK_SANITIZE every target is built with ASan + UBSan; UBSan findings abort the test.
if(ZK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
