# Game text is Shift-JIS in memory, and the sources are UTF-8. No compiler is asked to convert:
# sjislit (tools/sjislit) writes a copy of each source into ZK_TEXT_DIR, a tree that mirrors the
# project's, with every narrow literal's text spelled as Shift-JIS byte escapes and a #line that
# names the original. The game's targets compile the copies, and find the copied headers first.
#
#   zk_shift_jis_text(TARGET)         compile the target's own sources through the step
#   zk_text_include_dir(VAR DIR)      the copy of a project folder, for an include path
#   zk_shift_jis_headers(DIR...)      copy the headers of these project folders (once, at the top)
set(ZK_TEXT_DIR ${CMAKE_BINARY_DIR}/sjis)
if(ZK_TEXT_TOOL)
  # A project that only borrows the step (the step's own test) names a program already built.
  set(ZK_TEXT_TOOL_TARGET ${ZK_TEXT_TOOL})
elseif(ZK_NATIVE)
  set(ZK_TEXT_TOOL $<TARGET_FILE:sjislit>)
  set(ZK_TEXT_TOOL_TARGET sjislit)
else()
  # A cross build takes the program from its native build, as it takes the font table.
  set(ZK_TEXT_TOOL ${ZK_HOST_BUILD}/tools/sjislit/sjislit)
  set(ZK_TEXT_TOOL_TARGET ${ZK_TEXT_TOOL})
endif()

function(zk_text_include_dir var dir)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  set(${var} ${ZK_TEXT_DIR}/${rel} PARENT_SCOPE)
endfunction()

# The rule that writes one copy; each source has one, made in the folder of its target.
function(zk_text_copy source var)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${source})
  set(copy ${ZK_TEXT_DIR}/${rel})
  set(${var} ${copy} PARENT_SCOPE)
  get_property(made GLOBAL PROPERTY ZK_TEXT_COPY_${rel} SET)
  if(made)
    return()
  endif()
  set_property(GLOBAL PROPERTY ZK_TEXT_COPY_${rel} ${ZK_TEXT_OWNER})
  get_filename_component(copy_dir ${copy} DIRECTORY)
  add_custom_command(
    OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${copy_dir}
    COMMAND ${ZK_TEXT_TOOL} ${source} ${copy}
    DEPENDS ${source} ${ZK_TEXT_TOOL_TARGET}
    VERBATIM)
endfunction()

function(zk_shift_jis_headers)
  set(copies)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
    foreach(header ${headers})
      zk_text_copy(${header} copy)
      list(APPEND copies ${copy})
    endforeach()
  endforeach()
  add_custom_target(zk_text_headers DEPENDS ${copies})
endfunction()

# A source that two targets compile is copied by the first; the second waits for it, so that
# no two builds write one copy at once.
function(zk_shift_jis_text target)
  set(ZK_TEXT_OWNER ${target})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(compiled)
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    foreach(folder src tests bench fuzz tools)
      string(FIND "${path}" "${PROJECT_SOURCE_DIR}/${folder}/" at)
      if(at EQUAL 0 AND path MATCHES "\\.cpp$")
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
        zk_text_copy(${path} path)
        get_property(owner GLOBAL PROPERTY ZK_TEXT_COPY_${rel})
        if(NOT owner STREQUAL target)
          add_dependencies(${target} ${owner})
        endif()
        break()
      endif()
    endforeach()
    list(APPEND compiled ${path})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${compiled})
  add_dependencies(${target} zk_text_headers)
endfunction()
