/*
 * Turns the list sections of the device description into arrays of option rows that the caller
 * owns. Most readers pass a small fill function to ReadList, which opens the section, allocates
 * the rows and walks the records; the fill function copies one record into one row.
 * ReadMediaTypeTrayList and ReadMachineInfo allocate their own arrays, the first because its rows
 * come from the finished tray list, so ReadInTrayList has to run before it. The value functions at
 * the end are handed to ReadNamedList to turn a keyword into a number.
 */
#include "common/devdesc/device_lists.h"

#include <cstring>

#include "common/devdesc/devdesc_records.h"
#include "common/features/feature_table.h"
#include "common/features/xqf_items.h"
#include "common/handles/held_handle.h"

namespace {

// Reads every record of a section through the offset table into a new list of
// count + 1 zeroed rows; `fill(row, record)` fills one row. Null when the
// section is absent or there is no memory.
template <typename Row, typename Rec, typename Fill>
Row* ReadList(XQFHANDLE* h, const char* section, Fill&& fill) {
  XqfItems list{};
  if (h == nullptr || !XqfOpenItems(h, section, &list)) return nullptr;
  // GPTR zeroes the block, so the extra row has an empty keyword and ends the list without further
  // work.
  auto* rows = static_cast<Row*>(GlobalAlloc(GPTR, (static_cast<size_t>(list.count) + 1) * sizeof(Row)));
  if (rows == nullptr) return nullptr;
  for (DWORD i = 0; i < list.count; ++i) {
    const DWORD at = XqfItemAt(h, list, i);
    Rec rec{};
    // An unreadable record is replaced by an all-zero one and still passed to fill, so the rows
    // after it keep their positions.
    if (at == 0 || !XqfReadBytes(h, at, sizeof rec, &rec)) rec = Rec{};
    // Set here for every list, because FillHead writes only keyword, value and icon. Code that
    // walks a list takes its step from this field.
    rows[i].head.rowSize = sizeof(Row);
    fill(rows[i], rec, i);
  }
  // The end row needs its size too: in a section with no items it is the first row, the one whose
  // size gives the step.
  rows[list.count].head.rowSize = sizeof(Row);
  return rows;
}

// The caller chooses the value because its source differs by list: a paper id, the record's own
// value field, the position or a computed number.
void FillHead(XQFHANDLE* h, OPTIONITEM& head, const xqf::ItemHead& item, int32_t value, bool icon = true) {
  ReadItemKey(h, item.key, head.keyword, sizeof head.keyword);
  head.value = value;
  head.iconId = icon ? kConstrainedIconId : 0;
}

// N is deduced from the array, so the limit passed on is in characters, not bytes, and follows the
// row's declaration.
template <size_t N>
void FillName(XQFHANDLE* h, WCHAR (&name)[N], DWORD text) {
  ReadItemText(h, text, name, N);
}

template <size_t N, size_t M>
void CopyCommand(char (&dst)[N], const char (&src)[M]) {
  // The copy takes N bytes from the source, so the source field may not be shorter than the
  // destination. The last byte is then overwritten: a 128-byte command without a terminator keeps
  // its first 127 characters.
  static_assert(N <= M);
  std::memcpy(dst, src, N);
  dst[N - 1] = '\0';
}

// The field can be read as a plain value here because ReadList finds records through the offset
// table and follows no link inside them.
int32_t ItemValue(const xqf::ItemHead& item) { return static_cast<int32_t>(item.nextOrValue); }

}  // namespace

