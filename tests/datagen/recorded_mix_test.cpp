// The match's mix as a player hears it: a whole singles match of two computer wrestlers,
// recorded through OpenAL Soft before the attendance a new game starts with ("Average")
// and before the loudest ("Sold Out!"). Each kind of sound is recorded on its own as well
// (the game is the same whatever is heard), so every punch, cry and count can be measured
// against the crowd's murmur and the music under it at that moment, as a loudness meter
// reads them: the sound's loudest 400 ms against the 3 seconds of the bed round it. The
// crowd's reactions swell under the blows, the music is heard under an average crowd,
// and the whole mix never peaks over -1 dBTP. An eight-man battle royal, set up from the
// menus as well, holds its crowded moments under full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "loudness.h"
#include "mix_kinds.h"
#include "recorded_match.h"
#include "support/kept_files.h"

using namespace sound_check;

namespace {

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kBlows = SoundsOfKind(SoundKind::Blow), kCries = SoundsOfKind(SoundKind::Cry),
                                kCounts = SoundsOfKind(SoundKind::RefereeCount),
                                kReactions = SoundsOfKind(SoundKind::CrowdReaction),
                                kMurmur = SoundsOfKind(SoundKind::CrowdNoise), kMusic = SoundsOfKind(SoundKind::MatchMusic),
                                kBed = joined(kMurmur, kMusic);
const std::string kBell = "sfx/bell.ogg";

const std::string kFixtures = std::string(KESTROVA_TEST_SOURCE_DIR) + "/fixtures/";
const std::string kAverageScript = kFixtures + "matches/computer_singles.script";
const std::string kSoldOutScript = kFixtures + "sold_out_singles.script";
constexpr unsigned kSeed = 11;   // the kept run's seed

// How far a blow, a cry or a count stands over the bed at the least; how far under an
// average crowd the music may sit and still be heard; the highest the mix may peak.
constexpr double kClear = 6.0, kMusicUnderCrowd = 3.0, kCeiling = -1.0;
// In a battle royal: how far a blow stands over the crowd's answers round it at the
// least, and the share of the blows the voice limits may leave silent (one in this many).
// How many are cut is the luck of how often the men pile up: this script from twelve
// seeds, before and after a change of the men's pins, had 3.0 to 6.8 % cut (this run
// went from 3.9 to 6.1 %), while a limit of one blow fewer cuts 14 %.
constexpr double kRoyalOverReactions = 2.0;
constexpr int kCutBlowsAtMost = 12;
// One recording of a match: its script, the sounds heard in it, and what it measured.
struct Take {
    std::string script;
    std::vector<std::string> heard;   // empty: the whole mix
    MatchRecording r;
};

// Records every take, a few at once.
void record(std::vector<Take>& takes) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < takes.size();) takes[i].r = RecordMatch(takes[i].script, kSeed, takes[i].heard);
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) workers.emplace_back(work);
    for (std::thread& w : workers) w.join();
}

bool among(const std::string& file, const std::vector<std::string>& files) {
    return std::find(files.begin(), files.end(), file) != files.end();
}

// The match proper: from the music the bell starts to the bell that ends it.
struct Span {
    long from = 0, to = 0;   // ticks
};
Span matchSpan(const std::vector<PlayedSound>& played) {
    Span s;
    for (const PlayedSound& p : played) {
        if (among(p.file, kMusic) && s.from == 0) s.from = p.tick;
        if (p.file == kBell && s.from != 0) s.to = p.tick;
    }
    return s;
}
std::vector<PlayedSound> within(const std::vector<PlayedSound>& played, Span s) {
    std::vector<PlayedSound> in;
    for (const PlayedSound& p : played)
        if (p.tick >= s.from && p.tick <= s.to) in.push_back(p);
    return in;
}

