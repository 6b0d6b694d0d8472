// OEMDEV's fields, one row each: the one description of the private
// settings record from which its layout checks, the settings-file keys,
// the constraint engine's binding, the job's range check and the DevMode
// merge's range keeping are made. A new field is one new row (and its
// member in oemdev.h).
//
// Rows stand in the order the settings file writes its keys (a persisted
// order: changing it changes every exported file); rows without a key
// follow the field before them in the record. Together the rows cover every
// byte of the record exactly once (checked in oemdev_layout.cpp).
//
// Columns of X(member, offset, form, key, bind, range, job, init, clean):
//   member  the field's path inside OEMDEV (also its settings-file key)
//   offset  its persisted byte offset
//   form    u8 s8 u16 s16 u32 s32 u64: an integer of that width and sign;
//           ansi(n), utf16(n): a text of n bytes or n UTF-16 units;
//           bytes: carried as they are (reserved, enciphered, whole blocks);
//           trays(n): n per-tray records, their members in OEMDEV_PTINFO_FIELDS;
//           rows(n, form): an array of n rows of one form
//   key     key(gate): a settings-file key, read only when its gate lets
//           (None, PaperFlag, CopiesFlag, PaperTypeFlag, OutputMethod);
//           secret(gate): a password text, never written out; nokey
//   bind    bind(width, keyword...): the constraint keywords whose value is
//           this field, read and written with that width (U8, I8, U16, I16,
//           I32, I32ReadOnly); nobind
//   range   the values a job may carry; out of range the field takes the
//           model's default: fixed(low, high); onoff (0 or 1); copies (1 to
//           the device's most, held to it); shift(i, inch) and divide (the
//           model's shift and divided-output limits); desc(Min, Max, low,
//           high) (the description's members, low to high without them);
//           startnumber (the description's start-number range); list(Row,
//           Rows) (a value of the description's list Rows); known(test) (a
//           test of the description: papers, trays, methods, punch
//           positions); option("feature") (a choice of the feature's
//           options); kept(range): also kept by the DevMode merge of both
//           plug-ins and required of an imported settings file;
//           whileon(flag, range): a choice that reaches the job only while
//           the switch `flag` is on (while it is off, the value the built-in
//           record holds for a feature left off stands too); norange.
//           OEMDEV_RANGE(range) gives the column as a value of oemrange.
//   job     job("name", ...): what of the print job the field takes part in
//           deciding, by name: the entries of the PJL header whose lines its
//           value chooses (header_rules_<area>.cpp) and the PJL values its
//           value is written into (the macro value table); every name is
//           checked to exist. Fields the header does not read (those that
//           shape the pages themselves, and the sheet's own) say nojob.
//           OEMDEV_JOB(job) gives the names, each followed by a comma.
//   init    the field's value in the built-in record (InitBuiltinOEMDev is
//           made from this column): zero (zero bytes, an empty text); is(v):
//           v; model(v): v, and the model's factory settings set it too,
//           from the data file or by rule (BuildDefaultOEMDev), or from the
//           locale's paper and units (SetDefaultPaperGlobals);
//           checksum: the record's checksum, counted last. v is a number,
//           a text for a text field, one record for each of trays(n), a
//           whole table for rows(n, form) or bytes; it may name the values
//           of oemdev_builtin.h, oemdev.h, record_facts.h and
//           default_paper.h. OEMDEV_INIT(init) gives the column as a value,
//           OEMDEV_BY_MODEL(init) whether the factory settings set it (they
//           count the checksum again too).
//   clean   what SanitizeOEMDev does to the field of a record from outside,
//           beside cutting every text of an ansi, utf16, rows or trays form
//           to its field (the form says which fields are texts): keep;
//           zero; lengthof(field): a length of the enciphered bytes of
//           `field`, held to 0..its size; countof(field): a count of the
//           rows of `field`, held to 0..their number; countin(member, rows):
//           the same for the block's own count `member` of its `rows`.
//           OEMDEV_CLEAN(clean) gives the column as a callable taking the
//           field.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

// The declared type of a row's member (an array type for texts and rows).
#define OEMDEV_MEMBER_TYPE(member) std::remove_reference_t<decltype(std::declval<OEMDEV&>().member)>

// The settings-file gate of a key: a restore flag of the preset (0 paper
// size and orientation, 1 copies, 2 paper type information), or the
// output-method switch of settings files.
enum class OemKeyGate : int8_t { None = -1, PaperFlag = 0, CopiesFlag = 1, PaperTypeFlag = 2, OutputMethod = 8 };

// The range column as values: each consumer takes the kinds it checks and
// passes over the others.
namespace oemrange {
// Stands for a field without limits, such as sizPaper.cx. It is an empty type and not a Fixed
// spanning everything, because rows of texts and raw bytes carry it too, and a low and a high
// number would mean nothing for those.
struct None {};
// Limits that are the same for every model and known at compile time: nScale carries 25 to 400 and
// nNup 0 to 9. A Fixed can be tested without a device description, whereas Copies, Shift, Divide,
// Desc, StartNumber, List and Known take their limits from one.
struct Fixed {
  // Both ends belong to the range: with 1 and 3 for nDuplex the values 1, 2 and 3 pass, while 0
  // and 4 do not. The watermark colour needs the width of int, since its upper end 0xFFFFFF is
  // 16777215, and the watermark angle needs the sign for -180. Brace initialisation rejects a
  // constant that does not fit in int, so an oversized limit stops the build.
  int low, high;
};
// Holds no numbers, because the upper end belongs to the device. Only the nCopies row uses it, and
// there it is wrapped as kept(copies), so a consumer has to open Kept to meet it. It also differs
// in what happens to a value that is too large: if the device's most were 999, a count of 2000
// would become 999 and not the model's default.
struct Copies {};
// Index picks one of the model's shift limits: 0 and 1 for the front image shift X and Y, 2 and 3
// for the back, 4 for nBindingUp and 5 for nBindingDown. Each index stands in two rows, the metric
// field with Inch false and its inch twin with Inch true. A new shift field therefore needs both
// rows with the same index, or the two units would be held to different limits.
template <int Index, bool Inch>
struct Shift {};
// Carried by nPageLoopNum alone. That row is not wrapped in WhileOn, so nothing in it ties the
// limits to the switch bPageLoop; the number has to be within them while divided output is off as
// well.
struct Divide {};
// Names two members of the description and the limits to use without them. For nMonoDensity these
// are DensityMin, DensityMax, -5 and 1; brightness and contrast fall back to -15 and 15. A member
// that is not an int32_t does not compile, but Min and Max have the same type, so swapping them in
// a row goes unnoticed by the compiler.
template <int32_t DEVDESC::*Min, int32_t DEVDESC::*Max, int Low, int High>
struct Desc {};
// Shared by seven rows of two widths: nNumberingStartNum and the two page-stamp numbers have 16
// bits, while dwStartNumber, dwHFE_StartNumber and the two DateTimePageNo numbers have 32. A check
// must read each field by the form in its row: four bytes read at nPageStampStartPage, offset
// 2028, would take in nPageStampStartNum at 2030.
struct StartNumber {};
// The row type travels with the table because the tables differ in it: INTRAYROW for the input
// trays, WIDECMDROW for the output trays, CMDROW for folding and others. The pointer to member
// ties the two together, so a row that pairs a table with the wrong type does not compile instead
// of stepping through the table with the wrong row size.
template <class Row, Row* DEVDESC::*Rows>
struct List {};
// Each enumerator is one question put to the description. Paper, OutPaper and OutputMethod serve
// one field each, Punch serves nPunchNum, and TrayOrNone serves the two cover trays, the OHP tray
// and the separator tray. TrayOrNone is apart from a plain list of trays because kTrayNoneChosen,
// the built-in value of three of these fields, has to pass too. The enum is scoped, so its
// OutputMethod does not clash with the one in OemKeyGate.
enum class Test { Paper, OutPaper, OutputMethod, Punch, TrayOrNone };
// Unlike List it names no table; how the description is asked is left to the consumer, which needs
// an answer for each Test. All these fields therefore reach the consumer as one type, and the
// member tells them apart.
struct Known {
  // A value and not a template parameter: a new enumerator in Test leaves the type Known
  // unchanged, so a consumer that selects by type alone will not be stopped by the compiler and
  // has to be extended by hand.
  Test test;
};
// The choices are those of a named feature, and the name need not resemble the field's.
// nDateFormat, CP_DateTime.wDateFormat and DPE_DateTime.wDateFormat all carry option("CP_Date"),
// so changing the options of that one feature moves the range of three fields.
struct Option {
  // Points at the string literal written in the row, which lives as long as the program, so copies
  // of the struct may keep the pointer. The compiler does not check the spelling: a mistyped
  // feature name still builds, whereas a mistyped member in desc or list does not.
  const char* feature;
};
// A wrapper that leaves the limits as they are and only marks them as binding beyond the job. Four
// rows have it: nOrientation, nCopies, nScale and nDuplex. Taking it off a row keeps the job's
// limits but frees the field in the DevMode merge and in imported settings, so the change reaches
// further than it looks.
template <class Range>
struct Kept {
  // The template argument is deduced from the value stored here: Kept<Fixed> for kept(fixed(1,
  // 2)), Kept<Copies> for kept(copies). No deduction guide is declared, so the brace form in the
  // macros relies on the deduction for aggregates that came with C++20; the same holds for
  // WhileOn.
  Range range;
};
// For a choice that stays in the record while its feature is off. nStapleMode, for instance, is 1
// in the built-in record; with bStaple at 0 that 1 is accepted even if StapleRows has no such
// value, and once bStaple is on it has to be in the list. Without the wrapper, a model lacking the
// value would see an untouched setting treated as out of range.
template <class Range>
struct WhileOn {
  // Counted from the start of the whole record, also for a switch inside a block: bStaple gives
  // 1506 and CoverPrinter.bSeparator gives 1556. The switches named in the rows are u8 fields, so
  // the single byte at the offset is the complete switch. A 32-bit one such as bDigit would not
  // fit this scheme.
  size_t flag;  // offset of the switch byte
  // The limits that hold while the switch is on, a List for the staple, folding, combination and
  // smoothing choices and a Known for punching and the trays. OEMDEV_RANGE_whileon fills the
  // struct by position, so the order of the two members must stay as it is.
  Range range;
};
}  // namespace oemrange

