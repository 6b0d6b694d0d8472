// A DSC-conforming document printed from its file as a stream: its header,
// prolog, setup and trailer are held, its pages are read one at a time as
// the job asks for them, so a document of any length prints in the memory
// of its largest page.
#pragma once

#include <string>
#include <vector>

#include "common/handles/handles.h"
#include "dsc_document.h"

class DscFile final : public DscPageSource {
 public:
  // False with the reason in *why (as ParseDscDocument gives it, or why the
  // file cannot be read).
  bool Open(const std::wstring& path, std::string* why);
  // The document without its pages' text (their labels only).
  const DscDocument& head() const { return head_; }
  size_t PageCount() const override { return places_.size(); }
  const DscPage& Page(size_t index) override;
  bool Healthy() const override { return healthy_; }

 private:
  FileHandle file_;
  DscDocument head_;
  std::vector<DscPagePlace> places_;
  DscPage current_;
  bool healthy_ = true;
};
