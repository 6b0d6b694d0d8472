/*
 * Plays the host's side of a plug-in's property sheets. Open builds the host's option items, lets
 * the plug-in count and then fill its own, and runs the sheet's INIT, during which the plug-in
 * calls back into ComPropSheet to add pages. CreateModeless and ShowModal append the host's tree
 * page and hand the pages to comctl32; the tree page's PSN_APPLY leads to Apply. Both sides work
 * on the same DEVMODE and option items, which lie in one private heap that lives as long as the
 * sheet. Destruction sends the plug-in its DESTROY call before that heap goes.
 */
#include "host_sheet.h"

#include <cstring>

#include "host_devmode.h"

namespace {

constexpr DWORD kPsuiVersion = 0x100;
// Ties the list box in the template to the GetDlgItem lookup that fills it.
constexpr int kTreeListId = 1001;

// The host's own option items: a few of its public DEVMODE items (which the
// plug-in's pages replace), items it keeps, and its EMF spooling item. The
// items whose selection the plug-in sets carry their options.
struct HostItemRow {
  const wchar_t* name;  // null: the name is the resource id
  ULONG_PTR resourceId;
  BYTE level;
  DWORD dmPubId;
  const wchar_t* const* options = nullptr;  // null-ended
};
constexpr const wchar_t* kQualityOptions[] = {L"600 dpi, 4 bits", L"600 dpi", L"1200 dpi", nullptr};
constexpr const wchar_t* kIcmMethodOptions[] = {L"No ICM", L"ICM handled by host", L"ICM handled by printer",
                                                L"ICM handled by printer with calibration", nullptr};
constexpr const wchar_t* kIcmIntentOptions[] = {L"Saturation", L"Contrast", L"Colorimetric", L"Absolute colorimetric",
                                                nullptr};
constexpr const wchar_t* kTrueTypeOptions[] = {L"Substitute with Device Font", L"Download as Softfont", nullptr};
constexpr const wchar_t* kDownloadOptions[] = {L"Automatic", L"Outline", L"Bitmap", L"Native TrueType", nullptr};
// BuildHostItems copies these rows in order, and the tree page lists them in that order too. A
// level above 1 is shown indented under the row before it.
constexpr HostItemRow kDocumentItems[] = {
    {L"Orientation", 0, 1, DMPUB_ORIENTATION},
    {L"Paper Size", 0, 1, DMPUB_FORMNAME},
    {L"Copy Count", 0, 1, DMPUB_COPIES_COLLATE},
    {L"Print Quality", 0, 1, DMPUB_PRINTQUALITY, kQualityOptions},
    {L"ICM Method", 0, 1, DMPUB_ICMMETHOD, kIcmMethodOptions},
    {L"ICM Intent", 0, 1, DMPUB_ICMINTENT, kIcmIntentOptions},
    {L"TrueType Font", 0, 1, DMPUB_TTOPTION, kTrueTypeOptions},
    {L"Pages per Sheet", 0, 1, DMPUB_NUP},
    {L"Halftoning", 0, 1, DMPUB_DITHERTYPE},
    {L"Output Bin", 0, 1, DMPUB_OUTPUTBIN},
    {nullptr, 419, 1, 0},  // Enable advanced printing features (EMF spooling)
    {nullptr, 459, 2, 0, kDownloadOptions},
};
// No row here carries a public DEVMODE id, so CopiesItem finds nothing on a printer sheet and the
// collate steps do nothing there.
constexpr HostItemRow kPrinterItems[] = {
    {L"Installable Options", 0, 1, 0},
    {L"InstalledMemory: 64 MB", 0, 2, 0},
    {L"PaperCassette1: Installed", 0, 2, 0},
    {L"Job Timeout", 0, 2, 0},
    {nullptr, 407, 1, 0},
};

HostSheet* g_open = nullptr;  // the sheet whose pages are being made (one thread)

// The host's items named by its own string resources, as its pages show them.
struct HostItemText {
  ULONG_PTR id;
  const wchar_t* text;
};
constexpr HostItemText kHostItemTexts[] = {
    {407, L"Printer Features"},
    {419, L"Advanced Printing Features"},
    {459, L"TrueType Font Download Option"},
    {464, L"Pages per Sheet Layout"},
};

// An item's name is either a string pointer or a resource id stored in the pointer; a value below
// 0x10000 is an id. For example, 419 gives "Advanced Printing Features", while an id outside the
// table, such as 500, gives "Host setting 500".
std::wstring ItemName(const OPTITEM& item) {
  auto name = reinterpret_cast<ULONG_PTR>(item.pName);
  if ((name >> 16) != 0) return item.pName;
  for (const HostItemText& t : kHostItemTexts) {
    if (t.id == name) return t.text;
  }
  return L"Host setting " + std::to_wstring(name);
}

// The text of the selected option, or an empty string when there is none to show: no option type,
// a selection out of range (such as the -1 the host starts with), or an option text that is only a
// resource id.
std::wstring ItemValue(const OPTITEM& item) {
  if (item.pOptType == nullptr || item.pOptType->pOptParam == nullptr) return L"";
  if (item.Sel < 0 || item.Sel >= item.pOptType->Count) return L"";
  const wchar_t* text = item.pOptType->pOptParam[item.Sel].pData;
  return text != nullptr && (reinterpret_cast<ULONG_PTR>(text) >> 16) != 0 ? text : L"";
}

// An in-memory dialog template: one list box over the page.
std::vector<BYTE> TreePageTemplate() {
  // Zeroed, so fields not set below stay 0. The template needs 78 bytes: 18 for the header, 8 for
  // the four words, 26 for the font name, then 18 and 8 for the list box.
  std::vector<BYTE> bytes(512, 0);
  auto* dlg = reinterpret_cast<DLGTEMPLATE*>(bytes.data());
  dlg->style = WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_3DLOOK;
  // Must match the number of item templates that follow, as the dialog manager reads exactly that
  // many.
  dlg->cdit = 1;
  dlg->cx = 260;
  dlg->cy = 200;
  // The variable part follows the header directly as 16-bit words in a fixed order: menu, class,
  // title and, because of DS_SETFONT, the font size and name.
  auto* w = reinterpret_cast<WORD*>(dlg + 1);
  *w++ = 0;  // menu
  *w++ = 0;  // class
  *w++ = 0;  // title
  *w++ = 8;  // font size
  for (const wchar_t* c = L"MS Shell Dlg";; ++c) {
    *w++ = *c;
    // The test comes after the copy so that the terminating null is written too.
    if (*c == 0) break;
  }
  // Each item template has to start on a DWORD boundary, so the position is rounded up to a
  // multiple of 4; an address ending in 0x36 would become 0x38.
  auto aligned = (reinterpret_cast<ULONG_PTR>(w) + 3) & ~ULONG_PTR(3);
  auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(aligned);
  item->style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
  item->x = 7;
  item->y = 7;
  item->cx = 246;
  item->cy = 186;
  item->id = kTreeListId;
  w = reinterpret_cast<WORD*>(item + 1);
  *w++ = 0xFFFF;
  *w++ = 0x0083;  // list box
  *w++ = 0;       // text
  *w++ = 0;       // creation data
  return bytes;
}

}  // namespace

