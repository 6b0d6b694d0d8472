/*
 * Binds the controls of the Layout page and five of its dialogs to text keys, and loads the texts
 * from the device data file. Each table starts with a row for the window's own entry and ends with
 * a row of id 0 and an empty key. The texts start empty and are filled by LoadLayoutTexts, which
 * reads one section per table and then reads the page's section once more into the Style dialog's
 * table.
 */
#include "dproc/uni/pages/layout/layout_texts.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"

// The bound is repeated in layout_texts.h and counts the end row: 17 texts and one end row make
// 18. A new row goes before the end row and raises both bounds.
DISPSTRTBL g_DispProperty2[18] = {
    {{101}, L"", "Prop_Layout"},
    {{IDC_LAYOUT_NUP}, L"", "Nup"},
    {{IDC_LAYOUT_NUP_STYLE}, L"", "SetNupStyle"},
    {{IDC_LAYOUT_COMBINATION}, L"", "Combination"},
    {{IDC_LAYOUT_ROTATE180}, L"", "Rotate180"},
    {{IDC_LAYOUT_SKIP_BLANK}, L"", "SaveBlankPaper"},
    {{IDC_LAYOUT_CHAPTER}, L"", "Chapter"},
    {{IDC_LAYOUT_CHAPTER_EXAMPLE}, L"", "ChapterText"},
    {{IDC_LAYOUT_DOUBLE_SIDES_LABEL}, L"", "DoubleSides"},
    {{IDC_LAYOUT_ADHESIVE_BIND}, L"", "AdhesiveBind"},
    {{IDC_LAYOUT_BOOKLET_SETTING}, L"", "DriverBooklet"},
    {{IDC_LAYOUT_BINDING_EDGE_LABEL}, L"", "BindingEdge"},
    {{IDC_LAYOUT_BINDING_SHIFT}, L"", "BindingShift"},
    {{IDC_LAYOUT_BINDING_MARGIN}, L"", "SetBindingShift"},
    {{IDC_LAYOUT_IMAGE_SHIFT}, L"", "ImageShift"},
    {{IDC_LAYOUT_IMAGE_SHIFT_SETTING}, L"", "SetImageShift"},
    {{IDC_LAYOUT_PRINT_POSITION}, L"", "PrintPositionSetting"},
    {{0}, L"", ""},
};

// The key "Nup" also stands in g_DispProperty2, so one word of the page's section can serve both
// windows. LoadLayoutTexts depends on such shared keys in its last read.
DISPSTRTBL g_DispSetNupStyle[6] = {
    {{116}, L"", "Dlg_SetNupStyle"},
    {{IDC_STYLE_NUP_LABEL}, L"", "Nup"},
    {{IDC_STYLE_PAGE_ORDER_LABEL}, L"", "NupStyle"},
    {{IDC_STYLE_BORDER}, L"", "BorderLine"},
    {{IDC_STYLE_POSTER_MARGIN}, L"", "PosterMarginLine"},
    {{0}, L"", ""},
};

// The label's key is the plain "BookletBinding", while the option tables for the list beside it
// are split into portrait and landscape sections.
DISPSTRTBL g_DispSetBookletStyle[4] = {
    {{134}, L"", "Dlg_SetBookletStyle"},
    {{IDC_BOOKLET_OPENING_LABEL}, L"", "BookletBinding"},
    {{IDC_BOOKLET_BORDER}, L"", "BookletBorder"},
    {{0}, L"", ""},
};

// The direction label's key ends in _ST, unlike the others. Keys are looked up in the data file,
// so their spelling has to follow the file and not the control names.
DISPSTRTBL g_DispPrintPosition[6] = {
    {{163}, L"", "Dlg_PrintPosition"},
    {{IDC_PRNPOS_DIRECTION_LABEL}, L"", "PrnPos_Direction_ST"},
    {{IDC_PRNPOS_TOP_EDGE}, L"", "PrnPos_TopEdge"},
    {{IDC_PRNPOS_CENTER}, L"", "PrnPos_Center"},
    {{IDC_PRNPOS_BACK_EDGE}, L"", "PrnPos_BackEdge"},
    {{0}, L"", ""},
};

