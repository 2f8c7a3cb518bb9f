#include "base/param_map.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ParamMap, RewritingAKeyKeepsItsFirstPlace) {
  ParamMap map;
  map.set("vel", ScalarValue{2});
  map.set("jump", ScalarValue{3});
  map.set("vel", ScalarValue{5});
  EXPECT_EQ(to_text(map), "{'vel': 5, 'jump': 3}");
}

TEST(ParamMap, MergeWritesInTheOtherMapsOrderAndReplacesNestedMapsWhole) {
  ParamMap inner_a;
  inner_a.set("gate_open", ScalarValue{true});
  inner_a.set("coin_enable", ScalarValue{true});
  ParamMap a;
  a.set_on_death(inner_a);
  a.set("vel", ScalarValue{1});

  ParamMap inner_b;
  inner_b.set("gate_open", ScalarValue{false});
  ParamMap b;
  b.set("jump", ScalarValue{2});
  b.set_on_death(inner_b);
  b.set("vel", ScalarValue{false});

  a.merge(b);
  EXPECT_EQ(to_text(a), "{'on_death': {'gate_open': False}, 'vel': False, 'jump': 2}");
}

TEST(ParamMap, FactorsReadAsNumbersWithDefaults) {
  ParamMap map;
  EXPECT_EQ(map.number_or("vel", 1), 1);
  map.set("vel", ScalarValue{false});
  map.set("jump", ScalarValue{true});
  map.set("coin", ScalarValue{-7});
  EXPECT_EQ(map.number_or("vel", 1), 0);
  EXPECT_EQ(map.number_or("jump", 1), 1);
  EXPECT_EQ(map.number_or("coin", 1), -7);
}

TEST(ParamMap, TextFormOfEveryKindOfValue) {
  ParamMap inner;
  inner.set("gate_open", ScalarValue{false});
  ParamMap map;
  map.set("vel", ScalarValue{2});
  map.set("coin_enable", ScalarValue{true});
  map.set_on_death(inner);
  EXPECT_EQ(to_text(map), "{'vel': 2, 'coin_enable': True, 'on_death': {'gate_open': False}}");
  EXPECT_EQ(to_text(ParamMap{}), "{}");
  EXPECT_EQ(to_text(ScalarValue{-9999999}), "-9999999");
}

TEST(ParamMap, TextFormReadsBack) {
  for (const std::string text : {"{}", "{'vel': 2, 'jump': True}", "{'vel': -3, 'on_death': {}}",
                                 "{'vel': 2, 'coin_enable': True, 'on_death': {'gate_open': False}}",
                                 "{'num_1': 99999999, 'jump': False}"}) {
    const auto map = parse_param_map(text);
    ASSERT_TRUE(map.has_value()) << text;
    EXPECT_EQ(to_text(*map), text);
  }
  const auto spaced = parse_param_map("  { 'vel' :2 ,'jump':True }  ");
  ASSERT_TRUE(spaced.has_value());
  EXPECT_EQ(to_text(*spaced), "{'vel': 2, 'jump': True}");
}

TEST(ParamMap, ValuesBeyondTheRangeAreRefusedSayingIt) {
  for (const auto& [text, value] : std::vector<std::pair<std::string, std::string>>{
           {"{'vel': 100000000}", "100000000"}, {"{'vel': -10000000}", "-10000000"},
           {"{'on_death': {'jump': 2147483648}}", "2147483648"}, {"{'jump': -99999999999999999999}", "-99999999999999999999"}}) {
    std::string problem;
    EXPECT_FALSE(parse_param_map(text, &problem).has_value()) << text;
    EXPECT_EQ(problem, "the value " + value + " is outside -9999999 to 99999999") << text;
  }
  EXPECT_TRUE(parse_param_map("{'vel': 99999999, 'jump': -9999999}").has_value());
}

TEST(ParamMap, MalformedTextIsRejected) {
  for (const std::string text :
       {"", "{", "vel: 2", "{'vel': 2,}", "{'vel' 2}", "{'Vel': 2}", "{'vel': true}", "{'vel': 2.5}",
        "{'vel': {'a': 1}}", "{'on_death': {'x': {'y': 1}}}", "{'vel': 2} trailing", "{'vel': 99999999999}"}) {
    EXPECT_FALSE(parse_param_map(text).has_value()) << text;
  }
}

TEST(ParamMap, EqualityComparesOrderAndNestedContents) {
  const auto a = parse_param_map("{'vel': 1, 'on_death': {'gate_open': True}}");
  const auto b = parse_param_map("{'vel': 1, 'on_death': {'gate_open': True}}");
  const auto c = parse_param_map("{'on_death': {'gate_open': True}, 'vel': 1}");
  EXPECT_EQ(*a, *b);
  EXPECT_FALSE(*a == *c);
}

}  // namespace