// Returns null whenever a plug-in call fails, with that call's code in *result. The plug-in is
// called three times, in this order: CommonUIProp to count, CommonUIProp to fill, then the sheet
// function with INIT.
std::unique_ptr<HostSheet> HostSheet::Open(IPrintOemUI2* plugin, Kind kind, HANDLE printer,
                                           const std::wstring& printerName, HostDevMode* dm, DWORD flags,
                                           HRESULT* result) {
  std::unique_ptr<HostSheet> sheet(new HostSheet());
  sheet->plugin_ = plugin;
  sheet->kind_ = kind;
  sheet->dm_ = dm;
  sheet->heap_ = HeapCreate(0, 0, 0);
  sheet->uiobj_.cbSize = sizeof sheet->uiobj_;
  // Needs kind_ to choose the rows and heap_ to allocate them, and must run before
  // ShowPublicCollate, which looks for the copies item among the rows built.
  sheet->BuildHostItems();
  sheet->ShowPublicCollate();

  OEMCUIPPARAM& cuip = sheet->cuip_;
  cuip.cbSize = sizeof cuip;
  cuip.poemuiobj = &sheet->uiobj_;
  cuip.hPrinter = printer;
  // Only the pointer is kept, and Caption reads it through uips_ later, so the caller's string
  // must outlive the sheet just as the DEVMODE must.
  cuip.pPrinterName = const_cast<PWSTR>(printerName.c_str());
  cuip.hOEMHeap = sheet->heap_;
  cuip.pPublicDM = dm->dm();
  cuip.pOEMDM = dm->oem();
  cuip.dwFlags = flags;
  // The plug-in gets the host's array itself, not a copy, so flags and selections it sets in
  // either pass show up in hostItems and the tree page.
  cuip.pDrvOptItems = sheet->hostItems_;
  cuip.cDrvOptItems = sheet->hostItemCount_;
  DWORD mode = kind == Kind::Document ? OEMCUIP_DOCPROP : OEMCUIP_PRNPROP;
  *result = plugin->CommonUIProp(mode, &cuip);  // count pass
  if (FAILED(*result)) return nullptr;
  // A null pOEMOptItems is what marks the count pass. The second pass therefore needs a real array
  // even for a count of 0, and gets one spare zeroed item.
  if (cuip.cOEMOptItems > 0) {
    sheet->pluginItems_ =
        static_cast<OPTITEM*>(HeapAlloc(sheet->heap_, HEAP_ZERO_MEMORY, cuip.cOEMOptItems * sizeof(OPTITEM)));
  } else {
    // The plug-in still gets its turn at the host's items.
    sheet->pluginItems_ = static_cast<OPTITEM*>(HeapAlloc(sheet->heap_, HEAP_ZERO_MEMORY, sizeof(OPTITEM)));
  }
  // From here on cuip_ describes the filled items; Apply hands the same structure to the plug-in's
  // callback.
  cuip.pOEMOptItems = sheet->pluginItems_;
  *result = plugin->CommonUIProp(mode, &cuip);
  if (FAILED(*result)) return nullptr;

  OEMUIPSPARAM& uips = sheet->uips_;
  uips.cbSize = sizeof uips;
  uips.poemuiobj = &sheet->uiobj_;
  uips.hPrinter = printer;
  uips.pPrinterName = const_cast<PWSTR>(printerName.c_str());
  uips.hOEMHeap = sheet->heap_;
  uips.pPublicDM = dm->dm();
  uips.pOEMDM = dm->oem();
  uips.dwFlags = flags;
  PROPSHEETUI_INFO& info = sheet->info_;
  info.cbSize = sizeof info;
  info.Version = kPsuiVersion;
  // ComPropSheet gets this value back as its handle and casts it to the sheet, so it has to be the
  // object's own address.
  info.hComPropSheet = sheet.get();
  info.pfnComPropSheet = &HostSheet::ComPropSheet;
  info.lParamInit = reinterpret_cast<LPARAM>(&sheet->uips_);
  info.Reason = PROPSHEETUI_REASON_INIT;
  // Set only around INIT. While it is set, ComPropSheet ignores its handle, so pages added through
  // the group handle, which is not a valid object address, still reach this sheet.
  g_open = sheet.get();
  *result = kind == Kind::Document ? plugin->DocumentPropertySheets(&info, 0) : plugin->DevicePropertySheets(&info, 0);
  g_open = nullptr;
  if (FAILED(*result)) return nullptr;
  return sheet;
}

