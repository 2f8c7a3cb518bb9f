// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/board_planner.hpp"

#include "base/actions.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <utility>

namespace dev_mode {

bool Plan::starts_over() const { return !keys.empty() && actions::pressed(keys.front(), Action::Reset); }

bool PlanGoal::met_by(const ParamMap& said) const {
  if (exact) return said == map;
  return jump_factor(said) == jump_factor(map) && run_factor(said) == run_factor(map);
}

namespace {

// The presses that can change something, by their keys, in the order they are tried: walking,
// taking or letting go, and R only from the plan's first board (later it could only be a detour).
const std::array<SDL_Keycode, 10> plan_keys = [] {
  using enum Action;
  std::array<SDL_Keycode, 10> keys{};
  std::ranges::transform(
      std::array{WalkUp, WalkLeft, WalkDown, WalkRight, TakeUp, TakeDown, TakeLeft, TakeRight, TakeNext, Reset},
      keys.begin(), actions::key_of);
  return keys;
}();
constexpr std::uint8_t start_over_key = 9;
constexpr std::array<PlayerDir, 4> sides = {PlayerDir::Up, PlayerDir::Right, PlayerDir::Down, PlayerDir::Left};

constexpr int cell_bits = 6;  // a cell of the 9 x 6 board
// The guide keeps a bit for each block, and the avatar always stands on a cell without one.
static_assert(grid_size.x * grid_size.y <= 64, "a board's blocks fit the guide's 64-bit masks");
constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

// How much more the guide's guess weighs than the presses made, in halves, in the second
// guided round, which looks only at plans shorter than the first one's (PlanLimits has the
// first's): less eager, it often finds one.
constexpr std::uint32_t shortening_weight_in_halves = 3;
constexpr std::size_t guided_rounds = 2;

bool fixed_in_place(const Block& block) { return block.locked || block.type == BlockType::No; }
bool ends_a_row(BlockType type) { return type == BlockType::Empty || type == BlockType::No; }
bool is_piece(const Block& block) { return !fixed_in_place(block) && block.type != BlockType::Empty; }

void put_bits(std::uint64_t* words, std::size_t bit, std::uint64_t value, int width) {
  words[bit / 64] |= value << (bit % 64);
  if (bit % 64 + static_cast<std::size_t>(width) > 64) words[bit / 64 + 1] |= value >> (64 - bit % 64);
}

std::uint64_t get_bits(const std::uint64_t* words, std::size_t bit, int width) {
  std::uint64_t value = words[bit / 64] >> (bit % 64);
  if (bit % 64 + static_cast<std::size_t>(width) > 64) value |= words[bit / 64 + 1] << (64 - bit % 64);
  return value & ((std::uint64_t{1} << width) - 1);
}

// Most states are one word: a plain loop beats a call to compare memory.
bool same_words(const std::uint64_t* a, const std::uint64_t* b, std::size_t words) {
  for (std::size_t i = 0; i < words; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

int manhattan(int a, int b, int width) { return std::abs(a % width - b % width) + std::abs(a / width - b / width); }

// A board and avatar packed into a few words: the cell of every movable block, those of one
// kind in the order of their cells (blocks of a kind are interchangeable, so two boards that
// differ only by which Num_2 stands where are one), then the avatar's cell, held side and hold.
class StateCoder {
 public:
  explicit StateCoder(const Grid& grid) : width_(grid.width), height_(grid.height) {
    group_of_.fill(-1);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const Block& block = grid.block_at(x, y);
        if (!is_piece(block)) continue;
        int& group = group_of_[static_cast<std::size_t>(block.type)];
        if (group < 0) {
          group = static_cast<int>(kinds_.size());
          kinds_.push_back(block.type);
          counts_.push_back(0);
        }
        ++counts_[static_cast<std::size_t>(group)];
      }
    }
    int first = 0;
    for (std::size_t group = 0; group < kinds_.size(); ++group) {
      firsts_.push_back(first);
      for (int i = 0; i < counts_[group]; ++i) piece_groups_.push_back(static_cast<int>(group));
      first += counts_[group];
    }
    pieces_ = first;
    board_bits_ = static_cast<std::size_t>(pieces_) * cell_bits;
    words_ = (board_bits_ + cell_bits + 3 + 63) / 64;
  }

  std::size_t words() const { return words_; }
  int pieces() const { return pieces_; }
  int width() const { return width_; }
  int cells() const { return width_ * height_; }
  int group_of(BlockType kind) const { return group_of_[static_cast<std::size_t>(kind)]; }
  int group_of_piece(int piece) const { return piece_groups_[static_cast<std::size_t>(piece)]; }
  BlockType kind_of_group(int group) const { return kinds_[static_cast<std::size_t>(group)]; }
  int count(int group) const { return counts_[static_cast<std::size_t>(group)]; }
  int first(int group) const { return firsts_[static_cast<std::size_t>(group)]; }

  // Whether a board holds exactly these movable blocks, the fixed cells as in the first.
  bool same_blocks(const Grid& first, const DevScene::BoardState& other) const {
    std::vector<int> seen(kinds_.size(), 0);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const Block& block = other.cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        const Block& was = first.block_at(x, y);
        if (fixed_in_place(block) != fixed_in_place(was) || (fixed_in_place(block) && block != was)) return false;
        if (!is_piece(block)) continue;
        const int group = group_of(block.type);
        if (group < 0 || ++seen[static_cast<std::size_t>(group)] > count(group)) return false;
      }
    }
    return seen == counts_;
  }

