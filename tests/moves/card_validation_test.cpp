// Every card the game has, checked as data: the rows in order, the events inside the
// move, the windows well formed, every frame one the data folder draws, one card per
// move; and which catalogue moves still have no card.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "moves/card_interpreter.h"
#include "moves/ground_grapple.h"
#include "moves/ground_holds.h"
#include "moves/standing_holds.h"
#include "state/anim_numbers.h"
#include "state/move_catalogue.h"
#include "support/test_support.h"

using namespace card;

namespace {

// The script moves written so far: every one of these has its card.
struct MoveRange {
    int first, last;
};
constexpr MoveRange kWrittenMoves[] = {{kFirstAnimStandingMove, kLastAnimStandingMove},
                                       {kFirstAnimSpecialMove, kLastAnimSpecialMove}};

bool written(int move) {
    for (const MoveRange& r : kWrittenMoves)
        if (move >= r.first && move <= r.last) return true;
    return false;
}

// The frame numbers frames.txt defines.
std::set<int> drawnFrames() {
    std::set<int> frames;
    std::ifstream in(testing_support::dataFolder() + "frames.txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        int frame = 0;
        if (ls >> frame) frames.insert(frame);
    }
    return frames;
}

bool isEffect(Op op) { return op != Op::Row && op != Op::Steer && op != Op::Botch && op != Op::At; }

// What is wrong with one card, one line per fault.
std::string faults(const MoveCard& c, const std::set<int>& frames) {
    std::ostringstream out;
    const int end = c.end.at;
    int lastRow = -1;
    bool inGroup = false;
    auto frame = [&](int f, const char* where) {
        if (f != kDash && f != kStandFrame && !frames.count(f)) out << where << " frame " << f << " is not drawn\n";
    };
    frame(c.attackerBase, "base");
    frame(c.victimBase, "base");
    frame(c.end.attackerFrame, "end");
    frame(c.end.victimFrame, "end");
    if (end <= 0) out << "end threshold " << end << "\n";
    for (const Step& s : c.steps) {
        switch (s.op) {
        case Op::Row:
            if (s.tick <= lastRow) out << "row " << s.tick << " after row " << lastRow << "\n";
            if (s.tick < 1 || s.tick >= end) out << "row " << s.tick << " never shows\n";
            lastRow = s.tick;
            frame(s.a.frame, "row");
            frame(s.v.frame, "row");
            break;
        case Op::Steer:
            if (s.tick > s.steer.last || s.tick < 0 || s.steer.last >= end)
                out << "window " << s.tick << ".." << s.steer.last << "\n";
            if (s.steer.left != 0 && s.steer.left != 1) out << "window turns to " << s.steer.left << "\n";
            break;
        case Op::Botch:
            if (s.tick <= 0 || s.tick >= end) out << "botch at " << s.tick << "\n";
            if (s.botch.divisor <= 0) out << "botch divisor " << s.botch.divisor << "\n";
            break;
        case Op::At:
            if (s.tick <= 0 || s.tick >= end) out << "event at " << s.tick << " outside the move\n";
            break;
        default:
            if (!inGroup) out << "an effect before any event tick\n";
            break;
        }
        inGroup = s.op == Op::At || (inGroup && isEffect(s.op));
    }
    return out.str();
}

TEST(CardValidation, EveryCardIsWellFormed) {
    const std::set<int> frames = drawnFrames();
    ASSERT_FALSE(frames.empty()) << "frames.txt not found in the data folder";
    std::map<int, int> cardsPerMove;
    for (const MoveCard& c : AllCards()) {
        ++cardsPerMove[c.move];
        EXPECT_EQ(faults(c, frames), "") << "move " << c.move;
        EXPECT_EQ(FindCard(c.move), &c) << "move " << c.move << " has a second card";
    }
    for (const auto& [move, n] : cardsPerMove) EXPECT_EQ(n, 1) << "move " << move;
}

TEST(CardValidation, EveryCatalogueMoveThatIsAScriptHasACard) {
    FillMoveCatalogue();
    std::set<int> scripted;   // throws, standing moves and special moves; holds are not cards
    for (int m = kFirstAnimThrow; m <= kLastAnimThrow; ++m) scripted.insert(m);
    for (int slot = 1; slot <= no_moves; ++slot) scripted.insert(movNorm[slot]);
    for (int slot = 1; slot <= no_specials; ++slot) scripted.insert(movSpecial[slot]);
    std::string missing;
    for (int m : scripted) {
        if (m < kFirstAnimThrow || (m >= kFirstAnimStandingHold && m <= kLastAnimStandingHold)) continue;
        if (FindCard(m) != nullptr) continue;
        missing += " " + std::to_string(m);
        // A gap among the written moves is a lost card.
        EXPECT_FALSE(written(m)) << "move " << m << " has no card";
    }
    if (!missing.empty()) std::cout << "moves still without a card:" << missing << "\n";
}

}  // namespace

