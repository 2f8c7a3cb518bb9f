#pragma once
// Level files: a header "W;H", then one line per column from the left, each listing the
// column's cells from the top, one character per cell (the level lies on its side in the file).
// A "B" marks the air cell where the blob starts.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platformer/grid.hpp"

namespace platformer {

// Far above any real level (the campaign's 100 x 7 levels need 700 cells), and low enough that
// the cells' pictures (64 KiB each) cannot exhaust memory: a header asking for more, or for a
// side longer than this, is rejected.
inline constexpr std::int64_t max_level_cells = 4096;

// A level at the cell limit with generous spacing is a few tens of KiB; a bigger file (a level
// followed by endless blank lines, a link to a device) is refused before it is read.
inline constexpr std::size_t max_level_file_bytes = 1024 * 1024;

// What a level file says, checked against its header.
struct LevelLayout {
  int width = 0;
  int height = 0;
  std::vector<std::string> columns;  // the column lines without their surrounding white space
};

// A level file that cannot be read as a level, with where the fault lies.
class LevelFileError : public std::runtime_error {
 public:
  LevelFileError(int line, int column, const std::string& problem);
  int line;     // from 1
  int column;   // from 1; 0 when the fault is the line as a whole
  std::string problem;
};

// Reads the text of a level file; throws LevelFileError when the header is malformed, the
// columns do not fit it or a second start is marked. Line ends may be LF, CR LF or CR.
LevelLayout read_level_text(std::string_view text);

// "FILE:LINE: problem", or "FILE:LINE:COLUMN: problem" where a column helps.
std::string level_problem_report(const std::string& file, const LevelFileError& error);

// Lays the cells of a checked layout on the grid (replacing all its cells) and bakes its
// pictures.
void lay_out_level(const LevelLayout& layout, Grid& grid);

// The file read and checked against its header; throws FatalError naming the file (and the
// line, for a malformed one) when it is missing, unreadable or malformed.
LevelLayout read_level(const std::filesystem::path& filename);

// Loads the file into the grid (replacing all its cells) and bakes its pictures. Throws
// FatalError naming the file when it is missing, unreadable or malformed; the grid is left
// untouched then.
void load_grid_file(const std::filesystem::path& filename, Grid& grid);

// Whether anything stands under the name (a file, a folder, a FIFO, a link, even a broken
// one): only a name that is not there at all means there is no such level, so that whatever
// else stands there is reported by the loader instead of being taken for the campaign's end.
bool level_file_present(const std::filesystem::path& filename);

// "Level<n>.grid", in the folder "Levels" under the asset root.
std::string level_file_name(int level);
std::filesystem::path level_file_path(int level);
void load_level(int level, Grid& grid);

// The whole file as text; throws file_reader::ReadError ("cannot read PATH: REASON") when it is
// not a regular file, larger than max_level_file_bytes or cannot be read.
std::string read_level_file(const std::filesystem::path& filename);

}  // namespace platformer
