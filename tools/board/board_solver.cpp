// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_solver.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <limits>
#include <queue>
#include <sstream>
#include <string>

#include "base/actions.hpp"

using namespace dev_mode;

namespace {

// The presses that can change the board, by their keys: walking, and taking or letting go.
const std::array<SDL_Keycode, 9> search_keys = [] {
  using enum Action;
  std::array<SDL_Keycode, 9> keys{};
  std::ranges::transform(std::array{WalkUp, WalkLeft, WalkDown, WalkRight, TakeUp, TakeDown, TakeLeft, TakeRight, TakeNext},
                         keys.begin(), actions::key_of);
  return keys;
}();
constexpr std::array<PlayerDir, 4> sides = {PlayerDir::Up, PlayerDir::Right, PlayerDir::Down, PlayerDir::Left};

bool fixed_in_place(const Block& block) { return block.locked || block.type == BlockType::No; }

// A board and avatar packed into a few words: the kind in every cell that can change (a
// locked cell or a No cell never moves), then the avatar's cell, held side and hold.
class StateCoder {
 public:
  explicit StateCoder(const Grid& grid) : width_(grid.width) {
    kinds_.push_back(BlockType::Empty);
    for (int y = 0; y < grid.height; ++y) {
      for (int x = 0; x < grid.width; ++x) {
        const Block& block = grid.block_at(x, y);
        if (fixed_in_place(block)) continue;
        cells_.push_back({x, y});
        if (std::find(kinds_.begin(), kinds_.end(), block.type) == kinds_.end()) kinds_.push_back(block.type);
      }
    }
    kind_bits_ = static_cast<std::size_t>(std::bit_width(kinds_.size() - 1));
    cell_bits_ = static_cast<std::size_t>(std::bit_width(static_cast<std::size_t>(grid.width * grid.height)));
    words_ = (cells_.size() * kind_bits_ + cell_bits_ + 3 + 63) / 64;
  }

  std::size_t words() const { return words_; }

  void encode(const Grid& grid, const DevPlayer& player, std::uint64_t* out) const {
    std::fill(out, out + words_, 0);
    std::size_t bit = 0;
    const auto put = [&](std::uint64_t value, std::size_t bits) {
      for (std::size_t i = 0; i < bits; ++i, ++bit)
        if ((value >> i) & 1) out[bit / 64] |= std::uint64_t{1} << (bit % 64);
    };
    for (const Cell& cell : cells_) put(kind_index(grid.block_at(cell.x, cell.y).type), kind_bits_);
    put(static_cast<std::uint64_t>(player.y * width_ + player.x), cell_bits_);
    put(static_cast<std::uint64_t>(std::find(sides.begin(), sides.end(), player.select_dir) - sides.begin()), 2);
    put(player.selected ? 1 : 0, 1);
  }

  void decode(const std::uint64_t* in, Grid& grid, DevPlayer& player) const {
    std::size_t bit = 0;
    const auto get = [&](std::size_t bits) {
      std::uint64_t value = 0;
      for (std::size_t i = 0; i < bits; ++i, ++bit) value |= ((in[bit / 64] >> (bit % 64)) & 1) << i;
      return value;
    };
    for (const Cell& cell : cells_) grid.block_at(cell.x, cell.y).type = kinds_[get(kind_bits_)];
    const auto at = static_cast<int>(get(cell_bits_));
    player.x = at % width_;
    player.y = at / width_;
    player.select_dir = sides[get(2)];
    player.selected = get(1) == 1;
  }

  // Whether two states hold the same board, wherever the avatar stands.
  bool same_board(const std::uint64_t* a, const std::uint64_t* b) const {
    const std::size_t bits = cells_.size() * kind_bits_;
    const std::size_t whole = bits / 64;
    const std::uint64_t last_mask = (std::uint64_t{1} << (bits % 64)) - 1;
    return std::equal(a, a + whole, b) && (bits % 64 == 0 || ((a[whole] ^ b[whole]) & last_mask) == 0);
  }

 private:
  std::uint64_t kind_index(BlockType type) const {
    return static_cast<std::uint64_t>(std::find(kinds_.begin(), kinds_.end(), type) - kinds_.begin());
  }

  int width_;
  std::vector<Cell> cells_;
  std::vector<BlockType> kinds_;
  std::size_t kind_bits_ = 0;
  std::size_t cell_bits_ = 0;
  std::size_t words_ = 0;
};

// Every state seen, packed side by side, with the fewest presses it was reached by and the
// press it was reached with, and an open-addressing index over them.
class StateTable {
 public:
  static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

  explicit StateTable(std::size_t words) : words_(words), slots_(std::size_t{1} << 16, none) {}

  std::size_t size() const { return parents_.size(); }
  const std::uint64_t* state(std::uint32_t index) const { return &states_[std::size_t{index} * words_]; }
  std::uint32_t presses(std::uint32_t index) const { return presses_[index]; }

