# Unity builds per folder: the small files of one folder are compiled together, a few at a time, so
# the headers they share are parsed once for the batch rather than once a file. Batches never mix
# folders, and a folder of n files makes ceil(n / batch) batches of nearly equal size, so the build
# keeps enough pieces to fill the cores. -DTOWN_UNITY=OFF compiles every file on its own.
option(TOWN_UNITY "Compile the files of a folder in batches (unity builds)" ON)
set(TOWN_UNITY_BATCH 8 CACHE STRING "Most files of one folder in one unity batch")

# town_unity(TARGET BATCH): groups TARGET's .cpp sources by folder in batches of at most BATCH.
# A file whose SKIP_UNITY_BUILD_INCLUSION is set (see town_unity_skip) is compiled on its own.
function(town_unity target batch)
  if(NOT TOWN_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(folders)
  foreach(src ${sources})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(dir ${src} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${dir}" id)
    if(NOT DEFINED files_${id})
      list(APPEND folders ${id})
      set(dir_${id} ${dir})
    endif()
    list(APPEND files_${id} ${src})
  endforeach()
  foreach(id ${folders})
    list(LENGTH files_${id} n)
    math(EXPR groups "(${n} + ${batch} - 1) / ${batch}")
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir_${id}})
    string(MAKE_C_IDENTIFIER "${target}_${rel}" name)
    set(i 0)
    foreach(src ${files_${id}})
      math(EXPR g "${i} * ${groups} / ${n}")
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${name}_${g})
      math(EXPR i "${i} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# town_unity_skip(FILE... REASON why): the files (paths from the top folder) are compiled on their
# own in the targets of the calling folder; the reason names what they share with a neighbour (a
# file-local name that another file of the batch also defines).
function(town_unity_skip)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "REASON" "")
  if(NOT arg_REASON)
    message(FATAL_ERROR "town_unity_skip needs a REASON")
  endif()
  foreach(src ${arg_UNPARSED_ARGUMENTS})
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
