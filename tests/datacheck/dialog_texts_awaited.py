"""Display texts of dialogs whose code does not fill a table yet.

{section: (template id or ids, [(key, control id)])}: the caption row (the key named
like the section) and the rows of each dialog's display table, control id -1
for a text the code takes by key. data_keys.py checks that the model's data
holds each section with each key, and that every control named is a control
of the template once the template has controls (a template that is still an
empty frame names none yet). Sections in COLOUR are looked for in the colour
variant's data, since only the colour model reads them.

ROWS names message rows that pages and dialogs show but that the scan of the
code does not find (rows handed on through helpers it does not read, or shown
by dialogs still to come): {block section: [row, ...]}; each must have its
text in the model's data.
"""

CAPTION = 0
TEXT = -1

AWAITED = {
    "Dlg_CustomPaper": (115, [
        ("Dlg_CustomPaper", CAPTION), ("CustomPaperList", 1546), ("Paper_Add", 1549), ("Paper_Del", 1550),
        ("Paper_Setting", 1551), ("Paper_Name", 1552), ("Paper_Width", 1554), ("Paper_Length", 1558),
        ("Paper_Unit", 1409), ("Paper_MM", 1240), ("Paper_Inch", 1241)]),
    "Dlg_AcquisitionSetting": (154, [
        ("Dlg_AcquisitionSetting", CAPTION), ("AutoAcquisition", 1851), ("DestCustomize", 1853),
        ("DestPrinterPort", 1852), ("DestPrinterName", 1855)]),
    "Dlg_ImportEasySet": (169, [
        ("Dlg_ImportEasySet", CAPTION), ("ImportEasyFile_Name", 1900), ("ImportEasyFile_Comment", 1905),
        ("ImportEasyFile_Filter", TEXT)]),
    "Dlg_ExportEasySet": (169, [
        ("Dlg_ExportEasySet", CAPTION), ("ExportEasyFile_Name", 1900), ("ExportEasyFile_Comment", 1905),
        ("ExportEasyFile_Filter", TEXT)]),
    "Dlg_ICM": (129, [
        ("Dlg_ICM", CAPTION), ("ICM_Method", 1381), ("ICM_Host", 1355), ("ICM_Printer", 1356),
        ("ICM_PrinterCalib", 1357), ("ICM_Intent", 1382), ("ICM_Pictures", 1358), ("ICM_Graphics", 1359),
        ("ICM_Proof", 1360), ("ICM_Match", 1361)]),
    "Dlg_FontSetting": (121, [
        ("Dlg_FontSetting", CAPTION), ("FontDownload", 1490), ("FontSubstitute", 1492), ("FontSubTable", 1493),
        ("TrueTypeFontList", 1494), ("PrinterFontList", 1495), ("EditFontSubTable", 1497),
        ("TrueTypeFont", 1498), ("PrinterFont", 1500), ("PrinterFontNotUse", TEXT)]),
    "Dlg_ManageProfile": (126, [
        ("Dlg_ManageProfile", CAPTION), ("Prof_Available", 1532), ("Prof_Add", 1534), ("Prof_AddAll", 1535),
        ("Prof_Remove", 1536), ("Prof_DrvList", 1537), ("Prof_New", 1540), ("Prof_Edit", 1541),
        ("Prof_FileName", 1542), ("Prof_ProfName", 1544), ("Prof_Location", 1621),
        ("Prof_RGBColor", TEXT), ("Prof_Simulation", TEXT), ("Prof_Destination", TEXT),
        ("Prof_FileNameList", TEXT), ("Prof_ProfNameList", TEXT), ("Prof_LocationList", TEXT)]),
    "Dlg_ManageOvlForm": (127, [
        ("Dlg_ManageOvlForm", CAPTION), ("OvlForm_Available", 1562), ("OvlForm_DrvList", 1567),
        ("OvlForm_Add", 1564), ("OvlForm_AddAll", 1565), ("OvlForm_Remove", 1566), ("OvlForm_New", 1569),
        ("OvlForm_Edit", 1570), ("OvlForm_FileName", 1571), ("OvlForm_FormName", 1573),
        ("OvlForm_Location", 1617), ("OvlForm_FileNameList", TEXT), ("OvlForm_FormNameList", TEXT),
        ("OvlForm_LocationList", TEXT)]),
    "Dlg_Watermark": (111, [
        ("Dlg_Watermark", CAPTION), ("WM_Current", 1450), ("WM_Name", 1682), ("WM_String", 1683),
        ("WM_Add", 1602), ("WM_Delete", 1684), ("WM_Position", 1441), ("WM_Pos_X", 1442), ("WM_Pos_Y", 1446),
        ("WM_Pos_Center", 1342), ("WM_Angle", 1383), ("WM_AngleDegree", 1384), ("WM_Font", 1685),
        ("WM_Style", 1686), ("WM_Color", 1687), ("WM_Size", 1688), ("WM_SizePointRange", 1690),
        ("WM_Box", 1691), ("WM_TextDensity", 1385), ("WM_DensityLight", 1694), ("WM_DensityThick", 1695),
        ("WM_Sharing", 1581), ("WM_Up", 1679), ("WM_Down", 1680), ("WM_Transparent", 1056),
        ("WM_FirstPage", 1054), ("WM_Repeat", 1234)]),
    "Dlg_VersionInfo": (186, [
        ("Dlg_VersionInfo", CAPTION), ("Version_Driver", TEXT), ("Version_Core", TEXT), ("Version_Sub", TEXT),
        ("Version_XQF", TEXT), ("Copyright1", TEXT), ("Copyright2", TEXT), ("Copyright3", TEXT),
        ("DriverInfo", TEXT)]),
    # The printer pages: the page captions are the tab titles' rows.
    "Property_10": (102, [
        ("Prop_Configure", CAPTION), ("DeviceOption", 1329), ("OptionSetting", 1079), ("RefreshOption", 1062),
        ("AcquisitionSetting", 1858), ("Orbisline", 1840), ("StartUp", 1842),
        ("OpMemory", TEXT), ("OpHDD", TEXT), ("OpManualFeed", TEXT), ("OpDuplex", TEXT), ("OpInTrayUnit", TEXT),
        ("OpOutTrayUnit", TEXT), ("OpMailBinKit", TEXT), ("OpPunchKit", TEXT), ("OpSaddleKit", TEXT),
        ("OpMultiFoldUnit", TEXT), ("OpStacker", TEXT), ("OpStaplerUnit", TEXT), ("OpPerfectBinder", TEXT),
        ("OpGBCStreemPunch", TEXT), ("OpCoverSheetUnit", TEXT), ("OpTrimmerUnit", TEXT)]),
    # Control 1083 (user data) is on no template of the Settings page.
    "Property_11": ((107, 157), [
        ("Prop_Settings", CAPTION), ("EMFSpool", 2266), ("UserData", TEXT), ("DisplayConstMsg", 1106),
        ("UseServerForm", 1238), ("FirstSheetAll", 1864), ("HardSecurityMode", 1863), ("SetCustomPaper", 1232)]),
    "Property_13": (161, [
        ("Prop_Initialize", CAPTION), ("Init_Attestation", 1866), ("Init_AttestationSetting", 1867),
        ("Init_Department", 1229), ("Init_DepartmentSetting", 1220), ("Init_AccessNumber", 1868),
        ("Init_AccessNumberRange", 1869), ("Init_EmailNotify", 1218), ("Init_EmailSetting", 1233),
        ("Init_DriverVersion", 1865)]),
    "Dlg_UserAuthenticationSetting": (158, [
        ("Dlg_UserAuthenticationSetting", CAPTION), ("UA_PublicUser", 1871), ("UA_RecordUser", 1872),
        ("UA_UserName", 1873), ("UA_Password", 1340)]),
    "Dlg_AccountTrackSetting": (160, [
        ("Dlg_AccountTrackSetting", CAPTION), ("AT_DepartmentName", 1876), ("AT_Password", 1340)]),
    "Dlg_EmailAddressSetting": (159, [("Dlg_EmailAddressSetting", CAPTION), ("EmailAddress", 1879)]),
    # Supply row r is labelled by control 1784 + 4 (r - 1).
    "Dlg_Consumables": (152, [("Dlg_Consumables", CAPTION)]
                        + [(f"Consumable{r}", 1784 + 4 * (r - 1)) for r in range(1, 13)]
                        + [(key, TEXT) for key in ("ConsumReady", "ConsumNearFull", "ConsumFull", "ConsumNearEmpty",
                                                   "ConsumEmpty")]
                        + [("RMart", 1783), ("RefreshConsum", 1782), ("CloseConsumDlg", 2)]),
    # One table for every template of the colour-setting family.
    "Dlg_ColorSetting": ((122, 123, 124, 125, 128, 2505, 2506, 2507, 2508, 2529, 2530), [
        ("Dlg_ColorSetting", CAPTION), ("Image", 1501), ("Img_RGBProf", 1502), ("Img_RGBColorMatch", 1468),
        ("Img_RGBGray", 1469), ("Img_Destination", 1597), ("Img_Halftone", 1471), ("Img_Edge", 2509),
        ("Text", 1506), ("Text_RGBProf", 1507), ("Text_RGBColorMatch", 1465), ("Text_RGBGray", 1466),
        ("Text_Destination", 1589), ("Text_Halftone", 1467), ("Text_Edge", 2510),
        ("Graphics", 1473), ("Graph_RGBProf", 1511), ("Graph_RGBColorMatch", 1514), ("Graph_RGBGray", 1517),
        ("Graph_Destination", 1582), ("Graph_Halftone", 1520), ("Graph_Edge", 2511),
        ("Graph_MatchImage", 1477), ("Graph_MatchText", 1475), ("RGBProf", 1632), ("PSProfile", 1523),
        ("SimulationProf", 1398), ("MatchPaperColor", 1526), ("Simu_CMYKGray", 1625), ("PSProfile2", 1630),
        ("DestinationProf", 1408), ("ManageProfile", 1528), ("Profile_Download", 1393)]),
    "Dlg_ColorAdjust_T1": (197, [
        ("Dlg_ColorAdjust_T1", CAPTION), ("CA_Density", 2357), ("CA_Brightness", 1452), ("CA_Contrast", 1458)]),
    # Dialogs whose controls no page or dialog fixes yet: their rows name
    # none, and the code takes the texts by key.
    "Dlg_HeaderFooter": ((142, 143), [("Dlg_HeaderFooter", CAPTION)] + [(key, TEXT) for key in (
        "HFD_Setting", "HFD_Header", "HFD_Footer", "HFD_String", "HFD_DateTime", "HFD_SerialNum", "HFD_JobNum",
        "HFD_UserName")]),
    "Dlg_CopyProtect": (144, [("Dlg_CopyProtect", CAPTION)] + [(key, TEXT) for key in (
        "CPD_Stamp", "CPD_RecordStamp", "CPD_Date", "CPD_Time", "CPD_Color", "CPD_Pattern", "CPD_PatternSize",
        "CPD_OverWrite", "CPD_Angle")]),
    "Dlg_PerPageSetting": ((137, 2297), [("Dlg_PerPageSetting", CAPTION)] + [(key, TEXT) for key in (
        "PP_ListName", "PP_EditListName", "PP_PageNumber", "PP_Add", "PP_Delete", "PP_PrintType",
        "PP_PaperSource", "PP_Staple", "PP_Punch", "PP_TabPaper", "PPList_PrintTypeStart", "PPList_PrintTypeEnd",
        "PPView_PrintType", "PPView_TabPosition", "PPView_PageNumber")]),
    "Dlg_PerPageEditListName": (138, [("Dlg_PerPageEditListName", CAPTION), ("PPE_ListName", TEXT)]),
    "Dlg_PerPagePunch": (139, [("Dlg_PerPagePunch", CAPTION), ("PPP_HolePunch", TEXT)]),
    "Dlg_PerPageStaple": (153, [("Dlg_PerPageStaple", CAPTION), ("PPS_Staple", TEXT), ("PPS_StapleEnd", TEXT)]),
    "Dlg_TabPaperSettings": (140, [("Dlg_TabPaperSettings", CAPTION)] + [(key, TEXT) for key in (
        "TP_PaperSize", "TP_NumofTab", "TP_TabPosition", "TP_TabText", "TP_TextDetail", "PPView_TabPositionNUM")]),
    "Dlg_TabTextDetails": (141, [("Dlg_TabTextDetails", CAPTION)] + [(key, TEXT) for key in (
        "TT_Orientation", "TT_PositionV", "TT_PositionH", "TT_Font", "TT_FontStyle", "TT_FontSize")]),
}

COLOUR = {"Dlg_ColorAdjust", "Dlg_ColorAdjust_T1"}

ROWS = {
    "MessageStr": [10, 11, 12, 13, 14, 15, 30, 31, 82, 87, 88, 95, 240, 255, 256],
    "ChgMessageStr": [72, 73, 132],
    "ToolChipStr": [180, 181],
}