// `desc` may be null; then only the rows are built.
PAPERROW* ReadPaperList(XQFHANDLE* h, DEVDESC* desc) {
  return ReadList<PAPERROW, xqf::PaperRecord>(h, "PaperSize", [&](PAPERROW& row, const xqf::PaperRecord& rec, DWORD) {
    // The value is the record's paper id, not the value field of the item head that most other
    // lists use.
    FillHead(h, row.head, rec.head, static_cast<int32_t>(rec.id));
    FillName(h, row.name, rec.head.textW);
    std::memcpy(row.nameCopy, row.name, sizeof row.name);
    FillName(h, row.secondText, rec.secondText);
    std::memcpy(row.secondTextCopy, row.secondText, sizeof row.secondText);
    CopyCommand(row.command, rec.command);
    row.width = rec.width;
    row.length = rec.length;
    row.groupAFlag = rec.groupAFlag;
    // A group is copied only when its flag is set and otherwise stays zero from the allocation.
    // The flags themselves are copied in either case, so a reader can tell an absent group from
    // one whose numbers are all zero.
    if (rec.groupAFlag != 0) std::memcpy(row.groupA, rec.groupA, sizeof row.groupA);
    row.groupBFlag = rec.groupBFlag;
    if (rec.groupBFlag != 0) std::memcpy(row.groupB, rec.groupB, sizeof row.groupB);
    if (rec.marginsFlag != 0) std::memcpy(row.margins, rec.margins, sizeof row.margins);
    if (rec.groupDFlag != 0) std::memcpy(row.groupD, rec.groupD, sizeof row.groupD);
    if (rec.areaFlag != 0) std::memcpy(row.area, rec.area, sizeof row.area);
    row.marginsFlag = rec.marginsFlag;
    row.groupDFlag = rec.groupDFlag;
    row.areaFlag = rec.areaFlag;
    std::memcpy(row.extra, rec.extra, sizeof row.extra);
    CopyCommand(row.altKeyword, rec.altKeyword);
    std::memcpy(row.altValues, rec.altValues, sizeof row.altValues);
    CopyCommand(row.altCommand, rec.altCommand);
    // Tests the row's copies of the two strings, so it has to follow both CopyCommand calls. All
    // five parts must be present: with altValues of 5, 0 and 7 the result is 0 even if keyword and
    // command are filled.
    row.altDefined = (row.altKeyword[0] != '\0' && rec.altValues[0] != 0 && rec.altValues[1] != 0 &&
                      rec.altValues[2] != 0 && row.altCommand[0] != '\0')
                         ? 1
                         : 0;
    // For this paper the record's width and length are the lower limits and maxWidth and maxLength
    // the upper ones; the row itself carries only the lower pair. Groups without a flag leave the
    // fields of `desc` as they were.
    if (desc != nullptr && XqfNameEquals(row.head.keyword, "UserPaper")) {
      desc->UserPaperMinWidth = rec.width;
      desc->UserPaperMaxWidth = rec.maxWidth;
      desc->UserPaperMinLength = rec.length;
      desc->UserPaperMaxLength = rec.maxLength;
      if (rec.marginsFlag != 0) std::memcpy(desc->UserPaperMargins, rec.margins, sizeof desc->UserPaperMargins);
      if (rec.groupDFlag != 0) std::memcpy(desc->UserPaperGroupD, rec.groupD, sizeof desc->UserPaperGroupD);
      if (rec.areaFlag != 0) std::memcpy(desc->UserPaperArea, rec.area, sizeof desc->UserPaperArea);
    }
  });
}

OUTPAPERROW* ReadOutPaperList(XQFHANDLE* h) {
  return ReadList<OUTPAPERROW, xqf::OutPaperRecord>(
      h, "OutPaperSize", [&](OUTPAPERROW& row, const xqf::OutPaperRecord& rec, DWORD) {
        FillHead(h, row.head, rec.head, rec.id);
        FillName(h, row.name, rec.head.textW);
        std::memcpy(row.nameCopy, row.name, sizeof row.name);
        FillName(h, row.secondText, rec.secondText);
        std::memcpy(row.secondTextCopy, row.secondText, sizeof row.secondText);
        std::memcpy(row.extra, rec.extra, sizeof row.extra);
      });
}

CMDROW* ReadMediaTypeList(XQFHANDLE* h) {
  // The record type is the same as for the trays, but its flag is not looked at here, so a media
  // type is listed whatever its flag says.
  return ReadList<CMDROW, xqf::Record156>(h, "MediaType", [&](CMDROW& row, const xqf::Record156& rec, DWORD) {
    FillHead(h, row.head, rec.head, ItemValue(rec.head));
    FillName(h, row.name, rec.head.textW);
    CopyCommand(row.command, rec.command);
  });
}