  // The state's index, added if it is new.
  std::pair<std::uint32_t, bool> insert(const std::uint64_t* state, std::uint32_t parent, std::uint8_t key,
                                        std::uint32_t presses) {
    if (2 * (size() + 1) > slots_.size()) grow();
    const std::size_t slot = find_slot(state);
    if (slots_[slot] != none) return {slots_[slot], false};
    const auto index = static_cast<std::uint32_t>(size());
    slots_[slot] = index;
    states_.insert(states_.end(), state, state + words_);
    parents_.push_back(parent);
    keys_.push_back(key);
    presses_.push_back(presses);
    return {index, true};
  }

  // A shorter way to a state already seen.
  void reroute(std::uint32_t index, std::uint32_t parent, std::uint8_t key, std::uint32_t presses) {
    parents_[index] = parent;
    keys_[index] = key;
    presses_[index] = presses;
  }

  std::vector<SDL_Keycode> keys_to(std::uint32_t index) const {
    std::vector<SDL_Keycode> keys;
    for (std::uint32_t at = index; parents_[at] != none; at = parents_[at]) keys.push_back(search_keys[keys_[at]]);
    return {keys.rbegin(), keys.rend()};
  }

 private:
  std::uint64_t hash(const std::uint64_t* state) const {
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    for (std::size_t i = 0; i < words_; ++i) {
      h = (h ^ state[i]) * 0xff51afd7ed558ccdULL;
      h ^= h >> 29;
    }
    return h;
  }

  std::size_t find_slot(const std::uint64_t* state) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash(state) & mask;; slot = (slot + 1) & mask)
      if (slots_[slot] == none || std::equal(state, state + words_, this->state(slots_[slot]))) return slot;
  }

  void grow() {
    std::vector<std::uint32_t> old(slots_.size() * 2, none);
    old.swap(slots_);
    for (std::uint32_t index : old)
      if (index != none) slots_[find_slot(state(index))] = index;
  }

  std::size_t words_;
  std::vector<std::uint64_t> states_;
  std::vector<std::uint32_t> parents_;
  std::vector<std::uint8_t> keys_;
  std::vector<std::uint32_t> presses_;
  std::vector<std::uint32_t> slots_;
};

// The blocks an assignment of the wanted map is written with: "jump" = -1 is Jump, Equal,
// Minus, Num_1. Entries no block row writes this way (flags, nested maps) give none.
std::optional<std::vector<BlockType>> statement_blocks(const std::string& key, const ParamMap::Value& value) {
  const auto* number = std::get_if<std::int32_t>(&value);
  if (!number) return std::nullopt;
  std::optional<BlockType> first;
  for (int kind = 1; kind <= block_type_count; ++kind) {
    std::string name(block_name(static_cast<BlockType>(kind)));
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (name == key) first = static_cast<BlockType>(kind);
  }
  if (!first) return std::nullopt;
  std::vector<BlockType> blocks{*first, BlockType::Equal};
  for (char digit : std::to_string(*number))
    blocks.push_back(digit == '-' ? BlockType::Minus : static_cast<BlockType>(static_cast<int>(BlockType::Num_0) + (digit - '0')));
  return blocks;
}

// How much more the guide's guess weighs than the presses made: higher reaches further, lower
// finds shorter sequences.
constexpr std::uint32_t guide_weight = 3;

bool ends_a_row(const Grid& grid, int x, int y) {
  const BlockType kind = grid.get_block(x, y);
  return kind == BlockType::Empty || kind == BlockType::No;
}

// A guess at the presses still needed: for each assignment of the wanted map, the cheapest row
// of cells that could hold it, costed by how far its blocks have to travel (one cell a press)
// and whether the cell after it must be cleared; then the avatar's walk to the nearest block
// that has to move. It guides the search; it is not a bound.
class Guide {
 public:
  explicit Guide(const ParamMap& wanted) {
    for (const auto& [key, value] : wanted.entries()) {
      const std::optional<std::vector<BlockType>> blocks = statement_blocks(key, value);
      if (!blocks) continue;
      std::vector<std::size_t>& statement = statements_.emplace_back();
      for (BlockType block : *blocks) {
        auto kind = std::find(kinds_.begin(), kinds_.end(), block);
        if (kind == kinds_.end()) kind = kinds_.insert(kinds_.end(), block);
        statement.push_back(static_cast<std::size_t>(kind - kinds_.begin()));
      }
    }
  }

