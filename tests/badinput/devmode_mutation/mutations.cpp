/*
 * Builds the list of damaged DEVMODEs as named closures; nothing is damaged until a caller runs
 * one on its own copy of the seed. The closures share no state, so each case can run alone and in
 * any order. They write straight into the byte buffer, which must hold the public part, the host
 * part and the record back to back. A closure that tries a record field's value renews the
 * record's checksum last, so that the value itself is tested; the checksum cases and some foreign
 * records leave it stale on purpose.
 */
#include "mutations.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_checksum.h"
#include "dproc/uni/presets/exchange/codec/oemdev_keys.h"
#include "host_devmode.h"

namespace {

// Fixed by the seed's layout and not read from the headers, so a mutated dmSize or host part size
// does not move the place where the record is written.
constexpr size_t kRecordAt = sizeof(DEVMODEW) + kHostPrivateSize;

// Both helpers return pointers into the string's own buffer. Call them again after a resize or
// append, which may move the bytes.
DEVMODEW* Public(DevModeBytes* b) { return reinterpret_cast<DEVMODEW*>(b->data()); }
OEMDEV* Record(DevModeBytes* b) { return reinterpret_cast<OEMDEV*>(b->data() + kRecordAt); }

// Writes `value` at `offset` of the record with `bytes` width, then a fresh
// checksum: only the field's own range can refuse such a record.
void PutField(DevModeBytes* b, size_t offset, int bytes, int64_t value, bool fresh = true) {
  // Copies the low bytes of the value (little-endian), so a negative number keeps its two's
  // complement form: -1 in a 2-byte field is stored as FF FF. The caller must pass the field's
  // true width, or the neighbouring field is overwritten.
  std::memcpy(b->data() + kRecordAt + offset, &value, bytes);
  if (fresh) UpdateOEMDevChecksum(Record(b));
}

// Reads the field into the low end of a zeroed 64-bit word, then extends the sign by hand.
int64_t ReadField(const DevModeBytes& b, size_t offset, int bytes, bool isSigned) {
  uint64_t raw = 0;
  std::memcpy(&raw, b.data() + kRecordAt + offset, bytes);
  // The bytes FE FF of a signed 2-byte field give raw 0xFFFE; bit 15 is set, so the bits from 16
  // up are filled and the result is -2. The test for fewer than 8 bytes comes first because a
  // shift by 64 is undefined.
  if (isSigned && bytes < 8 && (raw >> (bytes * 8 - 1)) != 0) raw |= ~uint64_t{0} << (bytes * 8);
  return static_cast<int64_t>(raw);
}

// The values a numeric field is tried with: the edges of its type, around
// zero, one past the seed's value and a few device-sized numbers.
std::set<int64_t> EdgeValues(int bytes, bool isSigned, int64_t seed) {
  // The limits are computed in int64_t, so the width must stay below 8 bytes.
  const int bits = bytes * 8;
  const int64_t lo = isSigned ? -(int64_t{1} << (bits - 1)) : 0;
  const int64_t hi = isSigned ? (int64_t{1} << (bits - 1)) - 1 : (int64_t{1} << bits) - 1;
  std::set<int64_t> v = {lo, hi, 0, 1, 2, seed + 1, seed - 1, 255, 256, 1000, 9999, 10000, -1};
  // Drops what the type cannot hold, which would be cut to some other value, and the seed's own
  // value, which would change nothing. For an unsigned byte with seed value 1, only 0, 2 and 255
  // remain.
  std::set<int64_t> kept;
  for (int64_t x : v) {
    if (x >= lo && x <= hi && x != seed) kept.insert(x);
  }
  return kept;
}

// Public-part fields: (name, offset, width, values).
struct PublicField {
  const char* name;
  size_t offset;
  int bytes;
  DWORD bit;  // the dmFields bit that makes the field count (0: none)
  std::vector<int64_t> values;
};

// Expands to the first three members of a PublicField (name, offset, width), so a row adds just
// the dmFields bit and the values.
#define AT(f) #f, offsetof(DEVMODEW, f), static_cast<int>(sizeof(DEVMODEW::f))

// Unlike the record's numeric fields, these values are not compared with the seed, so a case may
// write the value that is already there.
std::vector<PublicField> PublicFields() {
  return {
      {AT(dmOrientation), DM_ORIENTATION, {0, 2, 3, -1, 32767, -32768}},
      {AT(dmPaperSize), DM_PAPERSIZE, {0, -1, 1, 11, 256, 0x1000, 0x1001, 0x1FFF, 0x7FFF, -32768, 357, 512}},
      {AT(dmPaperLength), DM_PAPERLENGTH, {0, -1, 1, 32767, -32768, 2970, 4571, 12000}},
      {AT(dmPaperWidth), DM_PAPERWIDTH, {0, -1, 1, 32767, -32768, 2100, 3500}},
      {AT(dmScale), DM_SCALE, {0, -1, 1, 24, 401, 32767, -32768}},
      {AT(dmCopies), DM_COPIES, {0, -1, 2, 999, 1000, 9999, 10000, 32767, -32768}},
      {AT(dmDefaultSource), DM_DEFAULTSOURCE, {0, 1, 4, 7, 257, 261, 262, 1000, 1001, 1002, 32767, -1}},
      {AT(dmPrintQuality), DM_PRINTQUALITY, {-4, -1, 0, 300, 1200, 32767, -32768}},
      {AT(dmColor), DM_COLOR, {0, 1, 3, -1}},
      {AT(dmDuplex), DM_DUPLEX, {0, 2, 3, 4, -1, 32767}},
      {AT(dmYResolution), DM_YRESOLUTION, {-1, 0, 300, 1200, 32767, -32768}},
      {AT(dmTTOption), DM_TTOPTION, {0, 5, -1}},
      {AT(dmCollate), DM_COLLATE, {0, 1, 2, -1}},
      {AT(dmICMMethod), DM_ICMMETHOD, {0, 5, 0xFFFFFFFF}},
      {AT(dmICMIntent), DM_ICMINTENT, {0, 5, 0xFFFFFFFF}},
      {AT(dmMediaType), DM_MEDIATYPE, {0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 256, 257}},
      {AT(dmSpecVersion), 0, {0, 0x300, 0x320, 0x400, 0xFFFF}},
      {AT(dmDriverVersion), 0, {0, 0xFFFF}},
  };
}

#undef AT

// The class is more than a label for the tally: the harness compares it with "numeric field" to
// thin that class out, so that text must stay the same in both places.
void Add(std::vector<Mutation>* list, const std::string& cls, const std::string& name,
         std::function<void(DevModeBytes*)> apply) {
  list->push_back({cls, name, std::move(apply)});
}

// Only the cases that also write to the record need a new checksum; the others leave the record as
// the seed has it.
void PublicMutations(std::vector<Mutation>* list) {
  for (const PublicField& f : PublicFields()) {
    for (int64_t v : f.values) {
      const std::string value = std::to_string(v);
      // The value with its dmFields bit set, and (where there is one) the
      // same value while dmFields says the field is not there.
      Add(list, "public field", std::string(f.name) + "=" + value, [f, v](DevModeBytes* b) {
        std::memcpy(b->data() + f.offset, &v, f.bytes);
        // A bit of 0, as for the two version fields, leaves dmFields as it was.
        Public(b)->dmFields |= f.bit;
      });
      // Without a bit of its own, a field would only give the same case a second time.
      if (f.bit != 0) {
        Add(list, "public dmFields", std::string(f.name) + "=" + value + " without its dmFields bit",
            [f, v](DevModeBytes* b) {
              std::memcpy(b->data() + f.offset, &v, f.bytes);
              Public(b)->dmFields &= ~f.bit;
            });
      }
    }
  }
  // Replaces the whole mask while the values stay the seed's: nothing claimed, everything claimed,
  // or only the paper fields.
  for (DWORD fields : {DWORD{0}, DWORD{0xFFFFFFFF}, DWORD{DM_PAPERSIZE}, DWORD{DM_PAPERLENGTH | DM_PAPERWIDTH}}) {
    Add(list, "public dmFields", "dmFields=" + std::to_string(fields),
        [fields](DevModeBytes* b) { Public(b)->dmFields = fields; });
  }
  // Paper given by its size alone: near A4, beyond every paper, negative.
  for (auto [w, l] : {std::pair{2101, 2969}, {2104, 2970}, {0, 0}, {-2100, -2970}, {32767, 32767}, {1, 32767}}) {
    // The sizes are in tenths of a millimetre: 2101 x 2969 is 210.1 x 296.9 mm, a tenth off A4
    // each way. All three bits are set, so the zero paper size counts as given too.
    Add(list, "public field", "dmPaperSize=0 " + std::to_string(w) + "x" + std::to_string(l), [w, l](DevModeBytes* b) {
      Public(b)->dmPaperSize = 0;
      Public(b)->dmPaperWidth = static_cast<short>(w);
      Public(b)->dmPaperLength = static_cast<short>(l);
      Public(b)->dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
    });
  }
  // The user size, long and wide, with the private user size out of range.
  for (auto [w, l] : {std::pair{3500, 5000}, {32767, 32767}, {-1, -1}, {0, 4571}}) {
    // The width and length go only into the record; the public part just names the user paper and
    // keeps the seed's own dimensions.
    Add(list, "public field", "user paper " + std::to_string(w) + "x" + std::to_string(l), [w, l](DevModeBytes* b) {
      Public(b)->dmPaperSize = DMPAPER_USER;
      Public(b)->dmFields |= DM_PAPERSIZE;
      Record(b)->nPaperSize = DMPAPER_USER;
      Record(b)->sizInUserDefPaperMM = {static_cast<int16_t>(w), static_cast<int16_t>(l)};
      UpdateOEMDevChecksum(Record(b));
    });
  }
}

// The public part's own size and the claimed extent of the private bytes.
void ShapeMutations(std::vector<Mutation>* list) {
  // Only the number changes, not the bytes. 219 and 221 lie on either side of the true size of
  // DEVMODEW, 220.
  for (int size : {0, 1, 68, 148, 156, 218, 219, 221, 0x7FFF, 0xFFFF}) {
    Add(list, "dmSize", "dmSize=" + std::to_string(size),
        [size](DevModeBytes* b) { Public(b)->dmSize = static_cast<WORD>(size); });
  }
  // The honest claim for the seed; the cases one below and one above it miss the record's end by a
  // single byte.
  const int whole = kHostPrivateSize + sizeof(OEMDEV);
  for (int extra : {0, 1, 116, 117, 118, int{kHostPrivateSize}, whole - 1, whole + 1, whole + 100, 0xFFFF}) {
    Add(list, "dmDriverExtra", "dmDriverExtra=" + std::to_string(extra),
        [extra](DevModeBytes* b) { Public(b)->dmDriverExtra = static_cast<WORD>(extra); });
  }
  // The host part's own size, read to find the private record.
  for (int host : {0, 2, 116, 255, 257, 0xFFFF}) {
    Add(list, "host part size", "host part size=" + std::to_string(host), [host](DevModeBytes* b) {
      const WORD w = static_cast<WORD>(host);
      std::memcpy(b->data() + sizeof(DEVMODEW) + kHostPrivateSizeOffset, &w, 2);
    });
  }
  // Records cut short, with dmDriverExtra telling the truth about it, and
  // records with bytes behind them that no one claimed.
  for (size_t cut : {size_t{1}, size_t{4}, size_t{100}, sizeof(OEMDEV) - 12, sizeof(OEMDEV)}) {
    // The last cut removes the whole record and leaves the public and host parts; the one before
    // it leaves 12 bytes of the record.
    Add(list, "truncated", "record cut by " + std::to_string(cut), [cut](DevModeBytes* b) {
      b->resize(b->size() - cut);
      Public(b)->dmDriverExtra = static_cast<WORD>(Public(b)->dmDriverExtra - cut);
    });
    // dmDriverExtra still counts the bytes that are gone, so a reader that goes by it alone runs
    // past the end of the buffer.
    Add(list, "truncated", "record cut by " + std::to_string(cut) + ", size unchanged",
        [cut](DevModeBytes* b) { b->resize(b->size() - cut); });
  }
  for (size_t more : {size_t{1}, size_t{16}, size_t{4096}}) {
    Add(list, "larger than claimed", std::to_string(more) + " bytes behind the record",
        [more](DevModeBytes* b) { b->append(more, '\xA5'); });
    Add(list, "larger than claimed", std::to_string(more) + " bytes behind the record, claimed",
        [more](DevModeBytes* b) {
          // Append first and fetch the public part afterwards, since the buffer may move as it
          // grows.
          b->append(more, '\xA5');
          Public(b)->dmDriverExtra = static_cast<WORD>(Public(b)->dmDriverExtra + more);
        });
  }
}

void HeaderMutations(std::vector<Mutation>* list) {
  struct Word {
    const char* name;
    size_t offset;
    std::vector<int64_t> values;
  };
  const Word words[] = {
      {"dwSize", offsetof(OEMDEV, dwSize), {0, 12, 10591, 10593, 0xFFFFFFFF}},
      {"dwSignature", offsetof(OEMDEV, dwSignature), {0, 0x584C5054, 0x58504C53}},
      {"dwVersion", offsetof(OEMDEV, dwVersion), {0, 2, 0xFFFFFFFF}},
      {"dwOEMDevSize", offsetof(OEMDEV, dwOEMDevSize), {0, 10591, 10593, 0xFFFFFFFF}},
  };
  // PutField renews the checksum, so a reader has to notice the wrong header word itself.
  for (const Word& w : words) {
    for (int64_t v : w.values) {
      Add(list, "header", std::string(w.name) + "=" + std::to_string(v),
          [w, v](DevModeBytes* b) { PutField(b, w.offset, 4, v); });
    }
  }
  // No checksum update may follow in this group, or the record would be consistent again.
  Add(list, "checksum", "checksum off by one", [](DevModeBytes* b) { Record(b)->dwCheckSum += 1; });
  Add(list, "checksum", "stale checksum after 50 copies", [](DevModeBytes* b) {
    Record(b)->nCopies = 50;
  });
  Add(list, "checksum", "stale checksum after a reserved byte", [](DevModeBytes* b) {
    // Flipping all bits changes the byte whatever the seed holds there, which a fixed value would
    // not guarantee.
    reinterpret_cast<uint8_t*>(Record(b))[10478] ^= 0xFF;
  });
  Add(list, "checksum", "bytes after the checksum changed", [](DevModeBytes* b) {
    reinterpret_cast<uint8_t*>(Record(b))[10590] = 0x5A;
  });
  for (const char* model : {"M5", "M5X ", "m5x", "M5XXXXXXXXXXXXXX"}) {
    Add(list, "header", std::string("szModel=") + model, [model](DevModeBytes* b) {
      // Clears the field first so that no tail of the old name stays: M5 written over M5X would
      // otherwise still read M5X.
      std::memset(Record(b)->szModel, 0, sizeof Record(b)->szModel);
      // The copy stops at the end of the field and strlen leaves out the terminator, so a name
      // that fills the field ends without one.
      std::memcpy(Record(b)->szModel, model, std::min(std::strlen(model), sizeof Record(b)->szModel));
      UpdateOEMDevChecksum(Record(b));
    });
  }
  Add(list, "header", "szPDL=PCL", [](DevModeBytes* b) {
    std::memcpy(Record(b)->szPDL, "PCL", 4);
    UpdateOEMDevChecksum(Record(b));
  });
}

// Every integer field of the record at the edges of its type; every text
// filled to its last byte without a terminator.
void FieldMutations(const DevModeBytes& seed, std::vector<Mutation>* list) {
  // Goes by the key table, so an integer or text key added there gets its cases without a change
  // here.
  for (const OemKey& key : OemDevKeys()) {
    const size_t offset = key.spec.offset;
    const std::string name(key.key.begin(), key.key.end());
    if (key.spec.form == FieldForm::Text || key.spec.form == FieldForm::TextA) {
      const size_t bytes = key.fieldBytes;
      Add(list, "text without terminator", name, [offset, bytes](DevModeBytes* b) {
        // Filling by bytes serves both kinds of text: an ANSI text gets 'A' and a UTF-16 one gets
        // units of 0x4141, so no unit is zero.
        std::memset(b->data() + kRecordAt + offset, 'A', bytes);
        UpdateOEMDevChecksum(Record(b));
      });
      Add(list, "text without terminator", name + " (bytes 0xFF)", [offset, bytes](DevModeBytes* b) {
        std::memset(b->data() + kRecordAt + offset, 0xFF, bytes);
        UpdateOEMDevChecksum(Record(b));
      });
      continue;
    }
    const int bytes = key.fieldBytes;
    const int64_t current = ReadField(seed, offset, bytes, key.fieldSigned);
    for (int64_t v : EdgeValues(bytes, key.fieldSigned, current)) {
      Add(list, "numeric field", name + "=" + std::to_string(v),
          [offset, bytes, v](DevModeBytes* b) { PutField(b, offset, bytes, v); });
    }
  }
  // Texts and counts outside the settings-file keys.
  struct Raw {
    const char* name;
    size_t offset, bytes;
  };
  const Raw texts[] = {
      {"szJobName", offsetof(OEMDEV, szJobName), sizeof(OEMDEV::szJobName)},
      {"szHostProcessName", offsetof(OEMDEV, szHostProcessName), sizeof(OEMDEV::szHostProcessName)},
      {"szPresetName", offsetof(OEMDEV, szPresetName), sizeof(OEMDEV::szPresetName)},
      {"szModel", offsetof(OEMDEV, szModel), sizeof(OEMDEV::szModel)},
      {"szRecipientUserName", offsetof(OEMDEV, szRecipientUserName), sizeof(OEMDEV::szRecipientUserName)},
  };
  for (const Raw& t : texts) {
    Add(list, "text without terminator", t.name, [t](DevModeBytes* b) {
      std::memset(b->data() + kRecordAt + t.offset, 'A', t.bytes);
      UpdateOEMDevChecksum(Record(b));
    });
  }
  // Job name texts with what a PJL or PostScript line must never carry.
  for (const wchar_t* text : {L"a\"b", L"a\r\n@PJL SET COPIES=999", L"\x1B%-12345X", L"(x) show ) (", L"\\"}) {
    // All five texts share this name, so only the case number tells them apart in the output.
    Add(list, "text content", "szJobName with control text", [text](DevModeBytes* b) {
      OEMDEV* r = Record(b);
      std::memset(r->szJobName, 0, sizeof r->szJobName);
      // wcsncpy pads with zeros up to 64 units; each text is shorter than that, so the name stays
      // terminated and only its content is unusual.
      wcsncpy(reinterpret_cast<wchar_t*>(r->szJobName), text, 64);
      r->nJobNameMode = 1;
      UpdateOEMDevChecksum(r);
    });
  }
  // Here the third member is the width of the count, not the length of a text; it must match the
  // field, as PutField writes that many bytes.
  const Raw lengths[] = {
      {"nJobPasswordLen", offsetof(OEMDEV, nJobPasswordLen), 2},
      {"nExpenseCodePasswordLen", offsetof(OEMDEV, nExpenseCodePasswordLen), 2},
      {"nRecipientPasswordLen", offsetof(OEMDEV, nRecipientPasswordLen), 2},
      {"nDepartmentPasswordLen", offsetof(OEMDEV, nDepartmentPasswordLen), 2},
      {"SubFontEntryNum", offsetof(OEMDEV, SubFontEntryNum), 2},
      {"CustomFields.nFieldCount", offsetof(OEMDEV, CustomFields.nFieldCount), sizeof(OEMDEV::CustomFields.nFieldCount)},
  };
  for (const Raw& l : lengths) {
    // Only the low bytes are stored, so in a 2-byte count -1 and 65535 both become FF FF.
    for (int64_t v : {-1LL, 28LL, 74LL, 82LL, 200LL, 32767LL, 65535LL}) {
      Add(list, "count beyond its array", std::string(l.name) + "=" + std::to_string(v), [l, v](DevModeBytes* b) {
        PutField(b, l.offset, static_cast<int>(l.bytes), v);
      });
    }
  }
  // A custom field whose value length runs past its bytes, of each kind.
  for (int kind : {1, 2, 4, 6}) {
    Add(list, "count beyond its array", "custom field kind " + std::to_string(kind) + " nValueLen=32767",
        [kind](DevModeBytes* b) {
          CUSTOMFIELDBLOCK& block = Record(b)->CustomFields;
          // The count is set along with the fields, so that a reader going by it reaches the
          // filled entries even when the seed has none.
          block.nFieldCount = 10;
          for (CUSTOMFIELD& f : block.Fields) {
            std::memset(f.szControlId, 'C', sizeof f.szControlId);
            f.byKind = static_cast<uint8_t>(kind);
            std::memset(f.abValue, 0x7F, sizeof f.abValue);
            // 32767 is the largest signed 16-bit number, so a check for negative lengths alone
            // does not catch it.
            f.nValueLen = 32767;
          }
          UpdateOEMDevChecksum(Record(b));
        });
  }
  // Secure print with a password length beyond its bytes.
  Add(list, "count beyond its array", "secure print, nJobPasswordLen=32767", [](DevModeBytes* b) {
    OEMDEV* r = Record(b);
    r->nOutputMethod = 3;
    r->nJobPasswordLen = 32767;
    std::memset(r->szJobPassword, 0x41, sizeof r->szJobPassword);
    UpdateOEMDevChecksum(r);
  });
}

// Private parts that are not this model's record at all.
void ForeignMutations(std::vector<Mutation>* list) {
  Add(list, "another driver", "random private bytes", [](DevModeBytes* b) {
    // A fixed generator seed gives the same bytes in each run, so a finding can be repeated by its
    // case number.
    std::mt19937 random(7);
    for (size_t i = kRecordAt; i < b->size(); ++i) b->at(i) = static_cast<char>(random());
  });
  Add(list, "another driver", "zeroed private bytes",
      [](DevModeBytes* b) { std::memset(b->data() + kRecordAt, 0, b->size() - kRecordAt); });
  // The checksum is valid, so only the model name shows that the record is foreign. A result with
  // 77 copies would mean that its settings were taken over.
  Add(list, "another driver", "another model's record with a valid checksum", [](DevModeBytes* b) {
    std::memcpy(Record(b)->szModel, "X900", 5);
    Record(b)->nCopies = 77;
    UpdateOEMDevChecksum(Record(b));
  });
  Add(list, "another driver", "a smaller record of another driver", [](DevModeBytes* b) {
    // All three sizes agree on 600 bytes, so the record is consistent but short. The checksum is
    // not renewed because the buffer no longer holds a whole OEMDEV.
    const size_t keep = 600;
    b->resize(kRecordAt + keep);
    Public(b)->dmDriverExtra = static_cast<WORD>(kHostPrivateSize + keep);
    Record(b)->dwSize = keep;
    Record(b)->dwOEMDevSize = keep;
  });
  Add(list, "another driver", "the record twice, the first damaged", [](DevModeBytes* b) {
    // The copy is taken before the checksum is damaged below, so the second record stays intact
    // behind the bad one.
    const std::string record = b->substr(kRecordAt);
    b->append(record);
    Public(b)->dmDriverExtra = static_cast<WORD>(Public(b)->dmDriverExtra + record.size());
    Record(b)->dwCheckSum ^= 1;
  });
  Add(list, "another driver", "public part only", [](DevModeBytes* b) {
    // Nothing is left at kRecordAt after this, so Record must not be used here.
    b->resize(sizeof(DEVMODEW));
    Public(b)->dmDriverExtra = 0;
  });
}

}  // namespace

// The order of these calls and of the entries within them sets the case numbers that the harness
// prints and selects by. The count can differ between seeds, because FieldMutations leaves out
// values the seed already has.
std::vector<Mutation> AllMutations(const DevModeBytes& seed) {
  std::vector<Mutation> list;
  ShapeMutations(&list);
  PublicMutations(&list);
  HeaderMutations(&list);
  FieldMutations(seed, &list);
  ForeignMutations(&list);
  return list;
}
