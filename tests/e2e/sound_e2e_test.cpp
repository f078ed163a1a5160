// Sound in a real terminal, through ALSA's own configuration in a HOME of the test's
// making: a default device that records into a WAV file what the program plays, read
// back and split into tones; a default device that cannot be opened; and --quiet.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"
#include "support/run_program.h"
#include "support/wav_tones.h"

namespace {

using e2e::NamedKey;
using e2e::Session;
using testing_support::ExpectedTone;
using testing_support::HeardTone;

// A HOME whose .asoundrc defines the default PCM, and the environment that points
// the program at it on top of ALSA's usual configuration.
struct AlsaHome {
  void SetDefault(const std::string& definition) const {
    std::ofstream(dir + "/.asoundrc") << "pcm.!default " << definition << "\n";
  }
  // The file plugin over the null device, writing WAV files that are never wiped.
  void SetRecorder() const {
    SetDefault("{ type file slave.pcm \"null\" file \"" + dir +
               "/tones.wav\" format \"wav\" truncate false }");
  }
  std::vector<std::string> Env() const {
    return {"HOME=" + dir, "XDG_CONFIG_HOME=" + dir + "/.config", "ALSA_CONFIG_PATH="};
  }
  // The files the file plugin wrote, in the order it wrote them.
  std::vector<std::string> Recordings() const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().filename().string().starts_with("tones.wav")) {
        paths.push_back(entry.path());
      }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
  }
  // The tones of every recording, in order.
  std::vector<HeardTone> Heard() const {
    std::vector<HeardTone> heard;
    for (const std::string& path : Recordings()) {
      testing_support::Recording wav = testing_support::ReadWav(path);
      std::vector<HeardTone> tones = testing_support::SplitTones(wav.samples, wav.rate);
      heard.insert(heard.end(), tones.begin(), tones.end());
    }
    return heard;
  }

  std::string dir = e2e::MakeTempDir();
};

// Types a word of two letters into the add dialog and waits until its refusal has
// left the screen.
void RefuseTooShortWord(Session& session) {
  session.Type("1");
  ASSERT_TRUE(session.WaitForText("Type the word you wish to ADD."));
  session.Type("AB");
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 3, " Min 3 chars ")) << session.Screen();
  ASSERT_TRUE(e2e::WaitUntil(session, [&] { return e2e::CellsAt(session, 23, 3, 4) != " Min"; }));
}

// From the main menu: a list of three words.
void BuildList(Session& session) {
  e2e::CreateList(session, {});
  e2e::AddWord(session, "CAT", 1);
  e2e::AddWord(session, "DOG", 2);
  e2e::AddWord(session, "HORSE", 3);
}

// No message of ALSA's on the screen, even one wrapped over two rows, and the two
// rows the program never writes still blank (a message that scrolled the screen).
bool NothingOfAlsaShows(Session& session) {
  std::string cells;
  for (int row = 1; row <= 25; ++row) cells += session.Row(row);
  std::string blank(80, ' ');
  return cells.find("ALSA") == std::string::npos && session.Row(24) == blank &&
         session.Row(25) == blank;
}

// ENTER on the options menu, and the seconds until the puzzle screen shows.
double SecondsToPuzzle(Session& session) {
  auto start = std::chrono::steady_clock::now();
  session.SendKey(NamedKey::kEnter);
  EXPECT_TRUE(session.WaitForText("<F8> CHEAT", 15000)) << session.Screen();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The build's completion signal and its one-second pause, which the program waits
// out whether or not it is heard: on a clock twice as fast as real time, half as long
// in real time.
constexpr int kTimedClockRate = 2;
constexpr double kSignalAndPause = (13 / 18.2 + 1) / kTimedClockRate;

// Tones of one tick from start in steps while not above top.
void AddRun(std::vector<ExpectedTone>& tones, int start, int step, int top) {
  for (int hz = start; hz <= top; hz += step) tones.push_back({hz, 1});
}

// Back from the options menu without saving, and out through the quit prompt.
void QuitWithoutSaving(Session& session) {
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForText("Current file has changed ! - Save now (Y/N)"))
      << session.Screen();
  session.Type("N");
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForText("Do you really want to quit Quillorama Y/N"));
  session.Type("Y");
  EXPECT_EQ(session.WaitExit(), 0);
}

// Tones of every length the program plays, one after another and straight on, reach
// the device as played: the build's completion signal, a miss, a word found and the
// question to save. (A refusal's tone is the next test's; the fanfare and the rest of
// each screen's tones are their screen tests', on the scripted backend's clock.)
TEST(SoundJourney, WhatAPuzzlePlaysReachesTheDefaultDevice) {
  AlsaHome home;
  home.SetRecorder();
  Session session("", e2e::FastClock(home.Env()));
  BuildList(session);
  ASSERT_FALSE(HasFatalFailure());
  SecondsToPuzzle(session);
  ASSERT_TRUE(session.WaitForTextAt(12, 43, "HORSE")) << session.Screen();
  // ENTER with nothing marked: the two low tones of a miss.
  session.SendKey(NamedKey::kEnter);
  e2e::ScreenGrid grid = e2e::ReadGrid(session);
  std::vector<e2e::ListEntry> list = e2e::ReadList(session);
  ASSERT_EQ(list.size(), 3u) << session.Screen();
  int row = 0;
  int col = 0;
  ASSERT_TRUE(
      e2e::MarkWordAt(session, grid, list[0].word, static_cast<int>(list[0].word.size()), row, col))
      << session.Screen();
  ASSERT_TRUE(session.WaitForTextAt(1, 63, "WORDS FOUND : 1 ")) << session.Screen();
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForText("OK TO QUIT BACK TO MENU")) << session.Screen();
  session.Type("Y");
  ASSERT_TRUE(session.WaitForText("QUILLORAMA PUZZLE :-")) << session.Screen();
  QuitWithoutSaving(session);

  std::vector<ExpectedTone> expected;
  AddRun(expected, 200, 55, 550);  // the completion signal
  AddRun(expected, 150, 85, 600);
  expected.insert(expected.end(), {{90, 3}, {40, 1}});  // ENTER with nothing marked
  // The ENTER that ends a selection first meets the cell added last, then matches.
  expected.insert(expected.end(), {{300, 1}, {850, 2}, {80, 2}, {460, 2}});
  expected.push_back({450, 1});  // the question to save the changed list

  EXPECT_TRUE(testing_support::TonesMatch(home.Heard(), expected));
}