  void encode(const Grid& grid, const DevPlayer& player, std::uint64_t* out) const {
    std::fill(out, out + words_, 0);
    std::array<int, block_type_count + 1> placed{};
    int cell = 0;
    for (const std::vector<Block>& row : grid.grid) {
      for (const Block& block : row) {
        if (is_piece(block)) {
          const int group = group_of(block.type);
          const int slot = first(group) + placed[static_cast<std::size_t>(group)]++;
          put_bits(out, static_cast<std::size_t>(slot) * cell_bits, static_cast<std::uint64_t>(cell), cell_bits);
        }
        ++cell;
      }
    }
    put_avatar(player, out);
  }

  // The same board with the avatar as it stands now.
  void encode_avatar(const std::uint64_t* board, const DevPlayer& player, std::uint64_t* out) const {
    std::copy_n(board, words_, out);
    for (std::size_t bit = board_bits_; bit < board_bits_ + cell_bits + 3; ++bit) out[bit / 64] &= ~(std::uint64_t{1} << (bit % 64));
    put_avatar(player, out);
  }

  // Lays the state on a board that holds these blocks; laid keeps the cells with blocks on
  // them, so the next state is laid by clearing only those.
  void decode(const std::uint64_t* in, Grid& grid, DevPlayer& player, std::vector<int>& laid) const {
    for (int cell : laid) grid.grid[static_cast<std::size_t>(cell / width_)][static_cast<std::size_t>(cell % width_)] = Block{};
    laid.clear();
    for (int piece = 0; piece < pieces_; ++piece) {
      const int cell = cell_of(in, piece);
      grid.grid[static_cast<std::size_t>(cell / width_)][static_cast<std::size_t>(cell % width_)] =
          Block{kind_of_group(group_of_piece(piece)), false};
      laid.push_back(cell);
    }
    const int avatar = avatar_cell(in);
    player.x = avatar % width_;
    player.y = avatar / width_;
    const std::uint64_t hold = get_bits(in, board_bits_ + cell_bits, 3);
    player.select_dir = sides[hold & 3];
    player.selected = (hold & 4) != 0;
  }

  void put_avatar(const DevPlayer& player, std::uint64_t* out) const {
    put_bits(out, board_bits_, static_cast<std::uint64_t>(player.y * width_ + player.x), cell_bits);
    const auto side = static_cast<std::uint64_t>(std::ranges::find(sides, player.select_dir) - sides.begin());
    put_bits(out, board_bits_ + cell_bits, side | (player.selected ? 4U : 0U), 3);
  }

  int cell_of(const std::uint64_t* state, int piece) const {
    return static_cast<int>(get_bits(state, static_cast<std::size_t>(piece) * cell_bits, cell_bits));
  }
  int avatar_cell(const std::uint64_t* state) const { return static_cast<int>(get_bits(state, board_bits_, cell_bits)); }

  // Whether two states hold the same board, wherever the avatar stands.
  bool same_board(const std::uint64_t* a, const std::uint64_t* b) const {
    const std::size_t whole = board_bits_ / 64;
    const std::uint64_t last_mask = (std::uint64_t{1} << (board_bits_ % 64)) - 1;
    return std::equal(a, a + whole, b) && (board_bits_ % 64 == 0 || ((a[whole] ^ b[whole]) & last_mask) == 0);
  }

