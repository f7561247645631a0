// The match's mix as a player hears it: a whole singles match of two computer wrestlers,
// recorded through OpenAL Soft before the attendance a new game starts with ("Average")
// and before the loudest ("Sold Out!"). Each kind of sound is recorded on its own as well
// (the game is the same whatever is heard), so every punch, cry and count the mix lets
// through can be measured against the crowd's murmur and the music under it at that
// moment, as a loudness meter reads them: the sound's loudest 400 ms against the 3
// seconds of the bed round it. The few its voice limits leave silent are counted apart.
// The crowd's reactions swell under the blows, the music is heard beside an average
// crowd, and the whole mix never peaks over -1 dBTP. Each claim is made over the plays
// the match has, whichever match the script plays from its seed: a match that ends
// without a count has no count to hear. An eight-man battle royal, set up from the menus
// as well, holds its crowded moments under full scale.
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
// The seed the scripts play from: the kept run's, though the claims are made over
// whatever match they play.
constexpr unsigned kSeed = 11;

// How far a blow, a cry or a count stands over the bed at the least; how far under an
// average crowd the music may sit and still be heard; the highest the mix may peak.
constexpr double kClear = 6.0, kMusicUnderCrowd = 3.0, kCeiling = -1.0;
// How far over an average crowd's murmur the music may sit in a match. The music's files
// sit under the murmur's at the top of the crowd's volume (SoundMix's table), but in a
// match the murmur follows that volume, which wanders between the Average crowd's limits
// (0.3 to 0.65 of full, 6.7 dB apart) to a mark drawn anew every eight seconds or so, and
// the match plays one of five tracks a few tenths of a LU apart: over a whole match the
// music rides at about the murmur's mean, a little over or under it as the match's luck
// goes. This singles script from seeds 1 to 30 (the 28 whose match ends within it) had
// the music from 0.5 LU under the murmur to 0.8 over it; 2 dB more music (seed 11) sat
// 1.9 over.
constexpr double kMusicByTheMurmur = 1.5;
// The share of a singles match's blows, cries and counts its voice limits may leave
// silent (one in this many): the cries sound two at once, and one that comes while two
// still sound is not heard. The same 28 matches left 0 to 2.5 % of the blows and 0 to
// 7.5 % of the cries silent and every count heard, while one cry at once cuts a quarter
// of the cries (seed 11: 21 of 85).
constexpr int kSinglesCutAtMost = 10;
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

// How the mix voiced a play: heard; the same sound started again on the tick it started
// on, which is the one sound, heard once; or left silent by its kind's voice limits. A
// silent play is no sound to measure: what its moment holds is the other plays' tails.
enum class Voiced { Heard, Again, Silent };
Voiced voicing(const PlayedSound& e, const std::vector<PlayedSound>& plays) {
    if (e.gain > 0) return Voiced::Heard;
    const bool again = std::any_of(plays.begin(), plays.end(),
                                   [&](const PlayedSound& o) { return o.tick == e.tick && o.file == e.file && o.gain > 0; });
    return again ? Voiced::Again : Voiced::Silent;
}

