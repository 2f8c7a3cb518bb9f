#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "input_script.hpp"
#include "level_tool.hpp"
#include "platformer/level_file.hpp"
#include "platformer/level_teaching.hpp"
#include "platformer/player.hpp"
#include "timing_windows.hpp"
#include "support/map_names.hpp"
#include "support/media_fixture.hpp"
#include "support/odd_files.hpp"

namespace {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

ToolRun tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = level_tool_main(args, out, err);
  return {status, out.str(), err.str()};
}

std::string last_line(const std::string& text) {
  const std::size_t end = text.find_last_not_of('\n');
  const std::size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Five cells of floor, a door at the far end of the row above it.
const std::string corridor = "5;3\nAAG\nAAG\nAAG\nAAG\nADG\n";

TEST(InputScript, ReadsKeysAndCounts) {
  const InputScript script = InputScript::parse("# warm up\n-*2\n\nRJ\n  LR*3  \r\nJ\n");
  EXPECT_EQ(script.frames(), 7);
  const std::vector<KeyRun> runs{{{}, 2}, {{false, true, true}, 1}, {{true, true, false}, 3}, {{false, false, true}, 1}};
  EXPECT_EQ(script.runs(), runs);
  EXPECT_EQ(script.keys_at(2), HeldKeys{});
  EXPECT_EQ(script.keys_at(3), (HeldKeys{false, true, true}));
  EXPECT_EQ(script.keys_at(6), (HeldKeys{true, true, false}));
  EXPECT_EQ(script.keys_at(8), HeldKeys{}) << "no key once the script has run out";
}

TEST(InputScript, AByteOrderMarkBeforeTheFirstLineIsNotPartOfIt) {
  EXPECT_EQ(InputScript::parse("\xEF\xBB\xBF" "R*2\n").runs(), InputScript::parse("R*2\n").runs());
}

// A script whose second line is bad is refused with a message that starts with prefix.
void expect_second_line_refused(const char* bad, const std::string& prefix) {
  try {
    InputScript::parse(std::string("R\n") + bad + "\n");
    ADD_FAILURE() << bad << " accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()).rfind(prefix, 0), 0u) << error.what();
  }
}

TEST(InputScript, RejectsMalformedEntriesByLine) {
  for (const char* bad : {"X", "R*0", "R*", "*3", "R*two", "r", "R*-1", "R J"})
    expect_second_line_refused(bad, "line 2:");
}

TEST(InputScript, MapLinesTakeEffectFromTheNextFrame) {
  const InputScript script = InputScript::parse("R*3\n={'jump': 2}\n# later\nJ\n={'vel': -1, 'jump': 0}\n");
  EXPECT_EQ(script.frames(), 4);
  ParamMap jump_2, reversed;
  jump_2.set("jump", 2);
  reversed.set("vel", -1);
  reversed.set("jump", 0);
  const std::vector<MapChange> changes{{4, jump_2}, {5, reversed}};
  EXPECT_EQ(script.map_changes(), changes);
  const ParamMap start;
  EXPECT_EQ(script.map_at(3, start), start);
  EXPECT_EQ(script.map_at(4, start), jump_2);
  EXPECT_EQ(script.map_at(9, start), reversed) << "the last map stays once the keys have run out";
}

TEST(InputScript, RefusesWhatIsNotAMap) {
  for (const char* bad : {"={'jump': }", "=", "={'jump': 2", "=jump 2"})
    expect_second_line_refused(bad, "line 2: not a parameter map");
}

TEST(InputScript, WritesRunsBackAsText) {
  const std::string text = "-*2\nRJ\nLR*3\nJ\n";
  EXPECT_EQ(to_text(InputScript::parse(text).runs()), text);
}

TEST(LevelTool, CheckReportsEveryFile) {
  TempDir dir;
  const auto good = dir.write("good.grid", corridor).string();
  const auto long_column = dir.write("long.grid", "2;2\n AGA\n").string();
  const auto missing = (dir.path() / "missing.grid").string();
  const ToolRun run = tool({"check", good, long_column, missing});
  EXPECT_EQ(run.status, 1);
  // Problems go to standard error, as run's do.
  EXPECT_EQ(run.out, good + ": ok 5 x 3\n");
  EXPECT_EQ(run.err, long_column + ":2:4: the column holds 3 cells, more than the level's height of 2\n" +
                         "hotfix-level: cannot read " + missing + ": No such file or directory\n");
  EXPECT_EQ(tool({"check", good}).status, 0);
}

TEST(LevelTool, CheckSurvivesAnyBytes) {
  TempDir dir;
  std::string every_byte = "3;3\n";
  for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
  const std::string texts[] = {every_byte, std::string("\0\0\0", 3), "\r\r\r\n\n", ";;;;", "-9223372036854775808;1\n",
                               "1;-9223372036854775808\nA\n", "4096;1\n" + std::string(5000, '\n') + "G",
                               "2;2\n" + std::string(100000, ' ') + "GG\n"};
  for (const std::string& text : texts) {
    const ToolRun run = tool({"check", dir.write("fuzz.grid", text).string()});
    EXPECT_TRUE(run.status == 0 || run.status == 1);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n') + std::count(run.err.begin(), run.err.end(), '\n'), 1)
        << run.out << run.err;
  }
}

TEST(LevelTool, RunPlaysToTheDoor) {
  TempDir dir;
  const auto level = dir.write("Level.grid", corridor).string();
  const auto inputs = dir.write("win.inputs", "-*20\nR*60\n").string();
  const ToolRun run = tool({"run", level, "--inputs", inputs});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(last_line(run.out).rfind("win at frame ", 0), 0u) << run.out;
}

TEST(LevelTool, TraceShowsEveryFrame) {
  TempDir dir;
  const auto level = dir.write("Level.grid", corridor).string();
  const ToolRun run = tool({"run", level, "--frames", "3", "--trace"});
  EXPECT_EQ(run.out, "1 0 1 0 1.5 0 1 0 0\n2 0 4 0 3 0 1 0 0\n3 0 8 0 4.5 0 1 0 0\nrunning at frame 3\n");
  const auto inputs = dir.write("right.inputs", "-*20\nR*2\n").string();
  const ToolRun moving = tool({"run", level, "--inputs", inputs, "--trace", "--frames", "23"});
  std::istringstream lines(moving.out);
  std::string line;
  for (int frame = 1; frame <= 21; ++frame) std::getline(lines, line);
  EXPECT_EQ(line, "21 2 128 2.4000000000000004 0 1 1 0 0");
  std::getline(lines, line);
  EXPECT_EQ(line, "22 6 128 4.32 0 1 1 0 0");
  std::getline(lines, line);
  EXPECT_EQ(line, "23 9 128 3.4560000000000004 0 1 1 0 0") << "the keys are let go once the script runs out";
}

TEST(LevelTool, RunEndsInDeathOrAtTheLimit) {
  TempDir dir;
  const auto pit = dir.write("Pit.grid", "2;3\n\n\n").string();
  EXPECT_EQ(last_line(tool({"run", pit}).out), "dead at frame 45");
  const auto level = dir.write("Level.grid", corridor).string();
  EXPECT_EQ(last_line(tool({"run", level}).out), "running at frame 3600");
  const auto none = dir.write("none.inputs", "# nothing\n").string();
  EXPECT_EQ(last_line(tool({"run", level, "--inputs", none}).out), "running at frame 0");
}

TEST(LevelTool, RunReadsTheParameterMap) {
  TempDir dir;
  const auto level = dir.write("Level.grid", corridor).string();
  const auto inputs = dir.write("right.inputs", "-*20\nR*60\n").string();
  const ToolRun frozen = tool({"run", level, "--inputs", inputs, "--params", "{'vel': False, 'on_death': {'gate_open': True}}"});
  EXPECT_EQ(last_line(frozen.out), "running at frame 80");
  const ToolRun weightless = tool({"run", level, "--params", "{'jump': 0}", "--frames", "1", "--trace"});
  EXPECT_EQ(weightless.out, "1 0 0 0 0 0 1 0 0\nrunning at frame 1\n");
}

TEST(LevelTool, RunChangesTheMapWhereTheScriptSays) {
  TempDir dir;
  const auto pit = dir.write("Pit.grid", "2;3\n\n\n").string();
  // Gravity turned up after ten frames of falling, and back down thirty frames later.
  const auto flip = dir.write("flip.inputs", "-*10\n={'jump': -1}\n-*30\n={}\n-*200\n").string();
  const ToolRun run = tool({"run", pit, "--inputs", flip, "--trace"});
  std::vector<std::string> frames;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) frames.push_back(line);
  ASSERT_GT(frames.size(), 41u) << run.out;
  EXPECT_EQ(frames[9], "10 0 80 0 15 0 1 0 0") << "the old map holds up to the line";
  EXPECT_EQ(frames[10], "11 0 93 0 13.5 0 1 0 0") << "the blob keeps its speed; only the gravity turns";
  EXPECT_EQ(frames[40], "41 0 -193 0 -28.5 0 1 0 0") << "the default map again from frame 41";
  EXPECT_EQ(frames.back(), "dead at frame 111");
  const ToolRun started_flipped = tool({"run", pit, "--inputs", flip, "--params", "{'jump': -1}", "--frames", "1", "--trace"});
  EXPECT_EQ(started_flipped.out, "1 0 -1 0 -1.5 0 1 0 0\nrunning at frame 1\n") << "--params holds until the first =MAP";
}

