// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/safeeval.hpp"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace dev_mode {
namespace {

// Board texts never leave this range by far; a text from elsewhere that would overflow the
// game's 32-bit integers has no value instead.
constexpr std::int64_t smallest_value = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t largest_value = std::numeric_limits<std::int32_t>::max();

enum class TokenKind { Number, Name, Not, Equals, Plus, Minus };

struct Token {
  TokenKind kind;
  std::int64_t number = 0;
};

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_word_char(char c) { return is_letter(c) || is_digit(c) || c == '_'; }

// The tokens of the text, or nothing when some character cannot start or continue a token.
std::optional<std::vector<Token>> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ') {
      ++at;
    } else if (is_digit(c)) {
      const std::size_t start = at;
      while (at < text.size() && is_digit(text[at])) ++at;
      const std::string_view digits = text.substr(start, at - start);
      // Leading zeros are allowed only in a run of zeros alone ("00"), and a number may not
      // run into a word ("2Vel").
      if (digits.front() == '0' && digits.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
      if (at < text.size() && is_letter(text[at])) return std::nullopt;
      std::int64_t value = 0;
      const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (error != std::errc() || stop != digits.data() + digits.size() || value > largest_value) return std::nullopt;
      tokens.push_back({TokenKind::Number, value});
    } else if (is_letter(c)) {
      const std::size_t start = at;
      while (at < text.size() && is_word_char(text[at])) ++at;
      const bool negation = text.substr(start, at - start) == "not";
      tokens.push_back({negation ? TokenKind::Not : TokenKind::Name});
    } else if (text.substr(at, 2) == "==") {
      at += 2;
      tokens.push_back({TokenKind::Equals});
    } else if (c == '+' || c == '-') {
      ++at;
      tokens.push_back({c == '+' ? TokenKind::Plus : TokenKind::Minus});
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

// One operand with the signs in front of it: a number, or a name (which has no value).
struct Term {
  bool negated = false;
  bool is_name = false;
  std::int64_t number = 0;
};

// Terms joined by "+" or "-": each term's sign is folded into the term itself.
using Sum = std::vector<Term>;

struct Expression {
  int negations = 0;       // leading "not"s
  std::vector<Sum> chain;  // sums joined by "=="
};

// Reads the whole token list as one expression, or nothing when it is not one. Signs and
// "not"s are counted in loops, so a long run of them cannot exhaust the stack.
class Parser {
 public:
  explicit Parser(const std::vector<Token>& tokens) : tokens_(tokens) {}

  std::optional<Expression> expression() {
    Expression parsed;
    while (next_is(TokenKind::Not)) {
      ++at_;
      ++parsed.negations;
    }
    do {
      auto sum = read_sum();
      if (!sum) return std::nullopt;
      parsed.chain.push_back(std::move(*sum));
    } while (take(TokenKind::Equals));
    if (at_ != tokens_.size()) return std::nullopt;
    return parsed;
  }

 private:
  std::optional<Sum> read_sum() {
    Sum sum;
    bool subtract = false;
    do {
      auto term = read_signed_operand();
      if (!term) return std::nullopt;
      term->negated = term->negated != subtract;
      sum.push_back(*term);
      subtract = next_is(TokenKind::Minus);
    } while (take(TokenKind::Plus) || take(TokenKind::Minus));
    return sum;
  }

  std::optional<Term> read_signed_operand() {
    Term term;
    for (; next_is(TokenKind::Plus) || next_is(TokenKind::Minus); ++at_) {
      if (tokens_[at_].kind == TokenKind::Minus) term.negated = !term.negated;
    }
    if (next_is(TokenKind::Number)) {
      term.number = tokens_[at_++].number;
      return term;
    }
    if (next_is(TokenKind::Name)) {
      ++at_;
      term.is_name = true;
      return term;
    }
    return std::nullopt;
  }

  bool next_is(TokenKind kind) const { return at_ < tokens_.size() && tokens_[at_].kind == kind; }
  bool take(TokenKind kind) {
    if (!next_is(kind)) return false;
    ++at_;
    return true;
  }

  const std::vector<Token>& tokens_;
  std::size_t at_ = 0;
};

// Left to right; a name, or a step beyond the 32-bit range, gives no value.
std::optional<std::int64_t> evaluate(const Sum& sum) {
  std::int64_t total = 0;
  for (const Term& term : sum) {
    if (term.is_name) return std::nullopt;
    total += term.negated ? -term.number : term.number;
    if (total < smallest_value || total > largest_value) return std::nullopt;
  }
  return total;
}

// a == b == c holds when each neighbouring pair is equal; the sums after the first unequal
// pair are never evaluated, so a name there does not spoil the result.
std::optional<ScalarValue> evaluate_chain(const std::vector<Sum>& chain) {
  auto previous = evaluate(chain.front());
  if (!previous) return std::nullopt;
  if (chain.size() == 1) return ScalarValue{static_cast<std::int32_t>(*previous)};
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const auto current = evaluate(chain[i]);
    if (!current) return std::nullopt;
    if (*current != *previous) return ScalarValue{false};
    previous = current;
  }
  return ScalarValue{true};
}

}  // namespace

bool truthy(const ScalarValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  return std::get<std::int32_t>(value) != 0;
}

std::optional<ScalarValue> safeeval(std::string_view text) noexcept {
  try {
    const auto tokens = tokenize(text);
    if (!tokens) return std::nullopt;
    const auto parsed = Parser(*tokens).expression();
    if (!parsed) return std::nullopt;
    const auto value = evaluate_chain(parsed->chain);
    if (!value || parsed->negations == 0) return value;
    // "not" binds loosest: it negates the truth of everything after it.
    const bool odd = parsed->negations % 2 == 1;
    return ScalarValue{truthy(*value) != odd};
  } catch (...) {
    // Only running out of memory can land here; an expression that cannot be worked out has no value.
    return std::nullopt;
  }
}

}  // namespace dev_mode
