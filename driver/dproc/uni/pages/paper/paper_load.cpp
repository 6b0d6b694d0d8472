/*
 * Reads the model's names for the job-retention and server-setting options into their option
 * tables, one named section for each.
 */
#include "dproc/uni/pages/paper/paper_load.h"

#include "common/features/option_tables.h"
#include "dproc/uni/model/attach/load_helpers.h"

void LoadPaperPageData(const DEVICEDATAREAD& data) {
  const OPTIONNAMESECTION paperNames[] = {
      {"JobRetention", g_opt_JobRetention, sizeof *g_opt_JobRetention},
      {"ServerSetting", g_opt_ServerSetting, sizeof *g_opt_ServerSetting},
  };
  ReadOptionNameSections(data.file, paperNames);
}