// Pasting joins the prefix to the first token of the column only, so fixed(25, 400) becomes
// OEMDEV_RANGE_fixed(25, 400), which is then expanded in turn. A word without a macro of its own
// is left as an undeclared name and stops the build. The column words must not be macros
// themselves: on the way through X they would be replaced before the pasting takes place.
#define OEMDEV_RANGE(range) OEMDEV_RANGE_##range
// Takes no parentheses, because the column says plain norange. The braces make a value and not
// just a type name, so each row yields an expression that can be handed to a function or stored
// like the others.
#define OEMDEV_RANGE_norange oemrange::None{}
// The comma in the result stands between braces, which do not group for the preprocessor. Handing
// the finished value on to another function-like macro would split it into two arguments, so a
// consumer should use it in code directly or through a variadic macro.
#define OEMDEV_RANGE_fixed(low, high) oemrange::Fixed{low, high}
// Gives an ordinary Fixed, so consumers need no case for switches. A bCollate of 2 is therefore
// out of range and takes the model's default; it is not read as "on". Switches that may hold other
// non-zero values, or are not checked, say norange, as bPaperOption2 does.
#define OEMDEV_RANGE_onoff oemrange::Fixed{0, 1}
// Reached through the pasting inside OEMDEV_RANGE_kept, since the only row with this word writes
// kept(copies): that expands to Kept{Copies{}}.
#define OEMDEV_RANGE_copies oemrange::Copies{}
// The arguments become template arguments and so must be constants, as in shift(4, true) for
// nBindingUp_Inch. Nothing here limits the index: a 6 would compile, and it is up to the consumer
// to have a limit for it.
#define OEMDEV_RANGE_shift(index, inch) oemrange::Shift<index, inch>{}
// Written without arguments, since the model supplies both ends; compare desc, where the row has
// to name the members.
#define OEMDEV_RANGE_divide oemrange::Divide{}
// The row gives bare member names and the macro adds &DEVDESC::, so desc(DensityMin, DensityMax,
// -5, 1) becomes Desc<&DEVDESC::DensityMin, &DEVDESC::DensityMax, -5, 1>{}. A name that DEVDESC
// does not have is a compile error at the row.
#define OEMDEV_RANGE_desc(min, max, low, high) oemrange::Desc<&DEVDESC::min, &DEVDESC::max, low, high>{}
// The rows with this word differ in width, and the value made here does not say which; a consumer
// takes the width from the form column or the member's declared type.
#define OEMDEV_RANGE_startnumber oemrange::StartNumber{}
// For nOutBin, list(WIDECMDROW, OutputTrayRows) becomes List<WIDECMDROW,
// &DEVDESC::OutputTrayRows>{}. Angle brackets do not protect the comma from the preprocessor, so
// this result too must not be passed to a macro that expects one argument.
#define OEMDEV_RANGE_list(Row, Rows) oemrange::List<Row, &DEVDESC::Rows>{}
// The parameter replaces only the last name, so known(Punch) becomes Known{Test::Punch} with its
// namespaces. The row can thus use the short word, and a word that Test lacks does not compile.
#define OEMDEV_RANGE_known(test) oemrange::Known{oemrange::Test::test}
// The row has to write the quotes, as in option("HF_Type"), because the argument is used as it
// stands and is not turned into a string here.
#define OEMDEV_RANGE_option(feature) oemrange::Option{feature}
// Pastes the prefix onto the inner range itself and does not call OEMDEV_RANGE again: that macro
// is still being expanded at this point, and the preprocessor would leave a second use of it
// untouched. kept(fixed(1, 2)) thus becomes Kept{Fixed{1, 2}}. For the same reason a kept inside a
// kept would not expand.
#define OEMDEV_RANGE_kept(range) oemrange::Kept{OEMDEV_RANGE_##range}
// Builds the offset from the member path, so whileon(bOHP, known(TrayOrNone)) holds 1552 and a
// Known. If the switch moves in the record the offset follows by itself. The inner range is pasted
// as in kept, and a whileon inside a whileon would stay unexpanded.
#define OEMDEV_RANGE_whileon(flag, range) oemrange::WhileOn{offsetof(OEMDEV, flag), OEMDEV_RANGE_##range}

// The parameter and the column word are both called job: for job("Trim") the argument is the whole
// of job("Trim"), and pasting gives OEMDEV_JOB_job("Trim"). nojob leads to the empty macro below,
// so such a row adds no tokens.
#define OEMDEV_JOB(job) OEMDEV_JOB_##job
#define OEMDEV_JOB_nojob
// The comma after the names lets the rows follow one another inside one braced list: bTrim gives
// "Trim", and the next row simply continues. An initialiser list accepts the comma left at its
// end. An array made from a single nojob row would have no elements, which C++ does not allow, so
// such a use needs an element of its own.
#define OEMDEV_JOB_job(...) __VA_ARGS__,

// The init column as a value: oeminit::Zero, oeminit::Checksum, or the value.
namespace oeminit {
// A type and not the number 0, so that a consumer can tell "clear all bytes of this field" from a
// numeric value. bStaple yields Zero, while nBinding, written model(0), yields the integer 0. Code
// that uses the column as a value has to treat this type first, since it does not convert to a
// field's type.
struct Zero {};
// Marks a value that cannot stand in the row because it depends on the rest of the record. Only
// dwCheckSum has it. A consumer filling the record must pass over the field and count the sum
// after the other rows are written, since the sum takes in the bytes 0 to 10583; reserved10588
// lies behind it and does not count.
struct Checksum {};
}  // namespace oeminit
// clang-format off
#define OEMDEV_INIT(init) OEMDEV_INIT_##init
// Rows of different shapes share this word: the byte bStaple, the text szJobName and the block
// reserved52. A literal 0 could initialise the first but not the arrays, so the tag leaves it to
// the consumer how the bytes are cleared.
#define OEMDEV_INIT_zero oeminit::Zero{}
// Variadic, because braces do not hold a comma together: a table such as {1, 2} arrives as two
// arguments and is joined again here. The result need not be an expression. reserved10478 gives
// {128}, which is allowed only where a braced initialiser may stand, not as the operand of
// decltype or of an operator.
#define OEMDEV_INIT_is(...) __VA_ARGS__
// Expands exactly as is(...) does; the difference between the two words shows only in
// OEMDEV_BY_MODEL. For text fields the literal has to match the form, so the utf16 profile names
// use L"sRGB" while an ansi field such as szPDL uses a narrow literal.
#define OEMDEV_INIT_model(...) __VA_ARGS__
// Gives a tag where the other words give data, so a consumer that assigns the column without
// looking at its type fails to compile at dwCheckSum instead of storing a wrong sum.
#define OEMDEV_INIT_checksum oeminit::Checksum{}
// Reads the same column as OEMDEV_INIT but throws the value away and keeps only what the word
// says. The result is a bare true or false, fit for if constexpr or a table entry. A new word in
// the init column needs a macro in both families.
#define OEMDEV_BY_MODEL(init) OEMDEV_BY_MODEL_##init
// A field that starts empty and is later filled by the model must not be written zero, or it
// answers false here. WmkInfo.szWmkTitle shows the other way: it starts empty but is written
// model(L""), because ReadWatermark fills it.
#define OEMDEV_BY_MODEL_zero false
// The parameter list has to be there although the value is dropped: without it, is(100) would
// leave (100) behind the word false. nScale is such a row, and BuildDefaultOEMDev does not write
// it.
#define OEMDEV_BY_MODEL_is(...) false
// True even when the model's data happens to lack the section. nCopies is model(1): it keeps 1
// when the file has no range default for "Copies", yet it still counts as a field the model may
// set.
#define OEMDEV_BY_MODEL_model(...) true
// True because BuildDefaultOEMDev ends with UpdateOEMDevChecksum, so the stored sum changes along
// with the other fields. A comparison of a record against the built-in one should expect a
// difference here.
#define OEMDEV_BY_MODEL_checksum true
// clang-format on

