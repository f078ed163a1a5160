// The ALSA player against devices of ALSA's own making: the file plugin over the
// null device, which records what it is given into a WAV file, and a card that does
// not exist.
#include "console/sound.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "e2e/harness.h"
#include "support/wav_tones.h"

namespace {

using console::CurrentSoundStatus;
using console::SoundStatus;
using testing_support::ExpectedTone;
using testing_support::ReadWav;
using testing_support::Recording;
using testing_support::SplitTones;

class SoundTest : public ::testing::Test {
 protected:
  void TearDown() override { console::StopSound(); }

  // Starts the player and waits until it has opened the device or given up.
  SoundStatus Start(const std::string& pcm) {
    console::StartSound(pcm);
    for (int waited = 0; CurrentSoundStatus() == SoundStatus::kOpening && waited < 5000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return CurrentSoundStatus();
  }

  std::string dir_ = e2e::MakeTempDir();
  std::string wav_ = dir_ + "/tones.wav";
  std::string recorder_ = "file:FILE=" + wav_ + ",FORMAT=wav";
};

TEST_F(SoundTest, TonesReachTheDeviceInOrderAfterAShortLeadIn) {
  ASSERT_EQ(Start(recorder_), SoundStatus::kOpen);
  EXPECT_TRUE(console::SoundTone(850, 2 / 18.2));
  EXPECT_TRUE(console::SoundTone(80, 2 / 18.2));
  EXPECT_TRUE(console::SoundTone(460, 2 / 18.2));
  EXPECT_TRUE(console::SoundBeep());
  console::StopSound();
  EXPECT_EQ(CurrentSoundStatus(), SoundStatus::kSilent);
  EXPECT_FALSE(console::SoundTone(850, 1));

  Recording wav = ReadWav(wav_);
  ASSERT_TRUE(wav.rate == 44100 || wav.rate == 48000) << wav.rate;
  EXPECT_TRUE(TonesMatch(SplitTones(wav.samples, wav.rate),
                         {{850, 2}, {80, 2}, {460, 2}, {800, 5}}));  // the beep: 0.25 s
  // The silence before the first tone stays short.
  size_t lead_in = 0;
  while (lead_in < wav.samples.size() && wav.samples[lead_in] == 0) ++lead_in;
  EXPECT_GT(lead_in, 0u);
  EXPECT_LE(lead_in, static_cast<size_t>(wav.rate / 50));
}

TEST_F(SoundTest, NoDeviceIsSilentAndALSASaysNothingOnStandardError) {
  std::string captured = dir_ + "/stderr";
  int saved = dup(STDERR_FILENO);
  int fd = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  dup2(fd, STDERR_FILENO);
  close(fd);
  SoundStatus status = Start("hw:99");
  bool tone = console::SoundTone(350, 1 / 18.2);
  bool beep = console::SoundBeep();
  console::StopSound();
  dup2(saved, STDERR_FILENO);
  close(saved);

  EXPECT_EQ(status, SoundStatus::kSilent);
  EXPECT_FALSE(tone);
  EXPECT_FALSE(beep) << "the caller rings the bell instead";
  std::ifstream in(captured);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "");
}

TEST_F(SoundTest, APlayerNeverStartedIsSilent) {
  EXPECT_EQ(CurrentSoundStatus(), SoundStatus::kSilent);
  EXPECT_FALSE(console::SoundTone(350, 1 / 18.2));
  EXPECT_FALSE(console::SoundBeep());
}

}  // namespace
