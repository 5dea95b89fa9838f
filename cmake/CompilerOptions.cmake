# Options for the project's own code. The projection must be bit-exact, so no
# contraction of multiply-add and never -ffast-math.
add_compile_options(
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wcast-align -Wformat=2
  -ffp-contract=off -fno-fast-math)
if(ORLIX_WERROR)
  add_compile_options(-Werror)
endif()
if(ORLIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Registers a GoogleTest executable with CTest. LABELS name the kind of test
# ("window" for the headless window tests, "sanitize" for the Qt-free ones),
# for picking some with ctest -L. OWN_MAIN: the sources bring their own main
# (window tests that need an application object first), which must isolate
# the process as tests/support/TestMain.cpp does.
function(orlix_add_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE orlix_test_main)
  endif()
  set(props LABELS "${T_LABELS}")
  if(T_ENV)
    list(APPEND props ENVIRONMENT "${T_ENV}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