struct Spread {
    std::vector<double> v;
    double lowest() const { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
    double highest() const { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
    double median() const {
        if (v.empty()) return 0;
        std::vector<double> s = v;
        std::nth_element(s.begin(), s.begin() + long(s.size() / 2), s.end());
        return s[s.size() / 2];
    }
};

}  // namespace

TEST(RecordedMatchMix, BlowsCriesAndCountsStandClearOfTheCrowdAndTheMusicAtEveryCrowdSize) {
    enum { Mix, Bed, Music, Murmur, Blows, Cries, Counts, Reactions, SoldOutMix, SoldOutBed, Takes };
    std::vector<Take> takes(Takes);
    const std::vector<std::string>* heard[Takes] = {nullptr, &kBed,   &kMusic,     &kMurmur, &kBlows,
                                                   &kCries, &kCounts, &kReactions, nullptr,  &kBed};
    for (int i = 0; i < Takes; ++i) {
        takes[size_t(i)].script = i >= SoldOutMix ? kSoldOutScript : kAverageScript;
        if (heard[i]) takes[size_t(i)].heard = *heard[i];
    }
    record(takes);
    for (const Take& t : takes) {
        ASSERT_EQ(t.r.exitCode, 0) << t.script;
        ASSERT_TRUE(t.r.loudness) << "no recording of " << t.script;
    }
    // Recording the sound, or only some of it, changes nothing in the game: the kept
    // run's every tick, and the same sounds at the same ticks in every take.
    EXPECT_TRUE(testing_support::SameAsKeptText(takes[Mix].r.checksums, kFixtures + "matches/computer_singles.checksums"));
    const Span average = matchSpan(takes[Mix].r.played), soldOut = matchSpan(takes[SoldOutMix].r.played);
    ASSERT_GT(average.to, average.from);
    const std::vector<PlayedSound> events = within(takes[Mix].r.played, average);
    for (const Take& t : takes) {
        const Span s = t.script == kAverageScript ? average : soldOut;
        const std::vector<PlayedSound> other = within(t.r.played, s);
        ASSERT_EQ(other.size(), events.size()) << "a take plays other sounds";
        for (size_t i = 0; i < events.size(); ++i)
            ASSERT_TRUE(other[i].file == events[i].file && other[i].tick - s.from == events[i].tick - average.from)
                << "a take plays " << other[i].file << " where the mix played " << events[i].file;
    }

    // Each blow, cry and count at its loudest, against the bed round it at either crowd
    // size; the crowd's size changes nothing else, so the Sold Out! bed is read at the
    // same moment of the same fight.
    const LoudnessTrack& bedAverage = *takes[Bed].r.loudness;
    const LoudnessTrack& bedSoldOut = *takes[SoldOutBed].r.loudness;
    const int rate = bedAverage.rate();
    const long before = long(bedAverage.samples(0.1)), after = long(bedAverage.samples(0.3));
    const long bedCentre = long(bedAverage.samples(0.2)), reactionLength = long(bedAverage.samples(1.5));
    struct Kind {
        const char* name;
        int take;
        const std::vector<std::string>& files;
        Spread loudness, overAverage, overSoldOut, overReactions;
        struct Event {
            double margin;
            long tick;
            std::string file;
            double loudness;
        };
        std::vector<Event> worst;
    };
    Kind kinds[] = {{"punches, kicks, landings", Blows, kBlows, {}, {}, {}, {}, {}},
                    {"pain cries", Cries, kCries, {}, {}, {}, {}, {}},
                    {"referee's count", Counts, kCounts, {}, {}, {}, {}, {}}};
    Spread reactions;
    for (const PlayedSound& e : events) {
        const long at = StartSample(e.tick, rate);
        const long atSoldOut = StartSample(e.tick - average.from + soldOut.from, rate);
        if (among(e.file, kReactions))
            reactions.v.push_back(takes[Reactions].r.loudness->loudestFrom(at - before, at + reactionLength));
        for (Kind& k : kinds) {
            if (!among(e.file, k.files)) continue;
            const double loud = takes[size_t(k.take)].r.loudness->loudestFrom(at - before, at + after);
            k.loudness.v.push_back(loud);
            k.overAverage.v.push_back(loud - bedAverage.shortTerm(at + bedCentre));
            k.overSoldOut.v.push_back(loud - bedSoldOut.shortTerm(atSoldOut + bedCentre));
            k.overReactions.v.push_back(loud - takes[Reactions].r.loudness->loudestFrom(at - before, at + after));
            k.worst.push_back({std::min(k.overAverage.v.back(), k.overSoldOut.v.back()), e.tick, e.file, loud});
        }
    }
    const size_t from = size_t(StartSample(average.from, rate)), to = size_t(StartSample(average.to, rate));
    const double music = takes[Music].r.loudness->integrated(from, to);
    const double murmur = takes[Murmur].r.loudness->integrated(from, to);
    const size_t soldFrom = size_t(StartSample(soldOut.from, rate)), soldTo = size_t(StartSample(soldOut.to, rate));

    std::printf("A singles match of %.0f s, recorded through OpenAL Soft (LUFS, LU; lowest / median / highest)\n",
                double(average.to - average.from) / 60);
    std::printf("%-26s %4s %21s %21s %21s %21s\n", "", "n", "loudest 400 ms", "over bed, Average",
                "over bed, Sold Out!", "over the reactions");
    auto row = [](const Spread& s) {
        char text[32];
        std::snprintf(text, sizeof text, "%5.1f /%5.1f /%5.1f", s.lowest(), s.median(), s.highest());
        return std::string(text);
    };
    for (const Kind& k : kinds)
        std::printf("%-26s %4zu %21s %21s %21s %21s\n", k.name, k.loudness.v.size(), row(k.loudness).c_str(),
                    row(k.overAverage).c_str(), row(k.overSoldOut).c_str(), row(k.overReactions).c_str());
    std::printf("%-26s %4zu %21s\n", "crowd reactions", reactions.v.size(), row(reactions).c_str());
    std::printf("bed (murmur and music), integrated: Average %.1f, Sold Out! %.1f\n", bedAverage.integrated(from, to),
                bedSoldOut.integrated(soldFrom, soldTo));
    std::printf("Average: murmur %.1f, music %.1f (%+.1f LU against the murmur)\n", murmur, music, music - murmur);
    std::printf("highest true peak of the whole mix: Average %.2f dBTP, Sold Out! %.2f dBTP\n", takes[Mix].r.truePeak,
                takes[SoldOutMix].r.truePeak);

    for (Kind& k : kinds) {
        std::sort(k.worst.begin(), k.worst.end(), [](const auto& a, const auto& b) { return a.margin < b.margin; });
        std::printf("%s, the least clear:", k.name);
        for (size_t i = 0; i < k.worst.size() && i < 4; ++i)
            std::printf(" %s at %ld (%.1f, %.1f over)", k.worst[i].file.c_str(), k.worst[i].tick, k.worst[i].loudness,
                        k.worst[i].margin);
        std::printf("\n");
    }
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        ASSERT_FALSE(k.loudness.v.empty()) << "the match has none";
        EXPECT_GE(k.overAverage.lowest(), kClear) << "drowned by an average crowd";
        EXPECT_GE(k.overSoldOut.lowest(), kClear) << "drowned by a sold-out crowd";
    }
    ASSERT_FALSE(reactions.v.empty());
    EXPECT_LT(reactions.highest(), kinds[0].loudness.lowest()) << "a reaction roars over the blows";
    EXPECT_LT(music, murmur) << "the music over an average crowd";
    EXPECT_GT(music, murmur - kMusicUnderCrowd) << "the music lost under an average crowd";
    EXPECT_LE(takes[Mix].r.truePeak, kCeiling);
    EXPECT_LE(takes[SoldOutMix].r.truePeak, kCeiling);
}