// A wall of three cells: higher than the blob jumps with the default physics.
const std::string tall_wall = "6;5\nAAAAG\nAAAAG\nAGGGG\nAAAAG\nAAADG\nAAAAG\n";

// A block on the floor halfway to the door: no way round it but over it.
const std::string step = "5;3\nAAG\nAAG\nAGG\nAAG\nADG\n";

TEST(LevelTool, SolvePrintsAWinningScript) {
  struct Case {
    const char* name;
    std::string level;
    std::string params;
    bool jumps;
  };
  const Case cases[] = {{"corridor", corridor, "{}", false},
                        {"step", step, "{}", true},
                        {"tall wall with jump 2", tall_wall, "{'jump': 2}", true}};
  TempDir dir;
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.name);
    const auto level = dir.write("Level.grid", tried.level).string();
    const ToolRun solved = tool({"solve", level, "--params", tried.params});
    ASSERT_EQ(solved.status, 0) << solved.out << solved.err;
    const std::string header = solved.out.substr(0, solved.out.find('\n'));
    ASSERT_EQ(header.rfind("# hotfix-level solve: win at frame ", 0), 0u) << solved.out;
    const InputScript script = InputScript::parse(solved.out);
    const bool jumps = std::any_of(script.runs().begin(), script.runs().end(), [](const KeyRun& run) { return run.keys.jump; });
    EXPECT_EQ(jumps, tried.jumps) << solved.out;
    // The script carries its map, so it replays without --params.
    EXPECT_EQ(script.map_changes().size(), tried.params == "{}" ? 0u : 1u) << solved.out;
    const ToolRun replayed = tool({"run", level, "--inputs", dir.write("solution.inputs", solved.out).string()});
    EXPECT_EQ(last_line(replayed.out), "win at frame " + std::to_string(script.frames()));
    EXPECT_NE(header.find("win at frame " + std::to_string(script.frames()) + ","), std::string::npos) << header;
  }
}

