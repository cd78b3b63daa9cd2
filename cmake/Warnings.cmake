# zk_warnings(<target>): the project's warning set for our own code.
function(zk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Woverloaded-virtual -Wcast-align -Wnull-dereference)
  if(ZK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
