// The model's edit-field definitions, read from the ZEPLOR_D.XQF of the
// test's working folder as the attach reads them, for the life of the
// object (freed again, so later tests of the program see none).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/sheet/fields/edit_field_defs.h"

class ModelEditFields {
 public:
  ModelEditFields() {
    if (XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF")) {
      LoadEditFieldDefs(file);
      XqfClose(file);
      loaded_ = true;
    }
  }
  ~ModelEditFields() { FreeEditFieldDefs(); }
  ModelEditFields(const ModelEditFields&) = delete;
  ModelEditFields& operator=(const ModelEditFields&) = delete;
  bool Loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};

// A text typed into an edit and what the edit keeps of it.
struct TypedText {
  int id;
  std::wstring typed, kept;
};

// Puts each text into its edit of `view`, lets `react(id)` do what the
// dialog does on EN_UPDATE, and expects what the edit then holds.
template <typename View, typename React>
void ExpectTypedTexts(View& view, std::initializer_list<TypedText> cases, React react) {
  for (const TypedText& c : cases) {
    view.SetText(c.id, c.typed);
    react(c.id);
    EXPECT_EQ(view.GetText(c.id), c.kept) << c.id;
  }
}
