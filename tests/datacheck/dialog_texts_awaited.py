"""Display texts of dialogs whose code does not fill a table yet.

{section: (template id or ids, [(key, control id)])}: the caption row (the key named
like the section) and the rows of each dialog's display table, control id -1
for a text the code takes by key. data_keys.py checks that the model's data
holds each section with each key, and that every control named is a control
of the template once the template has controls (a template that is still an
empty frame names none yet).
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
    "Dlg_HeaderFooterEdit": (185, [
        ("Dlg_HeaderFooterEdit", CAPTION), ("HFE_DevSetting", 2243), ("HFE_DistributionNumber", 2246),
        ("HFE_PrintHeader", 2247), ("HFE_PrintFooter", 2248), ("HFE_StartNumber", 2249),
        ("HFE_DistributionNumEdit", 2251), ("HFE_PagetoPrint", 2252), ("HFE_TextColor", 2254),
        ("HFE_Detail_PrintItem", TEXT), ("HFE_Detail_Header", TEXT), ("HFE_Detail_Footer", TEXT),
        ("HFE_Detail_String", TEXT), ("HFE_Detail_DateTime", TEXT), ("HFE_Detail_SerialNum", TEXT),
        ("HFE_Detail_JobNum", TEXT), ("HFE_Detail_UserName", TEXT), ("HFE_Detail_ON", TEXT),
        ("HFE_Detail_OFF", TEXT), ("HFE_Detail_Unknown", TEXT)]),
    "Dlg_DateTimeFormat": (2083, [
        ("Dlg_DateTimeFormat", CAPTION), ("DateFormat", 2084), ("TimeFormat", 2086), ("DateTimePreview", 2088)]),
    "Dlg_DateTimePageEdit": (191, [
        ("Dlg_DateTimePageEdit", CAPTION), ("DPE_DateTime", 2237), ("DPE_DateTimeFormat", 2058),
        ("DPE_DateTimeEdit", 2060), ("DPE_DateTimePagetoPrint", 1041), ("DPE_DateTimeColor", 2063),
        ("DPE_DateTimePosition", 2065), ("DPE_PageNumber", 2239), ("DPE_PageNumStartPage", 1604),
        ("DPE_PageNumStartPageRange", 1390), ("DPE_PageNumStartNum", 1606), ("DPE_PageNumStartNumRange", 1392),
        ("DPE_PageNumPrintCover", 2077), ("DPE_PageNumColor", 2079), ("DPE_PageNumPosition", 2081)]),
    "Dlg_NumberingEdit": (193, [
        ("Dlg_NumberingEdit", CAPTION), ("NME_Type", 1705), ("NME_PagetoPrint", 1710),
        ("NME_StartNumber", 1712), ("NME_StartNumberRange", 1716), ("NME_Color", 1717), ("NME_Density", 2341)]),
    "Dlg_DistributionNumEdit": (183, [
        ("Dlg_DistributionNumEdit", CAPTION), ("StartNumber", 2165), ("StartNumberRange", 2166),
        ("StartNumber8DigitFix", 2167), ("StartNumberRequireDigit", 2168), ("StartNumberPreview", 2088)]),
    # The copy-protect tab dialog's one table spans the dialog and its two
    # tab pages (templates 2126 and 2145), whose ids title the tabs.
    "Dlg_CopyProtectEdit": ((2124, 2126, 2145), [
        ("Dlg_CopyProtectEdit", CAPTION), ("CPE_PrintItem", TEXT), ("CPE_CompositeMethod", TEXT),
        ("CPE_Type", 2127), ("CPE_String", 2128), ("CPE_DateTime", 2130), ("CPE_DateTimeFormat", 2131),
        ("CPE_DateTimeEdit", 2133), ("CPE_SerialNumber", 2134), ("CPE_DistributionNumber", 2135),
        ("CPE_StartNumber", 2136), ("CPE_DistributionNumEdit", 2138), ("CPE_JobNumber", 2139),
        ("CPE_TextSetting", 2140), ("CPE_TextSize", 2141), ("CPE_TextAngle", 2143),
        ("CPE_Printitem_Default", 1032), ("CPE_CopyProtect", 2147), ("CPE_Stamp", 2148),
        ("CPE_CopyProtectSetting", 2149), ("CPE_CP_Effect", 2150), ("CPE_CP_Placement", 2152),
        ("CPE_CP_Pattern", 2154), ("CPE_CP_Color", 2156), ("CPE_CP_ColorSetting", 2158),
        ("CPE_StampSetting", 2159), ("CPE_SS_Placement", 2160), ("CPE_SS_Color", 2162),
        ("CPE_SS_ColorSetting", 2164)]),
    "Dlg_CPE_CP_ColorSetting": (2090, [
        ("Dlg_CPE_CP_ColorSetting", CAPTION), ("CPE_CP_Color", 2091), ("CPE_CP_Density", 2093),
        ("CPE_CP_Density_Light", 2097), ("CPE_CP_Density_Dark", 2098), ("CPE_CP_Contrast", 2099),
        ("CPE_CP_Contrast_Min", 2120), ("CPE_CP_Contrast_Max", 2121)]),
    "Dlg_CPE_SS_ColorSetting": (2103, [
        ("Dlg_CPE_SS_ColorSetting", CAPTION), ("CPE_SS_Color", 2104), ("CPE_SS_Density", 2106),
        ("CPE_SS_Density_Light", 2111), ("CPE_SS_Density_Dark", 2112)]),
    "Dlg_VersionInfo": (186, [
        ("Dlg_VersionInfo", CAPTION), ("Version_Driver", TEXT), ("Version_Core", TEXT), ("Version_Sub", TEXT),
        ("Version_XQF", TEXT), ("Copyright1", TEXT), ("Copyright2", TEXT)]),
    "Dlg_PaperSourceTraySetting": (155, [
        ("Dlg_PaperSourceTraySetting", CAPTION), ("MediaTypeList_Tray", TEXT), ("MediaTypeList_Size", TEXT),
        ("MediaTypeList_Orient", TEXT), ("MediaTypeList_Type", TEXT), ("MediaTypeList_Weight", TEXT),
        ("MediaTypeList_Color", TEXT), ("MediaTypeList_Hole", TEXT)]),
}
