// The host driver's own option items (orientation, copies and collate, paper
// form, duplex, ...), which our pages keep hidden and push the user's choices
// into, so the host's public DEVMODE fields and its common-UI state follow
// the private settings. Each operation works on the document session behind
// the page (a printer session's parent), and does nothing for the empty
// session, a session without host items, or when no item matches.
#pragma once

#include <windows.h>
#include <compstui.h>

#include "common/session/ui_session.h"

// The host's item whose name is this string resource id.
inline constexpr ULONG_PTR kHostItemNameId = 464;

// The first item with `dmPubId` gets `selection`; a selection that the
// item's option type does not offer is ignored.
void SetHostOptItemSel(PAGECONTEXT* context, BYTE dmPubId, LONG selection);
// In the first item with `dmPubId`, selects the first option named `name`: a
// text compared with option texts, or (upper bits zero) a string resource id
// compared with option ids; option 0 when none matches.
void SetHostOptItemByName(PAGECONTEXT* context, BYTE dmPubId, const WCHAR* name);
// The first item named by resource id kHostItemNameId gets `selection`
// (ignored when its option type does not offer it).
void SetHostOptItemById(PAGECONTEXT* context, ULONG_PTR reserved, LONG selection);
// The first item named by the host's resource id `nameId` gets `selection`,
// as above.
void SetHostOptItemByResource(PAGECONTEXT* context, ULONG_PTR nameId, LONG selection);
// The paper form item (DMPUB_FORMNAME) selects its last option.
void SetHostFormToLast(PAGECONTEXT* context);
// The copies item (DMPUB_COPIES_COLLATE) gets its extended check box set or cleared.
void SetHostCollate(PAGECONTEXT* context, ULONG_PTR reserved, BOOL on);
