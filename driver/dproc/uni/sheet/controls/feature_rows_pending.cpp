// Feature rows that the feature binding will provide: until it does, the
// paper lists are built but hang on no feature.
#include "dproc/uni/sheet/controls/page_paper_lists.h"

bool AttachFeatureOptionRows(const char*, void*, int) { return false; }
