# Warnings for the project's own targets. They sit on the targets rather than
# in the presets' flags so that generated code (qmlcachegen's) and the bundled
# third-party sources stay out of them.
set(tallyrise_warning_flags -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)

function(tallyrise_warnings target)
  target_compile_options(${target} PRIVATE ${tallyrise_warning_flags})
endfunction()

# The plain C++ core and the tool over it also warn on implicit narrowing:
# they count bytes, rows and money, where a silent conversion is a fault.
function(tallyrise_core_warnings target)
  target_compile_options(${target} PRIVATE ${tallyrise_warning_flags} -Wconversion)
endfunction()