// A take plays what the mix played, each sound at the same tick from the take's start
// (`from`), limited alike: the game is the same whatever is heard, so the takes line up.
testing::AssertionResult samePlays(const std::vector<PlayedSound>& take, long takeFrom,
                                   const std::vector<PlayedSound>& mix, long mixFrom) {
    if (take.size() != mix.size())
        return testing::AssertionFailure() << "a take plays " << take.size() << " sounds, the mix " << mix.size();
    for (size_t i = 0; i < take.size(); ++i)
        if (take[i].file != mix[i].file || take[i].tick - takeFrom != mix[i].tick - mixFrom || take[i].gain != mix[i].gain)
            return testing::AssertionFailure() << "a take plays or limits " << take[i].file << " at " << take[i].tick
                                               << " otherwise than the mix plays " << mix[i].file;
    return testing::AssertionSuccess();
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
    // Recording only some of the sound changes nothing in the game: every tick of every
    // take of a script the same, and the same sounds at the same ticks of the fight,
    // limited alike, before either crowd. Whatever match the script plays: it is one
    // that starts with the music and ends with the bell.
    for (const Take& t : takes) {
        const Take& whole = takes[t.script == kAverageScript ? Mix : SoldOutMix];
        ASSERT_FALSE(t.r.checksums.empty()) << t.script;
        EXPECT_TRUE(t.r.checksums == whole.r.checksums) << "what is heard changed the game of " << t.script;
    }
    const Span average = matchSpan(takes[Mix].r.played), soldOut = matchSpan(takes[SoldOutMix].r.played);
    ASSERT_GT(average.to, average.from) << "no match from the music to the bell";
    const std::vector<PlayedSound> events = within(takes[Mix].r.played, average);
    for (const Take& t : takes) {
        const Span s = t.script == kAverageScript ? average : soldOut;
        ASSERT_TRUE(samePlays(within(t.r.played, s), s.from, events, average.from));
    }

    // Each blow, cry and count the mix lets through at its loudest, against the bed round
    // it at either crowd size; the crowd's size changes nothing else, so the Sold Out!
    // bed is read at the same moment of the same fight. A play the voice limits left
    // silent is counted apart.
    const LoudnessTrack& bedAverage = *takes[Bed].r.loudness;
    const LoudnessTrack& bedSoldOut = *takes[SoldOutBed].r.loudness;
    const int rate = bedAverage.rate();
    const long before = long(bedAverage.samples(0.1)), after = long(bedAverage.samples(0.3));
    const long bedCentre = long(bedAverage.samples(0.2)), reactionLength = long(bedAverage.samples(1.5));
    struct Kind {
        const char* name;
        int take;
        const std::vector<std::string>& files;
        bool inEveryMatch;   // a match may end without a count: then there is none to hear
        Spread loudness, overAverage, overSoldOut, overReactions;
        int plays = 0, silent = 0;
        struct Event {
            double margin;
            long tick;
            std::string file;
            double loudness;
        };
        std::vector<Event> worst;
    };
    Kind kinds[] = {{"punches, kicks, landings", Blows, kBlows, true, {}, {}, {}, {}, 0, 0, {}},
                    {"pain cries", Cries, kCries, true, {}, {}, {}, {}, 0, 0, {}},
                    {"referee's count", Counts, kCounts, false, {}, {}, {}, {}, 0, 0, {}}};
    Spread reactions;
    for (const PlayedSound& e : events) {
        const Voiced voiced = voicing(e, events);
        if (voiced == Voiced::Again) continue;
        const long at = StartSample(e.tick, rate);
        const long atSoldOut = StartSample(e.tick - average.from + soldOut.from, rate);
        if (among(e.file, kReactions) && voiced == Voiced::Heard)
            reactions.v.push_back(takes[Reactions].r.loudness->loudestFrom(at - before, at + reactionLength));
        for (Kind& k : kinds) {
            if (!among(e.file, k.files)) continue;
            ++k.plays;
            if (voiced == Voiced::Silent) {
                ++k.silent;
                continue;
            }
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

    std::printf("A singles match of %.0f s from seed %u, recorded through OpenAL Soft (LUFS, LU; lowest / median / "
                "highest)\n",
                double(average.to - average.from) / 60, kSeed);
    std::printf("%-26s %4s %6s %21s %21s %21s %21s\n", "", "n", "silent", "loudest 400 ms", "over bed, Average",
                "over bed, Sold Out!", "over the reactions");
    auto row = [](const Spread& s) {
        char text[32];
        std::snprintf(text, sizeof text, "%5.1f /%5.1f /%5.1f", s.lowest(), s.median(), s.highest());
        return std::string(text);
    };
    for (const Kind& k : kinds)
        std::printf("%-26s %4zu %6d %21s %21s %21s %21s\n", k.name, k.loudness.v.size(), k.silent,
                    row(k.loudness).c_str(), row(k.overAverage).c_str(), row(k.overSoldOut).c_str(),
                    row(k.overReactions).c_str());
    std::printf("%-26s %4zu %6s %21s\n", "crowd reactions", reactions.v.size(), "", row(reactions).c_str());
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
        std::printf(k.worst.empty() ? " none played in this match\n" : "\n");
    }
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        if (k.inEveryMatch) {
            ASSERT_FALSE(k.loudness.v.empty()) << "the match has none";
        }
        EXPECT_LE(k.silent * kSinglesCutAtMost, k.plays) << "the limits cut too many";
        if (k.loudness.v.empty()) continue;
        EXPECT_GE(k.overAverage.lowest(), kClear) << "drowned by an average crowd";
        EXPECT_GE(k.overSoldOut.lowest(), kClear) << "drowned by a sold-out crowd";
    }
    ASSERT_FALSE(reactions.v.empty());
    EXPECT_LT(reactions.highest(), kinds[0].loudness.lowest()) << "a reaction roars over the blows";
    EXPECT_LE(music, murmur + kMusicByTheMurmur) << "the music over an average crowd";
    EXPECT_GE(music, murmur - kMusicUnderCrowd) << "the music lost under an average crowd";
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
        ASSERT_TRUE(samePlays(t.r.played, 0, takes[Mix].r.played, 0));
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
    for (const PlayedSound& e : inFight) {
        ++startsOnTick[size_t(e.tick - fight.from)];
        if (!among(e.file, kBlows)) continue;
        const Voiced voiced = voicing(e, inFight);
        if (voiced == Voiced::Again) continue;
        ++blows;
        if (voiced == Voiced::Silent) {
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
