// The job column of the settings record's field list names what of the PJL
// header each field decides: every name there is an entry with a rule of
// its own or a value the templates can hold, so the column cannot drift
// from the rules it describes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/oemdev/oemdev_fields.h"
#include "cps/umode/macro/value_table.h"
#include "cps/umode/pjl/header_rules.h"

namespace {

struct JobRow {
  const char* member;
  std::vector<const char*> names;
};

#define JOB_ROW(member, offset, form, key, bind, range, job, init, clean) JobRow{#member, {OEMDEV_JOB(job)}},
const JobRow kRows[] = {OEMDEV_FIELDS(JOB_ROW)};
#undef JOB_ROW

TEST(RecordJobNames, EveryNameIsAHeaderRuleOrATemplateValue) {
  size_t named = 0;
  for (const JobRow& row : kRows) {
    for (const char* name : row.names) {
      ++named;
      EXPECT_TRUE(HasHeaderRule(name) || FindValueRule(name) != nullptr)
          << row.member << " names \"" << name << "\", which is neither a header entry with a rule nor a value";
    }
  }
  EXPECT_GT(named, 0u);
}

TEST(RecordJobNames, TheLookupsRefuseWhatTheyDoNotKnow) {
  EXPECT_TRUE(HasHeaderRule("Finish"));
  EXPECT_FALSE(HasHeaderRule("Embeded_Finish"));
  EXPECT_FALSE(HasHeaderRule(nullptr));
  EXPECT_EQ(FindValueRule("NoSuchValue"), nullptr);
}

}  // namespace