// A pit where the blob would start by default; the level marks its start on the floor beyond,
// under a ceiling, two cells from the door.
const std::string marked_start = "4;4\nAAAA\nAGBG\nAAAG\nAADG\n";

TEST(LevelTool, TheBlobStartsWhereTheLevelMarksItsStart) {
  TempDir dir;
  const auto level = dir.write("Level.grid", marked_start).string();
  EXPECT_EQ(tool({"run", level, "--frames", "1", "--trace"}).out, "1 128 256 0 0 1 1 0 0\nrunning at frame 1\n");
  EXPECT_EQ(last_line(tool({"run", level, "--params", "{'jump': -1}"}).out), "running at frame 3600")
      << "under its ceiling the blob stays, even with gravity upwards";
  for (const char* params : {"{}", "{'jump': -1}"}) {
    const ToolRun solved = tool({"solve", level, "--params", params});
    ASSERT_EQ(solved.status, 0) << params << ": " << solved.out << solved.err;
    const ToolRun replayed = tool({"run", level, "--inputs", dir.write("solution.inputs", solved.out).string()});
    EXPECT_EQ(last_line(replayed.out).rfind("win at frame ", 0), 0u) << params << ": " << solved.out;
  }
}

// A floor with a pit `gap` cells wide after five cells, the door five cells beyond it.
std::string pit_level(int gap) {
  std::string level = std::to_string(11 + gap) + ";3\n";
  for (int column = 0; column < 11 + gap; ++column)
    level += column >= 5 && column < 5 + gap ? "AAA\n" : column == 9 + gap ? "ADG\n" : "AAG\n";
  return level;
}

