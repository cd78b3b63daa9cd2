# With ZK_SANITIZE every target is built with ASan + UBSan; UBSan findings abort the test.
if(ZK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # GCC's flow analysis under the sanitizers reports uninitialised reads inside the standard
  # library (std::function in <regex>) that do not exist; keep the rest of the warning set.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