TEST(SoundJourney, AnEndingSignalStillHandsTheLastTonesToTheDevice) {
  AlsaHome home;
  home.SetRecorder();
  Session session("", e2e::FastClock(home.Env()));
  e2e::CreateList(session, {});
  RefuseTooShortWord(session);
  ASSERT_FALSE(HasFatalFailure());
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitExit(), 128 + SIGTERM);
  EXPECT_TRUE(testing_support::TonesMatch(home.Heard(), {{350, 1}}));
}

// The beep of a printer that is off: an 800 Hz tone of a quarter second on an open
// device, with no bell; the terminal's bell once when quiet or without a device. One
// test a case, so that they run side by side.
struct BeepCase {
  const char* name;
  bool recorder;  // else a default device that cannot open
  std::vector<std::string> args;
  int bells;
};

// A case is shown by its name.
void PrintTo(const BeepCase& c, std::ostream* out) { *out << c.name; }

class BeepJourney : public testing::TestWithParam<BeepCase> {};

TEST_P(BeepJourney, TheBeepIsAToneOnTheDeviceOrElseTheBell) {
  const BeepCase& c = GetParam();
  AlsaHome home;
  if (c.recorder) {
    home.SetRecorder();
  } else {
    home.SetDefault("{ type plug slave.pcm \"hw:99\" }");
  }
  std::vector<std::string> env = home.Env();
  env.push_back("CUPS_SERVER=" + home.dir + "/none.sock");
  Session session("", e2e::FastClock(env), "", c.args);
  e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE"});
  ASSERT_FALSE(HasFatalFailure());
  session.SendKey(NamedKey::kF4);
  ASSERT_TRUE(session.WaitForText("PRESS <RETURN> TO PRINT")) << session.Screen();
  EXPECT_EQ(session.Bells(), 0);
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForText("Please check that your printer is turned ON."))
      << session.Screen();
  session.Settle(300);
  EXPECT_EQ(session.Bells(), c.bells);
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForTextAt(23, 27, "<F4> PRINT")) << session.Screen();
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitExit(), 128 + SIGTERM);
  if (!c.recorder) return;
  if (c.args.empty()) {
    std::vector<ExpectedTone> expected;
    AddRun(expected, 200, 55, 550);  // the completion signal
    AddRun(expected, 150, 85, 600);
    expected.push_back({800, 5});  // the beep, a quarter of a second
    EXPECT_TRUE(testing_support::TonesMatch(home.Heard(), expected));
  } else {
    EXPECT_TRUE(home.Recordings().empty()) << "the device was opened";
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, BeepJourney,
                         testing::Values(BeepCase{"Device", true, {}, 0},
                                         BeepCase{"Quiet", true, {"--quiet"}, 1},
                                         BeepCase{"NoDevice", false, {}, 1}),
                         [](const testing::TestParamInfo<BeepCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(SoundJourney, ADeviceThatCannotOpenLeavesTheProgramSilentOnTime) {
  AlsaHome home;
  home.SetDefault("{ type plug slave.pcm \"hw:99\" }");
  Session session("", e2e::FastClock(home.Env(), kTimedClockRate));
  // The device is tried as the program starts; what ALSA would say about it lands on
  // the first rows, which the main menu leaves blank.
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Settle(200);
  EXPECT_TRUE(NothingOfAlsaShows(session)) << session.Screen();
  BuildList(session);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GE(SecondsToPuzzle(session), kSignalAndPause);
  EXPECT_TRUE(NothingOfAlsaShows(session)) << session.Screen();
}

TEST(SoundJourney, QuietPlaysNothingAndKeepsTheTime) {
  AlsaHome home;
  home.SetRecorder();
  Session session("", e2e::FastClock(home.Env(), kTimedClockRate), "", {"--quiet"});
  BuildList(session);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GE(SecondsToPuzzle(session), kSignalAndPause);
  session.Type("\x1b");
  ASSERT_TRUE(session.WaitForText("OK TO QUIT BACK TO MENU")) << session.Screen();
  session.Type("Y");
  ASSERT_TRUE(session.WaitForText("QUILLORAMA PUZZLE :-")) << session.Screen();
  QuitWithoutSaving(session);
  EXPECT_TRUE(home.Recordings().empty()) << "the device was opened";

  // The help is longer than the terminal, so it is read whole rather than off the screen.
  testing_support::ProgramResult help = testing_support::RunProgram(QUILLORAMA_BINARY, {"--help"});
  EXPECT_NE(help.out.find("\n  --quiet "), std::string::npos) << help.out;
}

}  // namespace
