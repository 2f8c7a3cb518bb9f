// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/safeeval.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using dev_mode::safeeval;

namespace {

struct Case {
  std::string text;
  std::optional<ScalarValue> expected;
};

std::string shown(const std::optional<ScalarValue>& value) { return value ? to_text(*value) : "no value"; }

const std::optional<ScalarValue> no_value = std::nullopt;
ScalarValue integer(std::int32_t n) { return n; }

}  // namespace

TEST(Safeeval, TextsGiveTheirValues) {
  const Case cases[] = {
      // numbers and signs
      {"10", integer(10)},
      {"2+-1", integer(1)},
      {"--2", integer(2)},
      {"-+-2", integer(2)},
      {"2--2", integer(4)},
      {"5-2-1", integer(2)},
      {"-0", integer(0)},
      {"0", integer(0)},
      {"00", integer(0)},
      {"99999999", integer(99999999)},
      {"-9999999-9999999", integer(-19999998)},
      {"05", no_value},
      {"007", no_value},
      // chains compare neighbouring sums and stop at the first unequal pair
      {"1==1", true},
      {"1==1==1", true},
      {"2==2==1", false},
      {"1==2==1", false},
      {"1==1+1", false},
      {"2==1+1", true},
      {"0==0", true},
      {"-2==0-2", true},
      // "not" binds loosest, and gives a truth value
      {" not 0", true},
      {" not 5", false},
      {" not  not 1", true},
      {" not  not 0", false},
      {" not 1+1", false},
      {" not 1-1", true},
      {" not 1==2", true},
      {"not 0", true},
      // names give no value once reached, and only then
      {"Vel", no_value},
      {"1+Vel", no_value},
      {"Vel==2", no_value},
      {"1==1==Vel", no_value},
      {"1==2==Vel", false},
      {" not 1==2==Vel", true},
      {" not Vel", no_value},
      {"VelCoin", no_value},
      {"Vel2", no_value},
      {"-Num_2", no_value},
      // malformed texts, settled before anything is evaluated
      {"2Vel", no_value},
      {"1==2==2Vel", no_value},
      {"1==2==05", no_value},
      {"2 not 1", no_value},
      {"1== not 1", no_value},
      {"1+ not 0", no_value},
      {"2-", no_value},
      {"-", no_value},
      {"==2", no_value},
      {"2==", no_value},
      {"2====2", no_value},
      {"2=2", no_value},
      {"1 2", no_value},
      {" not ", no_value},
      {"", no_value},
      {"   ", no_value},
      {"2*3", no_value},
      {"2\t", no_value},
      {"_x", no_value},
      {"2_", no_value},
  };
  for (const Case& c : cases) {
    const auto result = safeeval(c.text);
    EXPECT_EQ(result, c.expected) << "text \"" << c.text << "\" gave " << shown(result) << ", expected "
                                  << shown(c.expected);
  }
}

TEST(Safeeval, TheKindOfTheResultFollowsTheText) {
  // A chain of one sum is an integer even when it is 0 or 1; "==" or "not" make a truth value.
  EXPECT_TRUE(std::holds_alternative<std::int32_t>(*safeeval("1")));
  EXPECT_TRUE(std::holds_alternative<std::int32_t>(*safeeval("1-1")));
  EXPECT_TRUE(std::holds_alternative<bool>(*safeeval("1==1")));
  EXPECT_TRUE(std::holds_alternative<bool>(*safeeval(" not 0")));
}

TEST(Safeeval, TextsFromOffTheBoardNeitherOverflowNorExhaustTheStack) {
  // Far longer than any row of blocks can spell.
  EXPECT_EQ(safeeval("99999999999999999999999"), no_value);
  EXPECT_EQ(safeeval("2147483647"), ScalarValue{2147483647});
  EXPECT_EQ(safeeval("2147483647+1"), no_value);
  EXPECT_EQ(safeeval("0-2147483647-1"), ScalarValue{std::numeric_limits<std::int32_t>::min()});
  EXPECT_EQ(safeeval("0-2147483647-2"), no_value);
  EXPECT_EQ(safeeval(std::string(200000, '-') + "2"), ScalarValue{2});
  std::string many_nots;
  for (int i = 0; i < 100000; ++i) many_nots += " not ";
  EXPECT_EQ(safeeval(many_nots + "1"), ScalarValue{true});
}