std::vector<TimingWindow> windows_of(const std::string& level_text, const std::string& script) {
  TempDir dir;
  platformer::BlockImages tiles = platformer::make_block_images([](std::string_view) { return picture::blank(1, 1); });
  platformer::Grid grid(0, 0, tiles);
  platformer::load_grid_file(dir.write("Level.grid", level_text), grid);
  return timing_windows(grid, InputScript::parse(script), ParamMap{}, 8).value();
}

TEST(TimingWindows, AWiderPitLeavesANarrowerJump) {
  // From a standstill: run, jump the pit, land, stop; then walk to the door.
  const std::string script = "-*20\nR*36\nRJ*22\nR*20\n-*45\nR*60\n";
  const std::vector<TimingWindow> narrow = windows_of(pit_level(1), script);
  const std::vector<TimingWindow> wide = windows_of(pit_level(2), script);
  ASSERT_EQ(narrow.size(), 2u);
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(narrow[0].kind, TimingWindow::Kind::Jump);
  EXPECT_EQ(narrow[0].frame, 57);
  EXPECT_EQ(narrow[1].kind, TimingWindow::Kind::Stop);
  EXPECT_EQ(narrow[1].frame, 98);
  EXPECT_LT(wide[0].frames(), narrow[0].frames());
  EXPECT_GE(wide[0].frames(), 1);
  EXPECT_EQ(narrow[1].frames(), 17) << "on a wide floor the stop may come anywhere within reach";
}

TEST(TimingWindows, AJumpNotNeededHasNoWindowAndALosingScriptNone) {
  const std::vector<TimingWindow> flat = windows_of(corridor, "-*20\nRJ*5\nR*60\n");
  EXPECT_TRUE(flat.empty()) << "the door is reached with or without the jump, and nothing stops";
  TempDir dir;
  platformer::BlockImages tiles = platformer::make_block_images([](std::string_view) { return picture::blank(1, 1); });
  platformer::Grid grid(0, 0, tiles);
  platformer::load_grid_file(dir.write("Level.grid", pit_level(1)), grid);
  EXPECT_FALSE(timing_windows(grid, InputScript::parse("R*100\n"), ParamMap{}, 8)) << "into the pit";
}

TEST(LevelTool, WindowsPrintsEveryNeededJumpAndStop) {
  TempDir dir;
  const auto level = dir.write("Level.grid", pit_level(1)).string();
  const auto inputs = dir.write("paced.inputs", "-*20\nR*36\nRJ*22\nR*20\n-*45\nR*60\n").string();
  const ToolRun run = tool({"windows", level, "--inputs", inputs});
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string jump, stop;
  std::getline(lines, jump);
  std::getline(lines, stop);
  EXPECT_EQ(jump.rfind("jump at frame 57: ", 0), 0u) << run.out;
  EXPECT_EQ(stop, "stop at frame 98: 17 frames (8 sooner, 8 later)") << run.out;
  const auto losing = dir.write("losing.inputs", "R*100\n").string();
  const ToolRun lost = tool({"windows", level, "--inputs", losing});
  EXPECT_EQ(lost.status, 1);
  EXPECT_EQ(lost.err, "hotfix-level: the inputs do not win " + level + "\n");
  EXPECT_EQ(tool({"windows", level}).status, 2) << "windows needs its inputs";
}

