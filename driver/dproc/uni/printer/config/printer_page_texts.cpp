/*
 * Holds the text tables of the Configure and Settings pages and of the acquisition and consumables
 * dialogs, and has them read from the device data. Each row ties a control id to a key, with its
 * text empty at the start. LoadPrinterPageTexts hands the open file and the list pairing section
 * names with tables to ReadTextSections, so the texts are there only after that call.
 */
#include "dproc/uni/printer/config/printer_page_texts.h"

#include <cstring>

#include "common/resid/dialog_ids.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/load_helpers.h"

// A row for a text that belongs to no control: kDispCodeOnly stands where the id would be, so
// CODE_ONLY("OpHDD") becomes {{kDispCodeOnly}, L"", "OpHDD"}.
#define CODE_ONLY(key) {{kDispCodeOnly}, L"", key}

// The first row carries the page's own id and title key, and the row with id 0 and an empty key
// ends the table, so new rows go between them.
DISPSTRTBL g_DispConfigurePage[] = {
    {{IDD_PAGE_CONFIGURE}, L"", "Prop_Configure"},
    {{1329}, L"", "DeviceOption"},
    {{1079}, L"", "OptionSetting"},
    {{1062}, L"", "RefreshOption"},
    {{1858}, L"", "AcquisitionSetting"},
    {{1840}, L"", "Orbisline"},
    {{1842}, L"", "StartUp"},
    CODE_ONLY("OpMemory"),
    CODE_ONLY("OpHDD"),
    CODE_ONLY("OpManualFeed"),
    CODE_ONLY("OpDuplex"),
    CODE_ONLY("OpInTrayUnit"),
    CODE_ONLY("OpOutTrayUnit"),
    CODE_ONLY("OpMailBinKit"),
    CODE_ONLY("OpPunchKit"),
    CODE_ONLY("OpSaddleKit"),
    CODE_ONLY("OpMultiFoldUnit"),
    CODE_ONLY("OpStacker"),
    CODE_ONLY("OpStaplerUnit"),
    CODE_ONLY("OpPerfectBinder"),
    CODE_ONLY("OpGBCStreemPunch"),
    CODE_ONLY("OpCoverSheetUnit"),
    CODE_ONLY("OpTrimmerUnit"),
    {{0}, L"", ""},
};

DISPSTRTBL g_DispSettingsPage[] = {
    {{IDD_PAGE_SETTINGS}, L"", "Prop_Settings"},
    {{2266}, L"", "EMFSpool"},
    {{kDispCodeOnly}, L"", "UserData"},  // its control 1083 is on no template
    {{1106}, L"", "DisplayConstMsg"},
    {{1238}, L"", "UseServerForm"},
    {{1864}, L"", "FirstSheetAll"},
    {{1863}, L"", "HardSecurityMode"},
    {{1232}, L"", "SetCustomPaper"},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispAcquisitionSetting[] = {
    {{IDD_ACQUISITION_SETTING}, L"", "Dlg_AcquisitionSetting"},
    {{1851}, L"", "AutoAcquisition"},
    {{1853}, L"", "DestCustomize"},
    {{1852}, L"", "DestPrinterPort"},
    {{1855}, L"", "DestPrinterName"},
    {{0}, L"", ""},
};

// The twelve consumable rows use control ids four apart, from 1784 for Consumable1 to 1828 for
// Consumable12.
DISPSTRTBL g_DispConsumables[] = {
    {{IDD_CONSUMABLES}, L"", "Dlg_Consumables"},
    {{1784}, L"", "Consumable1"},
    {{1788}, L"", "Consumable2"},
    {{1792}, L"", "Consumable3"},
    {{1796}, L"", "Consumable4"},
    {{1800}, L"", "Consumable5"},
    {{1804}, L"", "Consumable6"},
    {{1808}, L"", "Consumable7"},
    {{1812}, L"", "Consumable8"},
    {{1816}, L"", "Consumable9"},
    {{1820}, L"", "Consumable10"},
    {{1824}, L"", "Consumable11"},
    {{1828}, L"", "Consumable12"},
    CODE_ONLY("ConsumReady"),
    CODE_ONLY("ConsumNearFull"),
    CODE_ONLY("ConsumFull"),
    CODE_ONLY("ConsumNearEmpty"),
    CODE_ONLY("ConsumEmpty"),
    CODE_ONLY("ConsumSomeLeft"),
    {{1783}, L"", "RMart"},
    {{1782}, L"", "RefreshConsum"},
    {{2}, L"", "CloseConsumDlg"},
    {{0}, L"", ""},
};

#undef CODE_ONLY

namespace {
// A new table must be listed here under its section name, or LoadPrinterPageTexts does not pass it
// on.
const DISPTABLESECTION kPrinterPageTables[] = {
    {"Property_10", g_DispConfigurePage},
    {"Property_11", g_DispSettingsPage},
    {"Dlg_AcquisitionSetting", g_DispAcquisitionSetting},
    {"Dlg_Consumables", g_DispConsumables},
};
}  // namespace

void LoadPrinterPageTexts(const DEVICEDATAREAD& data) { ReadTextSections(data.file, kPrinterPageTables); }