// The clean column as a callable that takes the field.
namespace oemclean {
// Holds a length or count to 0..limit, both ends included, and changes the field in place. With a
// limit of 73, the size of szJobPassword, 73 stays, 200 becomes 73 and -5 becomes 0. A later loop
// or copy that trusts the number then stays inside the array.
template <class T>
void HoldWithin(T& value, size_t limit) {
  // For an unsigned type the test below could not be true, so it is left out at compile time;
  // SubFontEntryNum is such a field, the password lengths are signed.
  if constexpr (std::is_signed_v<T>) {
    // Has to come before the comparison with the limit. Converted to size_t, -1 turns into the
    // largest value there is and would be cut to the limit, giving a full-length password where 0
    // is wanted.
    if (value < 0) value = 0;
  }
  // By now the value is not negative, so the conversion to size_t keeps it. Casting the limit back
  // to T loses nothing either: the assignment runs only when the value is larger than the limit,
  // so the limit fits in the same type.
  if (static_cast<size_t>(value) > limit) value = static_cast<T>(limit);
}
}  // namespace oemclean
// Pastes as the range column does: lengthof(szJobPassword) becomes
// OEMDEV_CLEAN_lengthof(szJobPassword), which is a lambda. Calling it with the field does the
// work, as in OEMDEV_CLEAN(clean)(record.member), and every word gives something callable, so a
// consumer needs no cases.
#define OEMDEV_CLEAN(clean) OEMDEV_CLEAN_##clean
// Takes a reference and does nothing, which also works for arrays and whole blocks. dwCheckSum is
// a keep row too, so after another row has changed a byte the old sum stays in place until
// UpdateOEMDevChecksum is called.
#define OEMDEV_CLEAN_keep [](auto&) {}
// Used by hPrinterSlot alone, whose value in a record from outside is not carried over. The
// assignment suits integers only; an array field with this word would not compile. The same word
// in the init column leads to a different macro, because the prefix differs.
#define OEMDEV_CLEAN_zero [](auto& value) { value = 0; }
// The limit is the size of the named array in bytes, taken from its declaration without needing a
// record. For nRecipientPasswordLen that is 81, for the job, expense-code and department passwords
// 73. Resizing an array moves its limit with it, but a row that names the wrong array would still
// compile.
#define OEMDEV_CLEAN_lengthof(field) [](auto& length) { oemclean::HoldWithin(length, sizeof(OEMDEV::field)); }
// Counts rows, not bytes: SubTTFontName has 27 rows of 32 bytes, so the limit for SubFontEntryNum
// is 27, where sizeof would give 864. The other three font arrays have 27 rows as well, so one
// bound covers them all. For a member that is no array the extent is 0, and the count would be
// forced to 0.
#define OEMDEV_CLEAN_countof(field) \
  [](auto& count) { oemclean::HoldWithin(count, std::extent_v<decltype(OEMDEV::field)>); }
// Here the count lies inside the block, so the callable receives the whole block and not the
// number. For CustomFields it holds nFieldCount to the number of elements in Fields and leaves the
// block's other bytes as they came. The second name has to be an array or a container with a size,
// or std::size does not compile.
#define OEMDEV_CLEAN_countin(member, rows) \
  [](auto& block) { oemclean::HoldWithin(block.member, std::size(block.rows)); }

