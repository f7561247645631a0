#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/audio.h"
#include "platform/layers.h"
#include "platform/timer.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using testing_support::HeadlessSession;

namespace {
const std::string kBeep = std::string(KESTROVA_TEST_SOURCE_DIR) + "/fixtures/beep.ogg";   // 0.5 s
const std::string kSong = std::string(KESTROVA_TEST_DATA_DIR) + "/music/kestrova.ogg";    // half a minute
}

TEST(SilentAudio, RecordsPlaysAndKeepsChannelsByTheClock) {
    HeadlessSession session(800, 600, "1000 end\n");
    EXPECT_EQ(plat::loadSound("/no/such/file.ogg", false), 0);
    EXPECT_EQ(plat::loadSound(std::string(KESTROVA_TEST_SOURCE_DIR) + "/support/test_support.h", false), 0);
    EXPECT_EQ(plat::playSound(0), 0);
    for (int bad : {0, -3, 999}) {
        EXPECT_FALSE(plat::channelPlaying(bad));
        plat::stopChannel(bad);
        plat::setChannelVolume(bad, 0.5f);
        plat::pauseChannel(bad, true);
    }
    const plat::Sound once = plat::loadSound(kBeep, false);
    const plat::Sound loop = plat::loadSound(kBeep, true);
    ASSERT_NE(once, 0);
    ASSERT_NE(loop, 0);
    plat::clearPlayLog();
    plat::waitTimer();
    const plat::Channel a = plat::playSound(once);
    const plat::Channel b = plat::playSound(loop);
    const plat::Channel c = plat::playSound(once);
    EXPECT_NE(a, b);
    EXPECT_NE(a, c) << "every play takes a new channel";
    ASSERT_EQ(plat::playLog().size(), 3u);
    EXPECT_EQ(plat::playLog()[0].tick, 1);
    EXPECT_EQ(plat::playLog()[0].path, kBeep);
    EXPECT_EQ(plat::playLog()[1].channel, b);
    plat::stopChannel(c);
    EXPECT_FALSE(plat::channelPlaying(c));
    plat::pauseChannel(a, true);
    for (int i = 0; i < 60; ++i) plat::waitTimer();   // one second
    EXPECT_TRUE(plat::channelPlaying(a)) << "a paused channel does not run out";
    plat::pauseChannel(a, false);
    EXPECT_TRUE(plat::channelPlaying(b));
    for (int i = 0; i < 31; ++i) plat::waitTimer();
    EXPECT_FALSE(plat::channelPlaying(a)) << "half a second after resuming it has ended";
    EXPECT_TRUE(plat::channelPlaying(b)) << "a loop plays until stopped";
    plat::freeSound(loop);
    EXPECT_FALSE(plat::channelPlaying(b));
    EXPECT_EQ(plat::playSound(loop), 0);
    plat::clearPlayLog();
    EXPECT_TRUE(plat::playLog().empty());
}

// OpenAL Soft's null driver (the tests run with ALSOFT_DRIVERS=null): the device path
// of the audio layer, without a sound card.
TEST(DeviceAudio, SamplesAndStreamsOnTheNullDriver) {
    HeadlessSession session;
    plat::detail::audioInit(true);
    ASSERT_TRUE(plat::detail::audioHasDevice()) << "no device on OpenAL Soft's null driver (ALSOFT_DRIVERS=null)";
    const plat::Sound loop = plat::loadSound(kBeep, true);
    ASSERT_NE(loop, 0);
    const plat::Channel ch = plat::playSound(loop);
    EXPECT_TRUE(plat::channelPlaying(ch));
    plat::setChannelVolume(ch, 0.25f);
    plat::pauseChannel(ch, true);
    EXPECT_TRUE(plat::channelPlaying(ch));
    plat::stopChannel(ch);
    EXPECT_FALSE(plat::channelPlaying(ch));
    // More plays than there are sources: the oldest one-shot gives way, nothing fails.
    const plat::Sound once = plat::loadSound(kBeep, false);
    std::vector<plat::Channel> channels;
    for (int i = 0; i < 100; ++i) channels.push_back(plat::playSound(once));
    EXPECT_TRUE(plat::channelPlaying(channels.back()));
    EXPECT_FALSE(plat::channelPlaying(channels.front()));

    const plat::Stream s = plat::openStream(22050, 2);
    ASSERT_NE(s, 0);
    EXPECT_EQ(plat::liveStreamCount(), 1);
    std::vector<std::int16_t> pcm(2 * 2205, 0);
    plat::queueStream(s, pcm.data(), 2205);
    plat::queueStream(s, pcm.data(), 2205);
    EXPECT_LE(plat::streamQueuedFrames(s), 4410);
    EXPECT_GE(plat::streamPlayedSeconds(s), 0.0);
    EXPECT_EQ(plat::openStream(0, 2), 0);
    EXPECT_EQ(plat::openStream(44100, 3), 0);
    plat::closeStream(s);
    plat::closeStream(s);
    EXPECT_EQ(plat::liveStreamCount(), 0);
    plat::detail::audioShutdown();
}