TEST(LevelTool, SolveProvesThatNoKeysWin) {
  TempDir dir;
  const auto level = dir.write("Wall.grid", tall_wall).string();
  const ToolRun wall = tool({"solve", level, "--frames", "600"});
  EXPECT_EQ(wall.status, 1);
  EXPECT_EQ(wall.out, "no solution within 600 frames\n");
  const auto corridor_level = dir.write("Level.grid", corridor).string();
  const ToolRun too_soon = tool({"solve", corridor_level, "--frames", "20"});
  EXPECT_EQ(too_soon.status, 1) << "the door lies more than 20 frames away";
  EXPECT_EQ(too_soon.out, "no solution within 20 frames\n");
  // Levels with nothing in them, where the blob only falls.
  for (const char* empty : {"0;7\n", "5;-2\n\n", "3;3\n"}) {
    const ToolRun nothing = tool({"solve", dir.write("Empty.grid", empty).string(), "--frames", "600"});
    EXPECT_EQ(nothing.status, 1) << empty << nothing.err;
    EXPECT_EQ(nothing.out, "no solution within 600 frames\n") << empty;
  }
}

TEST(LevelTool, AnswersHelpAndVersion) {
  const ToolRun help = tool({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* part : {"usage: hotfix-level check FILE...", "solve FILE", "--params MAP", "=MAP", "Exit status:"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  const ToolRun version = tool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("hotfix-level ") + HOTFIX_VERSION + "\n");
}

TEST(LevelTool, FailuresHaveTheirOwnStatus) {
  TempDir dir;
  const auto level = dir.write("Level.grid", corridor).string();
  const auto broken = dir.write("Broken.grid", "1;1\nGG\n").string();
  const ToolRun unloadable = tool({"run", broken});
  EXPECT_EQ(unloadable.status, 1);
  EXPECT_NE(unloadable.err.find(broken), std::string::npos);
  const std::vector<std::vector<std::string>> bad_arguments{
      {},
      {"check"},
      {"play", level},
      {"run"},
      {"run", level, "--params", "{'vel': }"},
      {"run", level, "--frames", "many"},
      {"run", level, "--frames", "-1"},
      {"run", level, "--inputs"},
      {"run", level, "--inputs", dir.write("bad.inputs", "Q\n").string()},
      {"run", level, "--fast"},
      {"run", level, "--params", "{'vel': 2}", "--params", "{'jump': 2}"},
      {"run", level, "--frames", "5", "--frames", "6"},
      {"solve", level, "--inputs", "x.inputs"},
      {"solve", level, "--trace"},
      {"solve"},
      {"--fast"}};
  for (const auto& args : bad_arguments) {
    const ToolRun run = tool(args);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
  }
}

TEST(LevelTool, AnOptionGivenTwiceIsNamedNotSilentlyReplaced) {
  TempDir dir;
  const auto level = dir.write("Level.grid", corridor).string();
  const ToolRun run = tool({"run", level, "--params", "{'vel': 2}", "--params", "{'jump': 2}"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.find("hotfix-level: --params given twice"), 0U) << run.err;
}

TEST(LevelTool, MessagesQuoteOnlyTheStartOfAHugeArgument) {
  TempDir dir;
  const auto level = dir.write("Level.grid", corridor).string();
  const std::string huge(1'000'000, '{');
  const std::vector<std::vector<std::string>> cases{
      {"run", level, "--params", huge}, {"run", level, "--frames", huge}, {"run", level, huge}, {huge}};
  for (const auto& args : cases) {
    const ToolRun run = tool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_LT(run.err.size(), 500U) << run.err.substr(0, 200);
  }
}

TEST(LevelTool, AScriptOfEndlessFramesStopsAfterAnHourWithoutFrames) {
  TempDir dir;
  const auto floor = dir.write("Floor.grid", "3;3\nAAG\nAAG\nAAG\n").string();
  const auto endless = dir.write("endless.inputs", "-*9223372036854775807\n").string();
  const ToolRun run = tool({"run", floor, "--inputs", endless});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(last_line(run.out), "running at frame 216000");
  EXPECT_NE(run.err.find("without --frames a run stops after 216000 (an hour of play)"), std::string::npos) << run.err;
  EXPECT_EQ(last_line(tool({"run", floor, "--inputs", endless, "--frames", "300000"}).out), "running at frame 300000")
      << "--frames asks for more";
}

TEST(LevelTool, FilesThatCannotBeReadAreNamedWithStatusOne) {
  TempDir dir;
  const auto level = dir.write("Level.grid", corridor).string();
  for (const OddFile& odd : odd_files(dir)) {
    const std::string message = "hotfix-level: cannot read " + odd.path.string() + ": ";
    const ToolRun checked = tool({"check", odd.path.string()});
    EXPECT_EQ(checked.status, 1) << odd.what;
    EXPECT_EQ(checked.err.find(message), 0U) << odd.what << ": " << checked.out << checked.err;
    const ToolRun ran = tool({"run", odd.path.string()});
    EXPECT_EQ(ran.status, 1) << odd.what;
    EXPECT_EQ(ran.err.find(message), 0U) << odd.what << ": " << ran.err;
    const ToolRun scripted = tool({"run", level, "--inputs", odd.path.string()});
    EXPECT_EQ(scripted.status, 1) << odd.what;
    EXPECT_EQ(scripted.err.find(message), 0U) << odd.what << ": " << scripted.err;
  }
}

TEST(InputScript, MessagesQuoteOnlyTheStartOfALongLine) {
  try {
    InputScript::parse("R\n" + std::string(20'000'000, 'X') + "\n");
    FAIL() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_LT(std::string(error.what()).size(), 200U) << error.what();
  }
}

std::string level_file(int number) { return std::string(HOTFIX_LEVELS_DIR) + "/Level" + std::to_string(number) + ".grid"; }

// Every shipped level, Level1.grid upwards until the first missing number, as the game plays them.
std::vector<int> shipped_levels() {
  std::vector<int> numbers;
  for (int number = 1; std::filesystem::is_regular_file(level_file(number)); ++number) numbers.push_back(number);
  return numbers;
}

class StarterLevel : public testing::TestWithParam<int> {};

std::string script_path(int level_number, const std::string& kind = "") {
  return std::string(HOTFIX_LEVEL_SCRIPTS_DIR) + "/Level" + std::to_string(level_number) + kind + ".inputs";
}

InputScript read_script(const std::string& path) {
  std::ifstream file(path);
  return InputScript::parse(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

InputScript winning_script(int level_number) { return read_script(script_path(level_number)); }

// The map in force when a level starts. The board is never reset, so it is the last map the
// earlier levels' scripts put in force, as for a player going through the campaign; the first
// level starts with the rules a new game has.
ParamMap map_at_start(int level_number) {
  ParamMap map;
  for (int earlier = 1; earlier < level_number; ++earlier) {
    const InputScript script = winning_script(earlier);
    for (const MapChange& change : script.map_changes()) map = change.map;
  }
  return map;
}

TEST_P(StarterLevel, IsWonByItsScript) {
  const std::string level = level_file(GetParam());
  const ToolRun checked = tool({"check", level});
  EXPECT_EQ(checked.out.rfind(level + ": ok ", 0), 0u) << checked.out;
  const std::string start = to_text(map_at_start(GetParam()));
  const ToolRun run = tool({"run", level, "--inputs", script_path(GetParam()), "--params", start});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(last_line(run.out).rfind("win at frame ", 0), 0u)
      << last_line(run.out) << " with " << start << " in force at the start";
}

std::vector<ParamMap> maps_in_turn(const InputScript& script) {
  std::vector<ParamMap> maps;
  for (const MapChange& change : script.map_changes()) maps.push_back(change.map);
  return maps;
}

// The shortest scripts run at full speed, which the blob only reaches after about three seconds
// of running into nothing: below it the whole-pixel step is one pixel shorter. A jump that only
// full speed makes cannot be made by a player who stopped to look or to change the rules on the
// way, so every level is also won by a script at a player's pace (LevelN.paced.inputs: moves
// from a standstill, the rules changed standing still), never at full speed, with the same maps
// in the same order.
TEST_P(StarterLevel, IsWonAtAPlayersPace) {
  const std::string paced = script_path(GetParam(), ".paced");
  ASSERT_TRUE(std::filesystem::is_regular_file(paced)) << paced << " is missing";
  const InputScript script = read_script(paced);
  const ParamMap start = map_at_start(GetParam());
  const ToolRun run = tool({"run", level_file(GetParam()), "--inputs", paced, "--trace", "--params", to_text(start)});
  ASSERT_EQ(last_line(run.out).rfind("win at frame ", 0), 0u) << paced << ": " << last_line(run.out);
  EXPECT_EQ(maps_in_turn(script), maps_in_turn(winning_script(GetParam())))
      << paced << " changes the rules otherwise than the shortest script, whose maps the board proofs cover";

  std::istringstream trace(run.out);
  std::int64_t frame = 0;
  double x_vel = 0;
  std::string rest;
  while (trace >> frame) {
    std::int64_t x = 0, y = 0;
    trace >> x >> y >> x_vel;
    std::getline(trace, rest);
    const double factor = static_cast<double>(run_factor(script.map_at(frame, start)));
    const double full_speed = platformer::Player::full_speed(factor);
    ASSERT_TRUE(x_vel == 0 || std::abs(x_vel) < full_speed) << paced << ": full speed in frame " << frame;
  }
}

// A minute of play: no level of the campaign is that long.
constexpr int proof_frames = 3600;

TEST_P(StarterLevel, NeedsTheBoardWhereItsScriptChangesTheRules) {
  if (winning_script(GetParam()).map_changes().empty()) GTEST_SKIP() << "won with the rules the game starts with";
  const ToolRun proof = tool({"solve", level_file(GetParam()), "--frames", std::to_string(proof_frames)});
  EXPECT_EQ(proof.out, "no solution within " + std::to_string(proof_frames) + " frames\n")
      << "the level can be finished without developer mode";
  EXPECT_EQ(proof.status, 1);
}

TEST_P(StarterLevel, EveryMapItsScriptUsesCanBeMadeOnTheBoard) {
  const InputScript script = winning_script(GetParam());
  for (const MapChange& change : script.map_changes()) {
    if (change.map.empty()) continue;  // the starting puzzle's own map
    const std::optional<std::string> name = map_file_name(change.map);
    ASSERT_TRUE(name) << to_text(change.map) << ": no board makes a map with other entries than whole numbers";
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(HOTFIX_MAP_PROOFS_DIR) + "/" + *name + ".keys"))
        << to_text(change.map) << " needs its key sequence in tests/dev_mode/maps/" << *name
        << ".keys (hotfix-board --solve finds one)";
  }
}

// Every map the levels' scripts put in force, and the rules a new game has: the board is never
// reset and a death restarts the level under the map in force, so a player may come to any
// level's start with any of them.
std::vector<ParamMap> maps_the_campaign_uses() {
  std::vector<ParamMap> maps{ParamMap{}};
  for (const int number : shipped_levels()) {
    const InputScript script = winning_script(number);
    for (const MapChange& change : script.map_changes())
      if (std::find(maps.begin(), maps.end(), change.map) == maps.end()) maps.push_back(change.map);
  }
  return maps;
}

// The level as the game loads it, on one-pixel tiles.
struct LoadedLevel {
  explicit LoadedLevel(int number) { platformer::load_grid_file(level_file(number), grid); }
  platformer::BlockImages tiles = platformer::make_block_images([](std::string_view) { return picture::blank(1, 1); });
  platformer::Grid grid{0, 0, tiles};
};

constexpr int window_height = 900;

// Standing still for a minute from the start, under every map: the blob stays alive and in the
// window, so that a player who arrives with rules that do not suit the level has time to look
// and to change them. Under Jump = -1 that takes a ceiling over the start.
TEST_P(StarterLevel, StartIsSafeUnderEveryMapTheCampaignUses) {
  const LoadedLevel level(GetParam());
  for (const ParamMap& map : maps_the_campaign_uses()) {
    platformer::Grid played = level.grid;
    platformer::Player blob = platformer::Player::at_start(played);
    for (int frame = 1; frame <= proof_frames; ++frame) {
      blob.update(Input{}, map);
      ASSERT_TRUE(blob.alive) << "dead in frame " << frame << " under " << to_text(map);
      ASSERT_FALSE(blob.win) << "the door reached standing still under " << to_text(map);
      ASSERT_TRUE(blob.y >= 0 && blob.y + blob.height <= window_height)
          << "out of the window in frame " << frame << " (y " << blob.y << ") under " << to_text(map);
    }
  }
}

// The ramp of timing: at a player's pace every jump the level needs can be pressed within a
// window of frames, and every stop let go within one, wide in the first levels and never narrow.
constexpr int gentle_levels = 5;
constexpr int gentle_jump_frames = 8;
constexpr int narrowest_frames = 5;

TEST_P(StarterLevel, NeededJumpsAndStopsLeaveTheRampsWindows) {
  const LoadedLevel level(GetParam());
  const std::optional<std::vector<TimingWindow>> windows =
      timing_windows(level.grid, read_script(script_path(GetParam(), ".paced")), map_at_start(GetParam()),
                     gentle_jump_frames);
  ASSERT_TRUE(windows) << "the paced script does not win";
  const int jump_frames = GetParam() <= gentle_levels ? gentle_jump_frames : narrowest_frames;
  for (const TimingWindow& window : *windows) {
    const bool jump = window.kind == TimingWindow::Kind::Jump;
    EXPECT_GE(window.frames(), jump ? jump_frames : narrowest_frames)
        << (jump ? "the jump" : "the stop") << " at frame " << window.frame << " of the paced script leaves "
        << window.frames() << " frames (" << window.earlier << " sooner, " << window.later << " later)";
  }
}

// A death in the first levels costs seconds: a perfect run of each lasts at most ten.
constexpr std::int64_t gentle_run_frames = 600;

TEST_P(StarterLevel, FirstLevelsAreShort) {
  if (GetParam() > gentle_levels) GTEST_SKIP() << "not one of the first levels";
  EXPECT_LE(winning_script(GetParam()).frames(), gentle_run_frames);
}

// The maps a level's teaching file says it needs are the ones its winning script puts in force,
// in the same order: the level card, the nudges and the hint in developer mode speak of the
// maps the proofs cover.
TEST_P(StarterLevel, NeedsTheMapsItsTeachingFileNames) {
  const std::string teach = std::string(HOTFIX_LEVELS_DIR) + "/" + platformer::teaching_file_name(GetParam());
  ASSERT_TRUE(std::filesystem::is_regular_file(teach)) << teach << " is missing: every level has its title";
  const platformer::LevelTeaching teaching = platformer::load_teaching_file(teach);
  EXPECT_FALSE(teaching.title.empty()) << teach;
  EXPECT_EQ(teaching.needed_maps, maps_in_turn(winning_script(GetParam())))
      << teach << " names other maps than " << script_path(GetParam()) << " puts in force";
}

INSTANTIATE_TEST_SUITE_P(LevelTool, StarterLevel, testing::ValuesIn(shipped_levels()));

}  // namespace