  // The board part of a one-word state, for the memo of what boards say.
  std::uint64_t board_word(const std::uint64_t* state) const {
    return board_bits_ >= 64 ? state[0] : state[0] & ((std::uint64_t{1} << board_bits_) - 1);
  }

 private:
  int width_;
  int height_;
  std::array<int, block_type_count + 1> group_of_{};
  std::vector<BlockType> kinds_;
  std::vector<int> counts_;
  std::vector<int> firsts_;
  std::vector<int> piece_groups_;
  int pieces_ = 0;
  std::size_t board_bits_ = 0;
  std::size_t words_ = 0;
};

// Every state seen, packed side by side, with the fewest presses it was reached by and the
// press it was reached with, and an open-addressing index over them.
class StateTable {
 public:
  // Room for the states a round may keep is made at once: growing later would copy every state
  // kept so far in one step, longer than a frame's slice of the search. The memory is only
  // reserved: its pages are touched as states fill them.
  StateTable(std::size_t words, std::size_t most_states) : words_(words) {
    make_slots(std::bit_ceil(2 * most_states + 2));
    states_.reserve(most_states * words);
    parents_.reserve(most_states);
    keys_.reserve(most_states);
    presses_.reserve(most_states);
  }

  std::size_t size() const { return parents_.size(); }
  const std::uint64_t* state(std::uint32_t index) const { return &states_[std::size_t{index} * words_]; }
  std::uint32_t presses(std::uint32_t index) const { return presses_[index]; }

  // The state's index, and whether it is new.
  std::pair<std::uint32_t, bool> insert(const std::uint64_t* state, std::uint32_t parent, std::uint8_t key,
                                        std::uint32_t presses) {
    if (2 * (size() + 1) > slot_count_) grow();
    const std::size_t slot = find_slot(state);
    if (slots_[slot] != empty_slot) return {slots_[slot] - 1, false};
    const auto index = static_cast<std::uint32_t>(size());
    slots_[slot] = index + 1;
    states_.insert(states_.end(), state, state + words_);
    parents_.push_back(parent);
    keys_.push_back(key);
    presses_.push_back(static_cast<std::uint16_t>(std::min<std::uint32_t>(presses, 0xffff)));
    return {index, true};
  }

  // A shorter way to a state already seen.
  void reroute(std::uint32_t index, std::uint32_t parent, std::uint8_t key, std::uint32_t presses) {
    parents_[index] = parent;
    keys_[index] = key;
    presses_[index] = static_cast<std::uint16_t>(presses);
  }

  std::vector<SDL_Keycode> keys_to(std::uint32_t index) const {
    std::vector<SDL_Keycode> keys;
    for (std::uint32_t at = index; parents_[at] != none; at = parents_[at]) keys.push_back(plan_keys[keys_[at]]);
    return {keys.rbegin(), keys.rend()};
  }

 private:
  // Every bit of every word stirs the low bits the index uses.
  std::uint64_t hash(const std::uint64_t* state) const {
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    for (std::size_t i = 0; i < words_; ++i) {
      h ^= state[i];
      h ^= h >> 33;
      h *= 0xff51afd7ed558ccdULL;
      h ^= h >> 33;
      h *= 0xc4ceb9fe1a85ec53ULL;
      h ^= h >> 33;
    }
    return h;
  }

  std::size_t find_slot(const std::uint64_t* state) const {
    const std::size_t mask = slot_count_ - 1;
    for (std::size_t slot = hash(state) & mask;; slot = (slot + 1) & mask)
      if (slots_[slot] == empty_slot || same_words(state, this->state(slots_[slot] - 1), words_)) return slot;
  }

  // Fresh memory from calloc reads as empty slots without being written.
  void make_slots(std::size_t count) {
    slots_.reset(static_cast<std::uint32_t*>(std::calloc(count, sizeof(std::uint32_t))));
    if (!slots_) throw std::bad_alloc();
    slot_count_ = count;
  }

  void grow() {
    const std::unique_ptr<std::uint32_t[], FreedWithFree> old = std::move(slots_);
    const std::size_t old_count = slot_count_;
    make_slots(old_count * 2);
    for (std::size_t slot = 0; slot < old_count; ++slot)
      if (old[slot] != empty_slot) slots_[find_slot(state(old[slot] - 1))] = old[slot];
  }