// A song is not held decoded: it streams from its file, a second ahead at most, so it
// has to be fed while it plays. Past the first second it still sounds; paused it waits;
// stopped, freed or shut down while playing, it lets go of its source.
TEST(DeviceAudio, LongSoundsStreamFromTheirFilesAndKeepPlaying) {
    HeadlessSession session;
    plat::detail::audioInit(true);
    ASSERT_TRUE(plat::detail::audioHasDevice()) << "no device on OpenAL Soft's null driver (ALSOFT_DRIVERS=null)";
    const plat::Sound song = plat::loadSound(kSong, true);
    const plat::Sound beep = plat::loadSound(kBeep, true);
    ASSERT_NE(song, 0);
    const plat::Channel a = plat::playSound(song);
    const plat::Channel b = plat::playSound(beep);
    EXPECT_TRUE(plat::detail::channelStreamed(a));
    EXPECT_FALSE(plat::detail::channelStreamed(b)) << "short sounds play from one buffer";
    const plat::Channel second = plat::playSound(song);
    EXPECT_TRUE(plat::detail::channelStreamed(second)) << "each play streams on its own";
    plat::stopChannel(second);
    EXPECT_FALSE(plat::channelPlaying(second));

    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    EXPECT_TRUE(plat::detail::channelSourcePlaying(a)) << "fed past the first second";
    EXPECT_TRUE(plat::channelPlaying(a));
    plat::pauseChannel(a, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FALSE(plat::detail::channelSourcePlaying(a)) << "the feeder does not wake a paused song";
    EXPECT_TRUE(plat::channelPlaying(a));
    plat::pauseChannel(a, false);
    EXPECT_TRUE(plat::detail::channelSourcePlaying(a));
    plat::stopChannel(a);
    EXPECT_FALSE(plat::channelPlaying(a));

    const plat::Channel c = plat::playSound(song);
    plat::freeSound(song);
    EXPECT_FALSE(plat::channelPlaying(c));
    EXPECT_EQ(plat::playSound(song), 0);
    plat::playSound(plat::loadSound(kSong, false));
    plat::detail::audioShutdown();   // with a song still streaming
    EXPECT_FALSE(plat::detail::audioHasDevice());
}

// The mix's level of a sound is under every channel volume: a channel plays at the sound's
// gain times its own volume, from its first sample, streamed or not; what the clock alone
// keeps (no device) still answers what it would play at.
TEST(DeviceAudio, ASoundsGainIsUnderItsChannelsVolume) {
    HeadlessSession session;
    for (bool device : {false, true}) {
        SCOPED_TRACE(device ? "device" : "clock only");
        plat::detail::audioInit(device);
        if (device) {
            ASSERT_TRUE(plat::detail::audioHasDevice()) << "no device on OpenAL Soft's null driver (ALSOFT_DRIVERS=null)";
        }
        const plat::Sound song = plat::loadSound(kSong, true);
        const plat::Sound beep = plat::loadSound(kBeep, true);
        ASSERT_NE(song, 0);
        ASSERT_NE(beep, 0);
        plat::setSoundGain(song, 0.25f);
        for (const plat::Sound sound : {song, beep}) {
            const float gain = sound == song ? 0.25f : 1.0f;
            const plat::Channel ch = plat::playSound(sound);
            EXPECT_FLOAT_EQ(plat::channelLevel(ch), gain);
            if (device) {
                EXPECT_FLOAT_EQ(plat::detail::channelSourceGain(ch), gain) << "from its first sample";
            }
            plat::setChannelVolume(ch, 0.5f);
            EXPECT_FLOAT_EQ(plat::channelLevel(ch), gain * 0.5f);
            if (device) {
                EXPECT_FLOAT_EQ(plat::detail::channelSourceGain(ch), gain * 0.5f);
            }
            plat::setChannelVolume(ch, 1.5f);
            EXPECT_FLOAT_EQ(plat::channelLevel(ch), gain) << "a channel's volume goes no higher than 1";
            plat::stopChannel(ch);
            EXPECT_EQ(plat::channelLevel(ch), 0.0f);
        }
        plat::detail::audioShutdown();
    }
}
