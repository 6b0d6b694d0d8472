#include "dproc/uni/pages/paper/paper_load.h"

#include "common/features/option_tables.h"
#include "dproc/uni/model/attach/load_helpers.h"

void LoadPaperPageData(const DEVICEDATAREAD& data) {
  ReadOptionNames(data.file, "JobRetention", g_opt_JobRetention);
  ReadOptionNames(data.file, "ServerSetting", g_opt_ServerSetting);
}
