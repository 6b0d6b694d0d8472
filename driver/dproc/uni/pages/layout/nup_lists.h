// The pages-per-sheet lists that the Layout page and its Style Setting
// dialog share: the N-up choices of the model, the page orders of the
// sheet's layout class, and the host's N-up item kept in step with them.
#pragma once

#include "dproc/uni/pages/protocol/page_services.h"

// The rows of the session's N-up table, the posters only when the model
// prints them.
void FillNupList(PAGEENV& env, int id);
// The page orders of the record's layout class (two pages on portrait or
// on landscape paper, four pages and more), the entry of nPageLayout
// selected (none when no entry has it).
void FillPageOrderList(PAGEENV& env, int id);
// The host's N-up item names the chosen row of list `id` while pages per
// sheet are on (a poster row has no host name: the host's first option
// stands for it), else "none".
void SyncHostNupItem(PAGEENV& env, int id);
// The choice of N-up list `id` through the rules: the old N-up value and
// page order held for them, the new value and the host's item taken, the
// page order kept in the new layout class; both put back, with the list,
// when the rules refuse or the user declines. True when nNup changed.
bool ChangeNupChoice(PAGEENV& env, int id);
// N-up value read from a row: byPosterPages follows (2 to 4 for posters).
void TakeNupValue(OEMDEV& oem, int value);