  struct FreedWithFree {
    void operator()(std::uint32_t* slots) const { std::free(slots); }
  };
  static constexpr std::uint32_t empty_slot = 0;  // else a state's index + 1

  std::size_t words_;
  std::vector<std::uint64_t> states_;
  std::vector<std::uint32_t> parents_;
  std::vector<std::uint8_t> keys_;
  std::vector<std::uint16_t> presses_;
  std::unique_ptr<std::uint32_t[], FreedWithFree> slots_;
  std::size_t slot_count_ = 0;
};

// The blocks an assignment is written with: "jump" = -1 is Jump, Equal, Minus, Num_1. Keys
// that no block names give none.
std::optional<std::vector<BlockType>> statement_blocks(const std::string& key, std::int64_t value) {
  std::optional<BlockType> first;
  for (int kind = 1; kind <= block_type_count; ++kind) {
    std::string name(block_name(static_cast<BlockType>(kind)));
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (name == key) first = static_cast<BlockType>(kind);
  }
  if (!first) return std::nullopt;
  std::vector<BlockType> blocks{*first, BlockType::Equal};
  for (char digit : std::to_string(value))
    blocks.push_back(digit == '-' ? BlockType::Minus : static_cast<BlockType>(static_cast<int>(BlockType::Num_0) + (digit - '0')));
  return blocks;
}

// The statements that say the goal: the map's assignments as they stand, or for the factors,
// one for each factor that is not 1.
std::vector<std::vector<BlockType>> wanted_statements(const PlanGoal& goal) {
  std::vector<std::pair<std::string, std::int64_t>> assignments;
  if (goal.exact) {
    for (const auto& [key, value] : goal.map.entries())
      if (const auto* number = std::get_if<std::int32_t>(&value)) assignments.emplace_back(key, *number);
  } else {
    if (jump_factor(goal.map) != 1) assignments.emplace_back("jump", jump_factor(goal.map));
    if (run_factor(goal.map) != 1) assignments.emplace_back("vel", run_factor(goal.map));
  }
  std::vector<std::vector<BlockType>> statements;
  for (const auto& [key, value] : assignments)
    if (auto blocks = statement_blocks(key, value)) statements.push_back(std::move(*blocks));
  return statements;
}

