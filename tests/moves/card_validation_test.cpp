// Every card the game has, checked as data: the rows in order, the events inside the
// move, the windows well formed, every frame one the data folder draws, one card per
// move; and which catalogue moves still have no card.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "moves/card_interpreter.h"
#include "state/move_catalogue.h"
#include "support/test_support.h"

using namespace card;

namespace {

// The script moves written so far: every one of these has its card.
struct MoveRange {
    int first, last;
};
constexpr MoveRange kWrittenMoves[] = {{100, 149}, {250, 282}};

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
    const int end = c.end.after;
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
            if (s.tick < 0 || s.tick >= end) out << "row " << s.tick << " never shows\n";
            lastRow = s.tick;
            frame(s.a.frame, "row");
            frame(s.v.frame, "row");
            break;
        case Op::Steer:
            if (s.tick > s.last || s.tick < 0 || s.last > end) out << "window " << s.tick << ".." << s.last << "\n";
            if (s.n != 0 && s.n != 1) out << "window turns to " << s.n << "\n";
            break;
        case Op::Botch:
            if (s.tick <= 0 || s.tick > end) out << "botch at " << s.tick << "\n";
            if (s.m <= 0) out << "botch divisor " << s.m << "\n";
            break;
        case Op::At:
            if (s.tick <= 0 || s.tick > end) out << "event at " << s.tick << " outside the move\n";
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
    for (int m = 100; m <= 103; ++m) scripted.insert(m);
    for (int slot = 1; slot <= no_moves; ++slot) scripted.insert(movNorm[slot]);
    for (int slot = 1; slot <= no_specials; ++slot) scripted.insert(movSpecial[slot]);
    std::string missing;
    for (int m : scripted) {
        if (m < 100 || (m >= 300 && m <= 305)) continue;
        if (FindCard(m) != nullptr) continue;
        missing += " " + std::to_string(m);
        // A gap among the written moves is a lost card.
        EXPECT_FALSE(written(m)) << "move " << m << " has no card";
    }
    if (!missing.empty()) std::cout << "moves still without a card:" << missing << "\n";
}

}  // namespace
