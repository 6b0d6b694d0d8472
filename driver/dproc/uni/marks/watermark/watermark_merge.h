// A stored watermark list as one sheet edited it, merged with what other
// processes stored while the sheet was open: each keeps its own edits.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/oemdev/oemdev_records.h"

// `loaded`: the list as the sheet read it; `edited`: as the sheet leaves it;
// `stored`: as it is stored now. Watermarks are told apart by their titles.
// The result is the edited list in its order, where a watermark the sheet
// left as it read it is taken as stored now (another process changed it) or
// left out (another process removed it), followed by the watermarks stored
// since the sheet read the list under titles the edited list does not have,
// up to `capacity`.
std::vector<WMKINFO> MergeWatermarkEdits(const std::vector<WMKINFO>& loaded, const std::vector<WMKINFO>& edited,
                                         const std::vector<WMKINFO>& stored, size_t capacity);
// A title the sheet gave a watermark of its own (`edited`, not `loaded`)
// that another process stored with another watermark since the sheet read
// the lists (`stored`, not `loaded`): one title cannot name both, and as
// one after the other the second is refused. Empty when there is none.
std::wstring TitleTakenSince(const std::vector<WMKINFO>& loaded, const std::vector<WMKINFO>& edited,
                             const std::vector<WMKINFO>& stored);