// A guess at the presses still needed, from the rows where the wanted statements could stand:
// for each such choice of rows the blocks' travel to their cells (one cell a press, the
// nearest blocks of each kind matched to the cells), one press for each block that must leave
// the cell after a statement or the If up-left of it, and the avatar's walk to the nearest
// block that has to move. It guides the search; it is not a bound.
class Guide {
 public:
  Guide(const PlanGoal& goal, const StateCoder& coder, const Grid& grid) : coder_(coder) {
    const std::vector<std::vector<BlockType>> statements = wanted_statements(goal);
    std::vector<std::vector<Layout>> options;
    for (const std::vector<BlockType>& statement : statements) {
      std::vector<Layout>& rows = options.emplace_back();
      for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x + static_cast<int>(statement.size()) <= grid.width; ++x)
          if (auto layout = lay(statement, x, y, grid)) rows.push_back(std::move(*layout));
    }
    if (!statements.empty()) combine(options, 0, Layout{}, goal.exact);
  }

  std::uint32_t presses_left(const std::uint64_t* state) const {
    if (layouts_.empty()) return 0;
    std::array<int, 64> standing;  // which block stands on each cell
    standing.fill(-1);
    std::array<int, 64> cell_of{};
    for (int piece = 0; piece < coder_.pieces(); ++piece) {
      cell_of[static_cast<std::size_t>(piece)] = coder_.cell_of(state, piece);
      standing[static_cast<std::size_t>(cell_of[static_cast<std::size_t>(piece)])] = piece;
    }
    const int avatar = coder_.avatar_cell(state);
    std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
    for (const Layout& layout : layouts_) best = std::min(best, cost(layout, cell_of, standing, avatar));
    return best == std::numeric_limits<std::uint32_t>::max() ? 0 : best;
  }

 private:
  struct Layout {
    std::vector<std::pair<int, int>> wanted;  // a cell and the kind (its group) of block it must hold
    std::vector<int> clear;                   // cells that must end the statement's row
    std::vector<int> no_if;                   // cells where an If would take a statement into its action row
    std::vector<int> rows;
  };

  std::optional<Layout> lay(const std::vector<BlockType>& statement, int x, int y, const Grid& grid) const {
    Layout layout;
    layout.rows.push_back(y);
    const int width = grid.width;
    for (std::size_t i = 0; i < statement.size(); ++i) {
      const int cx = x + static_cast<int>(i);
      const Block& block = grid.block_at(cx, y);
      if (fixed_in_place(block)) {
        if (block.type != statement[i]) return std::nullopt;
        continue;
      }
      const int group = coder_.group_of(statement[i]);
      if (group < 0) return std::nullopt;
      layout.wanted.emplace_back(y * width + cx, group);
    }
    const int end = x + static_cast<int>(statement.size());
    if (end < width) {
      const Block& after = grid.block_at(end, y);
      if (fixed_in_place(after) && !ends_a_row(after.type)) return std::nullopt;
      if (!fixed_in_place(after)) layout.clear.push_back(y * width + end);
    }
    if (x > 0 && y > 0) {
      const Block& up_left = grid.block_at(x - 1, y - 1);
      if (fixed_in_place(up_left) && up_left.type == BlockType::If) return std::nullopt;
      if (!fixed_in_place(up_left) && coder_.group_of(BlockType::If) >= 0) layout.no_if.push_back((y - 1) * width + x - 1);
    }
    return layout;
  }

  static bool uses(const Layout& layout, int cell) {
    return std::ranges::any_of(layout.wanted, [&](const auto& want) { return want.first == cell; }) ||
           std::ranges::find(layout.clear, cell) != layout.clear.end();
  }

  // Every choice of one row per statement, each in a row of its own (for the exact map in the
  // map's order, as the scan writes them), with enough blocks of every kind.
  void combine(const std::vector<std::vector<Layout>>& options, std::size_t statement, const Layout& so_far, bool in_order) {
    constexpr std::size_t most_layouts = 2048;
    if (layouts_.size() >= most_layouts) return;
    if (statement == options.size()) {
      std::vector<int> needed(static_cast<std::size_t>(coder_.pieces()) + 1, 0);
      for (const auto& want : so_far.wanted)
        if (++needed[static_cast<std::size_t>(want.second)] > coder_.count(want.second)) return;
      layouts_.push_back(so_far);
      return;
    }
    for (const Layout& option : options[statement]) {
      const int row = option.rows.front();
      if (std::ranges::find(so_far.rows, row) != so_far.rows.end()) continue;
      if (in_order && !so_far.rows.empty() && row < so_far.rows.back()) continue;
      const bool overlaps = std::ranges::any_of(option.wanted, [&](const auto& want) { return uses(so_far, want.first); }) ||
                            std::ranges::any_of(option.clear, [&](int cell) {
                              return std::ranges::any_of(so_far.wanted, [&](const auto& want) { return want.first == cell; });
                            });
      if (overlaps) continue;
      Layout joined = so_far;
      joined.wanted.insert(joined.wanted.end(), option.wanted.begin(), option.wanted.end());
      joined.clear.insert(joined.clear.end(), option.clear.begin(), option.clear.end());
      joined.no_if.insert(joined.no_if.end(), option.no_if.begin(), option.no_if.end());
      joined.rows.push_back(row);
      combine(options, statement + 1, joined, in_order);
    }
  }

  std::uint32_t cost(const Layout& layout, const std::array<int, 64>& cell_of, const std::array<int, 64>& standing,
                     int avatar) const {
    const int width = coder_.width();
    std::uint64_t used = 0;  // blocks matched to a wanted cell
    // The blocks that have to move: from where, to where (a block that only has to leave
    // its cell goes nowhere in particular).
    std::array<std::pair<int, int>, 64> moves;
    std::size_t moving = 0;
    std::uint32_t presses = 0;
    // Each wanted cell takes the nearest block of its kind not taken yet: cheap, and close to
    // the best matching for the one to three blocks of a kind a statement uses.
    for (const auto& [cell, group] : layout.wanted) {
      int nearest = -1;
      int distance = std::numeric_limits<int>::max();
      for (int piece = coder_.first(group); piece < coder_.first(group) + coder_.count(group); ++piece) {
        if ((used >> piece) & 1) continue;
        const int d = manhattan(cell_of[static_cast<std::size_t>(piece)], cell, width);
        if (d < distance) {
          distance = d;
          nearest = piece;
        }
      }
      if (nearest < 0) return std::numeric_limits<std::uint32_t>::max();
      used |= std::uint64_t{1} << nearest;
      if (distance > 0) moves[moving++] = {cell_of[static_cast<std::size_t>(nearest)], cell};
      presses += static_cast<std::uint32_t>(distance);
    }
    const auto must_leave = [&](int cell, bool only_an_if) {
      const int piece = standing[static_cast<std::size_t>(cell)];
      if (piece < 0 || ((used >> piece) & 1)) return;
      if (only_an_if && coder_.kind_of_group(coder_.group_of_piece(piece)) != BlockType::If) return;
      used |= std::uint64_t{1} << piece;
      moves[moving++] = {cell, cell};
      ++presses;
    };
    for (int cell : layout.clear) must_leave(cell, false);
    for (int cell : layout.no_if) must_leave(cell, true);
    // The avatar's round: to the nearest block still to move, then from where that one ends
    // up to the nearest of the rest, and so on.
    int at = avatar;
    for (std::size_t left = moving; left > 0; --left) {
      std::size_t next = 0;
      int walk = std::numeric_limits<int>::max();
      for (std::size_t i = 0; i < left; ++i) {
        const int d = manhattan(at, moves[i].first, width) - 1;
        if (d < walk) {
          walk = d;
          next = i;
        }
      }
      presses += static_cast<std::uint32_t>(std::max(walk, 0));
      at = moves[next].second;
      moves[next] = moves[left - 1];
    }
    return presses;
  }

  const StateCoder& coder_;
  std::vector<Layout> layouts_;
};

}  // namespace

