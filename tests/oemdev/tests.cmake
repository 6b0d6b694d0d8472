# Fixture data files: the model's own sources with an overlay folder each, so
# the builders meet the real file plus one deliberate oddity.
set(oemdev_fixture_root ${CMAKE_CURRENT_BINARY_DIR}/oemdev_fixtures)
set(oemdev_fixture_targets)
function(oemdev_fixture name text)
  set(dir ${oemdev_fixture_root}/${name})
  file(WRITE ${dir}/90-fixture.xqs "${text}")
  zeplor_xqf_fixture(${name} LAYOUTS ${CMAKE_SOURCE_DIR}/data/layouts ${CMAKE_SOURCE_DIR}/data/ZEPLOR_D ${dir})
  set(oemdev_fixture_targets ${oemdev_fixture_targets} ${name}_xqf PARENT_SCOPE)
endfunction()

# 70 device options: six more than DEVOPTION has places for.
set(text "[DeviceOption] strings\n")
foreach(i RANGE 1 54)
  string(APPEND text "OpExtra${i} \"Extra ${i}\"\n")
endforeach()
foreach(i RANGE 1 54)
  string(APPEND text "[OpExtra${i}] strings\nDisOpExtra${i} \"Off\"\nEnaOpExtra${i} \"On\"\n")
endforeach()
oemdev_fixture(OEMDEV_MANYOPTIONS "${text}")
# An option without its choice section.
oemdev_fixture(OEMDEV_NOCHOICES "[DeviceOption] strings\nOpOrphan \"Orphan\"\n")

# Covers made by the device at the front (the back still by the driver), and
# the copy-protect dialog that offers the strings registered in the device.
oemdev_fixture(OEMDEV_DEVICEMADE "[FeatureSetting] table
FCoverPrint  Device
CopyProtect_DlgType  TYPE3
[CPE_StringTYPE3_op] strings
CPE_MachineSetting2  \"Registered 2\"
CPE_COPY  \"COPY\"
")

# The factory-setting sections the model's own file lacks, so that every
# field the factory settings may set is set from one file or another; and
# the copy-protect dialog that offers the strings, a fixed one first.
oemdev_fixture(OEMDEV_MORESECTIONS "[FeatureSetting] table
CopyProtect_DlgType  TYPE3
[CPE_StringTYPE3_op] strings
CPE_COPY  \"COPY\"
[PaperOption1] records Option148
PaperOption1ON  \"On\"  value=1
[PaperOption2] records Option148
PaperOption2ON  \"On\"  value=1
[Combination] records Option148
CombinationB  \"B\"  value=2
[OHP_Interleave] records Option148
OHPPrinted  \"Printed\"  value=2
[OHPIntTray] strings
OHPInt_Tray2  \"Tray 2\"
[Prof_Location] records Option148
ProfHDD  \"Hard Disk\"  value=3
[ColAdj_Brightness] range
range  min=-15 max=15 default=3
[ColAdj_Contrast] range
range  min=-15 max=15 default=-2
[Img_Edge] records Option148
ImgEdgeOn  \"On\"  value=1
[Text_Edge] records Option148
TextEdgeOn  \"On\"  value=2
[Graph_Edge] records Option148
GraphEdgeOn  \"On\"  value=3
[EdgeType] records Option148
EdgeTypeOn  \"On\"  value=1
[EdgeType_op] strings
EdgeC  \"C\"
")

# Small files of their own, with their own record layouts.
function(oemdev_own_fixture name)
  set(dir ${CMAKE_CURRENT_LIST_DIR}/fixtures)
  string(TOUPPER "OEMDEV_${name}" upper)
  zeplor_xqf_fixture(${upper} LAYOUTS ${dir}/layouts ${dir}/${name})
  set(oemdev_fixture_targets ${oemdev_fixture_targets} ${upper}_xqf PARENT_SCOPE)
endfunction()
oemdev_own_fixture(defaults_a)
oemdev_own_fixture(defaults_b)

file(GLOB oemdev_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_oemdev SOURCES ${oemdev_sources} LIBS zeplor_u_core DEPENDS zeplor_data ${oemdev_fixture_targets})
# An independent reading of the default image that test_oemdev writes out.
add_test(NAME oemdev_image_python
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/check_oemdev_image.py ${ZEPLOR_OUT}/oemdev_default.bin)
# The file is the test program's output: the reader runs after it in every
# selection of tests, and not at all when the program fails.
set_tests_properties(test_oemdev PROPERTIES FIXTURES_SETUP oemdev_image)
set_tests_properties(oemdev_image_python PROPERTIES FIXTURES_REQUIRED oemdev_image)
