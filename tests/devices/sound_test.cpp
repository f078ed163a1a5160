// The ALSA player against devices of ALSA's own making: the file plugin over the
// null device, which records what it is given into a WAV file; the same plugin
// writing to /dev/full, which fails; and a card that does not exist.
#include "devices/sound.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "e2e/harness.h"
#include "support/wav_tones.h"

namespace {

using devices::CurrentSoundStatus;
using devices::SoundStatus;
using testing_support::ExpectedTone;
using testing_support::ReadWav;
using testing_support::Recording;
using testing_support::SplitTones;

// What body writes on standard error.
std::string StandardErrorOf(const std::function<void()>& body) {
  std::string path = e2e::MakeTempDir() + "/stderr";
  int saved = dup(STDERR_FILENO);
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, STDERR_FILENO);
  close(fd);
  body();
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SoundTest : public ::testing::Test {
 protected:
  void TearDown() override { devices::StopSound(); }

  // Starts the player and waits until it has opened the device or given up.
  SoundStatus Start(const std::string& pcm) {
    devices::StartSound(pcm);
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
  EXPECT_TRUE(devices::SoundTone(850, 2 / 18.2));
  EXPECT_TRUE(devices::SoundTone(80, 2 / 18.2));
  EXPECT_TRUE(devices::SoundTone(460, 2 / 18.2));
  EXPECT_TRUE(devices::SoundBeep());
  devices::StopSound();
  EXPECT_EQ(CurrentSoundStatus(), SoundStatus::kSilent);
  EXPECT_FALSE(devices::SoundTone(850, 1));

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
  SoundStatus status = SoundStatus::kOpening;
  bool tone = true;
  bool beep = true;
  EXPECT_EQ(StandardErrorOf([&] {
              status = Start("hw:99");
              tone = devices::SoundTone(350, 1 / 18.2);
              beep = devices::SoundBeep();
              devices::StopSound();
            }),
            "");
  EXPECT_EQ(status, SoundStatus::kSilent);
  EXPECT_FALSE(tone);
  EXPECT_FALSE(beep) << "the caller rings the bell instead";
}

TEST_F(SoundTest, ADeviceThatFailsWhilePlayingIsClosedForGood) {
  // The file plugin's writes to /dev/full fail once its first buffer is full.
  bool silenced = false;
  EXPECT_EQ(StandardErrorOf([&] {
              ASSERT_EQ(Start("file:FILE=/dev/full,FORMAT=raw"), SoundStatus::kOpen);
              EXPECT_TRUE(devices::SoundTone(440, 0.5));
              for (int waited = 0; waited < 5000 && !silenced; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                silenced = CurrentSoundStatus() == SoundStatus::kSilent;
              }
            }),
            "");
  EXPECT_TRUE(silenced);
  EXPECT_FALSE(devices::SoundTone(440, 0.5));
  EXPECT_FALSE(devices::SoundBeep());
}

// As under --quiet, where the player is never started.
TEST_F(SoundTest, APlayerNotRunningRefusesTonesAndTheBeep) {
  EXPECT_EQ(CurrentSoundStatus(), SoundStatus::kSilent);
  EXPECT_FALSE(devices::SoundTone(350, 1 / 18.2));
  EXPECT_FALSE(devices::SoundBeep());
}

}  // namespace