  std::uint32_t presses_left(const Grid& grid, const DevPlayer& player) const {
    // Where the movable blocks of each kind the statements use stand now.
    std::vector<std::vector<Cell>> where(kinds_.size());
    for (int y = 0; y < grid.height; ++y) {
      for (int x = 0; x < grid.width; ++x) {
        const Block& block = grid.block_at(x, y);
        const auto kind = std::find(kinds_.begin(), kinds_.end(), block.type);
        if (kind != kinds_.end() && !fixed_in_place(block))
          where[static_cast<std::size_t>(kind - kinds_.begin())].push_back({x, y});
      }
    }
    // The statements in the map's order, each in a row of its own after the one before, as the
    // scan writes them: the cheapest such choice of rows.
    std::vector<Placed> chosen;
    for (const std::vector<std::size_t>& statement : statements_) {
      std::vector<Placed> next;
      for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x + static_cast<int>(statement.size()) <= grid.width; ++x) {
          Placed placed = row_cost(grid, player, where, statement, x, y);
          if (placed.presses == impossible) continue;
          if (!chosen.empty()) {
            const Placed* before = nullptr;
            for (const Placed& earlier : chosen)
              if (earlier.y < y && (!before || earlier.presses < before->presses)) before = &earlier;
            if (!before) continue;
            placed.presses += before->presses;
            placed.walk = std::min(placed.walk, before->walk);
          }
          next.push_back(placed);
        }
      }
      if (next.empty()) break;  // no room for it: guide by the statements before it
      chosen = std::move(next);
    }
    if (chosen.empty()) return 0;
    const Placed& best = *std::min_element(chosen.begin(), chosen.end(),
                                           [](const Placed& a, const Placed& b) { return a.presses < b.presses; });
    return best.presses + static_cast<std::uint32_t>(std::max(best.walk == no_walk ? 0 : best.walk, 0));
  }

 private:
  static constexpr std::uint32_t impossible = std::numeric_limits<std::uint32_t>::max();

  static constexpr int no_walk = std::numeric_limits<int>::max();

  // A statement laid from (x, y): the presses its blocks need, and the avatar's walk to the
  // nearest of them that has to move.
  struct Placed {
    std::uint32_t presses = 0;
    int walk = no_walk;
    int y = 0;
  };

  // The statement's blocks (as indices into kinds_) in the cells from (x, y) rightwards.
  Placed row_cost(const Grid& grid, const DevPlayer& player, const std::vector<std::vector<Cell>>& where,
                  const std::vector<std::size_t>& statement, int x, int y) const {
    const int end = x + static_cast<int>(statement.size());
    const auto wanted_at = [&](int cx, int cy) -> std::optional<BlockType> {
      if (cy != y || cx < x || cx >= end) return std::nullopt;
      return kinds_[statement[static_cast<std::size_t>(cx - x)]];
    };
    Placed cost{0, no_walk, y};
    const auto moves = [&](const Cell& block) {
      cost.walk = std::min(cost.walk, std::abs(block.x - player.x) + std::abs(block.y - player.y) - 1);
    };
    std::vector<Cell> used;
    for (int cx = x; cx < end; ++cx) {
      const std::size_t kind = statement[static_cast<std::size_t>(cx - x)];
      const Block& there = grid.block_at(cx, y);
      if (there.type == kinds_[kind]) continue;
      if (fixed_in_place(there)) return {impossible, no_walk, y};
      // The nearest block of the kind that is not already where this row wants it.
      int nearest = std::numeric_limits<int>::max();
      Cell from{};
      for (const Cell& block : where[kind]) {
        if (wanted_at(block.x, block.y) == kinds_[kind] || std::find(used.begin(), used.end(), block) != used.end()) continue;
        const int distance = std::abs(block.x - cx) + std::abs(block.y - y);
        if (distance < nearest) {
          nearest = distance;
          from = block;
        }
      }
      if (nearest == std::numeric_limits<int>::max()) return {impossible, no_walk, y};
      used.push_back(from);
      moves(from);
      cost.presses += static_cast<std::uint32_t>(nearest);
    }
    if (!ends_a_row(grid, end, y)) {
      if (fixed_in_place(grid.block_at(end, y))) return {impossible, no_walk, y};
      cost.presses += 1;
      moves({end, y});
    }
    // An If up-left of the first block would take the statement into its action row.
    if (grid.get_block(x - 1, y - 1) == BlockType::If) {
      cost.presses += 1;
      moves({x - 1, y - 1});
    }
    return cost;
  }

  std::vector<BlockType> kinds_;                    // every kind a statement uses
  std::vector<std::vector<std::size_t>> statements_;  // each as indices into kinds_
};


// The search over one scene's board: the presses are the scene's own key handling.
class Search {
 public:
  Search(DevScene& scene, const ParamMap& wanted)
      : scene_(scene), wanted_(wanted), coder_(scene.grid), guide_(wanted), start_(coder_.words()),
        next_(coder_.words()) {
    coder_.encode(scene.grid, scene.player, start_.data());
    start_facing_ = scene.player.direction;
  }