HostSheet::~HostSheet() {
  // The plug-in's DESTROY call comes first because the structures it receives still point to the
  // heap. HeapDestroy then frees the items, their options and the plug-in's array in one step.
  Destroy();
  if (heap_ != nullptr) HeapDestroy(heap_);
}

void HostSheet::Destroy() {
  // The flag lets the plug-in see DESTROY at most once, and it is set before the call so that a
  // nested call returns here.
  if (destroyed_ || plugin_ == nullptr) return;
  destroyed_ = true;
  info_.Reason = PROPSHEETUI_REASON_DESTROY;
  if (kind_ == Kind::Document) {
    plugin_->DocumentPropertySheets(&info_, 1);
  } else {
    plugin_->DevicePropertySheets(&info_, 1);
  }
}

// The copies item's collate box and the public DEVMODE: the host shows the
// DEVMODE's collate in the box, and keeps what the box shows when the sheet
// is applied.
OPTITEM* HostSheet::CopiesItem() const {
  // Searches by public id rather than by position, so the table rows can be reordered freely.
  for (DWORD i = 0; i < hostItemCount_; ++i) {
    if (hostItems_[i].DMPubID == DMPUB_COPIES_COLLATE) return &hostItems_[i];
  }
  return nullptr;
}

void HostSheet::ShowPublicCollate() {
  OPTITEM* copies = CopiesItem();
  const DEVMODEW* dm = dm_ != nullptr ? dm_->dm() : nullptr;
  // Without DM_COLLATE the dmCollate value has no meaning, so the box is left unchecked.
  if (copies == nullptr || dm == nullptr || (dm->dmFields & DM_COLLATE) == 0) return;
  if (dm->dmCollate == DMCOLLATE_TRUE) copies->Flags |= OPTIF_ECB_CHECKED;
}

