#include "cps/umode/pdev/job_data_check.h"

#include "common/trace/trace.h"
#include "cps/umode/data/optional_sections.h"
#include "cps/umode/macro/job_secrets.h"

namespace {

bool Needs(const MacroJob& job, SectionNeed need) {
  switch (need) {
    case SectionNeed::kSecrets:
      return JobSendsSecrets(job);
    case SectionNeed::kColour:
      return job.desc->ColorDevice != 0;
    case SectionNeed::kNever:
      break;
  }
  return false;
}

}  // namespace

bool RefuseJobWithoutItsData(render::RenderJob& job) {
  if (MissingOptionalSection(0) == nullptr) return false;
  MacroJob values;
  job.BeginStreamStart();
  BeginMacroJob(job, &values);
  job.EndStreamStart();
  for (size_t i = 0; const OptionalSection* s = MissingOptionalSection(i); ++i) {
    if (!Needs(values, s->need)) continue;
    Trace(L"job refused: %ls, section \"%hs\": the section is missing, and without it %ls", s->file, s->section,
          s->without);
    return true;
  }
  for (size_t i = 0; const OptionalSection* s = MissingOptionalSection(i); ++i)
    Trace(L"printing without %ls, section \"%hs\" (the section is missing): %ls", s->file, s->section, s->without);
  return false;
}
