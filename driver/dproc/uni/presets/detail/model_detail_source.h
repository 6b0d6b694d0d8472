// The detail view's source for the library's printer model: its
// description's features and option lists, the feature tables' option texts
// and the "Easy_ShowSetting" captions.
#pragma once

#include "common/devdesc/devdesc.h"
#include "dproc/uni/presets/detail/detail_rows.h"

class ModelDetailSource final : public DetailSource {
 public:
  explicit ModelDetailSource(const DEVDESC* desc) : desc_(desc) {}
  bool Feature(DevSwitch feature) const override;
  std::wstring Caption(const std::string& key) const override;
  std::wstring OptionText(const char* list, int32_t value) const override;
  std::wstring PaperName(int32_t paperId) const override;
  std::wstring FormName(const WCHAR* path) const override;
  bool InchThousandths() const override;

 private:
  const DEVDESC* desc_;
};