void HostSheet::KeepPublicCollate() {
  const OPTITEM* copies = CopiesItem();
  DEVMODEW* dm = dm_ != nullptr ? dm_->dm() : nullptr;
  // The same condition as when the box was filled: a DEVMODE that does not carry collate is not
  // given a value by the sheet.
  if (copies == nullptr || dm == nullptr || (dm->dmFields & DM_COLLATE) == 0) return;
  dm->dmCollate = (copies->Flags & OPTIF_ECB_CHECKED) != 0 ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
}

void HostSheet::BuildHostItems() {
  const HostItemRow* rows = kind_ == Kind::Document ? kDocumentItems : kPrinterItems;
  DWORD count = kind_ == Kind::Document ? std::size(kDocumentItems) : std::size(kPrinterItems);
  // Zeroed memory matters: an item without options keeps a null pOptType, which the text functions
  // take to mean that it has no value.
  hostItems_ = static_cast<OPTITEM*>(HeapAlloc(heap_, HEAP_ZERO_MEMORY, count * sizeof(OPTITEM)));
  hostItemCount_ = count;
  for (DWORD i = 0; i < count; ++i) {
    OPTITEM& item = hostItems_[i];
    item.cbSize = sizeof item;
    item.Level = rows[i].level;
    item.DMPubID = static_cast<BYTE>(rows[i].dmPubId);
    // Named rows point straight at the constant text, which needs no freeing and must not be
    // written through; unnamed rows store the resource id in the pointer, as ItemName expects.
    item.pName =
        rows[i].name != nullptr ? const_cast<LPWSTR>(rows[i].name) : reinterpret_cast<LPWSTR>(rows[i].resourceId);
    if (rows[i].options == nullptr) continue;
    WORD count = 0;
    while (rows[i].options[count] != nullptr) ++count;
    auto* params = static_cast<OPTPARAM*>(HeapAlloc(heap_, HEAP_ZERO_MEMORY, count * sizeof(OPTPARAM)));
    auto* type = static_cast<OPTTYPE*>(HeapAlloc(heap_, HEAP_ZERO_MEMORY, sizeof(OPTTYPE)));
    // If either allocation fails the item stays without an option type, so it is listed by name
    // only. A block that did succeed is freed with the heap.
    if (params == nullptr || type == nullptr) continue;
    for (WORD o = 0; o < count; ++o) {
      params[o].cbSize = sizeof(OPTPARAM);
      params[o].pData = const_cast<LPWSTR>(rows[i].options[o]);
    }
    type->cbSize = sizeof(OPTTYPE);
    type->Type = TVOT_LISTBOX;
    type->Count = count;
    type->pOptParam = params;
    item.pOptType = type;
    item.Sel = -1;  // shows no option until the plug-in chooses one
  }
}