// The search over presses, on a board of its own that it lays each state on and presses the
// scene's own keys on.
class BoardPlanner::Search {
 public:
  Search(const DevScene& scene, PlanGoal goal, bool may_start_over, PlanLimits limits)
      : goal_(std::move(goal)),
        limits_(limits),
        board_(Image_storage{}, AvatarImages{}),
        coder_(scene.grid),
        guide_(goal_, coder_, scene.grid),
        root_(coder_.words()),
        start_(coder_.words()),
        parent_(coder_.words()),
        child_(coder_.words()) {
    if (may_start_over && coder_.same_blocks(scene.grid, scene.starting_puzzle())) {
      board_.restore(scene.starting_puzzle());
      coder_.encode(board_.grid, board_.player, start_.data());
      can_start_over_ = true;
    }
    board_.restore(scene.board_state());
    coder_.encode(board_.grid, board_.player, root_.data());
    can_start_over_ = can_start_over_ && start_ != root_;
    coder_.decode(root_.data(), board_.grid, board_.player, laid_);
    table_.emplace(coder_.words(), limits_.proof_states);
    table_->insert(root_.data(), none, 0, 0);
    if (said_is_goal(root_)) {
      found_ = Plan{{}, true};
      finished_ = true;
    }
  }

  // The clock is read after every press tried, so a slice ends within one press and one guess
  // of its time; a board left half expanded is taken up again where it stopped. Each call
  // finishes at least one board, so even a slice that is over at once moves the search on.
  bool think(Clock::time_point until) {
    until_ = until;
    for (bool first = true; !finished_ && (first || !out_of_time()); first = false) {
      finish_the_board_ = first;
      if (proving_) breadth_first_step();
      else guided_step();
    }
    return finished_;
  }

  bool finished_ = false;
  std::optional<Plan> found_;
  std::size_t states_ = 0;
  int presses_searched_ = 0;
  bool every_board_searched_ = false;

 private:
  // One board of the breadth-first search's queue (the table in the order states were added).
  void breadth_first_step() {
    const std::uint8_t first_key = resume_key_;
    if (first_key == 0) {
      if (next_ >= table_->size()) return end_search(true);
      if (next_ == layer_end_) {
        if (next_ > 0) ++presses_searched_;
        layer_end_ = table_->size();
      }
      ++next_;
    }
    const auto at = static_cast<std::uint32_t>(next_ - 1);
    expand(at, first_key, [&](std::uint8_t key, bool board_changed) {
      const auto [index, added] = table_->insert(child_.data(), at, key, table_->presses(at) + 1);
      if (added && board_changed && said_is_goal(child_)) return found(index, true);
      if (table_->size() >= limits_.proof_states) {
        begin_guided();
        return true;
      }
      return false;
    });
  }

