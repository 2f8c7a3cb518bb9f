// SPDX-License-Identifier: GPL-3.0-or-later
#include "score.hpp"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

synth::Wave wave_named(const std::string& name) {
  using synth::Wave;
  static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                                 {"square", Wave::Square}, {"saw", Wave::Saw},
                                                 {"noise", Wave::Noise}, {"kick", Wave::Kick},
                                                 {"snare", Wave::Snare}, {"hat", Wave::Hat}};
  const auto found = waves.find(name);
  if (found == waves.end()) throw std::runtime_error("unknown wave " + name);
  return found->second;
}

synth::Instrument parse_instrument(std::istringstream& fields) {
  synth::Instrument in;
  std::string setting;
  while (fields >> setting) {
    const auto equals = setting.find('=');
    if (equals == std::string::npos) throw std::runtime_error("expected key=value, got " + setting);
    const std::string key = setting.substr(0, equals), value = setting.substr(equals + 1);
    if (key == "wave") {
      in.wave = wave_named(value);
      continue;
    }
    static const std::map<std::string, double synth::Instrument::*> settings{
        {"attack", &synth::Instrument::attack},     {"decay", &synth::Instrument::decay},
        {"sustain", &synth::Instrument::sustain},   {"release", &synth::Instrument::release},
        {"volume", &synth::Instrument::volume},     {"pan", &synth::Instrument::pan},
        {"pulse", &synth::Instrument::pulse_width}, {"detune", &synth::Instrument::detune},
        {"vibrato", &synth::Instrument::vibrato},   {"vibrato_rate", &synth::Instrument::vibrato_rate},
        {"cutoff", &synth::Instrument::cutoff},     {"echo", &synth::Instrument::echo_send},
        {"gate", &synth::Instrument::gate}};
    const auto field = settings.find(key);
    if (field == settings.end()) throw std::runtime_error("unknown instrument setting " + key);
    in.*(field->second) = std::stod(value);
  }
  return in;
}

ScoreNote parse_note(const std::string& token) {
  ScoreNote note;
  const auto slash = token.find('/');
  const std::string pitches = token.substr(0, slash);
  if (slash != std::string::npos) note.steps = std::stoi(token.substr(slash + 1));
  if (note.steps <= 0) throw std::runtime_error("note length must be positive: " + token);
  if (pitches == ".") return note;
  std::istringstream chord(pitches);
  std::string pitch;
  while (std::getline(chord, pitch, '+')) note.pitches.push_back(pitch == "x" ? 60 : pitch_number(pitch));
  return note;
}

// Reads the numbers that follow a header word, or throws: a typo must not leave a default.
template <typename... Numbers>
void read_numbers(std::istringstream& fields, const std::string& word, Numbers&... numbers) {
  if (!(fields >> ... >> numbers)) throw std::runtime_error("expected " + std::to_string(sizeof...(numbers)) +
                                                            " number(s) after " + word);
}

int total_steps(const std::vector<ScoreNote>& notes) {
  int steps = 0;
  for (const ScoreNote& note : notes) steps += note.steps;
  return steps;
}

}  // namespace

int pitch_number(const std::string& name) {
  static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad pitch " + name);
  int number = semitone[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') ++number, ++at;
  else if (name[at] == 'b') --number, ++at;
  const int octave = std::stoi(name.substr(at));
  return number + (octave + 1) * 12;
}

std::size_t Score::loop_frames() const {
  return static_cast<std::size_t>(std::llround(length_steps * step_seconds() * synth::sample_rate));
}

Score parse_score(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  Score score;
  std::string line, pattern;
  int number = 0;
  try {
    while (std::getline(file, line)) {
      ++number;
      // A comment starts with a "#" at the start of a word (sharps sit inside pitch names).
      for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
        if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) {
          line.erase(at);
          break;
        }
      std::istringstream fields(line);
      std::string word;
      if (!(fields >> word)) {
        pattern.clear();
        continue;
      }
      if (!pattern.empty() && std::isspace(static_cast<unsigned char>(line[0]))) {
        auto& notes = score.patterns[pattern];
        do notes.push_back(parse_note(word));
        while (fields >> word);
        continue;
      }
      pattern.clear();
      if (word == "tempo") read_numbers(fields, word, score.tempo);
      else if (word == "steps") read_numbers(fields, word, score.steps_per_beat);
      else if (word == "length") read_numbers(fields, word, score.length_steps);
      else if (word == "echo") {
        read_numbers(fields, word, score.echo_delay_steps, score.echo_feedback, score.echo_wet);
        // Repeats that never die away would ring round the loop for ever.
        if (score.echo_delay_steps < 0 || score.echo_feedback < 0 || score.echo_feedback >= 1)
          throw std::runtime_error("the echo needs a delay of 0 or more and a feedback from 0 up to, not including, 1");
      } else if (word == "instrument") {
        std::string name;
        fields >> name;
        score.instruments[name] = parse_instrument(fields);
      } else if (word == "pattern") {
        fields >> pattern;
        score.patterns[pattern];
      } else if (word == "track") {
        std::string instrument, use;
        fields >> instrument;
        if (!score.instruments.count(instrument)) throw std::runtime_error("unknown instrument " + instrument);
        std::vector<ScoreNote> notes;
        while (fields >> use) {
          const auto star = use.find('*');
          const std::string name = use.substr(0, star);
          const int repeats = star == std::string::npos ? 1 : std::stoi(use.substr(star + 1));
          const auto found = score.patterns.find(name);
          if (found == score.patterns.end()) throw std::runtime_error("unknown pattern " + name);
          for (int i = 0; i < repeats; ++i) notes.insert(notes.end(), found->second.begin(), found->second.end());
        }
        if (total_steps(notes) != score.length_steps)
          throw std::runtime_error("track " + instrument + " is " + std::to_string(total_steps(notes)) +
                                   " steps long, not " + std::to_string(score.length_steps));
        score.tracks.emplace_back(instrument, std::move(notes));
      } else {
        throw std::runtime_error("unknown line " + word);
      }
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + error.what());
  }
  if (score.tempo <= 0 || score.steps_per_beat <= 0) throw std::runtime_error(path.string() + ": no tempo");
  if (score.length_steps <= 0 || score.tracks.empty()) throw std::runtime_error(path.string() + ": no loop to play");
  return score;
}

synth::Stereo render_score(const Score& score) {
  const std::size_t frames = score.loop_frames();
  synth::Stereo dry(frames), echo(frames);
  const double step = score.step_seconds();
  std::uint32_t seed = 1;
  for (const auto& [instrument_name, notes] : score.tracks) {
    const synth::Instrument& instrument = score.instruments.at(instrument_name);
    int at = 0;
    for (const ScoreNote& note : notes) {
      const auto start = static_cast<std::size_t>(std::llround(at * step * synth::sample_rate));
      for (int pitch : note.pitches)
        synth::add_note(dry, echo, instrument, pitch, start, note.steps * step * instrument.gate, seed++);
      at += note.steps;
    }
  }
  if (score.echo_wet > 0) {
    synth::loop_echo(echo, score.echo_delay_steps * step, score.echo_feedback);
    synth::mix_in(dry, echo, score.echo_wet);
  }
  synth::normalise_peak(dry, 0.85);
  return dry;
}
