#include "dproc/uni/sheet/fields/edit_field_defs.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr EDITFIELDROW kTable[kEditFields] = {
    {1553, "Paper_Name"},        {1555, "UserPaper_Width"},   {1559, "UserPaper_Length"},   {1011, "Copies"},
    {1424, "SecurePrintId"},     {2027, "PasswordDigits"},    {1421, "BoxFileName"},        {1419, "BoxNum"},
    {1362, "BindShift_Front"},   {1365, "BindShift_Back"},    {1258, "ImgShiftPrn_FrontH"}, {1269, "ImgShiftPrn_FrontV"},
    {1265, "ImgShiftPrn_BackH"}, {1363, "ImgShiftPrn_BackV"}, {1874, "RecipientUserName"},  {2028, "RecipientPassword"},
    {1626, "PerPageEditListName"}, {1614, "PerPageNumber"},   {1146, "PerPageCaption"},     {1678, "WM_String"},
    {1901, "SaveEasy_Name"},     {1906, "SaveEasy_Comment"},  {1857, "DestPrinterName"},    {2188, "EncryptionKey_op"},
    {1543, "Prof_FileName"},     {1545, "Prof_ProfName"},     {1572, "OvlForm_FileName"},   {1574, "OvlForm_FormName"},
    {2319, "PBSpinWidth"},       {2325, "TABImageShiftValue"}, {1870, "DepartmentName"},    {2029, "DepartmentPassword"},
};

std::unique_ptr<EDITFIELDDEF> g_defs[kEditFields];

// Reads little-endian int32 values off a bounded byte run.
class ByteReader {
 public:
  ByteReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
  bool Skip(size_t n) {
    if (n > size_ - at_) return false;
    at_ += n;
    return true;
  }
  bool Int(int32_t* value) {
    if (size_ - at_ < 4) return false;
    std::memcpy(value, bytes_ + at_, 4);
    at_ += 4;
    return true;
  }
  bool Bytes(size_t n, std::vector<uint8_t>* out) {
    if (n > size_ - at_) return false;
    out->assign(bytes_ + at_, bytes_ + at_ + n);
    at_ += n;
    return true;
  }

 private:
  const uint8_t* bytes_;
  size_t size_;
  size_t at_ = 0;
};

int IndexOf(int controlId) {
  for (int i = 0; i < kEditFields; ++i) {
    if (kTable[i].controlId == controlId) return i;
  }
  return -1;
}

}  // namespace

const EDITFIELDROW (&EditFieldTable())[kEditFields] { return kTable; }

bool ParseEditFieldDef(const uint8_t* bytes, size_t size, EDITFIELDDEF* def) {
  if (bytes == nullptr || def == nullptr) return false;
  ByteReader r(bytes, size);
  EDITFIELDDEF d;
  int32_t unused = 0;
  if (!r.Skip(24) || !r.Int(&d.textKind) || !r.Int(&d.minLength) || !r.Int(&d.maxLength) || !r.Int(&d.minValue) ||
      !r.Int(&d.maxValue) || !r.Int(&unused)) {
    return false;
  }
  for (EDITFILTER& filter : d.filters) {
    int32_t length = 0;
    if (!r.Int(&filter.kind) || !r.Int(&length) || !r.Bytes(static_cast<uint32_t>(length), &filter.chars)) {
      return false;
    }
  }
  if (!r.Int(&d.checkKind) || !r.Int(&d.rangeCaption) || !r.Int(&d.rangeText) || !r.Int(&d.rangeFormatMm) ||
      !r.Int(&d.rangeFormatInch) || !r.Int(&d.lengthCheck) || !r.Int(&d.lengthCaption) || !r.Int(&d.lengthText) ||
      !r.Int(&d.lengthFormat)) {
    return false;
  }
  *def = std::move(d);
  return true;
}

void LoadEditFieldDefs(XQFHANDLE* file) {
  FreeEditFieldDefs();
  if (file == nullptr) return;
  const DWORD fileSize = XqfFileSize(file);
  std::vector<uint8_t> copied;
  for (int i = 0; i < kEditFields; ++i) {
    const DWORD section = XqfFindSection(file, kTable[i].section);
    if (section == 0 || fileSize <= section + 64) continue;
    const DWORD start = section + 64;
    // The definition never runs past the file: its filters are read from
    // what is there, and a length beyond it drops the definition. A file
    // held in memory is parsed where it lies; otherwise its rest is copied.
    DWORD size = 0;
    const uint8_t* bytes = XqfBytesFrom(file, start, &size);
    if (bytes == nullptr) {
      copied.resize(fileSize - start);
      if (XqfRead(file, copied.data(), static_cast<DWORD>(copied.size()), start) != copied.size()) continue;
      bytes = copied.data();
      size = static_cast<DWORD>(copied.size());
    }
    auto def = std::unique_ptr<EDITFIELDDEF>(new (std::nothrow) EDITFIELDDEF);
    if (def != nullptr && ParseEditFieldDef(bytes, size, def.get())) {
      g_defs[i] = std::move(def);
    }
  }
}

void FreeEditFieldDefs() {
  for (auto& def : g_defs) def.reset();
}

void SetEditFieldDef(int controlId, const EDITFIELDDEF* def) {
  const int i = IndexOf(controlId);
  if (i < 0) return;
  g_defs[i].reset(def != nullptr ? new (std::nothrow) EDITFIELDDEF(*def) : nullptr);
}

const EDITFIELDDEF* FindEditFieldDef(int controlId) {
  const int i = IndexOf(controlId);
  return i < 0 ? nullptr : g_defs[i].get();
}

const EDITFIELDDEF* FindEditFieldDefByName(const char* section) {
  if (section == nullptr) return nullptr;
  for (int i = 0; i < kEditFields; ++i) {
    // The whole name, ignoring case: a cut or empty name matches no field.
    if (XqfNameEquals(kTable[i].section, section)) return g_defs[i].get();
  }
  return nullptr;
}
