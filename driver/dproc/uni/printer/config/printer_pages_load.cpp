/*
 * Reads the names of the web-connection options into g_opt_Orbisline, then passes the same data on
 * to fill the pages' display texts.
 */
#include "dproc/uni/printer/config/printer_pages_load.h"

#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/printer/config/printer_option_tables.h"
#include "dproc/uni/printer/config/printer_page_texts.h"

void LoadPrinterPagesData(const DEVICEDATAREAD& data) {
  ReadOptionNames(data.file, "Orbisline", g_opt_Orbisline);
  LoadPrinterPageTexts(data);
}
