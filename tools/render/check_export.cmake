# vemlo_render writing movies and meshes: the format by the extension, the
# exit statuses for each failure, old files kept, and the printable solids
# checked by an independent STL checker (admesh) when it is installed. Run
# with -DRENDER=<vemlo_render> -DDIR=<dir> [-DADMESH=<admesh>].

file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)
set(small --size 61x51)

# file_starts(<name> <offset> <hex>)
function(file_starts name offset magic)
  string(LENGTH ${magic} n)
  math(EXPR n "${n} / 2")
  file(READ ${DIR}/${name} head OFFSET ${offset} LIMIT ${n} HEX)
  string(TOUPPER "${head}" head)
  if(NOT head STREQUAL magic)
    message(SEND_ERROR "${name} has ${head} at ${offset}, expected ${magic}")
  endif()
endfunction()

# Movies and meshes by their extensions.
run(0 "" ${small} --frames 4 --out m.gif)
file_starts(m.gif 0 474946383961)  # GIF89a
run(0 "" ${small} --frames 4 --fps 25 --out m.MP4)
file_starts(m.MP4 4 66747970)      # ftyp
run(0 "" ${small} --frames 3 --out m.webm)
file_starts(m.webm 0 1A45DFA3)
run(0 "" --mode 4 -x "(2+Cos(v))*Cos(u)" -y "(2+Cos(v))*Sin(u)" -z "Sin(v)" --domain 0,2*p,0,2*p --out torus.OBJ)
file_starts(torus.OBJ 0 232056656D6C6F)  # "# Vemlo"

# A binary STL is 84 bytes and 50 a triangle.
function(stl_ok name)
  file(SIZE ${DIR}/${name} size)
  file(READ ${DIR}/${name} count OFFSET 80 LIMIT 4 HEX)
  string(SUBSTRING ${count} 6 2 b3)
  string(SUBSTRING ${count} 4 2 b2)
  string(SUBSTRING ${count} 2 2 b1)
  string(SUBSTRING ${count} 0 2 b0)
  math(EXPR n "0x${b3}${b2}${b1}${b0}")
  math(EXPR expected "84 + 50 * ${n}")
  if(NOT size EQUAL expected OR n EQUAL 0)
    message(SEND_ERROR "${name}: ${size} bytes for ${n} triangles")
  endif()
endfunction()

# name|arguments, the arguments separated by "|".
set(solids "saddle.stl|-f|x^2-y^2|--solid|0.2"
           "ring.stl|-f|Sqrt(x^2+y^2-4)|--solid|0.2"
           "pinch.stl|-f|Sqrt(((x+0.2)^2+(y-0.6)^2-0.01)*((x-0.6)^2+(y+0.2)^2-0.01))|--solid|0.2"
           "base.stl|-f|Sqrt(9-x^2-y^2)|--mm|80|--base|3"
           "cone.stl|--mode|2|-f|2-r/2|--solid|0.1"
           "torus.stl|--mode|4|-x|(2+Cos(v))*Cos(u)|-y|(2+Cos(v))*Sin(u)|-z|Sin(v)|--domain|0,2*p,0,2*p|--solid|1")
foreach(c IN LISTS solids)
  string(REPLACE "|" ";" args "${c}")
  list(POP_FRONT args name)
  run(0 "" ${args} --out ${name})
  stl_ok(${name})
  if(ADMESH)
    # Checked only: every facet has its three neighbours, one part, nothing
    # turned, added or mended, and an enclosed volume above 0.
    execute_process(COMMAND ${ADMESH} ${DIR}/${name} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    foreach(line "Total disconnected facets        :     0                   0"
                 "Number of parts       :     1" "Degenerate facets     :     0" "Edges fixed           :     0"
                 "Facets removed        :     0" "Facets added          :     0" "Facets reversed       :     0"
                 "Backwards edges       :     0" "Normals fixed         :     0")
      string(FIND "${out}" "${line}" at)
      if(rc OR at EQUAL -1)
        message(SEND_ERROR "admesh ${name}: lacks '${line}'\n${out}${err}")
      endif()
    endforeach()
    if(NOT out MATCHES "Volume   : +[0-9]*[1-9]")
      message(SEND_ERROR "admesh ${name}: no positive volume\n${out}")
    endif()
  endif()
endforeach()

# What the command line gets wrong: status 2, nothing written.
run(2 "bad --frames" ${small} --frames 0 --out a.gif)
run(2 "bad --frames" ${small} --frames 33 --out a.gif)
run(2 "bad --fps" ${small} --fps 0 --out a.mp4)
run(2 "--frames and --fps are for movies" ${small} --frames 4 --out a.png)
run(2 "--mm, --solid and --base are for meshes" ${small} --solid 1 --out a.gif)
run(2 "bad --solid" --solid -1 --out a.stl)
run(2 "bad --mm" --mm 0 --out a.stl)
run(2 "not both" --solid 1 --base 1 --out a.stl)
run(2 "--base is for surfaces z = f(x, y)" --mode 2 --base 1 --out a.stl)
run(2 "no surface" --mode 3 --out a.obj)
run(2 "has no movie" ${small} --mode 3 --out a.gif)

# A failing formula: status 3; a file that cannot be written, or a surface
# with one side only: status 4. An existing file stays as it was.
file(WRITE ${DIR}/old.gif "old")
file(WRITE ${DIR}/old.stl "old")
run(3 [[formula error in -f "x^^2"]] ${small} -f "x^^2" --out old.gif)
run(3 [[formula error in -f "x^^2"]] -f "x^^2" --out old.stl)
run(4 "does not enclose a solid" --mode 4 -x "(2+v*Cos(u/2))*Cos(u)" -y "(2+v*Cos(u/2))*Sin(u)"
    -z "v*Sin(u/2)" --domain 0,2*p,-0.5,0.5 --solid 0.1 --out old.stl)
file(MAKE_DIRECTORY ${DIR}/taken.mp4)
run(4 "cannot write taken.mp4" ${small} --frames 2 --out taken.mp4)
run(4 "cannot write missing/a.gif" ${small} --frames 2 --out missing/a.gif)
run(4 "cannot write missing/a.stl" --out missing/a.stl)
foreach(name old.gif old.stl)
  file(READ ${DIR}/${name} kept)
  if(NOT kept STREQUAL "old")
    message(SEND_ERROR "a failed run changed ${name}")
  endif()
endforeach()
expect_files(m.gif m.MP4 m.webm torus.OBJ saddle.stl ring.stl pinch.stl base.stl cone.stl torus.stl old.gif old.stl taken.mp4)
