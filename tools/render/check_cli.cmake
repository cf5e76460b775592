# vemlo_render as a command: the exit status says what failed, the message
# names the failing formula, the extension picks the format exactly as the
# program's save command does, and a failed run leaves no file behind (an
# existing file keeps its contents). A graph file is drawn as its options
# would draw it, options beside it override it, and one that cannot be read
# ends with status 5 naming the line or key. Run with -DRENDER=<vemlo_render>
# -DDIR=<dir> -DVERSION=<version>.

file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(small --size 60x50)

include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

# Help, version, and what the command line gets wrong: status 2.
run(0 "Examples:" --help)
run(0 "Exit status:" -h)
run(0 "vemlo_render ${VERSION}" --version)
run(2 "Unknown option 'bogus'" --bogus --out a.png)
run(2 "--out is needed" ${small})
run(2 "bad --size" --size 10x10 --out a.png)
run(2 "bad --domain" --domain 1,2,3,4,5 --out a.png)
run(2 "bad --eye" --eye 1,x^,3 --out a.png)
run(2 "bad --color-map" --color-map jet --out a.png)
run(2 "bad --color-range" --color-range top --out a.png)
# Several graph files are drawn one over the other: each must read.
run(5 "cannot read the graph file one.vemlo" one.vemlo two.vemlo --out a.png)

# --describe prints the graph in words, with or without a picture.
run(0 "The surface z = x^2-y^2 in rectangular coordinates, over x from -2 to 2" ${small} -f "x^2-y^2"
    --domain -2,2,-2,2 --describe)
run(0 "to 3.982, highest at x = -2, y = -0.1333." ${small} -f "x^2-y^2" --domain -2,2,-2,2 --describe)
expect_files()

# The extension, compared letter case included: the last "." after the last "/".
foreach(name graph.Jpg graph.PnG graph.bMp graph graph.Gif graph.Mp4 graph.Stl graph. dir.png/graph graph.Pdf graph.svgz)
  run(2 "cannot tell the picture format of ${name}" ${small} --out ${name})
endforeach()
expect_files()

# Each recognised extension gives its format, whatever the rest of the name.
set(cases "a.bmp:424D" "b.BMP:424D" "c.jpg:FFD8FF" "d.JPG:FFD8FF" "e.jpeg:FFD8FF" "f.JPEG:FFD8FF"
          "g.png:89504E47" "h.PNG:89504E47" "my.graph.png:89504E47" "my.png.bmp:424D"
          "i.pdf:255044462D" "j.PDF:255044462D" "k.svg:3C3F786D6C" "l.SVG:3C3F786D6C")
set(written "")
foreach(c IN LISTS cases)
  string(REPLACE ":" ";" c "${c}")
  list(GET c 0 name)
  list(GET c 1 magic)
  run(0 "" ${small} --out ${name})
  string(LENGTH ${magic} n)
  math(EXPR n "${n} / 2")
  file(READ ${DIR}/${name} head LIMIT ${n} HEX)
  string(TOUPPER "${head}" head)
  if(NOT head STREQUAL magic)
    message(SEND_ERROR "${name} starts with ${head}, expected ${magic}")
  endif()
  list(APPEND written ${name})
endforeach()
expect_files(${written})
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})

# The colouring and proportion options draw another picture.
run(0 "" --size 200x150 -f "x^2+y^2" --out plain.png)
run(0 "" --size 200x150 -f "x^2+y^2" --color-map grey --color-range box --colorbar --true-proportions
    --out heights.png)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DIR}/plain.png ${DIR}/heights.png RESULT_VARIABLE differ)
if(differ EQUAL 0)
  message(SEND_ERROR "--color-map, --colorbar and --true-proportions changed nothing")
endif()
file(REMOVE ${DIR}/plain.png ${DIR}/heights.png)

# A formula that fails: status 3, its option and text in the message, and an
# existing picture of that name left as it was.
file(WRITE ${DIR}/old.png "old")
run(3 [[formula error in -f "x^^2"]] ${small} -f "x^^2" --out old.png)
run(3 [[formula error in -f " "]] ${small} -f " " --out old.png)
run(3 [[formula error in -y "2*Sin((4*t)"]] ${small} --mode 3 -x t -y "2*Sin((4*t)" -z t --out old.png)
run(3 [[formula error in -x "Cos(u", -z "v)"]] ${small} --mode 4 -x "Cos(u" -y u -z "v)" --out old.png)
run(3 [[no value at a point of the domain: -x "Ln(t)"]] ${small} --mode 3 -x "Ln(t)" -y t -z t --out old.png)
file(READ ${DIR}/old.png kept)
if(NOT kept STREQUAL "old")
  message(SEND_ERROR "a failed formula changed old.png")
endif()

