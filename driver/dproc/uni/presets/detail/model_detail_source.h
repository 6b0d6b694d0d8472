// The detail view's source for the library's printer model: its
// description's features and option lists, the feature tables' option texts
// and the "Easy_ShowSetting" captions.
#pragma once

#include "common/devdesc/devdesc.h"
#include "common/session/ui_session.h"
#include "dproc/uni/presets/detail/detail_rows.h"

class ModelDetailSource final : public DetailSource {
 public:
  // `context`: the sheet the view is shown from (its N-up choices and
  // session kind); may be null.
  ModelDetailSource(const DEVDESC& desc, PAGECONTEXT* context) : desc_(desc), context_(context) {}
  bool Feature(DevSwitch feature) const override;
  std::wstring Caption(const std::string& key) const override;
  std::wstring OptionText(const char* list, int32_t value) const override;
  std::wstring PaperName(int32_t paperId) const override;
  std::wstring FormName(const WCHAR* path) const override;
  bool InchThousandths() const override;
  bool HasOption(const char* list, int32_t value) const override;
  int ColorSettingType() const override;
  bool EmptySession() const override;

 private:
  const void* Rows(const char* list) const;
  const DEVDESC& desc_;
  PAGECONTEXT* context_;
};
