/*
 * Defines the table that gives each print type from 1 to 10 its keyword; SetPerPageListDefaultFrom
 * searches it by value up to the end entry, which must stay last.
 */
#include "dproc/uni/pages/perpage/per_page_list_names.h"

#include "common/features/option_tables.h"

#define O144 ZEPLOR_O144
#define END144 ZEPLOR_END144

// Ten lists and the end entry; the size is repeated in the header's declaration, so both change
// together.
OPTIONITEM144 g_opt_PerPageListNames[11] = {O144("PerPageList1", 1),
                                            O144("PerPageList2", 2),
                                            O144("PerPageList3", 3),
                                            O144("PerPageList4", 4),
                                            O144("PerPageList5", 5),
                                            O144("PerPageList6", 6),
                                            O144("PerPageList7", 7),
                                            O144("PerPageList8", 8),
                                            O144("PerPageList9", 9),
                                            O144("PerPageList10", 10),
                                            END144};
