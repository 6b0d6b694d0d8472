// The data compiler: a bad source stops it with file, line and reason;
// several files add to one section; an overlay folder replaces items of the
// same key and adds new ones, or replaces a section whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_writer.h"
#include "fixture.h"
#include "source_reader.h"

using namespace xqftest;

namespace {

// message is the expected start of the error, not all of it: the loops test it as a prefix.
struct BadSource {
  const char* source;
  const char* message;
};

TEST(CompilerErrors, BadSourcesNameFileLineAndReason) {
  // Field w, four bytes at 18, ends at 22 in a record of 20. A char[4] keeps one byte for the
  // terminator, so "abcd" does not fit, and 70000 is above the 32767 of an i16. The three-byte
  // character would fit char[8] and fails only for its code page. A range section without its
  // statement is reported at the section's own line.
  const BadSource cases[] = {
      {"Ver_Basic \"6\"\n", "t.xqs:1: statement outside a [section]"},
      {"[Version] strings\nABCDEFGHIJKLMNOPQRSTUVWXYZ0123456 \"x\"\n",
       "t.xqs:2: key \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456\" is longer than 31 characters"},
      {"[Version] strings\n\nA \"open\n", "t.xqs:3: text has no closing quote"},
      {"[Version] strings\nA \"6\"\nA \"7\"\n", "t.xqs:3: \"A\" is already in [Version] at t.xqs:2"},
      {"[Version] list\n", "t.xqs:1: unknown section kind list"},
      {"[P] records Nowhere\n", "t.xqs:1: layout Nowhere is not declared"},
      {"[layout L] 20 head\nw i16 @16\n[P] records L\nA w=70000\n", "t.xqs:4: number 70000 is out of range"},
      {"[layout L] 20 head\nw i16 @16\n[P] records L\nA h=1\n", "t.xqs:4: layout L has no field h"},
      {"[layout L] 20 head\nw i16 @16\n[P] records L\nA w=12x\n", "t.xqs:4: \"12x\" is not a number"},
      {"[layout L] 20 head\nw i32 @18\n", "t.xqs:2: field w ends at 22, behind the record size 20"},
      {"[layout L] 20 head\nw i32 @8\n", "t.xqs:2: field w overlaps the 16-byte item head"},
      {"[layout L] 40 head\nc char[4] @16\n[P] records L\nA c=\"abcd\"\n",
       "t.xqs:4: text of c \"abcd\" is longer than 3"},
      {"[layout L] 40 head\nc char[8] @16\n[P] records L\nA c=\"\xE6\x97\xA5\"\n",
       "t.xqs:4: text has characters outside the single-byte code page 1252"},
      {"[Version] strings\nA \"\xFF\xFE\"\n", "t.xqs:2: text is not valid UTF-8"},
      {"[DevInfo] table\nName\n", "t.xqs:2: a table row is written: name value"},
      {"[DevInfo] table\nName \"a value of more than thirty-one characters\"\n",
       "t.xqs:2: row value is longer than 31 characters"},
      {"[Copies] range\nrange min=1 maximum=3\n", "t.xqs:2: layout Range has no field maximum"},
      {"[Copies] range\nA \"x\"\n", "t.xqs:1: [Copies] has no range statement"},
      {"[M] macros\nentry E\n", "t.xqs:1: a macros section does not belong in this file"},
      {"   continued\n", "t.xqs:1: continuation line without a statement before it"},
  };
  for (const auto& c : cases) {
    // CompileError returns an empty string when the source compiles, so a case that is wrongly
    // accepted fails the prefix check.
    std::string message = CompileError(c.source);
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << "source:\n" << c.source << "\ngot: " << message;
  }
}

TEST(CompilerErrors, TextLongerThan290UnitsIsRefused) {
  // 291 is one past the limit and 290 the last length that fits; each x is one UTF-16 unit.
  std::string source = "[T] strings\nLong \"" + std::string(291, 'x') + "\"\n";
  EXPECT_EQ(CompileError(source), "t.xqs:2: text is longer than 290 UTF-16 units");
  source = "[T] strings\nLong \"" + std::string(290, 'x') + "\"\n";
  EXPECT_EQ(CompileError(source), "");
}

TEST(CompilerErrors, ConstraintRulesMustBeEvaluable) {
  const BadSource cases[] = {
      {"[R] rules\ncond A eq B\n", "t.xqs:2: cond before any rule of [R]"},
      {"[R] rules\nrule 1099 A\n", "t.xqs:2: rule kind 1099 is not 1022 to 1025"},
      {"[R] rules\nrule forced A B\ncond C like D\n", "t.xqs:3: unknown comparison like"},
      {"[R] rules\nrule forced A B\ncond C eq D\nexpr 0 1 and\n",
       "t.xqs:2: the rule's expression names condition 1 of 1"},
      {"[R] rules\nrule forced A B\ncond C eq D\nexpr 0 and\n",
       "t.xqs:2: the rule's expression combines results it does not have"},
      {"[R] rules\nrule forced A B\ncond C eq D\nexpr 0 0\n", "t.xqs:2: the rule's expression must leave one result"},
      {"[R] rules\nrule forced A B\naction explode\n", "t.xqs:3: unknown action explode"},
  };
  for (const auto& c : cases) {
    std::string message = CompileError(c.source, xqfc::FileForm::Constraint);
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << "source:\n" << c.source << "\ngot: " << message;
  }
}

TEST(CompilerErrors, MacroLinesBelongToAnEntryAndFitTheirField) {
  EXPECT_EQ(CompileError("[M] macros\nline A 'x'\n", xqfc::FileForm::Macro), "t.xqs:2: line before any entry of [M]");
  EXPECT_EQ(CompileError("[M] macros\nentry E\nline A '" + std::string(512, 'x') + "'\n", xqfc::FileForm::Macro),
            "t.xqs:3: macro line is longer than 511 bytes");
  // One byte over again, but for a lower limit: [Macro] allows 255 bytes a line where [M] allows
  // 511.
  EXPECT_EQ(CompileError("[Macro] macros\nentry E\nline A '" + std::string(256, 'x') + "'\n", xqfc::FileForm::Macro),
            "t.xqs:3: macro line is longer than 255 bytes");
  std::string entries = "[BeginPage] macros\n";
  for (int i = 0; i <= 512; ++i) entries += "entry E" + std::to_string(i) + "\n";
  EXPECT_EQ(CompileError(entries, xqfc::FileForm::Macro), "t.xqs:514: [BeginPage] holds more than 512 entries");
}

// The first folder is the base and a later one overlays it; the files of one folder count as one
// layer. A fault in the sources comes out as xqfc::SourceError.
xqfc::Output Build(const std::vector<std::vector<xqfc::SourceFile>>& folders) {
  return xqfc::WriteFile(xqfc::BuildModel(xqfc::FileForm::Xqf, {}, folders));
}

// The texts of a strings section's items, in the file's order.
std::vector<std::wstring> SectionTexts(XQFHANDLE* f, const char* section) {
  std::vector<std::wstring> texts;
  XqfItems items;
  if (!XqfOpenItems(f, section, &items)) return texts;
  for (DWORD i = 0; i < items.count; ++i) {
    xqf::ItemHead head{};
    WCHAR text[32] = {};
    // An item whose head cannot be read still adds an empty text, so the list keeps one entry per
    // item and the fault shows in the comparison.
    if (XqfReadItemHead(f, XqfItemAt(f, items, i), &head)) XqfReadStringW(f, head.textW, text, 32);
    texts.emplace_back(text);
  }
  return texts;
}

TEST(CompilerFolders, FilesAddToOneSectionAndOverlaysReplaceByKey) {
  std::vector<xqfc::SourceFile> base = {
      {"base/10.xqs", "[Texts] strings\nA \"base a\"\nB \"base b\"\n[DevInfo] table\nColorDevice FALSE\n"},
      {"base/20.xqs", "[Texts] strings\nC \"base c\"\n"},
  };
  std::vector<xqfc::SourceFile> overlay = {
      {"color/10.xqs",
       "[Texts] strings\nB \"color b\"\nD \"color d\"\n[DevInfo] table\ncolordevice TRUE\n"
       "[ColorOnly] strings\nX \"x\"\n"},
  };
  xqfc::Output out = Build({base, overlay});
  TempXqf f(out.file);
  // B is replaced where it stood, between A and the second base file's C, and the new key D goes
  // to the end.
  EXPECT_EQ(SectionTexts(f, "Texts"), (std::vector<std::wstring>{L"base a", L"color b", L"base c", L"color d"}));
  char value[32];
  EXPECT_TRUE(XqfFindTableValue(f, "DevInfo", "ColorDevice", value, sizeof value));
  EXPECT_STREQ(value, "TRUE");
  XqfRows rows;
  XqfOpenRows(f, "DevInfo", sizeof(xqf::TableRow), &rows);
  // The overlay wrote colordevice in lower case; a single row shows that it matched ColorDevice
  // and replaced it instead of adding a second.
  EXPECT_EQ(rows.count, 1u);
  EXPECT_NE(XqfFindSection(f, "ColorOnly"), 0u);

  // The same key twice within the overlay is still a fault.
  overlay.push_back({"color/20.xqs", "[Texts] strings\nB \"again\"\n"});
  try {
    Build({base, overlay});
    ADD_FAILURE() << "no error";
  } catch (const xqfc::SourceError& e) {
    // The earlier place named is color/10.xqs, not the base: replacing the base's B is allowed, a
    // second B within the same folder is not.
    EXPECT_STREQ(e.what(), "color/20.xqs:2: \"B\" is already in [Texts] at color/10.xqs:2");
  }
}

// An overlay section written "whole" replaces the base's items with its own,
// in its own order, across all the overlay's files; a base folder cannot.
TEST(CompilerFolders, AnOverlayReplacesASectionWhole) {
  std::vector<xqfc::SourceFile> base = {
      {"base/10.xqs", "[Texts] strings\nA \"base a\"\nB \"base b\"\nC \"base c\"\n[Other] strings\nK \"kept\"\n"},
  };
  std::vector<xqfc::SourceFile> overlay = {
      {"fixture/10.xqs", "[Texts] strings whole\nC \"over c\"\nA \"over a\"\n"},
      {"fixture/20.xqs", "[Texts] strings whole\nD \"over d\"\n"},
  };
  TempXqf f(Build({base, overlay}).file);
  // B is gone because no overlay file has it. The second file's "whole" adds D to the first file's
  // items and does not replace them, as both belong to one overlay.
  EXPECT_EQ(SectionTexts(f, "Texts"), (std::vector<std::wstring>{L"over c", L"over a", L"over d"}));
  EXPECT_EQ(SectionTexts(f, "Other"), std::vector<std::wstring>{L"kept"});

  try {
    Build({{{"base/10.xqs", "[Texts] strings whole\nA \"a\"\n"}}});
    ADD_FAILURE() << "no error";
  } catch (const xqfc::SourceError& e) {
    EXPECT_STREQ(e.what(), "base/10.xqs:1: only an overlay replaces a section whole");
  }
}

TEST(CompilerFolders, SectionOfAnotherKindInAnotherFileIsRefused) {
  try {
    // Both files are in one folder, where sections of the same name are joined, so their kinds
    // must agree; the later file is the one reported.
    Build({{{"a.xqs", "[S] strings\nA \"a\"\n"}, {"b.xqs", "[S] table\nA a\n"}}});
    ADD_FAILURE() << "no error";
  } catch (const xqfc::SourceError& e) {
    EXPECT_STREQ(e.what(), "b.xqs:1: section [S] was declared at a.xqs:1 as another kind or layout");
  }
}

}  // namespace