# A picture that cannot be written: status 4, nothing left behind.
file(MAKE_DIRECTORY ${DIR}/taken.png)
run(4 "cannot write missing/a.png" ${small} --out missing/a.png)
run(4 "cannot write taken.png" ${small} --out taken.png)
run(4 "cannot write missing/a.pdf" ${small} --out missing/a.pdf)
file(MAKE_DIRECTORY ${DIR}/taken.svg)
run(4 "cannot write taken.svg" ${small} --out taken.svg)
expect_files(old.png taken.png taken.svg)

# Stopped part-way by a file-size limit of 4096 bytes (as by a full disk;
# SIGXFSZ ignored, so the write fails instead of ending the program): status
# 4, the old file as it was, nothing else left behind, in every format.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(limited "")
foreach(name full.png full.jpg full.bmp full.pdf full.svg)
  file(WRITE ${DIR}/${name} "old")
  execute_process(COMMAND sh -c "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"" ${RENDER} -f "Sin(x)*Cos(y)"
                          --out ${name}
                  WORKING_DIRECTORY ${DIR} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 4 OR NOT err MATCHES "cannot write ${name}")
    message(SEND_ERROR "${name} under a file-size limit: status ${rc}, expected 4\n${err}")
  endif()
  file(READ ${DIR}/${name} kept)
  if(NOT kept STREQUAL "old")
    message(SEND_ERROR "a write stopped by the file-size limit changed ${name}")
  endif()
  list(APPEND limited ${name})
endforeach()
expect_files(${limited})

# A target that is not a plain file once links are followed is refused and
# left as it was; so is a name that is not valid text in the file system's
# encoding, rather than written under another name.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND mkfifo ${DIR}/pipe.png RESULT_VARIABLE rc)
if(rc EQUAL 0)
  run(4 "cannot write pipe.png: it is not a plain file" ${small} --out pipe.png)
  execute_process(COMMAND test -p ${DIR}/pipe.png RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "pipe.png is no longer a FIFO")
  endif()
  file(REMOVE ${DIR}/pipe.png)
endif()
file(CREATE_LINK /dev/null ${DIR}/null.svg SYMBOLIC)
run(4 "cannot write null.svg: it is not a plain file" ${small} --out null.svg)
execute_process(COMMAND sh -c "exec \"$0\" --size 60x50 --out \"$(printf 'bad\\377.png')\"" ${RENDER}
                WORKING_DIRECTORY ${DIR} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "not valid text")
  message(SEND_ERROR "a name in another encoding: status ${rc}, expected 2\n${err}")
endif()
expect_files(null.svg)

# Always the offscreen platform, whatever the environment or -platform says.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                        ${RENDER} ${small} -platform xcb --out xcb.png
                WORKING_DIRECTORY ${DIR} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${DIR}/xcb.png)
  message(SEND_ERROR "QT_QPA_PLATFORM=xcb without a display: status ${rc}, expected 0\n${err}")
endif()

# A curve of more points than the program lists is refused at once, saying
# how many; a long formula is quoted by its start and its length.
run(2 "the curve would have 5e+09 points" ${small} --mode 3 -x t -y t -z t --step 1e-9 --out c.png)
run(2 "at most 1000000 are drawn" ${small} --mode 3 -x t -y t -z t --step 1e-310 --out c.png)
string(REPEAT "x+" 20000 long)
execute_process(COMMAND ${RENDER} ${small} -f "${long}" --out long.png
                WORKING_DIRECTORY ${DIR} RESULT_VARIABLE rc ERROR_VARIABLE err)
string(LENGTH "${err}" length)
if(NOT rc EQUAL 3 OR NOT err MATCHES "formula error in -f \"x\\+x\\+.*\\.\\.\\.\" \\(40000 characters\\)" OR
   length GREATER 400)
  message(SEND_ERROR "a long formula that fails: status ${rc}, ${length} characters of message\n${err}")
endif()
expect_files(null.svg xcb.png)
# Graph files: the options written as a file draw the picture the options draw.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(curve --mode 3 -x "2*Cos(4*t)" -y "2*Sin(4*t)" -z t --step 0.01 --box)
set(helix ${curve} --eye 150,45,60)
run(0 "" ${helix} --out helix.vemlo)
file(READ ${DIR}/helix.vemlo text)
foreach(part [["format": "vemlo-graph"]] [["mode": 3]] [["x": "2*Cos(4*t)"]] [["step": 0.01]])
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "helix.vemlo lacks ${part}:\n${text}")
  endif()
endforeach()
run(0 "" ${helix} --size 200x150 --out options.png)
run(0 "" helix.vemlo --size 200x150 --out file.png)
run(0 "" helix.vemlo --size 200x150 --eye ,90, --out turned.png)
run(0 "" ${curve} --eye 150,90,60 --size 200x150 --out turned_options.png)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DIR}/options.png ${DIR}/file.png RESULT_VARIABLE same)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DIR}/turned.png ${DIR}/turned_options.png
                RESULT_VARIABLE turned_same)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DIR}/file.png ${DIR}/turned.png RESULT_VARIABLE moved)
