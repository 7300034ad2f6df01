#include <gtest/gtest.h>

#include "common/Failure.h"
#include "FailureCode.h"
#include "i18n/Languages.h"

namespace mirel {
namespace {

// A registry value "Language" of "9" must give a clear failure, not a read
// outside the table.
TEST(MessageTable, LookupOutsideTheTableFails) {
  Languages languages;
  languages.Messages.Set(6, 3, "Scenery Mirel");
  const struct {
    int number;
    int16_t language;
  } cases[] = {{6, 9}, {6, -1}, {6, 7}, {101, 0}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.number << " / " << c.language);
    languages.CurrentLanguage = c.language;
    const testing::RaisedFailure failure = testing::FailureOf([&] { languages.Message(c.number); });
    EXPECT_EQ(failure.code, ErrorCode::SubscriptOutOfRange);
  }
  languages.CurrentLanguage = 3;
  EXPECT_EQ(languages.Message(6), "Scenery Mirel");
  EXPECT_EQ(languages.Message(100), "");
}

}  // namespace
}  // namespace mirel