  void begin_guided() {
    states_ += table_->size();
    proving_ = false;
    table_.emplace(coder_.words(), round_limit());
    table_->insert(root_.data(), none, 0, 0);
    expanded_.assign(1, false);
    open_.clear();
    lowest_ = 0;
    push(0, guide_.presses_left(root_.data()));
  }

  void guided_step() {
    const std::uint8_t first_key = resume_key_;
    if (first_key == 0) {
      while (lowest_ < open_.size() && open_[lowest_].empty()) ++lowest_;
      if (lowest_ >= open_.size()) return round_ == 0 ? end_search(true) : end_search(false);
      expanding_ = open_[lowest_].back();
      open_[lowest_].pop_back();
      if (expanded_[expanding_]) return;
      expanded_[expanding_] = true;
    }
    const std::uint32_t at = expanding_;
    expand(at, first_key, [&](std::uint8_t key, bool board_changed) {
      const std::uint32_t presses = table_->presses(at) + 1;
      const auto [index, added] = table_->insert(child_.data(), at, key, presses);
      if (!added) {
        if (presses < table_->presses(index)) {
          table_->reroute(index, at, key, presses);
          expanded_[index] = false;
          push(index, guide_.presses_left(child_.data()));
        }
        return false;
      }
      expanded_.push_back(false);
      if (board_changed && said_is_goal(child_)) return found_in_round(index);
      if (table_->size() >= round_limit()) return end_round();
      if (presses + 1 < shorter_than_) push(index, guide_.presses_left(child_.data()));
      return false;
    });
  }

  std::size_t round_limit() const {
    if (round_ > 0) return limits_.shortening_states;
    return can_start_over_ && !from_start_ ? limits_.states_before_starting_over : limits_.states;
  }

  void push(std::uint32_t index, std::uint32_t guess) {
    const std::uint32_t weight = round_ == 0 ? limits_.guess_weight_in_halves : shortening_weight_in_halves;
    const std::size_t score = 2 * table_->presses(index) + weight * guess;
    if (score >= open_.size()) open_.resize(score + 1);
    open_[score].push_back(index);
    lowest_ = std::min(lowest_, score);
  }

  bool found(std::uint32_t index, bool fewest) {
    found_ = Plan{table_->keys_to(index), fewest};
    end_search(false);
    return true;
  }

  bool found_in_round(std::uint32_t index) {
    std::vector<SDL_Keycode> keys = table_->keys_to(index);
    if (from_start_) keys.insert(keys.begin(), plan_keys[start_over_key]);
    if (!found_ || keys.size() < found_->keys.size()) found_ = Plan{std::move(keys), false};
    return end_round();
  }

  // The first round's plan, if any, bounds the second round's. Without one, when R may start
  // over, the rounds begin again from the starting puzzle, which is never far from a map.
  bool end_round() {
    if (round_ + 1 < guided_rounds && found_ && limits_.shortening_states > 0) {
      ++round_;
      shorter_than_ = found_->keys.size() - (from_start_ ? 1 : 0);
      begin_guided();
    } else if (!found_ && can_start_over_ && !from_start_) {
      from_start_ = true;
      root_ = start_;
      begin_guided();
    } else {
      end_search(false);
    }
    return true;
  }

  void end_search(bool every_board_seen) {
    states_ += table_->size();
    every_board_searched_ = every_board_seen && !found_;
    finished_ = true;
    table_.reset();
    open_.clear();
    open_.shrink_to_fit();
  }

  // Without a time set (hotfix-board), the clock is never read.
  bool out_of_time() const { return until_ != Clock::time_point::max() && Clock::now() >= until_; }