// A battle royal's busiest minutes: eight men in four fights land blows within a few
// ticks of one another, each blow with its cries and its crowd's answer, and ten sounds
// and more start together. However many do, the mix stays under full scale; every blow
// the mix lets through stands clear of the murmur and the music and over the crowd's
// answers round it; and the limits that hold the crowded moments leave nearly every
// blow heard.
TEST(RecordedMatchMix, ABattleRoyalsCrowdedMomentsStayUnderFullScaleWithTheBlowsClear) {
    const std::string script = std::string(KESTROVA_TEST_SOURCE_DIR) + "/datagen/battle_royal.script";
    enum { Mix, Bed, Blows, Reactions, Takes };
    std::vector<Take> takes(Takes);
    const std::vector<std::string>* heard[Takes] = {nullptr, &kBed, &kBlows, &kReactions};
    for (int i = 0; i < Takes; ++i) {
        takes[size_t(i)].script = script;
        if (heard[i]) takes[size_t(i)].heard = *heard[i];
    }
    record(takes);
    for (const Take& t : takes) {
        ASSERT_EQ(t.r.exitCode, 0);
        ASSERT_TRUE(t.r.loudness) << "no recording";
        ASSERT_EQ(t.r.played.size(), takes[Mix].r.played.size()) << "a take plays other sounds";
        for (size_t i = 0; i < t.r.played.size(); ++i)
            ASSERT_TRUE(t.r.played[i].file == takes[Mix].r.played[i].file &&
                        t.r.played[i].tick == takes[Mix].r.played[i].tick && t.r.played[i].gain == takes[Mix].r.played[i].gain)
                << "a take plays or limits " << t.r.played[i].file << " otherwise";
    }
    const std::vector<PlayedSound>& played = takes[Mix].r.played;
    Span fight;
    for (const PlayedSound& p : played)
        if (among(p.file, kMusic)) {
            fight.from = p.tick;
            break;
        }
    fight.to = played.empty() ? 0 : played.back().tick;
    ASSERT_GT(fight.to, fight.from + 60 * 60) << "a minute of the fight at least";

    const LoudnessTrack& bed = *takes[Bed].r.loudness;
    const LoudnessTrack& blowsTrack = *takes[Blows].r.loudness;
    const LoudnessTrack& reactionsTrack = *takes[Reactions].r.loudness;
    const int rate = bed.rate();
    const long before = long(bed.samples(0.1)), after = long(bed.samples(0.3)), bedCentre = long(bed.samples(0.2));
    Spread overBed, overReactions;
    int blows = 0, silent = 0, lowered = 0, busiest = 0;
    std::vector<int> startsOnTick(size_t(fight.to - fight.from + 1), 0);
    const std::vector<PlayedSound> inFight = within(played, fight);
    // A blow's sound started again on the tick it started on is the one sound, heard once:
    // no blow of the fight is lost there.
    auto heardOnItsTick = [&](const PlayedSound& e) {
        return std::any_of(inFight.begin(), inFight.end(),
                           [&](const PlayedSound& o) { return o.tick == e.tick && o.file == e.file && o.gain > 0; });
    };
    for (const PlayedSound& e : inFight) {
        ++startsOnTick[size_t(e.tick - fight.from)];
        if (!among(e.file, kBlows)) continue;
        if (e.gain == 0 && heardOnItsTick(e)) continue;
        ++blows;
        if (e.gain == 0) {
            ++silent;
            continue;
        }
        if (e.gain < 1) ++lowered;
        const long at = StartSample(e.tick, rate);
        const double loud = blowsTrack.loudestFrom(at - before, at + after);
        overBed.v.push_back(loud - bed.shortTerm(at + bedCentre));
        overReactions.v.push_back(loud - reactionsTrack.loudestFrom(at - before, at + after));
    }
    for (int n : startsOnTick) busiest = std::max(busiest, n);
    std::printf("A battle royal of eight, %.0f s: %d sounds started on its busiest tick\n",
                double(fight.to - fight.from) / 60, busiest);
    std::printf("highest sample %.3f (%.2f dBFS), %ld at or over full scale; true peak %.2f dBTP\n",
                double(takes[Mix].r.samplePeak), 20 * std::log10(double(takes[Mix].r.samplePeak)),
                takes[Mix].r.fullScaleSamples, takes[Mix].r.truePeak);
    std::printf("blows: %d, %d left silent, %d lowered; over the bed %.1f lowest, %.1f median; over the reactions "
                "%.1f lowest, %.1f median (LU)\n",
                blows, silent, lowered, overBed.lowest(), overBed.median(), overReactions.lowest(),
                overReactions.median());

    EXPECT_GE(busiest, 8) << "the fixture no longer has a crowded moment to hold";
    EXPECT_EQ(takes[Mix].r.fullScaleSamples, 0);
    EXPECT_LT(takes[Mix].r.samplePeak, 1.0f);
    ASSERT_FALSE(overBed.v.empty());
    EXPECT_GE(overBed.lowest(), kClear) << "a blow drowned by the crowd and the music";
    EXPECT_GE(overReactions.lowest(), kRoyalOverReactions) << "the crowd's answers roar over a blow";
    EXPECT_LE(silent * kCutBlowsAtMost, blows) << "the limits cut too many blows";
}
