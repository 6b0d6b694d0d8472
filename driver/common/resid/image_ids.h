// Ids of the bitmaps, icons and cursors of the image library ZEPLOR_R. A
// masked picture is a pair: the image and its mask (normally the next id).
// Plain #defines: the resource compiler reads this file too.
#ifndef ZEPLOR_RESID_IMAGE_IDS_H
#define ZEPLOR_RESID_IMAGE_IDS_H

// Bitmaps.
#define IDB_STOP_ICON 198
#define IDB_STOP_ICON_MASK 199
#define IDB_INFO_ICON 202
#define IDB_INFO_ICON_MASK 203
#define IDB_POSITION_ACROSS 200
#define IDB_POSITION_ACROSS_MASK 201
#define IDB_VIEW_BACKGROUND 204
#define IDB_POSITION_UP_DOWN 208
#define IDB_POSITION_UP_DOWN_MASK 209
#define IDB_STOP_ICON_PRESETS 403
#define IDB_STOP_ICON_PRESETS_MASK 404
#define IDB_STOP_ICON_BALANCE 405
#define IDB_STOP_ICON_BALANCE_MASK 406
#define IDB_HINT_ICON 410
#define IDB_HINT_ICON_MASK 411
#define IDB_CHECK_STATES 10034
#define IDB_CHECK_STATES_MASK 10035

// Icons.
#define IDI_TRAY_PAPER_UPRIGHT 473
#define IDI_TRAY_PAPER_SIDEWAYS 474

// Cursors.
#define IDCUR_MOVE 10032
#define IDCUR_CROSS_HAIR 10033

#endif  // ZEPLOR_RESID_IMAGE_IDS_H