if(NOT same EQUAL 0 OR NOT turned_same EQUAL 0 OR moved EQUAL 0)
  message(SEND_ERROR "graph file pictures: file ${same}, overridden ${turned_same}, override changed ${moved}")
endif()
# A file written from a file keeps what the first held.
run(0 "" helix.vemlo --out again.vemlo)
file(READ ${DIR}/again.vemlo again)
if(NOT again STREQUAL text)
  message(SEND_ERROR "again.vemlo differs from helix.vemlo")
endif()
run(2 "--mode cannot change" helix.vemlo --mode 1 --out x.png)

# Files that cannot be read: status 5 with the file and the line or key, nothing written.
file(WRITE ${DIR}/range.vemlo "{\n  \"format\": \"vemlo-graph\",\n  \"version\": 1,\n  \"mode\": 1,\n  \"eye\": {\"phi\": 9}\n}\n")
file(WRITE ${DIR}/syntax.vemlo "{\n  \"format\": \"vemlo-graph\",\n  \"version\": 1\n  \"mode\": 1\n}\n")
file(WRITE ${DIR}/formula.vemlo [[{"format": "vemlo-graph", "version": 1, "mode": 1, "formulas": {"f": "Sin(x"}}]])
run(5 "graph file range.vemlo: key eye/phi" range.vemlo --out bad.png)
run(5 "graph file syntax.vemlo: line 4" syntax.vemlo --out bad.png)
run(5 "graph file formula.vemlo: key formulas/f" formula.vemlo --out bad.png)
run(5 "graph file missing.vemlo: there is no such file" missing.vemlo --out bad.png)
run(5 "graph file .: it is a folder" . --out bad.png)
expect_files(helix.vemlo again.vemlo options.png file.png turned.png turned_options.png range.vemlo syntax.vemlo
             formula.vemlo)

# The implicit surface, mode 5 of the command line: its grid, its formula
# errors, and z a variable in it alone.
run(2 "bad --grid" ${small} --mode 5 --grid 1 --out a.png)
run(2 "bad --grid" ${small} --mode 5 --grid 161 --out a.png)
run(2 "bad --grid" ${small} --mode 5 --grid x --out a.png)
run(2 "the mode is 1, 2, 3, 4 or 5" ${small} --mode 6 --out a.png)
run(3 [[formula error in -f "x^2+z^^2"]] ${small} --mode 5 -f "x^2+z^^2" --out a.png)
run(3 [[no value at a point of the domain: -f "Ln(-1-x^2)"]] ${small} --mode 5 -f "Ln(-1-x^2)" --out a.png)
run(3 [[formula error in -f "z"]] ${small} -f "z" --out a.png)
run(0 "" ${small} --mode 5 -f "x^2+y^2+z^2-4" --grid 8 --out sphere.png)
if(NOT EXISTS ${DIR}/sphere.png)
  message(SEND_ERROR "--mode 5 wrote no sphere.png")
endif()
# A formula that does not read is quoted with a caret at the fault and a hint.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
run(3 "  -f 0,5*x\n      ^ at character 2: Write a decimal point" ${small} -f "0,5*x" --out a.png)
run(3 "^ at character 2: Write * between a number" ${small} --mode 3 -x t -y 2t -z t --out a.png)
run(3 "  -z Sin(v\n          ^ at character 6: A ( is not closed" ${small} --mode 4 -x u -y v -z "Sin(v"
    --out a.png)

# Fit, numbered axes and the tangent plane; a point without a tangent plane is a formula failure.
run(0 "" ${small} -f "Sin(x)*Cos(y)" --fit --numbered-axes --tangent-at 1,0.5 --out fit.png)
run(3 "--tangent-at: The formula has no value at this point." ${small} -f "Ln(x)" --tangent-at -1,0
    --out a.png)
run(2 "bad --tangent-at" ${small} --mode 3 --tangent-at 1,1 --out a.png)
run(2 "bad --tangent-at" ${small} --tangent-at 1,x+ --out a.png)

# --scale draws n times the size: a BMP's width is the 4 bytes at offset 18.
run(0 "" ${small} --scale 2 --out scaled.bmp)
file(READ ${DIR}/scaled.bmp width OFFSET 18 LIMIT 8 HEX)
if(NOT width STREQUAL "7800000064000000")
  message(SEND_ERROR "scaled.bmp is ${width}, expected 120 x 100")
endif()
run(2 "bad --scale" ${small} --scale 9 --out a.png)
run(2 "bad --scale" ${small} --scale x --out a.png)
run(2 "bad --scale" --size 5000x100 --scale 2 --out a.png)
expect_files(fit.png scaled.bmp)
