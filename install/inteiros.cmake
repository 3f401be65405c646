# Putting program files in place whole.  Each file is first copied (or
# installed) under a passing folder beside its place, synced to the disk,
# and only then renamed over the old file: a rename within one file system
# is one step, so an install killed at any moment leaves each program old or
# new, never cut, and a running program keeps the file it started from.

# Syncs files or folders to the disk (coreutils' sync of the names given).
function(zelmo_sincroniza)
  execute_process(COMMAND sync -- ${ARGN} RESULT_VARIABLE falha)
  if(falha)
    message(FATAL_ERROR "Could not sync ${ARGN}: ${falha}")
  endif()
endfunction()

# Renames `de` over `para` (in one folder: one step), or stops the install.
function(zelmo_poe_no_lugar de para)
  file(RENAME "${de}" "${para}" RESULT falha)
  if(falha)
    message(FATAL_ERROR "Could not write ${para}: ${falha}")
  endif()
  message(STATUS "Installing: ${para}")
endfunction()

# Renames every name of ARGN from `destino`/`passagem` over `destino`, each
# synced first, then syncs `destino` and removes the passing folder.
function(zelmo_troca_inteiros destino passagem)
  foreach(nome IN LISTS ARGN)
    zelmo_sincroniza("${destino}/${passagem}/${nome}")
  endforeach()
  foreach(nome IN LISTS ARGN)
    zelmo_poe_no_lugar("${destino}/${passagem}/${nome}" "${destino}/${nome}")
  endforeach()
  zelmo_sincroniza("${destino}")
  file(REMOVE_RECURSE "${destino}/${passagem}")
endfunction()

# Copies the files of ARGN (paths) into `destino` whole, through the passing
# folder `passagem` (left by a killed install, it is made anew).
function(zelmo_copia_inteiros destino passagem)
  file(REMOVE_RECURSE "${destino}/${passagem}")
  file(MAKE_DIRECTORY "${destino}/${passagem}")
  set(nomes)
  foreach(arquivo IN LISTS ARGN)
    get_filename_component(nome "${arquivo}" NAME)
    file(COPY_FILE "${arquivo}" "${destino}/${passagem}/${nome}")
    list(APPEND nomes "${nome}")
  endforeach()
  zelmo_troca_inteiros("${destino}" "${passagem}" ${nomes})
endfunction()
