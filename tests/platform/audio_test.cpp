#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/headless.h"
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
    HeadlessSession session(800, 600, "1000 end\n");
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
    // More plays than there are sources, a tick apart (within the beep's half second):
    // the oldest one-shot gives way, nothing fails.
    const plat::Sound once = plat::loadSound(kBeep, false);
    std::vector<plat::Channel> channels;
    for (int i = 0; i < 100; ++i) {
        plat::waitTimer();
        channels.push_back(plat::playSound(once));
    }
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

// Two voices of one sound started together are the one sound, 6 dB louder: a one-shot
// played again on the tick it started on is kept by the clock alone (as long, silent),
// while another sound, the same one a tick later, or a loop still gets a voice.
TEST(DeviceAudio, ASoundStartedTwiceOnOneTickIsHeardOnce) {
    HeadlessSession session(800, 600, "1000 end\n");
    plat::detail::audioInit(true);
    if (!plat::detail::audioHasDevice()) GTEST_SKIP() << "no OpenAL device at all";
    const plat::Sound beep = plat::loadSound(kBeep, false), other = plat::loadSound(kBeep, false),
                      loop = plat::loadSound(kBeep, true);
    plat::waitTimer();
    const plat::Channel first = plat::playSound(beep), again = plat::playSound(beep), another = plat::playSound(other);
    const plat::Channel loopFirst = plat::playSound(loop), loopAgain = plat::playSound(loop);
    EXPECT_GE(plat::detail::channelSourceGain(first), 0.0f);
    EXPECT_LT(plat::detail::channelSourceGain(again), 0.0f) << "a second voice on the same tick";
    EXPECT_TRUE(plat::channelPlaying(again)) << "the silent play lasts as long";
    EXPECT_GE(plat::detail::channelSourceGain(another), 0.0f) << "another sound of the same file";
    EXPECT_GE(plat::detail::channelSourceGain(loopFirst), 0.0f);
    EXPECT_GE(plat::detail::channelSourceGain(loopAgain), 0.0f) << "a loop, which the game stops by its channel";
    plat::waitTimer();
    EXPECT_GE(plat::detail::channelSourceGain(plat::playSound(beep)), 0.0f) << "the next tick";
    plat::detail::audioShutdown();
}

// However many sounds of one group start together, only as many as its limit are heard,
// each later one of a window a little lower; the rest play silent for as long, so the
// game's "still playing" stays as it was. On the clock alone and on a device alike.
TEST(DeviceAudio, AGroupsVoicesAreHeldToItsLimits) {
    HeadlessSession session(800, 600, "1000 end\n");
    constexpr int kGroup = 7;
    struct Case {
        const char* what;
        plat::VoiceLimit limit;
        int plays;                  // distinct sounds of the group, all on one tick
        std::vector<float> heard;   // each play's level, 0 for silent
    };
    const Case cases[] = {
        {"no limit", {}, 3, {1, 1, 1}},
        {"two start on a tick", {1, 2, 0, 1.0f}, 4, {1, 1, 0, 0}},
        {"each one ducks the next", {1, 3, 0, 0.5f}, 4, {1, 0.5f, 0.25f, 0}},
        {"two sound at once", {1, 0, 2, 1.0f}, 3, {1, 1, 0}},
    };
    for (bool device : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (device ? ", device" : ", clock only"));
            plat::detail::audioInit(device);
            if (device) {
                ASSERT_TRUE(plat::detail::audioHasDevice()) << "no device on OpenAL Soft's null driver";
            }
            plat::setVoiceLimit(kGroup, c.limit);
            std::vector<plat::Channel> channels;
            for (int i = 0; i < c.plays; ++i) {
                const plat::Sound sound = plat::loadSound(kBeep, false);
                plat::setSoundGroup(sound, kGroup);
                channels.push_back(plat::playSound(sound));
            }
            const plat::Sound loop = plat::loadSound(kBeep, true), other = plat::loadSound(kBeep, false);
            plat::setSoundGroup(loop, kGroup);
            for (int i = 0; i < c.plays; ++i) {
                EXPECT_FLOAT_EQ(plat::channelLevel(channels[size_t(i)]), c.heard[size_t(i)]) << "play " << i;
                EXPECT_TRUE(plat::channelPlaying(channels[size_t(i)])) << "heard or not, it plays as long";
                if (device) {
                    EXPECT_EQ(plat::detail::channelSourceGain(channels[size_t(i)]) >= 0, c.heard[size_t(i)] > 0)
                        << "a voice only for a play that is heard";
                }
            }
            EXPECT_FLOAT_EQ(plat::channelLevel(plat::playSound(loop)), 1.0f) << "a loop is never limited";
            EXPECT_FLOAT_EQ(plat::channelLevel(plat::playSound(other)), 1.0f) << "a sound of no group";
            EXPECT_EQ(plat::playLog().back().gain, 1.0f);
            plat::detail::audioShutdown();
        }
    }
    plat::setVoiceLimit(kGroup, {});
}