// The control IDC_BINDSHIFT_STRETCH takes its text from the key "BindShift_Auto"; the pairing in
// the row counts, not a likeness of names.
DISPSTRTBL g_DispSetBindShift[11] = {
    {{117}, L"", "Dlg_SetBindShift"},
    {{IDC_BINDSHIFT_MODE_GROUP}, L"", "BindShift_Mode"},
    {{IDC_BINDSHIFT_PARALLEL}, L"", "BindShift_Parallel"},
    {{IDC_BINDSHIFT_STRETCH}, L"", "BindShift_Auto"},
    {{IDC_BINDSHIFT_FRONT_LABEL}, L"", "BindShift_Front"},
    {{IDC_BINDSHIFT_BACK_LABEL}, L"", "BindShift_Back"},
    {{IDC_BINDSHIFT_SAME}, L"", "BindShift_Same"},
    {{IDC_BINDSHIFT_UNIT_GROUP}, L"", "BindShift_Unit"},
    {{IDC_BINDSHIFT_MM}, L"", "BindShift_MM"},
    {{IDC_BINDSHIFT_INCH}, L"", "BindShift_Inch"},
    {{0}, L"", ""},
};

// Front and back each have a group title and two labels, told apart by H and V at the end of the
// key.
DISPSTRTBL g_DispSetImgShiftPrn[11] = {
    {{135}, L"", "Dlg_SetImgShiftPrn"},
    {{IDC_IMGSHIFT_FRONT_GROUP}, L"", "ImgShiftPrn_Front"},
    {{IDC_IMGSHIFT_FRONT_H_LABEL}, L"", "ImgShiftPrn_FrontH"},
    {{IDC_IMGSHIFT_FRONT_V_LABEL}, L"", "ImgShiftPrn_FrontV"},
    {{IDC_IMGSHIFT_BACK_GROUP}, L"", "ImgShiftPrn_Back"},
    {{IDC_IMGSHIFT_BACK_H_LABEL}, L"", "ImgShiftPrn_BackH"},
    {{IDC_IMGSHIFT_BACK_V_LABEL}, L"", "ImgShiftPrn_BackV"},
    {{IDC_IMGSHIFT_UNIT_GROUP}, L"", "ImgShiftPrn_Unit"},
    {{IDC_IMGSHIFT_MM}, L"", "ImgShiftPrn_MM"},
    {{IDC_IMGSHIFT_INCH}, L"", "ImgShiftPrn_Inch"},
    {{0}, L"", ""},
};

// For the dialogs the section name equals the key of the table's first row. The page differs: its
// section is "Property_2" and its first key is "Prop_Layout".
void LoadLayoutTexts(XQFHANDLE* file) {
  const struct {
    const char* section;
    DISPSTRTBL* table;
  } tables[] = {{"Property_2", g_DispProperty2},
                {"Dlg_SetNupStyle", g_DispSetNupStyle},
                {"Dlg_SetBookletStyle", g_DispSetBookletStyle},
                {"Dlg_PrintPosition", g_DispPrintPosition},
                {"Dlg_SetBindShift", g_DispSetBindShift},
                {"Dlg_SetImgShiftPrn", g_DispSetImgShiftPrn}};
  // The dialogs' own sections have to be read before the page's section is applied to the Style
  // table. In the other order the Style dialog's own word for a shared key such as "Nup" would
  // replace the page's.
  for (const auto& t : tables) ReadTexts(file, t.section, t.table);
  // The Style dialog's rows that the Layout page's section words too take
  // the page's words; the dialog's other rows keep their own.
  ReadTexts(file, "Property_2", g_DispSetNupStyle);
}
