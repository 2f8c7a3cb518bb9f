// SPDX-License-Identifier: GPL-3.0-or-later
// Scores: the note data of the themes.
#include "score.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/media_fixture.hpp"

TEST(Score, PitchNamesGiveMidiNumbers) {
  const std::pair<const char*, int> cases[] = {{"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Bb3", 58}, {"G#5", 80}, {"A0", 21},
                                               {"C-1", 0}};
  for (const auto& [name, number] : cases) EXPECT_EQ(pitch_number(name), number) << name;
  for (const char* bad : {"H4", "C", "c4", ""}) EXPECT_THROW(pitch_number(bad), std::runtime_error) << bad;
}

TEST(Score, ReadsPatternsTracksChordsAndComments) {
  TempDir dir;
  const Score score = parse_score(dir.write("song.txt",
                                            "# a song\n"
                                            "tempo 120   # quarter notes at 120\n"
                                            "steps 2\n"
                                            "length 8\n"
                                            "instrument lead wave=square volume=0.3 pan=-0.5\n"
                                            "pattern tune\n"
                                            "  F#4/2 C4+E4+G4 . Bb3/4\n"
                                            "\n"
                                            "track lead tune\n"));
  EXPECT_DOUBLE_EQ(score.step_seconds(), 0.25);
  EXPECT_EQ(score.loop_frames(), 88200u);
  const synth::Instrument& lead = score.instruments.at("lead");
  EXPECT_EQ(lead.wave, synth::Wave::Square);
  EXPECT_DOUBLE_EQ(lead.pan, -0.5);
  ASSERT_EQ(score.tracks.size(), 1u);
  const auto& notes = score.tracks[0].second;
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].pitches, std::vector<int>{66}) << "the sharp is not a comment";
  EXPECT_EQ(notes[0].steps, 2);
  EXPECT_EQ(notes[1].pitches, (std::vector<int>{60, 64, 67}));
  EXPECT_TRUE(notes[2].pitches.empty());
  EXPECT_EQ(notes[3].steps, 4);
}

TEST(Score, ATrackThatIsNotOneLoopLongIsAnError) {
  TempDir dir;
  const std::string head = "tempo 100\nsteps 1\nlength 4\ninstrument a\npattern p\n  C4 D4 E4\n\n";
  EXPECT_THROW(parse_score(dir.write("short.txt", head + "track a p\n")), std::runtime_error);
  EXPECT_NO_THROW(parse_score(dir.write("fits.txt", head + "pattern q\n  C4\n\ntrack a p q\n")));
  EXPECT_THROW(parse_score(dir.write("long.txt", head + "track a p*2\n")), std::runtime_error);
  EXPECT_THROW(parse_score(dir.write("who.txt", head + "track b p\n")), std::runtime_error);
  EXPECT_THROW(parse_score(dir.write("what.txt", head + "track a nothing\n")), std::runtime_error);
  EXPECT_THROW(parse_score(dir.write("how.txt", "tempo 100\nlength 4\ninstrument a wobble=3\n")), std::runtime_error);
}

TEST(Score, HeaderLinesNeedTheirNumbersAndAnEchoThatDiesAway) {
  TempDir dir;
  const std::string loop = "instrument a\npattern p\n  C4/4\n\ntrack a p\n";
  EXPECT_NO_THROW(parse_score(dir.write("fine.txt", "tempo 100\nlength 4\necho 3 0.5 0.4\n" + loop)));
  for (const char* header : {"tempo fast\nlength 4\n", "tempo 100\nlength\n", "tempo 100\nlength 4\necho 3 0.5\n",
                             "tempo 100\nlength 4\necho 3 1 0.4\n", "tempo 100\nlength 4\necho -1 0.5 0.4\n"})
    EXPECT_THROW(parse_score(dir.write("bad.txt", header + loop)), std::runtime_error) << header;
}