// The window is counted in ticks: starts of the group a window ago no longer count, while
// voices still sounding count against how many may sound at once until they end.
TEST(DeviceAudio, AGroupsWindowPassesAndItsVoicesEnd) {
    HeadlessSession session(800, 600, "1000 end\n");
    constexpr int kGroup = 8;
    plat::detail::audioInit(false);
    plat::setVoiceLimit(kGroup, {3, 1, 0, 1.0f});
    const plat::Sound a = plat::loadSound(kBeep, false), b = plat::loadSound(kBeep, false);   // half a second
    plat::setSoundGroup(a, kGroup);
    plat::setSoundGroup(b, kGroup);
    plat::waitTimer();
    EXPECT_GT(plat::channelLevel(plat::playSound(a)), 0.0f);
    plat::waitTimer();
    plat::waitTimer();
    EXPECT_EQ(plat::channelLevel(plat::playSound(b)), 0.0f) << "two ticks on, within the window of three";
    plat::waitTimer();
    EXPECT_GT(plat::channelLevel(plat::playSound(b)), 0.0f) << "three ticks on, the window has passed";
    plat::setVoiceLimit(kGroup, {1, 0, 2, 1.0f});
    EXPECT_EQ(plat::channelLevel(plat::playSound(a)), 0.0f) << "two still sound";
    for (int i = 0; i < 28; ++i) plat::waitTimer();
    EXPECT_GT(plat::channelLevel(plat::playSound(a)), 0.0f) << "the first has ended, the second sounds on";
    plat::detail::audioShutdown();
    plat::setVoiceLimit(kGroup, {});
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

namespace {
// A recording's header and samples, read as the recorder writes them: 44 bytes of header,
// then stereo 32-bit float frames.
struct Recorded {
    std::string header;
    std::vector<float> samples;   // interleaved
};
Recorded readRecording(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    Recorded r;
    if (!plat::readWholeFile(path, bytes) || bytes.size() < 44) return r;
    r.header.assign(bytes.begin(), bytes.begin() + 44);
    r.samples.resize((bytes.size() - 44) / sizeof(float));
    std::memcpy(r.samples.data(), bytes.data() + 44, r.samples.size() * sizeof(float));
    return r;
}
// The first frame at or after `from` that is not silent, -1 for none.
long firstSound(const std::vector<float>& samples, long from) {
    for (long i = from * 2; i < long(samples.size()); ++i)
        if (samples[size_t(i)] != 0.0f) return i / 2;
    return -1;
}
}  // namespace

// A headless run can record its sound as OpenAL Soft mixes it, a 60th of a second for
// each tick of its virtual clock, a sound starting on the frame of the tick it was played
// on; a sound left out of the recording is silent in it and plays as long all the same.
TEST(RecordedAudio, EachTickMixesItsSixtiethOfASecond) {
    testing_support::TempFolder folder;
    struct Case {
        const char* what;
        std::vector<std::string> heard;
        bool beepHeard;
        float master;
    };
    const Case cases[] = {{"every sound", {}, true, 1.0f},
                          {"the beep named", {"no/such.ogg", "fixtures/beep.ogg"}, true, 1.0f},
                          {"the beep left out", {"fixtures/other.ogg"}, false, 1.0f},
                          {"the whole game at half", {}, true, 0.5f}};
    float fullPeak = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string wav = folder.path() + "sound.wav";
        plat::Channel beep = 0;
        {
            plat::headless::Options options;
            options.soundRecording = wav;
            options.heardSounds = c.heard;
            HeadlessSession session(800, 600, "1000 end\n", options);
            if (!plat::detail::audioHasDevice()) GTEST_SKIP() << "OpenAL Soft has no loopback device";
            plat::setMasterGain(c.master);
            const plat::Sound sound = plat::loadSound(kBeep, false);
            ASSERT_NE(sound, 0);
            for (int tick = 1; tick <= 80; ++tick) {
                plat::waitTimer();
                if (tick == 10) beep = plat::playSound(sound);
                if (tick == 38) {
                    EXPECT_TRUE(plat::channelPlaying(beep)) << "the half second from tick 10 is not over";
                }
                if (tick == 42) {
                    EXPECT_FALSE(plat::channelPlaying(beep)) << "the half second is over, as it is mixed";
                }
            }
        }
        const Recorded r = readRecording(wav);
        ASSERT_EQ(r.header.substr(0, 4), "RIFF");
        EXPECT_EQ(r.samples.size(), size_t(80 * 735 * 2)) << "80 ticks mixed, 735 frames each";
        const long start = firstSound(r.samples, 0);
        if (c.beepHeard) {
            EXPECT_EQ(start, 10 * 735) << "the beep starts with tick 10's sound";
            const long end = firstSound(r.samples, start + 22050 + 735);
            EXPECT_EQ(end, -1) << "and lasts half a second";
        } else {
            EXPECT_EQ(start, -1);
        }
        float peak = 0;
        for (float v : r.samples) peak = std::max(peak, std::fabs(v));
        if (c.master == 1.0f && c.beepHeard) fullPeak = peak;
        if (c.master != 1.0f) {
            EXPECT_NEAR(peak, c.master * fullPeak, 1e-3f) << "the master level under every sound";
        }
    }
    plat::setMasterGain(1.0f);
}