// Only items with options get a line. Selection 1 of the quality item gives "host item Print
// Quality: 600 dpi"; an item still at -1 gives its name and colon with nothing after them.
std::wstring HostSheet::HostItemsText() const {
  std::wstring text;
  for (DWORD i = 0; i < hostItemCount_; ++i) {
    const OPTITEM& item = hostItems_[i];
    if (item.pOptType != nullptr) text += L"host item " + ItemName(item) + L": " + ItemValue(item) + L"\n";
  }
  return text;
}

LONG_PTR CALLBACK HostSheet::ComPropSheet(HANDLE handle, UINT function, LPARAM l1, LPARAM l2) {
  HostSheet* sheet = g_open;
  // Outside INIT the handle must be the value stored in hComPropSheet. The group handle lies one
  // byte past the object and can be used only while g_open is set.
  if (sheet == nullptr) sheet = static_cast<HostSheet*>(handle);
  switch (function) {
    case CPSFUNC_ADD_HPROPSHEETPAGE:
      // The page handle doubles as the return value, so 0 tells the plug-in that nothing was
      // added.
      if (l1 == 0) return 0;
      sheet->pages_.push_back(reinterpret_cast<HPROPSHEETPAGE>(l1));
      return l1;
    case CPSFUNC_INSERT_PSUIPAGEW: {
      auto* insert = reinterpret_cast<INSERTPSUIPAGE_INFO*>(l2);
      // Group parents are the one kind of insertion supported; others are answered with 0 and
      // change nothing.
      if (insert == nullptr || insert->Type != PSUIPAGEINSERT_GROUP_PARENT) return 0;
      // The group is this sheet's own handle offset by one: pages added
      // through it land in the same sheet.
      sheet->group_ = reinterpret_cast<HANDLE>(reinterpret_cast<ULONG_PTR>(sheet) + 1);
      return reinterpret_cast<LONG_PTR>(sheet->group_);
    }
    case CPSFUNC_SET_HSTARTPAGE:
      sheet->startPage_ = reinterpret_cast<HANDLE>(l1);
      return 1;
    case CPSFUNC_SET_RESULT:
      // The plug-in's apply went through: the host's items go into its
      // public DEVMODE.
      if (l2 == CPSUI_OK) sheet->KeepPublicCollate();
      // Stored for any result, whereas the collate box is taken over only for CPSUI_OK.
      sheet->result_ = l2;
      return 1;
    default:
      return 0;
  }
}

LONG HostSheet::Apply(ULONG_PTR userData) {
  // Runs before the callback so that the plug-in already finds the box's state in the public
  // DEVMODE it reads through cuip_.
  KeepPublicCollate();
  LONG action = CPSUICB_ACTION_NONE;
  if (cuip_.OEMCUIPCallback != nullptr) {
    CPSUICBPARAM callback{};
    callback.cbSize = sizeof callback;
    callback.Reason = CPSUICB_REASON_APPLYNOW;
    callback.hDlg = nullptr;
    callback.pOptItem = pluginItems_;
    callback.cOptItem = static_cast<WORD>(cuip_.cOEMOptItems);
    // No single item triggers an apply, so the first one stands in as the current item.
    callback.pCurItem = pluginItems_;
    callback.UserData = userData;
    action = cuip_.OEMCUIPCallback(&callback, &cuip_);
  }
  SETRESULT_INFO result{};
  result.cbSize = sizeof result;
  result.Result = CPSUI_OK;
  // The INIT structure is reused with a new reason, so the plug-in sees the same handle and
  // function pointer and can report its result through ComPropSheet. This step follows whatever
  // action the callback returned.
  info_.Reason = PROPSHEETUI_REASON_SET_RESULT;
  if (kind_ == Kind::Document) {
    plugin_->DocumentPropertySheets(&info_, reinterpret_cast<LPARAM>(&result));
  } else {
    plugin_->DevicePropertySheets(&info_, reinterpret_cast<LPARAM>(&result));
  }
  // The callback's answer is passed on to the caller, or CPSUICB_ACTION_NONE when the plug-in
  // registered no callback.
  return action;
}