INTRAYROW* ReadInTrayList(XQFHANDLE* h) {
  return ReadList<INTRAYROW, xqf::Record156>(h, "InTray", [&](INTRAYROW& row, const xqf::Record156& rec, DWORD) {
    // A tray whose flag is 0 gets no keyword, which ends the tray list there.
    if (rec.flag != 0) {
      FillHead(h, row.head, rec.head, ItemValue(rec.head));
      FillName(h, row.name, rec.head.textW);
    }
    // The command is copied even for a tray without a keyword. With flags 1, 0, 1 the array holds
    // three rows and the end row, but a walk that stops at the first empty keyword sees one tray.
    CopyCommand(row.command, rec.command);
  });
}

CMDROW* ReadCommandList(XQFHANDLE* h, const char* section, bool icon) {
  return ReadList<CMDROW, xqf::Record148>(h, section, [&](CMDROW& row, const xqf::Record148& rec, DWORD) {
    FillHead(h, row.head, rec.head, ItemValue(rec.head), icon);
    FillName(h, row.name, rec.head.textW);
    CopyCommand(row.command, rec.command);
  });
}

WIDECMDROW* ReadWideCommandList(XQFHANDLE* h, const char* section) {
  return ReadList<WIDECMDROW, xqf::Record148>(h, section, [&](WIDECMDROW& row, const xqf::Record148& rec, DWORD) {
    FillHead(h, row.head, rec.head, ItemValue(rec.head));
    FillName(h, row.name, rec.head.textW);
    CopyCommand(row.command, rec.command);
  });
}

POSITIONROW* ReadPositionList(XQFHANDLE* h, const char* section) {
  // Only head, name and command come from the record; `positions` is left at zero for later code
  // to fill.
  return ReadList<POSITIONROW, xqf::Record148>(h, section, [&](POSITIONROW& row, const xqf::Record148& rec, DWORD) {
    FillHead(h, row.head, rec.head, ItemValue(rec.head));
    FillName(h, row.name, rec.head.textW);
    CopyCommand(row.command, rec.command);
  });
}

RESOLUTIONROW* ReadResolutionList(XQFHANDLE* h) {
  return ReadList<RESOLUTIONROW, xqf::ResolutionRecord>(
      h, "Resolution", [&](RESOLUTIONROW& row, const xqf::ResolutionRecord& rec, DWORD i) {
        // The value is the item's position, counted from 0. The head must be filled first, since
        // keyNumber is parsed from the finished keyword; one shorter than six characters gives 0.
        FillHead(h, row.head, rec.head, static_cast<int32_t>(i));
        FillName(h, row.name, rec.head.textW);
        row.xDpi = static_cast<int16_t>(rec.xDpi);
        row.yDpi = static_cast<int16_t>(rec.yDpi);
        row.third = static_cast<int16_t>(rec.third);
        // The keyword carries the bit depth from its sixth character on ("600dpi_4bit" gives 4).
        row.keyNumber =
            std::strlen(row.head.keyword) >= 6 ? static_cast<int16_t>(XqfNumberInText(row.head.keyword + 5)) : 0;
      });
}

TABPAPERROW* ReadTabPaperList(XQFHANDLE* h) {
  return ReadList<TABPAPERROW, xqf::TabPaperRecord>(h, "TabPaperPaperSize",
                                                    [&](TABPAPERROW& row, const xqf::TabPaperRecord& rec, DWORD) {
                                                      FillHead(h, row.head, rec.head, ItemValue(rec.head));
                                                      FillName(h, row.name, rec.head.textW);
                                                      row.width = rec.width;
                                                      row.length = rec.length;
                                                      row.third = rec.third;
                                                    });
}

