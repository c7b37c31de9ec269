# The layers of DESIGN.md and what each may use: the layers below it, where
# inside platform/ win builds on rtl, and vcl on both. The installer uses
# no store.
set(layers rtl win vcl store entry analysis app installer)
set(uses_rtl "")
set(uses_win rtl)
set(uses_vcl win rtl)
set(uses_store win rtl)
set(uses_entry store vcl win rtl)
set(uses_analysis store vcl win rtl)
set(uses_app entry analysis store vcl win rtl)
set(uses_installer vcl win rtl)
set(qt_layers vcl entry analysis app installer)

# The violations found, one a line, and how many.
set(failures "")
set(count 0)
function(fail text)
  set(failures "${failures}${text}\n" PARENT_SCOPE)
  math(EXPR n "${count} + 1")
  set(count ${n} PARENT_SCOPE)
endfunction()
