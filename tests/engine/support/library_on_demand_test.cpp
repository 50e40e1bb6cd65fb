/*
 * Looks up functions in shared libraries by name and checks that a failed lookup gives a null
 * pointer and that the first failure is the one reported.
 */
#include "engine/support/library_on_demand.h"

#include <gtest/gtest.h>

namespace {

using engine::LibraryOnDemand;

TEST(LibraryOnDemand, FindsWhatALibraryHasAndNamesWhatFailedFirst) {
  LibraryOnDemand c("libc.so.6");
  size_t (*length)(const char*) = nullptr;
  c.Find(length, "strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("four"), 4u);
  EXPECT_TRUE(c.Complete());

  // Starts out non-null, so the null below proves that a failed Find overwrites the pointer.
  void (*missing)() = [] {};
  c.Find(missing, "hangtime_no_such_function");
  EXPECT_EQ(missing, nullptr);
  c.Find(missing, "hangtime_nor_this_one");
  EXPECT_FALSE(c.Complete());
  EXPECT_EQ(c.Error(), "libc.so.6 lacks hangtime_no_such_function");

  LibraryOnDemand absent("libhangtime-absent.so.1");
  absent.Find(length, "strlen");
  EXPECT_EQ(length, nullptr);
  EXPECT_FALSE(absent.Complete());
  EXPECT_NE(absent.Error().find("libhangtime-absent.so.1"), std::string::npos);
}

}  // namespace