COLLATEROW* ReadCollateList(XQFHANDLE* h) {
  return ReadList<COLLATEROW, xqf::Record156>(h, "Collate", [&](COLLATEROW& row, const xqf::Record156& rec, DWORD) {
    FillHead(h, row.head, rec.head, ItemValue(rec.head));
    row.need = rec.flag;
    // The 128 command bytes hold two texts here: bytes 0 to 63 and bytes 64 to 127. Each half gets
    // its own terminator below and so holds at most 63 characters.
    std::memcpy(row.text1, rec.command, sizeof row.text1);
    std::memcpy(row.text2, rec.command + sizeof row.text1, sizeof row.text2);
    row.text1[sizeof row.text1 - 1] = '\0';
    row.text2[sizeof row.text2 - 1] = '\0';
  });
}

OPTIONITEM144* ReadNamedList(XQFHANDLE* h, const char* section, ItemValueFn valueOf) {
  return ReadList<OPTIONITEM144, xqf::ItemHead>(h, section, [&](OPTIONITEM144& row, const xqf::ItemHead& rec, DWORD) {
    FillHead(h, row.head, rec, 0);
    // Runs after FillHead because valueOf works on the resolved keyword; the 0 passed above is
    // only a placeholder. valueOf is called without a null test.
    row.head.value = valueOf(section, row.head.keyword);
    FillName(h, row.name, rec.textW);
  });
}

MEDIATYPETRAYROW* ReadMediaTypeTrayList(XQFHANDLE* h, const INTRAYROW* trays) {
  XqfItems list{};
  if (h == nullptr || trays == nullptr || !XqfOpenItems(h, "MediaTypeList_Tray", &list)) return nullptr;
  // Counts up to the first empty keyword, so trays behind one that was switched off get no row
  // here.
  size_t n = 0;
  while (trays[n].head.keyword[0] != '\0') ++n;
  auto* rows = static_cast<MEDIATYPETRAYROW*>(GlobalAlloc(GPTR, (n + 1) * sizeof(MEDIATYPETRAYROW)));
  if (rows == nullptr) return nullptr;
  for (size_t i = 0; i < n; ++i) {
    // The copied head brings the tray row's size of 256 with it, so rowSize must be set again to
    // this row's 112.
    rows[i].head = trays[i].head;
    rows[i].head.rowSize = sizeof(MEDIATYPETRAYROW);
  }
  rows[n].head.rowSize = sizeof(MEDIATYPETRAYROW);
  ForEachChainItem(h, list, [&](const xqf::ItemHead& item) {
    // As large as a row's keyword field, so a key that fits here also fits the row it renames.
    char key[sizeof rows[0].head.keyword];
    if (!ReadItemKey(h, item.key, key, sizeof key)) return;
    const size_t k = std::strlen(key);
    for (size_t i = 0; i < n; ++i) {
      // The tray keyword must be a proper suffix of the item key ("Plain_InTray1" for "InTray1").
      const size_t d = std::strlen(rows[i].head.keyword);
      // For "Plain_InTray1" k is 13 and for "InTray1" d is 7, so the comparison starts at offset
      // 6. Once renamed, that row has 13 characters and no longer matches "Thick_InTray1", which
      // is just as long.
      if (d == 0 || d >= k || !XqfNameEquals(rows[i].head.keyword, key + (k - d))) continue;
      CopyTextA(rows[i].head.keyword, sizeof rows[i].head.keyword, key);
      FillName(h, rows[i].name, item.textW);
      // One item renames at most one row, the first that matches. A tray that no item names keeps
      // its tray keyword and an empty name.
      break;
    }
  });
  return rows;
}