  ~Search() {
    coder_.decode(start_.data(), scene_.grid, scene_.player);
    scene_.player.direction = start_facing_;
  }

  bool start_is_wanted() { return evaluates_to_wanted(); }

  // Breadth first: the first board found takes the fewest presses there are.
  std::optional<std::vector<SDL_Keycode>> breadth_first(std::size_t state_limit, BoardSearchResult& result) {
    StateTable table(coder_.words());
    table.insert(start_.data(), StateTable::none, 0, 0);
    for (std::size_t depth_begin = 0; depth_begin < table.size();) {
      const std::size_t depth_end = table.size();
      for (auto at = static_cast<std::uint32_t>(depth_begin); at < depth_end; ++at) {
        for (std::uint8_t key = 0; key < search_keys.size(); ++key) {
          const auto [step, index] = take_step(table, at, key, state_limit);
          if (step == Step::Wanted || step == Step::Full) return finish(table, step, index, result);
        }
      }
      ++result.presses_searched;
      depth_begin = depth_end;
    }
    return finish(table, Step::Seen, 0, result);
  }

  // Best first by presses so far plus the guide's guess, weighted: much further, not always the
  // fewest presses.
  std::optional<std::vector<SDL_Keycode>> guided(std::size_t state_limit, BoardSearchResult& result) {
    StateTable table(coder_.words());
    using Entry = std::pair<std::uint32_t, std::uint32_t>;  // score, state
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    table.insert(start_.data(), StateTable::none, 0, 0);
    open.push({guess(), 0});
    while (!open.empty()) {
      const std::uint32_t at = open.top().second;
      open.pop();
      for (std::uint8_t key = 0; key < search_keys.size(); ++key) {
        const auto [step, index] = take_step(table, at, key, state_limit);
        if (step == Step::Wanted || step == Step::Full) return finish(table, step, index, result);
        if (step == Step::New) open.push({table.presses(index) + guide_weight * guess(), index});
      }
    }
    return finish(table, Step::Seen, 0, result);
  }

 private:
  enum class Step { Seen, New, Wanted, Full };

  // Presses the key on the table's state at; the step's kind and the state it led to.
  std::pair<Step, std::uint32_t> take_step(StateTable& table, std::uint32_t at, std::uint8_t key,
                                           std::size_t state_limit) {
    press(table.state(at), key);
    const std::uint32_t presses = table.presses(at) + 1;
    const auto [index, added] = table.insert(next_.data(), at, key, presses);
    if (!added) {
      if (presses < table.presses(index)) table.reroute(index, at, key, presses);
      return {Step::Seen, index};
    }
    if (moved_a_block(table.state(at)) && evaluates_to_wanted()) return {Step::Wanted, index};
    return {table.size() >= state_limit ? Step::Full : Step::New, index};
  }

  // The search's end: the keys to the wanted board, or none after a full table or when no
  // state was left to visit, which means every board was seen.
  static std::optional<std::vector<SDL_Keycode>> finish(const StateTable& table, Step step, std::uint32_t index,
                                                        BoardSearchResult& result) {
    result.states += table.size();
    if (step == Step::Wanted) return table.keys_to(index);
    if (step != Step::Full) result.every_board_searched = true;
    return std::nullopt;
  }

  // Lays the state and presses the key: the board and avatar after it are in next_.
  void press(const std::uint64_t* state, std::uint8_t key) {
    coder_.decode(state, scene_.grid, scene_.player);
    scene_.handle_key(search_keys[key], unread_);
    coder_.encode(scene_.grid, scene_.player, next_.data());
  }

  // Only a press that moved a block can change what the board says.
  bool moved_a_block(const std::uint64_t* before) const { return !coder_.same_board(before, next_.data()); }

  bool evaluates_to_wanted() {
    unread_.str({});
    return scene_.processor.eval_grid(unread_) == wanted_;
  }

  std::uint32_t guess() const { return guide_.presses_left(scene_.grid, scene_.player); }

  DevScene& scene_;
  const ParamMap& wanted_;
  StateCoder coder_;
  Guide guide_;
  std::vector<std::uint64_t> start_;
  std::vector<std::uint64_t> next_;
  PlayerDir start_facing_;
  std::ostringstream unread_;  // the evaluator's report, not wanted here
};

}  // namespace

BoardSearchResult search_board_keys(DevScene& scene, const ParamMap& wanted, const BoardSearchLimits& limits) {
  BoardSearchResult result;
  Search search(scene, wanted);
  if (search.start_is_wanted()) {
    result.keys.emplace();
    result.fewest = true;
    result.states = 1;
    return result;
  }
  result.keys = search.breadth_first(limits.breadth_first_states, result);
  result.fewest = result.keys.has_value();
  if (!result.keys && !result.every_board_searched) result.keys = search.guided(limits.guided_states, result);
  return result;
}