// clang-format off
#define OEMDEV_FIELDS(X) \
  X(dwSize, 0, u32, nokey, nobind, norange, nojob, is(kOEMDevSize), keep) \
  X(dwSignature, 4, u32, nokey, nobind, norange, nojob, is(kOEMDevSignature), keep) \
  X(dwVersion, 8, u32, nokey, nobind, norange, nojob, is(kOEMDevVersion), keep) \
  X(dwOEMDevSize, 12, u32, nokey, nobind, norange, nojob, is(kOEMDevSize), keep) \
  X(szModel, 16, ansi(16), nokey, nobind, norange, nojob, is("M5X"), keep) \
  X(szPDL, 32, ansi(12), nokey, nobind, norange, nojob, is("PS"), keep) \
  X(bSettingsImported, 44, s32, nokey, nobind, norange, nojob, zero, keep) \
  X(bPassthruOff, 48, s32, key(None), nobind, norange, nojob, zero, keep) \
  X(reserved52, 52, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(hPrinterSlot, 56, u64, nokey, nobind, norange, nojob, zero, zero) \
  X(nOrientation, 64, u8, key(PaperFlag), bind(U8, "Orientation"), kept(fixed(1, 2)), job("Binding", "BindingEdge", "Orientation"), is(1), keep) \
  X(reserved65, 65, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nPaperSize, 66, s16, key(PaperFlag), bind(I16, "PaperSize"), known(Paper), job("Binding", "BindingEdge", "CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize", "PrintPositionSetting"), model(kPaperA4), keep) \
  X(sizPaper.cx, 68, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMM.cx), keep) \
  X(sizPaper.cy, 70, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMM.cy), keep) \
  X(rcMargin.left, 72, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMargin), keep) \
  X(rcMargin.top, 74, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMargin), keep) \
  X(rcMargin.right, 76, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMargin), keep) \
  X(rcMargin.bottom, 78, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMargin), keep) \
  X(byUnitInUserDefPaper, 80, u8, key(None), nobind, norange, job("OutPaperSize"), model(0), keep) \
  X(sizInUserDefPaperMM.cx, 81, s16, key(None), bind(I16, "UserPaper_Width"), norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMM.cx), keep) \
  X(sizInUserDefPaperMM.cy, 83, s16, key(None), bind(I16, "UserPaper_Length"), norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMM.cy), keep) \
  X(reserved85, 85, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(sizInUserDefPaperIN.cx, 88, s32, key(None), nobind, norange, nojob, model(kBuiltinPaperInch.cx), keep) \
  X(sizInUserDefPaperIN.cy, 92, s32, key(None), nobind, norange, nojob, model(kBuiltinPaperInch.cy), keep) \
  X(nOutPaperSize, 96, s16, key(None), bind(I16, "OutPaperSize"), known(OutPaper), job("Binding", "BindingEdge", "CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize", "PrintPositionSetting"), model(kOutPaperSameAsOriginal), keep) \
  X(sizOutPaper.cx, 98, s16, key(None), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMM.cx), keep) \
  X(sizOutPaper.cy, 100, s16, key(None), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMM.cy), keep) \
  X(byUnitOutUserDefPaper, 102, u8, key(None), nobind, norange, nojob, model(0), keep) \
  X(sizOutUserDefPaperMM.cx, 103, s16, key(None), bind(I16, "OutUserPaper_Width"), norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMM.cx), keep) \
  X(sizOutUserDefPaperMM.cy, 105, s16, key(None), bind(I16, "OutUserPaper_Length"), norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize"), model(kBuiltinPaperMM.cy), keep) \
  X(reserved107, 107, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(sizOutUserDefPaperIN.cx, 108, s32, key(None), nobind, norange, nojob, model(kBuiltinPaperInch.cx), keep) \
  X(sizOutUserDefPaperIN.cy, 112, s32, key(None), nobind, norange, nojob, model(kBuiltinPaperInch.cy), keep) \
  X(bScaleAuto, 116, u8, key(None), bind(U8, "Zoom"), norange, nojob, is(1), keep) \
  X(reserved117, 117, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nScale, 118, s16, key(None), bind(I16, "ZoomValue"), kept(fixed(25, 400)), nojob, is(100), keep) \
  X(nDefaultSource, 120, s16, key(None), bind(I16, "InTray"), list(INTRAYROW, InTrayRows), job("BackCoverTray", "FrontCoverTray", "InTray", "MediaColor", "MediaPrepunched", "MediaType", "MediaType_cb", "MediaWeight", "OHPOpTray", "TrayChain"), model(kTrayAuto), keep) \
  X(nMediaType, 122, s16, key(None), nobind, list(CMDROW, MediaTypeRows), job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight"), model(257), keep) \
  X(PTInfoAuto.szKey, 124, ansi(32), key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight"), zero, keep) \
  X(PTInfoAuto.nValue, 156, s32, key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight"), zero, keep) \
  X(PTInfoAuto.nPaperType2, 160, s16, key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight"), model(kBuiltinTrayMedia.nPaperType2), keep) \
  X(PTInfoAuto.nPaperWeight, 162, s16, key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight"), model(kBuiltinTrayMedia.nPaperWeight), keep) \
  X(PTInfoAuto.nPaperColor, 164, s16, key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight"), model(kBuiltinTrayMedia.nPaperColor), keep) \
  X(PTInfoAuto.nPaperPrePunched, 166, u8, key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaPrepunched", "MediaType", "MediaType_cb", "MediaWeight"), model(kBuiltinTrayMedia.nPaperPrePunched), keep) \
  X(PTInfoEach, 167, trays(10), key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaPrepunched", "MediaType", "MediaType_cb", "MediaWeight"), model(kBuiltinTrayMedia), keep) \
  X(reserved597, 597, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nCopies, 598, u16, key(CopiesFlag), bind(U16, "Copies"), kept(copies), job("Copies"), model(1), keep) \
  X(bCollate, 600, u8, key(None), bind(U8, "Collate"), onoff, job("Collate"), model(0), keep) \
  X(bJobOffset, 601, u8, key(None), bind(U8, "JobOffset"), onoff, job("JobOffset"), zero, keep) \
  X(nPrintPosition, 602, u8, key(None), bind(U8, "PrintPosition"), option("PrintPosition"), job("PrintPositionSetting"), zero, keep) \
  X(nOutputMethod, 603, u8, key(OutputMethod), bind(U8, "OutputMethod"), known(OutputMethod), job("BoxHold", "JobRetention", "OutputMethod", "UserAuthentication"), zero, keep) \
  X(nJobNameMode, 604, u8, nokey, bind(U8, "JobName"), option("JobName"), job("JobName"), zero, keep) \
  X(reserved605, 605, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(szJobName, 606, utf16(65), nokey, nobind, norange, job("JobNameCustom"), zero, keep) \
  X(bHidePassword, 736, u8, nokey, bind(U8, "HidePassword"), norange, nojob, is(1), keep) \
  X(szJobPassword, 737, bytes, nokey, nobind, norange, job("Password"), zero, keep) \
  X(nJobPasswordLen, 810, s16, nokey, nobind, norange, job("Password"), zero, lengthof(szJobPassword)) \
  X(bPaperOption1, 812, u8, key(None), bind(U8, "PaperOption1"), onoff, job("PaperOption1"), model(0), keep) \
  X(bPaperOption2, 813, u8, key(None), bind(U8, "PaperOption2"), norange, nojob, model(0), keep) \
  X(bUserAuth, 814, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(nBoxHoldType, 815, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(szQVUserName, 816, ansi(193), key(None), nobind, norange, nojob, zero, keep) \
  X(szQVUserKey, 1009, ansi(73), secret(None), nobind, norange, nojob, zero, keep) \
  X(bAccountTrack, 1082, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(szQVSectionName, 1083, ansi(9), key(None), nobind, norange, nojob, zero, keep) \
  X(szQVSectionKey, 1092, ansi(17), secret(None), nobind, norange, nojob, zero, keep) \
  X(reserved1109, 1109, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nServerSetting, 1110, s16, nokey, bind(I16, "ServerSetting"), option("ServerSetting"), job("ServerSetting"), is(1), keep) \
  X(szTreeDomainName, 1112, ansi(81), nokey, nobind, norange, job("TreeDomainName"), zero, keep) \
  X(szExpenseCode, 1193, ansi(9), nokey, nobind, norange, job("ExpenseCode"), zero, keep) \
  X(szExpenseCodePassword, 1202, bytes, nokey, nobind, norange, job("ExpenseCodePassword"), zero, keep) \
  X(reserved1275, 1275, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nExpenseCodePasswordLen, 1276, s16, nokey, nobind, norange, job("ExpenseCodePassword"), zero, lengthof(szExpenseCodePassword)) \
  X(wBasicCheck, 1278, s16, nokey, nobind, norange, nojob, zero, keep) \
  X(bNup, 1280, u8, key(None), bind(U8, "Nup"), onoff, job("BindingEdge", "Nup", "Orientation"), zero, keep) \
  X(nNup, 1281, u8, key(None), bind(U8, "Nup_op"), fixed(0, 9), job("BindingEdge", "Nup", "Orientation"), is(1), keep) \
  X(nPageLayout, 1282, u8, key(None), bind(U8, "NupStyle"), option("NupStyle"), nojob, zero, keep) \
  X(bNupBorder_ui, 1283, u8, key(None), bind(U8, "BorderLine"), norange, nojob, zero, keep) \
  X(bPageBorder, 1284, u8, key(None), bind(U8, "BorderLine_op"), norange, nojob, is(1), keep) \
  X(nPosterMarginLine, 1285, u8, key(None), bind(U8, "PosterMarginLine"), norange, nojob, zero, keep) \
  X(bRotate180, 1286, u8, key(None), bind(U8, "Rotate180"), norange, nojob, zero, keep) \
  X(bStopBlankPaper, 1287, u8, key(None), bind(U8, "SaveBlankPaper"), norange, nojob, zero, keep) \
  X(bChapterMode, 1288, u8, key(None), bind(U8, "Chapter"), onoff, job("Chapter"), zero, keep) \
  X(szChapterPage, 1289, ansi(161), key(None), nobind, norange, job("Chapter"), zero, keep) \
  X(nDuplex, 1450, u8, key(None), bind(U8, "DoubleSides"), kept(fixed(1, 3)), job("Binding", "BindingEdge", "CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "Duplex", "Layout", "Orientation", "OutPaperSize"), is(kDuplexOneSided), keep) \
  X(nBookletOrder, 1452, u8, key(None), bind(U8, "BookletBinding"), norange, nojob, is(1), keep) \
  X(bBookletBorder, 1453, u8, key(None), bind(U8, "BookletBorder"), norange, nojob, zero, keep) \
  X(bPrintOrder, 1454, u8, key(None), nobind, norange, nojob, is(1), keep) \
  X(byNupPages, 1455, u8, key(None), nobind, norange, nojob, is(1), keep) \
  X(byNupOrder, 1456, u8, key(None), nobind, norange, nojob, is(1), keep) \
  X(bNupBorder, 1457, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(byPosterPages, 1458, u8, key(None), nobind, norange, nojob, is(1), keep) \
  X(bPosterBorder, 1459, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(byBookletOrder, 1460, u8, key(None), nobind, norange, nojob, is(1), keep) \
  X(reserved1461, 1461, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(wBookletSheets, 1462, u16, key(None), nobind, norange, nojob, zero, keep) \
  X(wBookletMargin, 1464, u16, key(None), nobind, norange, nojob, is(1), keep) \
  X(bBinding, 1466, u8, key(None), bind(U8, "BindingShift"), onoff, nojob, zero, keep) \
  X(nBinding, 1467, u8, key(None), nobind, option("BindingEdge"), job("Binding", "BindingEdge"), model(0), keep) \
  X(bBindingSame, 1468, u8, key(None), bind(U8, "BindShift_Same"), norange, nojob, model(1), keep) \
  X(byBindingUnit, 1469, u8, key(None), bind(U8, "BindShift_Unit"), norange, nojob, model(0), keep) \
  X(nBindingUp, 1470, s16, key(None), nobind, shift(4, false), nojob, model(0), keep) \
  X(nBindingDown, 1472, s16, key(None), nobind, shift(5, false), nojob, model(0), keep) \
  X(nBindingUp_Inch, 1474, s16, key(None), nobind, shift(4, true), nojob, model(0), keep) \
  X(nBindingDown_Inch, 1476, s16, key(None), nobind, shift(5, true), nojob, model(0), keep) \
  X(nBindingMode, 1478, u8, key(None), bind(U8, "BindShift_Mode"), option("BindShift_Mode"), nojob, zero, keep) \
  X(bImgShift, 1479, u8, key(None), bind(U8, "ImageShift"), onoff, nojob, zero, keep) \
  X(byImageShiftUnit, 1480, u8, key(None), bind(U8, "ImgShiftPrn_Unit"), norange, nojob, model(0), keep) \
  X(reserved1481, 1481, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nFrontImgShiftX, 1482, s16, key(None), nobind, shift(0, false), job("ImgShiftMFP_FrontH"), model(0), keep) \
  X(nFrontImgShiftY, 1484, s16, key(None), nobind, shift(1, false), job("ImgShiftMFP_FrontV"), model(0), keep) \
  X(nBackImgShiftX, 1486, s16, key(None), nobind, shift(2, false), job("ImgShiftMFP_BackH"), model(0), keep) \
  X(nBackImgShiftY, 1488, s16, key(None), nobind, shift(3, false), job("ImgShiftMFP_BackV"), model(0), keep) \
  X(nFrontImgShiftX_Inch, 1490, s16, key(None), nobind, shift(0, true), nojob, model(0), keep) \
  X(nFrontImgShiftY_Inch, 1492, s16, key(None), nobind, shift(1, true), nojob, model(0), keep) \
  X(nBackImgShiftX_Inch, 1494, s16, key(None), nobind, shift(2, true), nojob, model(0), keep) \
  X(nBackImgShiftY_Inch, 1496, s16, key(None), nobind, shift(3, true), nojob, model(0), keep) \
  X(nFrontImgShiftGap, 1498, s16, key(None), nobind, norange, job("ImgShiftMFP_FrontI"), zero, keep) \
  X(nFrontImgShiftOutOfs, 1500, s16, key(None), nobind, norange, job("ImgShiftMFP_FrontO"), zero, keep) \
  X(nBackImgShiftGap, 1502, s16, key(None), nobind, norange, job("ImgShiftMFP_BackI"), zero, keep) \
  X(nBackImgShiftOutOfs, 1504, s16, key(None), nobind, norange, job("ImgShiftMFP_BackO"), zero, keep) \
  X(bStaple, 1506, u8, key(None), bind(U8, "Staple"), onoff, job("Finish", "Staple"), zero, keep) \
  X(nStapleMode, 1507, u8, key(None), bind(U8, "Staple_op"), whileon(bStaple, list(POSITIONROW, StapleRows)), job("Finish", "Staple"), model(1), keep) \
  X(bPunch, 1508, u8, key(None), bind(U8, "HolePunch"), onoff, job("HolePunch"), zero, keep) \
  X(nPunchNum, 1509, u8, key(None), bind(U8, "HolePunch_op"), whileon(bPunch, known(Punch)), job("HolePunch"), model(1), keep) \
  X(nOutBin, 1510, s16, key(None), bind(I16, "OutputTray"), list(WIDECMDROW, OutputTrayRows), job("OutputTray"), model(257), keep) \
  X(nOutputMode, 1512, u8, key(None), bind(U8, "OutputOrder"), list(CMDROW, OutputOrderRows), job("OutputOrder"), model(0), keep) \
  X(bCenterStapleFold, 1513, u8, key(None), bind(U8, "CenterStaple"), onoff, job("Finish", "Folding", "Staple"), zero, keep) \
  X(bCenterErase, 1514, u8, key(None), bind(U8, "CenterErase"), onoff, job("CenterErase"), zero, keep) \
  X(bFolding, 1515, u8, key(None), bind(U8, "Folding"), onoff, job("Folding"), zero, keep) \
  X(nFoldingMode, 1516, u8, key(None), bind(U8, "Folding_op"), whileon(bFolding, list(CMDROW, FoldingRows)), job("Folding"), model(3), keep) \
  X(bMusenToji, 1451, u8, key(None), bind(U8, "AdhesiveBind"), onoff, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "Layout", "OutPaperSize"), zero, keep) \
  X(bTrim, 1517, u8, key(None), bind(U8, "Trim"), onoff, job("Trim"), zero, keep) \
  X(bLayout, 1518, u8, key(None), bind(U8, "Combination"), onoff, job("Binding", "BindingEdge", "CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "Layout", "Orientation", "OutPaperSize"), zero, keep) \
  X(nLayoutMode, 1519, u8, key(None), bind(U8, "Combination_op"), whileon(bLayout, list(CMDROW, CombinationRows)), job("Layout"), model(0), keep) \
  X(bPageLoop, 1520, u8, key(None), bind(U8, "DivideOutput"), onoff, job("DivideFinish"), zero, keep) \
  X(reserved1521, 1521, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nPageLoopNum, 1522, s16, key(None), bind(I16, "DivideFinish"), divide, job("DivideFinish"), model(1), keep) \
  X(bPileMode, 1524, u8, key(None), bind(U8, "PileMode"), onoff, job("PileMode"), zero, keep) \
  X(bTandem, 1525, u8, key(None), bind(U8, "Tandem"), onoff, job("Tandem"), zero, keep) \
  X(bPerfectBinding, 1526, u8, nokey, bind(U8, "PerfectBinding"), norange, nojob, zero, keep) \
  X(bTabImageShift, 1527, u8, nokey, bind(U8, "TABImageShift"), norange, nojob, zero, keep) \
  X(bPaperArrangement, 1528, u8, key(None), bind(U8, "PaperArrangement"), norange, job("PaperArrangement"), zero, keep) \
  X(nPBCoverMode, 1529, u8, nokey, bind(U8, "PBCoverMode"), norange, nojob, is(1), keep) \
  X(nPBCoverTray, 1530, u8, nokey, bind(U8, "PBCoverTray"), norange, nojob, is(1), keep) \
  X(nPBCoverDuplex, 1531, u8, nokey, bind(U8, "PBCoverDuplex"), norange, nojob, zero, keep) \
  X(nPBCoverTrimming, 1532, u8, nokey, bind(U8, "PBCoverTriming"), norange, nojob, zero, keep) \
  X(byPBUnit, 1533, u8, nokey, bind(U8, "PerfectBinding_Unit"), norange, nojob, model(0), keep) \
  X(nPBSpinWidth, 1534, s16, nokey, nobind, norange, nojob, is(100), keep) \
  X(nPBSpinWidth_Inch, 1536, s16, nokey, nobind, norange, nojob, is(100), keep) \
  X(byTabImageShiftUnit, 1538, u8, nokey, bind(U8, "TABImageShift_Unit"), norange, nojob, model(0), keep) \
  X(reserved1539, 1539, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nTabImageShift, 1540, s16, nokey, nobind, norange, nojob, is(125), keep) \
  X(nTabImageShift_Inch, 1542, s16, nokey, nobind, norange, nojob, is(125), keep) \
  X(bFrontCover, 1544, u8, key(None), bind(U8, "FrontCover"), onoff, job("FrontCover"), zero, keep) \
  X(nFrontCoverMode, 1545, u8, key(None), bind(U8, "FrontCover_op"), fixed(1, 5), job("FrontCover"), model(1), keep) \
  X(nFrontCoverTray, 1546, s16, key(None), bind(I16, "FCoverTray"), whileon(bFrontCover, known(TrayOrNone)), job("FCTrayMediaColor", "FCTrayMediaPrePunched", "FCTrayMediaType", "FCTrayMediaWeight", "FrontCoverTray"), model(kTrayNoneChosen), keep) \
  X(bBackCover, 1548, u8, key(None), bind(U8, "BackCover"), onoff, job("BackCover"), zero, keep) \
  X(nBackCoverMode, 1549, u8, key(None), bind(U8, "BackCover_op"), fixed(1, 5), job("BackCover"), model(1), keep) \
  X(nBackCoverTray, 1550, s16, key(None), bind(I16, "BCoverTray"), whileon(bBackCover, known(TrayOrNone)), job("BCTrayMediaColor", "BCTrayMediaPrePunched", "BCTrayMediaType", "BCTrayMediaWeight", "BackCoverTray"), model(kTrayNoneChosen), keep) \
  X(bOHP, 1552, u8, key(None), bind(U8, "OHP_Interleave"), onoff, job("OHP_Interleave"), zero, keep) \
  X(nOHPMode, 1553, u8, key(None), bind(U8, "OHP_Interleave_op"), fixed(1, 2), job("OHP_Interleave"), model(1), keep) \
  X(nOHPTray, 1554, s16, key(None), bind(I16, "OHPIntTray"), whileon(bOHP, known(TrayOrNone)), job("OHPOpTray"), model(257), keep) \
  X(CoverPrinter.bSeparator, 1556, u8, key(None), bind(U8, "SeparatePage"), onoff, nojob, zero, keep) \
  X(CoverPrinter.nSeparatorMode, 1557, u8, key(None), bind(U8, "SeparatePage_op"), option("SeparatePage_op"), job("Collate", "WithHeaderPage"), is(2), keep) \
  X(CoverPrinter.nSeparatorTray, 1558, s16, key(None), bind(I16, "SeparatePageTray"), whileon(CoverPrinter.bSeparator, known(TrayOrNone)), nojob, model(kTrayNoneChosen), keep) \
  X(CoverPrinter.nSeparatorPageSource, 1560, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(bWmk, 1561, u8, key(None), bind(U8, "Watermark"), onoff, nojob, zero, keep) \
  X(wWmkListPos, 1562, u16, key(None), bind(U16, "Watermark_op"), norange, nojob, model(0), keep) \
  X(WmkInfo.szKey, 1564, ansi(32), key(None), nobind, norange, nojob, zero, keep) \
  X(WmkInfo.szWmkTitle, 1596, utf16(32), key(None), nobind, norange, nojob, model(L""), keep) \
  X(WmkInfo.szWmkStr, 1660, utf16(129), key(None), nobind, norange, nojob, model(L""), keep) \
  X(WmkInfo.szFontName, 1918, utf16(32), key(None), nobind, norange, nojob, model(L""), keep) \
  X(WmkInfo.nStyle, 1982, s16, key(None), bind(I16, "WM_Style"), option("WM_Style"), nojob, model(1), keep) \
  X(WmkInfo.wSize, 1984, u16, key(None), bind(U16, "WM_Size"), fixed(7, 600), nojob, model(72), keep) \
  X(WmkInfo.crColor, 1986, s32, key(None), bind(I32ReadOnly, "WM_Color"), fixed(0, 0xFFFFFF), nojob, model(255), keep) \
  X(WmkInfo.nAngle, 1990, s16, key(None), bind(I16, "WM_Angle"), fixed(-180, 180), nojob, model(0), keep) \
  X(WmkInfo.ptWmkPos.x, 1992, s32, key(None), bind(I32, "WM_Pos_X"), fixed(-100, 100), nojob, model(0), keep) \
  X(WmkInfo.ptWmkPos.y, 1996, s32, key(None), bind(I32, "WM_Pos_Y"), fixed(-100, 100), nojob, model(0), keep) \
  X(WmkInfo.ptStrPOS.x, 2000, s32, key(None), nobind, norange, nojob, zero, keep) \
  X(WmkInfo.ptStrPOS.y, 2004, s32, key(None), nobind, norange, nojob, zero, keep) \
  X(WmkInfo.wFrame, 2008, u16, key(None), bind(U16, "WM_Box"), fixed(0, 3), nojob, model(1), keep) \
  X(WmkInfo.bBkGrnd, 2010, u8, key(None), bind(U8, "WM_Transparent"), norange, nojob, is(1), keep) \
  X(WmkInfo.bFstPg, 2011, u8, key(None), bind(U8, "WM_FirstPage"), norange, nojob, zero, keep) \
  X(WmkInfo.bMultiStamp, 2012, u8, key(None), bind(U8, "WM_Repeat"), norange, nojob, zero, keep) \
  X(bHeadFooter, 2013, u8, key(None), bind(U8, "HeaderFooter"), onoff, job("DateStamp", "HFE_FootDistNum", "HFE_FootStartNum", "HFE_HeadDistNum", "HFE_HeadStartNum", "HFE_PagetoPrint", "HFE_SelectDevSetting", "HFE_TextColor", "HeaderFooter", "Numbering", "PageStamp"), zero, keep) \
  X(bNumbering, 2014, u8, key(None), bind(U8, "Numbering", "HF_Numbering"), norange, job("Numbering"), zero, keep) \
  X(nNumberingType, 2015, u8, key(None), bind(U8, "HF_Type"), option("HF_Type"), job("Numbering"), zero, keep) \
  X(nNumberingDensity, 2016, u8, key(None), nobind, norange, job("NumberingDensity"), model(1), keep) \
  X(nNumberingColor, 2017, u8, key(None), bind(U8, "HF_Color"), option("HF_Color"), job("NumberingColor"), zero, keep) \
  X(nNumberingMode, 2018, u8, key(None), bind(U8, "HF_PagetoPrint"), option("HF_PagetoPrint"), job("Numbering"), zero, keep) \
  X(reserved2019, 2019, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nNumberingStartNum, 2020, s16, key(None), bind(I16, "HF_StartNumber"), startnumber, job("NumberingStartNumber"), model(1), keep) \
  X(bDateStamp, 2022, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(nDateStampType, 2023, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(nDateStampMode, 2024, u8, key(None), nobind, fixed(1, 2), job("DateStamp"), is(1), keep) \
  X(bPageStamp, 2025, u8, key(None), nobind, norange, job("PageStamp"), zero, keep) \
  X(nPageStampMode, 2026, u8, key(None), nobind, fixed(0, 2), job("PageStamp"), zero, keep) \
  X(reserved2027, 2027, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nPageStampStartPage, 2028, s16, key(None), nobind, startnumber, job("PageStampStartPage"), is(1), keep) \
  X(nPageStampStartNum, 2030, s16, key(None), nobind, startnumber, job("PageStampStartNumber"), is(1), keep) \
  X(nHFE_DevSetting, 2032, s16, key(None), nobind, option("HFE_SelectDevSetting"), job("HFE_SelectDevSetting"), is(1), keep) \
  X(bHFE_PrintHeader, 2034, u8, key(None), bind(U8, "HFE_PrintHeader"), norange, job("HFE_HeadDistNum", "HFE_HeadStartNum"), is(1), keep) \
  X(bHFE_PrintFooter, 2035, u8, key(None), bind(U8, "HFE_PrintFooter"), norange, job("HFE_FootDistNum", "HFE_FootStartNum"), is(1), keep) \
  X(dwHFE_StartNumber, 2036, s32, key(None), nobind, startnumber, job("HFE_FootStartNum", "HFE_HeadStartNum"), is(1), keep) \
  X(bHFE_Digit, 2040, u8, key(None), nobind, norange, job("HFE_FootDistNum", "HFE_HeadDistNum"), is(1), keep) \
  X(nHFE_PagetoPrint, 2041, u8, key(None), nobind, option("HFE_PagetoPrint"), job("HFE_PagetoPrint"), zero, keep) \
  X(nHFE_TextColor, 2042, s16, key(None), bind(I16, "HFE_TextColor"), option("HFE_TextColor"), job("HFE_TextColor"), is(1), keep) \
  X(bCopyProtect, 2044, u8, key(None), bind(U8, "CopyProtect"), onoff, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_DateTime", "CP_PatIdx", "CP_Pattern", "CP_Pattern2", "CP_PatternIndex", "CP_StampText", "CopyProtect", "StartNumber"), zero, keep) \
  X(bStamp, 2045, u8, key(None), bind(U8, "CP_StampText"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_PatIdx", "CP_Pattern", "CP_Pattern2", "CP_PatternIndex", "CP_StampText", "CopyProtect", "StartNumber"), is(1), keep) \
  X(nStampType, 2046, u8, key(None), bind(U8, "CP_StampType"), option("CP_StampType"), job("CP_PatIdx", "CP_Pattern", "CP_Pattern2"), model(0), keep) \
  X(nFixedStamp, 2047, u8, key(None), bind(U8, "CP_FixedStamp_op"), option("CP_FixedStamp_op"), job("CP_PatIdx"), model(1), keep) \
  X(nRecordStamp, 2048, u8, key(None), bind(U8, "CP_RegistStamp_op"), option("CP_RegistStamp_op"), job("CP_PatIdx"), model(1), keep) \
  X(bTimeDate, 2049, u8, key(None), bind(U8, "CP_DateTime"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_Date", "CP_Date2", "CP_DateTime", "CP_Pattern", "CP_Pattern2", "CP_StampText", "CP_Time", "CP_Time2", "CopyProtect", "StartNumber"), zero, keep) \
  X(nDateFormat, 2050, u8, key(None), nobind, option("CP_Date"), job("CP_Date"), zero, keep) \
  X(nTimeFormat, 2051, u8, key(None), nobind, option("CP_Time"), job("CP_Pattern", "CP_Pattern2", "CP_Time"), zero, keep) \
  X(nPattern, 2052, u8, key(None), bind(U8, "CP_Pattern"), option("CP_Pattern"), job("CP_Effect"), zero, keep) \
  X(nPatternSize, 2053, u8, key(None), bind(U8, "CP_PatternSize"), option("CP_PatternSize"), job("CP_PatSize"), is(1), keep) \
  X(nAngle, 2054, s16, key(None), bind(U8, "CP_Angle"), option("CP_Angle"), job("CP_Angle"), is(1), keep) \
  X(bSerialNo, 2056, u8, key(None), bind(U8, "CP_SerialNumber"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_Pattern", "CP_Pattern2", "CP_StampText", "CopyProtect", "StartNumber"), zero, keep) \
  X(bDistributionNumber, 2057, u8, key(None), bind(U8, "CPE_DistributionNumber"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_Pattern", "CP_Pattern2", "CP_StampText", "CopyProtect", "StartNumber"), zero, keep) \
  X(bJobNumber, 2058, u8, key(None), bind(U8, "CPE_JobNumber"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_Pattern", "CP_Pattern2", "CP_StampText", "CopyProtect", "StartNumber"), zero, keep) \
  X(bCompositeMethod, 2059, u8, key(None), bind(U8, "CPE_CompositeMethod"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_Color", "CP_Composition", "CP_Contrast", "CP_Density"), is(1), keep) \
  X(nCPE_CP_Placement, 2060, u8, key(None), bind(U8, "CPE_CP_Placement"), norange, job("CP_Composition"), zero, keep) \
  X(nCPE_SS_Placement, 2061, u8, key(None), bind(U8, "CPE_SS_Placement"), norange, job("CP_Composition"), zero, keep) \
  X(nBackPattern, 2062, u8, key(None), bind(U8, "CPE_CP_Pattern"), fixed(0, 8), job("CPE_CP_Pattern"), model(1), keep) \
  X(reserved2063, 2063, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nCPE_CP_Color, 2064, s16, key(None), bind(U8, "CPE_CP_Color"), norange, job("CP_Color"), is(1), keep) \
  X(nCPE_CP_Density, 2066, s16, key(None), bind(I8, "CPE_CP_Density"), norange, job("CP_Density"), zero, keep) \
  X(nCPE_CP_Contrast, 2068, s16, key(None), nobind, norange, job("CP_Contrast"), zero, keep) \
  X(nCPE_SS_Color, 2070, s16, key(None), bind(U8, "CPE_SS_Color"), option("CPE_SS_Color"), job("CP_Color"), is(1), keep) \
  X(nCPE_SS_Density, 2072, s16, key(None), bind(I8, "CPE_SS_Density"), norange, job("CP_Density"), zero, keep) \
  X(DateTimePageNo.bDateTime, 2074, u8, key(None), bind(U8, "DateTime", "DPE_DateTime"), norange, job("DPE_DateTime", "DPE_DateTimeColor", "DPE_DateTimeDate", "DPE_DateTimePagetoPrint", "DPE_DateTimePosition", "DPE_DateTimeTime", "DateStamp"), zero, keep) \
  X(DateTimePageNo.nDT_PagetoPrint, 2075, s16, key(None), bind(I16, "DPE_DateTimePagetoPrint"), option("DPE_DateTimePagetoPrint"), job("DPE_DateTimeColor", "DPE_DateTimeDate", "DPE_DateTimePagetoPrint", "DPE_DateTimePosition", "DPE_DateTimeTime"), is(1), keep) \
  X(DateTimePageNo.nDT_Color, 2077, s16, key(None), bind(U8, "DPE_DateTimeColor"), option("DPE_DateTimeColor"), job("DPE_DateTimeColor", "DPE_DateTimeDate", "DPE_DateTimePagetoPrint", "DPE_DateTimePosition", "DPE_DateTimeTime"), is(1), keep) \
  X(DateTimePageNo.nDT_Position, 2079, s16, key(None), nobind, norange, job("DPE_DateTimeColor", "DPE_DateTimeDate", "DPE_DateTimePagetoPrint", "DPE_DateTimePosition", "DPE_DateTimeTime"), is(1), keep) \
  X(DateTimePageNo.bPageNo, 2081, u8, key(None), bind(U8, "PageNumber", "DPE_PageNumber"), norange, job("DPE_PageNumColor", "DPE_PageNumPosition", "DPE_PageNumber"), zero, keep) \
  X(DateTimePageNo.nPN_StartPage, 2082, s32, key(None), bind(I32, "DPE_PageNumStartPage"), startnumber, job("DPE_PageNumStartPage"), is(1), keep) \
  X(DateTimePageNo.nPN_StartNum, 2086, s32, key(None), bind(I32, "DPE_PageNumStartNum"), startnumber, job("DPE_PageNumStartNum"), is(1), keep) \
  X(DateTimePageNo.bPN_PrintCoverCK, 2090, u8, key(None), nobind, norange, job("DPE_PageNumber"), is(1), keep) \
  X(DateTimePageNo.nPN_PrintCover, 2091, s16, key(None), nobind, norange, job("DPE_PageNumber"), is(1), keep) \
  X(DateTimePageNo.nPN_PrintNumColor, 2093, s16, key(None), bind(U8, "DPE_PageNumColor"), option("DPE_PageNumColor"), job("DPE_PageNumColor"), is(1), keep) \
  X(DateTimePageNo.nPN_PrintNumPos, 2095, s16, key(None), nobind, norange, job("DPE_PageNumPosition"), is(1), keep) \
  X(CP_DateTime.wDateFormat, 2097, u16, key(None), nobind, option("CP_Date"), job("CP_Date2"), zero, keep) \
  X(CP_DateTime.bTimeFormat, 2099, s32, key(None), nobind, norange, job("CP_Pattern", "CP_Pattern2", "CP_Time2"), zero, keep) \
  X(CP_DateTime.wTimeFormat, 2103, u16, key(None), nobind, option("CP_Time"), job("CP_Time2"), is(1), keep) \
  X(DPE_DateTime.wDateFormat, 2105, u16, key(None), nobind, option("CP_Date"), job("DPE_DateTimeDate"), zero, keep) \
  X(DPE_DateTime.bTimeFormat, 2107, s32, key(None), nobind, norange, job("DPE_DateTimeTime"), zero, keep) \
  X(DPE_DateTime.wTimeFormat, 2111, u16, key(None), nobind, option("CP_Time"), job("DPE_DateTimeTime"), is(1), keep) \
  X(reserved2113, 2113, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(dwStartNumber, 2116, s32, key(None), nobind, startnumber, job("StartNumber"), is(1), keep) \
  X(bDigit, 2120, s32, key(None), nobind, norange, job("StartNumber"), is(1), keep) \
  X(bOverlay, 2124, u8, key(None), bind(U8, "Overlay"), norange, nojob, zero, keep) \
  X(reserved2125, 2125, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nFormListPos, 2126, s16, key(None), bind(I16, "Overlay_op"), norange, nojob, is(-1), keep) \
  X(bCreateForm, 2128, u8, key(None), bind(U8, "Ovl_Create"), norange, nojob, zero, keep) \
  X(szOvlFname_PS, 2129, ansi(41), key(None), nobind, norange, nojob, zero, keep) \
  X(reserved2170, 2170, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(dwOvlSrcType, 2172, s32, key(None), bind(I32ReadOnly, "OvlForm_Location"), norange, nojob, model(0), keep) \
  X(nOverlay, 2176, u8, key(None), bind(U8, "Ovl_Pages"), option("Ovl_Pages"), nojob, is(2), keep) \
  X(nFormLaying, 2177, u8, key(None), bind(U8, "Ovl_Placement"), option("Ovl_Placement"), nojob, zero, keep) \
  X(nColorMode, 2178, u8, key(None), nobind, option("SelectColor"), job("SelectColor", "SelectColorMFP", "TwoColors"), is(1), keep) \
  X(nColorMatch, 2179, u8, key(None), bind(U8, "ColorSetting"), fixed(0, 9), job("ColorMatching", "Graph_Edge", "Graph_Halftone", "Graph_RGBColorMatch", "Graph_RGBGray", "Graph_RGBProf", "Graphics", "HPProfile", "Img_Edge", "Img_Halftone", "Img_RGBColorMatch", "Img_RGBGray", "Img_RGBProf", "Text_Edge", "Text_Halftone", "Text_RGBColorMatch", "Text_RGBGray", "Text_RGBProf"), model(0), keep) \
  X(reserved2180, 2180, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.nMatchSettings, 2184, u8, key(None), bind(U8, "ColAdj_Object"), norange, nojob, zero, keep) \
  X(ColorAdjustMFP.nMatchType, 2185, u8, key(None), bind(U8, "ColAdj_EachObject_op"), norange, nojob, zero, keep) \
  X(ColorAdjustMFP.MatchAll.nType, 2186, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.MatchAll.nBrightness, 2187, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.MatchAll.nContrast, 2188, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.MatchAll.nSaturation, 2189, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.BalanceAll.nCyan, 2190, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.BalanceAll.nMagenta, 2191, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.BalanceAll.nYellow, 2192, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.BalanceAll.nBlack, 2193, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.OthersAll.nPureBlack, 2194, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.OthersAll.nScreen, 2195, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.OthersAll.nSmoothing, 2196, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Match.nType, 2197, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Match.nBrightness, 2198, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Match.nContrast, 2199, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Match.nSaturation, 2200, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Balance.nCyan, 2201, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Balance.nMagenta, 2202, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Balance.nYellow, 2203, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Balance.nBlack, 2204, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Others.nPureBlack, 2205, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Others.nScreen, 2206, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachText.Others.nSmoothing, 2207, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Match.nType, 2208, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Match.nBrightness, 2209, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Match.nContrast, 2210, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Match.nSaturation, 2211, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Balance.nCyan, 2212, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Balance.nMagenta, 2213, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Balance.nYellow, 2214, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Balance.nBlack, 2215, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Others.nPureBlack, 2216, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Others.nScreen, 2217, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachPhoto.Others.nSmoothing, 2218, s8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorAdjustMFP.EachEtc.nMatchBalance, 2219, s8, key(None), bind(U8, "ColAdj_MatchBalance"), norange, nojob, is(1), keep) \
  X(ColorAdjustMFP.EachEtc.nScreenSmooth, 2220, s8, key(None), bind(U8, "ColAdj_ScreenSmooth"), norange, nojob, is(1), keep) \
  X(nMonoDensity, 2221, s8, key(None), bind(I8, "Dnst_Density"), desc(DensityMin, DensityMax, -5, 1), job("LowDensity"), model(0), keep) \
  X(nMonoBrightness, 2222, s8, key(None), nobind, desc(BrightnessMin, BrightnessMax, -15, 15), job("ColAdj_Brightness"), model(0), keep) \
  X(nMonoContrast, 2223, s8, key(None), nobind, desc(ContrastMin, ContrastMax, -15, 15), job("ColAdj_Contrast"), model(0), keep) \
  X(nSelectTwoColors, 2224, u8, key(None), nobind, option("TwoColors"), job("TwoColors"), zero, keep) \
  X(ColorICM.nMethod, 2225, u8, key(None), bind(U8, "ICM_Method"), norange, nojob, is(1), keep) \
  X(ColorICM.nIntent, 2226, u8, key(None), bind(U8, "ICM_Intent"), norange, nojob, is(2), keep) \
  X(byResolution, 2227, u8, key(None), bind(U8, "Resolution"), list(RESOLUTIONROW, ResolutionRows), job("Resolution"), model(0), keep) \
  X(nResoH, 2228, s16, key(None), nobind, norange, nojob, model(600), keep) \
  X(nResoV, 2230, s16, key(None), nobind, norange, nojob, model(600), keep) \
  X(nResoHV, 2232, s16, key(None), nobind, norange, nojob, model(848), keep) \
  X(nResoBit, 2234, s16, key(None), nobind, norange, nojob, model(4), keep) \
  X(nColorPattern, 2236, u8, key(None), bind(U8, "Pattern"), norange, nojob, is(1), keep) \
  X(nCompressMode, 2237, u8, key(None), bind(U8, "ImageCompression"), norange, nojob, is(4), keep) \
  X(bGlossyMode, 2238, u8, key(None), bind(U8, "GlossyMode"), onoff, job("GlossyMode"), zero, keep) \
  X(bTonerSave, 2239, u8, key(None), bind(U8, "TonerSave"), onoff, job("Graph_Edge", "Text_Edge", "TonerSave"), zero, keep) \
  X(bPoint4Char, 2240, u8, key(None), bind(U8, "Point4Character"), onoff, job("Point4Character"), zero, keep) \
  X(bDiminBarcode, 2241, u8, key(None), bind(U8, "DiminBarcode"), onoff, job("DiminBarcode"), zero, keep) \
  X(bColorSeparation, 2242, u8, key(None), bind(U8, "ColorSeparation"), onoff, job("ColorSeparation"), zero, keep) \
  X(bSmoothing, 2243, u8, key(None), nobind, onoff, job("Smoothing"), zero, keep) \
  X(bThinning, 2246, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(nThinning, 2247, u8, key(None), nobind, norange, nojob, model(1), keep) \
  X(bPrintBlack, 2248, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(nPrintBlack, 2249, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(bEdgeType, 2250, u8, key(None), bind(U8, "EdgeType"), onoff, job("EdgeType_op"), model(0), keep) \
  X(nEdgeType, 2251, u8, key(None), bind(U8, "EdgeType_op"), option("EdgeType_op"), job("EdgeType_op"), model(0), keep) \
  X(ColorImage.nColorChg, 2252, u8, key(None), bind(U8, "Img_RGBColorMatch"), option("Img_RGBColorMatch"), nojob, model(1), keep) \
  X(ColorImage.nScreen, 2253, u8, key(None), bind(U8, "Img_Halftone"), option("Img_Halftone"), nojob, model(1), keep) \
  X(ColorImage.nMkBlack, 2254, u8, key(None), bind(U8, "Img_RGBGray"), option("Img_RGBGray"), nojob, model(0), keep) \
  X(ColorImage.nDestProfile, 2255, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorChar.nColorChg, 2256, u8, key(None), bind(U8, "Text_RGBColorMatch"), option("Text_RGBColorMatch"), nojob, model(0), keep) \
  X(ColorChar.nScreen, 2257, u8, key(None), bind(U8, "Text_Halftone"), option("Text_Halftone"), nojob, model(0), keep) \
  X(ColorChar.nMkBlack, 2258, u8, key(None), bind(U8, "Text_RGBGray"), option("Text_RGBGray"), nojob, model(1), keep) \
  X(ColorChar.nDestProfile, 2259, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(ColorGraphics.nColorChg, 2260, u8, key(None), bind(U8, "Graph_RGBColorMatch"), option("Graph_RGBColorMatch"), nojob, model(1), keep) \
  X(ColorGraphics.nScreen, 2261, u8, key(None), bind(U8, "Graph_Halftone"), option("Graph_Halftone"), nojob, model(2), keep) \
  X(ColorGraphics.nMkBlack, 2262, u8, key(None), bind(U8, "Graph_RGBGray"), option("Graph_RGBGray"), nojob, model(0), keep) \
  X(ColorGraphics.nDestProfile, 2263, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(nColorGraphics, 2264, u8, key(None), bind(U8, "Graphics"), option("Graphics"), job("Graphics"), model(1), keep) \
  X(reserved2265, 2265, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nSimProfileMode, 2266, s16, key(None), nobind, norange, nojob, model(0), keep) \
  X(SimProfile.szProfileName, 2268, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(SimProfile.szDownloadName, 2350, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(SimProfile.dwSrcType, 2432, s32, key(None), nobind, norange, nojob, model(0), keep) \
  X(SimProfile.reserved, 2436, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nDestProfileMode, 2440, s16, key(None), bind(I16, "DestinationProf"), norange, nojob, model(0), keep) \
  X(DestProfile.szProfileName, 2442, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(DestProfile.szDownloadName, 2524, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(DestProfile.dwSrcType, 2606, s32, key(None), nobind, norange, nojob, model(0), keep) \
  X(DestProfile.reserved, 2610, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(reserved2614, 2614, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(dwProfSrcType, 2616, s32, key(None), nobind, norange, nojob, model(0), keep) \
  X(nCommonRGBColor, 2620, s16, key(None), bind(I16, "RGBProf"), norange, job("HPProfile"), model(1), keep) \
  X(nImageRGBColor, 2622, s16, key(None), nobind, norange, nojob, model(1), keep) \
  X(nCharRGBColor, 2624, s16, key(None), nobind, norange, nojob, model(1), keep) \
  X(nGraphicsRGBColor, 2626, s16, key(None), nobind, norange, nojob, model(1), keep) \
  X(CharRGBSc.szProfileName, 2628, utf16(41), key(None), nobind, norange, nojob, model(L"sRGB"), keep) \
  X(CharRGBSc.szDownloadName, 2710, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(CharRGBSc.dwSrcType, 2792, s32, key(None), nobind, norange, nojob, model(0), keep) \
  X(CharRGBSc.reserved, 2796, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(ImageRGBSc.szProfileName, 2800, utf16(41), key(None), nobind, norange, nojob, model(L"sRGB"), keep) \
  X(ImageRGBSc.szDownloadName, 2882, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(ImageRGBSc.dwSrcType, 2964, s32, key(None), nobind, norange, nojob, model(0), keep) \
  X(ImageRGBSc.reserved, 2968, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(GraphRGBSc.szProfileName, 2972, utf16(41), key(None), nobind, norange, nojob, model(L"sRGB"), keep) \
  X(GraphRGBSc.szDownloadName, 3054, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(GraphRGBSc.dwSrcType, 3136, s32, key(None), nobind, norange, nojob, model(0), keep) \
  X(GraphRGBSc.reserved, 3140, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nCharDestColor, 3144, s16, key(None), nobind, norange, nojob, model(0), keep) \
  X(nImageDestColor, 3146, s16, key(None), nobind, norange, nojob, model(0), keep) \
  X(nGraphDestColor, 3148, s16, key(None), nobind, norange, nojob, model(0), keep) \
  X(CharDestSc.szProfileName, 3150, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(CharDestSc.szDownloadName, 3232, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(CharDestSc.dwSrcType, 3314, s32, key(None), nobind, norange, nojob, zero, keep) \
  X(CharDestSc.reserved, 3318, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(ImageDestSc.szProfileName, 3322, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(ImageDestSc.szDownloadName, 3404, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(ImageDestSc.dwSrcType, 3486, s32, key(None), nobind, norange, nojob, zero, keep) \
  X(ImageDestSc.reserved, 3490, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(GraphDestSc.szProfileName, 3494, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(GraphDestSc.szDownloadName, 3576, utf16(41), key(None), nobind, norange, nojob, zero, keep) \
  X(GraphDestSc.dwSrcType, 3658, s32, key(None), nobind, norange, nojob, zero, keep) \
  X(GraphDestSc.reserved, 3662, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nImgEdge, 3666, u8, nokey, nobind, norange, job("Img_Edge"), model(0), keep) \
  X(nTextEdge, 3667, u8, nokey, nobind, norange, job("Text_Edge"), model(0), keep) \
  X(nGraphEdge, 3668, u8, nokey, nobind, norange, job("Graph_Edge"), model(0), keep) \
  X(bMatchPaperColor, 3669, u8, key(None), nobind, norange, nojob, model(0), keep) \
  X(nSimCMYKGray, 3670, s16, key(None), nobind, norange, nojob, model(0), keep) \
  X(nJpegCompressRatio, 3672, u8, key(None), nobind, norange, nojob, is(95), keep) \
  X(nJpegSamplingRate, 3673, u8, key(None), nobind, norange, nojob, is(2), keep) \
  X(nTTFont, 3674, u8, key(None), bind(U8, "FontSubstitute"), norange, nojob, zero, keep) \
  X(nFontDownLoad, 3675, u8, key(None), bind(U8, "FontDownload"), norange, nojob, model(0), keep) \
  X(SubTTFontName, 3676, rows(27, ansi(32)), key(None), nobind, norange, nojob, model(kBuiltinFontTable.ttFaces), keep) \
  X(bySubPrnFontIndex, 4540, rows(27, u8), key(None), nobind, norange, nojob, model(kBuiltinFontTable.printerFontIndexes), keep) \
  X(SubPrnFontName, 4567, rows(27, ansi(32)), key(None), nobind, norange, nojob, model(kBuiltinFontTable.printerFonts), keep) \
  X(reserved5431, 5431, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(SubFontEntryNum, 5432, u16, key(None), nobind, norange, nojob, model(kBuiltinFontTable.rows), countof(SubTTFontName)) \
  X(reserved5434, 5434, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(SubTTFontNameNumber, 5436, rows(27, s32), key(None), nobind, norange, nojob, model(kBuiltinFontTable.ttFaceSums), keep) \
  X(bPPTRmvWhiteBkg, 5544, s32, key(None), nobind, norange, nojob, zero, keep) \
  X(bRectOutMode, 5548, u8, key(None), nobind, norange, nojob, model(1), keep) \
  X(bUserAuthentication, 5549, u8, nokey, bind(U8, "UserAuthentication"), norange, nojob, zero, keep) \
  X(bAccountTracking, 5550, u8, nokey, bind(U8, "AccountTrack"), norange, nojob, zero, keep) \
  X(bEmailNotify, 5551, u8, nokey, bind(U8, "EmailNotify"), onoff, job("EmailNotify"), zero, keep) \
  X(szEmailAddress, 5552, ansi(129), nokey, nobind, norange, job("EmailAddress"), zero, keep) \
  X(nUserAuthType, 5681, u8, nokey, bind(U8, "UserAuthentication_RB"), norange, job("AccountTrack", "UserAuthentication"), zero, keep) \
  X(szRecipientUserName, 5682, utf16(81), nokey, nobind, norange, job("RecipientUserName"), zero, keep) \
  X(szRecipientPassword, 5844, bytes, nokey, nobind, norange, job("RecipientPassword"), zero, keep) \
  X(reserved5925, 5925, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(nRecipientPasswordLen, 5926, s16, nokey, nobind, norange, job("RecipientPassword"), zero, lengthof(szRecipientPassword)) \
  X(szDepartmentName, 5928, ansi(9), nokey, nobind, norange, job("DepartmentName"), zero, keep) \
  X(szDepartmentPassword, 5937, bytes, nokey, nobind, norange, job("DepartmentPassword"), zero, keep) \
  X(nDepartmentPasswordLen, 6010, s16, nokey, nobind, norange, job("DepartmentPassword"), zero, lengthof(szDepartmentPassword)) \
  X(szAccessNumber, 6012, ansi(5), nokey, nobind, norange, nojob, zero, keep) \
  X(reserved6017, 6017, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(CustomFields, 6020, bytes, nokey, nobind, norange, job("DepartmentPassword", "ExpenseCodePassword", "InpControlCount", "InpControlID", "InpControlType", "InpDateTimeDay", "InpDateTimeHour", "InpDateTimeMinute", "InpDateTimeMonth", "InpDateTimeTZHour", "InpDateTimeTZMinute", "InpDateTimeYear", "InpNumericValue", "InpSelectionID", "InpStringValue", "InpToggleValue", "InterimScreenID", "Password", "RecipientPassword", "UserAuthentication"), zero, countin(nFieldCount, Fields)) \
  X(bDraftPrint, 2245, u8, key(None), nobind, onoff, job("TonerSave"), zero, keep) \
  X(nLowDensity, 10472, u8, key(None), nobind, norange, nojob, zero, keep) \
  X(nSmoothing, 2244, u8, key(None), nobind, whileon(bSmoothing, list(OPTIONITEM144, SmoothingRows)), job("Smoothing"), model(1), keep) \
  X(sizServerPaper.cx, 10473, s16, key(None), nobind, norange, nojob, model(kBuiltinPaperMM.cx), keep) \
  X(sizServerPaper.cy, 10475, s16, key(None), nobind, norange, nojob, model(kBuiltinPaperMM.cy), keep) \
  X(bRotate270, 10477, u8, nokey, nobind, norange, nojob, zero, keep) \
  X(reserved10478, 10478, bytes, nokey, nobind, norange, nojob, is({128}), keep) \
  X(nPresetKind, 10479, u8, nokey, nobind, norange, nojob, zero, keep) \
  X(szPresetName, 10480, utf16(32), nokey, nobind, norange, nojob, zero, keep) \
  X(szHostProcessName, 10544, utf16(16), nokey, nobind, norange, nojob, zero, keep) \
  X(reserved10576, 10576, bytes, nokey, nobind, norange, nojob, zero, keep) \
  X(dwCheckSum, 10584, u32, nokey, nobind, norange, nojob, checksum, keep) \
  X(reserved10588, 10588, bytes, nokey, nobind, norange, nojob, zero, keep)

// The members of one per-tray record (PTINFO), for trays(n) rows: X(member, offset, form).
#define OEMDEV_PTINFO_FIELDS(X) \
  X(szKey, 0, ansi(32)) \
  X(nValue, 32, s32) \
  X(nPaperType2, 36, s16) \
  X(nPaperWeight, 38, s16) \
  X(nPaperColor, 40, s16) \
  X(nPaperPrePunched, 42, u8)
// clang-format on