// Each row owns a separate block of entries, so the result has to go to FreeMachineInfo together
// with the row count. The count includes the end row and is 0 whenever null is returned.
MACHINEINFOROW* ReadMachineInfo(XQFHANDLE* h, int32_t* rowCount) {
  *rowCount = 0;
  XqfItems list{};
  if (h == nullptr || !XqfOpenItems(h, "MachineInfo", &list)) return nullptr;
  auto* rows =
      static_cast<MACHINEINFOROW*>(GlobalAlloc(GPTR, (static_cast<size_t>(list.count) + 1) * sizeof(MACHINEINFOROW)));
  if (rows == nullptr) return nullptr;
  const DWORD size = XqfFileSize(h);
  for (DWORD i = 0; i < list.count; ++i) {
    xqf::MachineInfoRecord rec{};
    const DWORD at = XqfItemAt(h, list, i);
    // A skipped record leaves a zeroed row in the middle of the array, so an empty name does not
    // mark the end; rowCount does.
    if (at == 0 || !XqfReadBytes(h, at, sizeof rec, &rec)) continue;
    MACHINEINFOROW& row = rows[i];
    std::memcpy(row.name, rec.name, sizeof row.name);
    row.name[sizeof row.name - 1] = '\0';
    // No more pairs than lie in the file behind the entry offset.
    DWORD count = rec.entryCount;
    // In a file of 1000 bytes with entries at 900, 100 / 32 leaves room for 3 pairs. Testing the
    // offset first keeps the unsigned subtraction from wrapping.
    const DWORD room = rec.entries < size ? (size - rec.entries) / sizeof(MACHINEINFOENTRY) : 0;
    if (count > room) count = room;
    row.entryCount = static_cast<int32_t>(count + 1);
    row.entries =
        static_cast<MACHINEINFOENTRY*>(GlobalAlloc(GPTR, (static_cast<size_t>(count) + 1) * sizeof(MACHINEINFOENTRY)));
    // Without memory for its pairs the row keeps its name but reports no entries; the remaining
    // rows are still read.
    if (row.entries == nullptr) {
      row.entryCount = 0;
      continue;
    }
    for (DWORD e = 0; e < count; ++e) {
      MACHINEINFOENTRY& entry = row.entries[e];
      // count was cut to the room in the file, so this offset stays below the file size and cannot
      // wrap. The terminators below are set whatever the read returns.
      XqfReadBytes(h, rec.entries + e * static_cast<DWORD>(sizeof entry), sizeof entry, &entry);
      entry.key[sizeof entry.key - 1] = '\0';
      entry.value[sizeof entry.value - 1] = '\0';
    }
  }
  *rowCount = static_cast<int32_t>(list.count + 1);
  return rows;
}

void FreeMachineInfo(MACHINEINFOROW* rows, int32_t rowCount) {
  if (rows == nullptr) return;
  // The row array must outlive the loop, which still reads the entry pointers from it.
  GlobalBlock<MACHINEINFOROW> owned(rows);
  for (int32_t i = 0; i < rowCount; ++i) FreeHeld<GlobalBlock>(rows[i].entries);
}

// Gives 0 when the lookup fails, whatever it may have left in `bin`.
int32_t TrayPurposeValue(const char* section, const char* key) {
  int32_t bin = 0;
  return GetTrayBinForPurpose(section, key, &bin) ? bin : 0;
}

int32_t DensityValue(const char*, const char* key) {
  if (XqfNameEquals(key, "NME_Density_Dark")) return 3;
  if (XqfNameEquals(key, "NME_Density_Light")) return 1;
  return 2;  // "NME_Density_Normal" and anything else
}

// Keeps only the last single digit, not the number: "Tray12" gives 2, and a key without digits
// gives 0.
int32_t LastDigitValue(const char*, const char* key) {
  int32_t digit = 0;
  for (const char* p = key; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') digit = *p - '0';
  }
  return digit;
}

// Looks the key up in the program's own feature table, stepping by the size stored in its first
// row. A missing table and an unknown key both give 0.
int32_t BindingEdgeValue(const char*, const char* key) {
  const OPTIONITEM* table = FindFeatureOptions("BindingEdge");
  for (size_t i = 0; table != nullptr && OptionRowAt(table, table->rowSize, i)->keyword[0] != '\0'; ++i) {
    const OPTIONITEM* row = OptionRowAt(table, table->rowSize, i);
    if (XqfNameEquals(row->keyword, key)) return row->value;
  }
  return 0;
}

// For lists whose rows need no number; ReadNamedList still has to be given a function to call.
int32_t NoValue(const char*, const char*) { return 0; }
