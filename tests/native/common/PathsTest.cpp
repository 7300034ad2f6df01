#include <gtest/gtest.h>

#include "common/Paths.h"

namespace mirel {
namespace {

TEST(WithTrailingBackslash, LooksOnlyAtTheLastCharacter) {
  EXPECT_EQ(WithTrailingBackslash(""), "\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\"), "C:\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\FS6"), "C:\\FS6\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\FS6\\\\"), "C:\\FS6\\\\");
  EXPECT_EQ(WithTrailingBackslash("D:"), "D:\\");
}

TEST(TrimBlanks, RemovesBlanksOnlyAndKeepsInnerOnes) {
  EXPECT_EQ(TrimBlanks("  two  words  "), "two  words");
  EXPECT_EQ(TrimBlanks("\tname\t"), "\tname\t");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(""), "");
}

TEST(UpperAscii, KeepsBytesAboveAsciiInPlace) {
  EXPECT_EQ(UpperAscii("/installdir\xE9"), "/INSTALLDIR\xE9");
  EXPECT_EQ(LowerAscii("Scenery MIREL"), "scenery mirel");
}

}  // namespace
}  // namespace mirel