// Writes the host's items and then the plug-in's, one line each. Level 2 text is indented by four
// spaces, and a value follows only if there is one, as in "Print Quality:  600 dpi". The list is
// filled once, when the page is created, so later selections do not appear in it.
void HostSheet::FillTreePage(HWND list) const {
  auto add = [list](const OPTITEM& item) {
    // Hidden items are left out, which is how a plug-in can take host items off the page.
    if ((item.Flags & OPTIF_HIDE) != 0) return;
    std::wstring line(item.Level > 1 ? L"    " : L"");
    line += ItemName(item);
    std::wstring value = ItemValue(item);
    if (!value.empty()) line += L":  " + value;
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  };
  for (DWORD i = 0; i < hostItemCount_; ++i) add(hostItems_[i]);
  for (DWORD i = 0; i < cuip_.cOEMOptItems; ++i) add(pluginItems_[i]);
}

INT_PTR CALLBACK HostSheet::TreePageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // At WM_INITDIALOG lParam is the page's PROPSHEETPAGEW, whose own lParam AllPages set to the
    // sheet. Later messages do not bring it, so it is kept in DWLP_USER.
    auto* sheet = reinterpret_cast<HostSheet*>(reinterpret_cast<PROPSHEETPAGEW*>(lParam)->lParam);
    SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(sheet));
    sheet->FillTreePage(GetDlgItem(page, kTreeListId));
    return TRUE;
  }
  if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == PSN_APPLY) {
    auto* sheet = reinterpret_cast<HostSheet*>(GetWindowLongPtrW(page, DWLP_USER));
    if (sheet != nullptr) sheet->Apply();
    // A dialog procedure returns a notification's answer through DWLP_MSGRESULT, and the TRUE
    // below makes that value count; PSNRET_NOERROR lets the apply go on.
    SetWindowLongPtrW(page, DWLP_MSGRESULT, PSNRET_NOERROR);
    return TRUE;
  }
  return FALSE;
}

std::vector<HPROPSHEETPAGE> HostSheet::AllPages() {
  // Kept in a member because a PSP_DLGINDIRECT page refers to the template in memory, and the
  // dialog is created from it only when the page is first shown.
  treeTemplate_ = TreePageTemplate();
  PROPSHEETPAGEW tree{};
  tree.dwSize = sizeof tree;
  tree.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
  tree.pResource = reinterpret_cast<DLGTEMPLATE*>(treeTemplate_.data());
  tree.pszTitle = kind_ == Kind::Document ? L"Advanced" : L"Device Settings";
  tree.pfnDlgProc = &HostSheet::TreePageProc;
  tree.lParam = reinterpret_cast<LPARAM>(this);
  // The plug-in's pages come first (its group is the start page), the host's tree page last.
  std::vector<HPROPSHEETPAGE> all = pages_;
  all.push_back(CreatePropertySheetPageW(&tree));
  return all;
}

// A printer named P1 gives "P1 Printing Preferences" for a document sheet and "P1 Properties" for
// a printer sheet.
std::wstring HostSheet::Caption() const {
  return std::wstring(uips_.pPrinterName != nullptr ? uips_.pPrinterName : L"") +
         (kind_ == Kind::Document ? L" Printing Preferences" : L" Properties");
}

HWND HostSheet::CreateModeless(HWND owner) {
  std::vector<HPROPSHEETPAGE> all = AllPages();
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  // With this flag PropertySheetW returns the window at once; without it, as in ShowModal, it runs
  // its own message loop and returns the outcome.
  header.dwFlags = PSH_MODELESS;
  header.hwndParent = owner;
  const std::wstring caption = Caption();
  header.pszCaption = caption.c_str();
  header.nPages = static_cast<UINT>(all.size());
  header.phpage = all.data();
  return reinterpret_cast<HWND>(PropertySheetW(&header));
}

INT_PTR HostSheet::ShowModal(HWND owner) {
  std::vector<HPROPSHEETPAGE> all = AllPages();
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  const std::wstring caption = Caption();
  header.dwFlags = 0;
  header.hwndParent = owner;
  header.pszCaption = caption.c_str();
  header.nPages = static_cast<UINT>(all.size());
  header.phpage = all.data();
  return PropertySheetW(&header);
}