// Every hold row as data, in both families: one row per hold, every frame drawn, the
// settle before the first squeeze even in the special state's shorter cycle; and the
// ground grapple's own stages ascending with their frames drawn.
namespace {

std::string holdFaults(const HoldFamily& family, const std::set<int>& frames) {
    std::ostringstream out;
    auto frame = [&](int f, const char* where) {
        if (f != kOwnStandFrame && !frames.count(f)) out << where << " frame " << f << " is not drawn\n";
    };
    frame(family.holderBaseFrame, "base");
    frame(family.victimBaseFrame, "base");
    frame(family.release.holderFrame, "release");
    frame(family.release.victimFrame, "release");
    if (family.settledFrom > kSpecialWrenchCycle) out << "settles at " << family.settledFrom << ", after the squeeze\n";
    if (family.crowdTick >= family.settledFrom) out << "crowd at " << family.crowdTick << ", after the settle\n";
    for (const HoldCard& c : family.cards) {
        for (const HoldStage* s : {&c.hold, &c.wrench}) {
            frame(s->holder.frame, "stage");
            frame(s->victim.frame, "stage");
            if (s->holder.face == Face::Keep || s->victim.face == Face::Keep) out << c.anim << " keeps a facing\n";
        }
        if (c.tapFactor <= 0) out << c.anim << " tap factor " << c.tapFactor << "\n";
        if (FindHoldCard(family, c.anim) != &c) out << c.anim << " has a second row\n";
    }
    return out.str();
}

TEST(CardValidation, EveryHoldRowIsWellFormed) {
    const std::set<int> frames = drawnFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(holdFaults(StandingHoldFamily(), frames), "");
    EXPECT_EQ(holdFaults(GroundHoldFamily(), frames), "");
    int last = -1;
    for (const LiftStage& s : LiftStages()) {
        EXPECT_GT(s.from, last) << "lift stage " << s.from;
        last = s.from;
        EXPECT_TRUE(frames.count(s.holderFrame) && frames.count(s.victimFrame)) << s.from;
    }
}

TEST(CardValidation, EveryCatalogueHoldHasExactlyOneRow) {
    FillMoveCatalogue();
    std::set<int> ground;
    for (int slot = 1; slot <= no_subshead; ++slot) ground.insert(movHead[slot]);
    for (int slot = 1; slot <= no_subslegs; ++slot) ground.insert(movLegs[slot]);
    for (const MoveCard& c : CardsOf(CardChain::Ground)) ground.erase(c.move);   // throws, not holds
    EXPECT_EQ(ground.size(), 33u);
    for (int m : ground) EXPECT_NE(FindHoldCard(GroundHoldFamily(), m), nullptr) << "hold " << m << " has no row";
    EXPECT_EQ(GroundHoldFamily().cards.size(), ground.size()) << "a row for a hold the catalogue does not offer";
    for (int m = kFirstAnimStandingHold; m <= kLastAnimStandingHold; ++m)
        EXPECT_NE(FindHoldCard(StandingHoldFamily(), m), nullptr) << "hold " << m << " has no row";
    EXPECT_EQ(StandingHoldFamily().cards.size(), 6u);
}

// A move number the catalogue names is one a card or a hold row plays, and the other way
// round; only the throws go unnamed, as no slot table offers them.
TEST(CardValidation, EveryPlayedMoveIsNamedAndEveryNamedMovePlays) {
    FillMoveCatalogue();
    std::set<int> played;
    for (const MoveCard& c : AllCards()) played.insert(c.move);
    for (const HoldFamily* family : {&StandingHoldFamily(), &GroundHoldFamily()})
        for (const HoldCard& c : family->cards) played.insert(c.anim);
    std::set<int> named;
    for (int m = 0; m < static_cast<int>(std::size(movName)); ++m)
        if (!movName[m].empty()) named.insert(m);
    for (int m = kFirstAnimThrow; m <= kLastAnimThrow; ++m) {
        EXPECT_EQ(played.erase(m), 1u) << "throw " << m << " has no card";
        EXPECT_EQ(named.count(m), 0u) << "throw " << m << " has a name";
    }
    std::string unnamed, unplayed;
    for (int m : played)
        if (!named.count(m)) unnamed += " " + std::to_string(m);
    for (int m : named)
        if (!played.count(m)) unplayed += " " + std::to_string(m);
    EXPECT_EQ(unnamed, "") << "played but not named in the catalogue";
    EXPECT_EQ(unplayed, "") << "named in the catalogue but no card or hold row plays it";
}

}  // namespace