  // Presses every key from first_key on the state at, handing each new state (in child_, laid
  // on the board) to on_child with its key and whether a block moved; on_child returns true to
  // stop. When the slice's time is up it stops and notes the next key in resume_key_.
  template <typename OnChild>
  void expand(std::uint32_t at, std::uint8_t first_key, OnChild on_child) {
    resume_key_ = 0;
    std::copy_n(table_->state(at), coder_.words(), parent_.begin());
    coder_.decode(parent_.data(), board_.grid, board_.player, laid_);
    bool laid_is_parent = true;
    for (std::uint8_t key = first_key; key < plan_keys.size(); ++key) {
      if (key > first_key && !finish_the_board_ && out_of_time()) {
        resume_key_ = key;
        return;
      }
      if (key == start_over_key) {
        if (at != 0 || !can_start_over_ || from_start_) return;
        child_ = start_;
        coder_.decode(child_.data(), board_.grid, board_.player, laid_);
        on_child(key, true);
        return;
      }
      if (!laid_is_parent) coder_.decode(parent_.data(), board_.grid, board_.player, laid_);
      const Cell stood{board_.player.x, board_.player.y};
      board_.handle_key(plan_keys[key], silent_);
      // A press that leaves the avatar where it stood moved no block (a push and a drag both
      // take the avatar along): only what it holds can have changed, and the board need not be
      // read again.
      if (Cell{board_.player.x, board_.player.y} == stood)
        coder_.encode_avatar(parent_.data(), board_.player, child_.data());
      else
        coder_.encode(board_.grid, board_.player, child_.data());
      laid_is_parent = same_words(child_.data(), parent_.data(), coder_.words());
      if (laid_is_parent) continue;
      const bool board_changed = !coder_.same_board(parent_.data(), child_.data());
      if (board_changed) note_laid();
      if (on_child(key, board_changed)) return;
    }
  }

  // After a press moved a block: the cells with blocks, for the next decode.
  void note_laid() {
    laid_.clear();
    for (int piece = 0; piece < coder_.pieces(); ++piece) laid_.push_back(coder_.cell_of(child_.data(), piece));
  }

  // Whether the board of the state, as laid, says the goal; boards already asked about are
  // remembered.
  bool said_is_goal(const std::vector<std::uint64_t>& state) {
    if (coder_.words() != 1) return goal_.met_by(board_.processor.eval_grid(silent_));
    const std::uint64_t board = coder_.board_word(state.data());
    Memo& memo = said_[(board * 0x9e3779b97f4a7c15ULL) >> (64 - memo_bits)];
    if (memo.known && memo.board == board) return memo.goal;
    memo = {board, goal_.met_by(board_.processor.eval_grid(silent_)), true};
    return memo.goal;
  }

  struct Memo {
    std::uint64_t board = 0;
    bool goal = false;
    bool known = false;
  };
  static constexpr int memo_bits = 14;

  PlanGoal goal_;
  PlanLimits limits_;
  DevScene board_;
  StateCoder coder_;
  Guide guide_;
  std::vector<std::uint64_t> root_;
  std::vector<std::uint64_t> start_;
  std::vector<std::uint64_t> parent_;
  std::vector<std::uint64_t> child_;
  std::vector<int> laid_;
  Clock::time_point until_ = Clock::time_point::max();
  bool finish_the_board_ = false;  // the slice's first board is expanded whatever the time
  std::uint8_t resume_key_ = 0;  // the next key to press on a board left half expanded, or 0
  std::uint32_t expanding_ = 0;  // that board, in the guided rounds
  bool can_start_over_ = false;
  bool from_start_ = false;  // the guided rounds plan from the starting puzzle, after an R
  std::optional<StateTable> table_;
  bool proving_ = true;
  std::size_t next_ = 0;
  std::size_t layer_end_ = 0;
  std::vector<std::vector<std::uint32_t>> open_;  // by score, lowest first
  std::size_t lowest_ = 0;
  std::size_t round_ = 0;
  std::size_t shorter_than_ = std::numeric_limits<std::size_t>::max();  // the second round's bound
  std::vector<bool> expanded_;
  std::vector<Memo> said_ = std::vector<Memo>(std::size_t{1} << memo_bits);
  std::ostream silent_{nullptr};  // the evaluation report, not wanted here
};

BoardPlanner::BoardPlanner(const DevScene& scene, PlanGoal goal, bool may_start_over, PlanLimits limits)
    : search_(std::make_unique<Search>(scene, std::move(goal), may_start_over, limits)) {}

BoardPlanner::~BoardPlanner() = default;

std::unique_ptr<BoardPlanner> BoardPlanner::for_hint(const DevScene& scene, const ParamMap& wanted) {
  return std::make_unique<BoardPlanner>(scene, PlanGoal{wanted, false}, true, hint_limits);
}

bool BoardPlanner::think(Clock::time_point until) { return search_->think(until); }
bool BoardPlanner::done() const { return search_->finished_; }
const std::optional<Plan>& BoardPlanner::plan() const { return search_->found_; }
std::size_t BoardPlanner::states_seen() const { return search_->states_; }
int BoardPlanner::presses_searched() const { return search_->presses_searched_; }
bool BoardPlanner::every_board_searched() const { return search_->every_board_searched_; }

}  // namespace dev_mode
