// A career slot that data.dat holds out of range (one value damaged: a round, a route or a
// wrestler the game cannot use) is still the player's career, a byte's mending away: the
// slot plays as empty, the first title tells of it, and a match's save keeps its four
// values as they stand, where it once wrote the slot empty and lost the wrestler and his
// score. So is any other value out of range (a champion, the completed flag, a count of
// matches), which a match's save once wrote back as the game had taken it in.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/folder_notice.h"
#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/file_rights.h"

namespace {

// data.dat's fields: the roster count, four champions, then stage, route, player and score
// of the three slots, then the completed flag.
constexpr int kStage = 5, kRoute = 8, kPlayer = 11, kScore = 14;
constexpr int kFields = 18;

struct Slot {
    std::int32_t wrestler, round, route, score;
};

// Slot 1 plays a career; slot 2 holds one whose values are damaged as each case says.
constexpr Slot kPlaying{4, 12, 1, 3};
struct Damaged {
    const char* what;
    Slot slot;
};
const Damaged kDamaged[] = {
    {"round -1", {7, -1, 1, 11}},     {"round 49", {7, 49, 1, 11}},     {"round 2000", {7, 2000, 1, 11}},
    {"route 2", {7, 12, 2, 11}},      {"route 5", {7, 12, 5, 11}},      {"wrestler 64", {64, 12, 1, 11}},
    {"wrestler 99", {99, 12, 1, 11}},
};

std::int32_t IntAt(const Bytes& bytes, int field) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | bytes.at(4 * field + i);
    return static_cast<std::int32_t>(v);
}

void SetInt(Bytes& bytes, int field, std::int32_t value) {
    const Bytes v = Ints({value});
    std::copy(v.begin(), v.end(), bytes.begin() + 4 * field);
}

void SetSlot(Bytes& data, int s, const Slot& slot) {
    SetInt(data, kPlayer + s - 1, slot.wrestler);
    SetInt(data, kStage + s - 1, slot.round);
    SetInt(data, kRoute + s - 1, slot.route);
    SetInt(data, kScore + s - 1, slot.score);
}

Slot SlotIn(const Bytes& data, int s) {
    return {IntAt(data, kPlayer + s - 1), IntAt(data, kStage + s - 1), IntAt(data, kRoute + s - 1),
            IntAt(data, kScore + s - 1)};
}

bool operator==(const Slot& a, const Slot& b) {
    return a.wrestler == b.wrestler && a.round == b.round && a.route == b.route && a.score == b.score;
}

std::ostream& operator<<(std::ostream& out, const Slot& s) {
    return out << "wrestler " << s.wrestler << ", round " << s.round << ", route " << s.route << ", score " << s.score;
}

// The first title's notice as a start that reads the folder's files finds it.
std::optional<FolderNoticeWords> NoticeOfAStart() {
    ForgetToldFileDamage();
    testing::internal::CaptureStderr();
    Load();
    LoadProgress();
    testing::internal::GetCapturedStderr();
    return FolderNotice();
}

// A player's folder under home as a first start left it, with data.dat changed as given.
void StartWithProgress(const std::string& home, const std::function<void(Bytes&)>& change) {
    const std::string user = home + "Kestrova/", startOnly = home + "start.script";
    ASSERT_TRUE(plat::makeFolders(home + "shots"));
    PutText(startOnly, "1 press Escape\n+5 end\n");
    ASSERT_EQ(RunTheGame(home, startOnly).exit, 0);
    Bytes data;
    ASSERT_TRUE(plat::readWholeFile(user + "data.dat", data));
    ASSERT_EQ(data.size(), 4u * kFields);
    change(data);
    ASSERT_TRUE(plat::writeFileAtomic(user + "data.dat", data.data(), data.size()));
}

}  // namespace

// The whole game: a player's folder as a first start left it, with slot 2 damaged; the
// first title, then an exhibition match, which saves data.dat with the match's records.
TEST(HeldCareerSlot, AMatchKeepsADamagedSlotAsItStandsAndTheFirstTitleTellsIt) {
    testing_support::TempFolder dir;
    const std::string script = dir.path() + "match.script";
    PutText(script, kMatchLeftAtOnce);
    const auto band = [](const std::string& home, const char* shot) { return CrimsonPixels(ShotPixels(home, shot)); };
    int n = 0;
    for (const Damaged& d : kDamaged) {
        SCOPED_TRACE(d.what);
        const std::string home = dir.path() + std::to_string(++n) + "/", user = home + "Kestrova/";
        StartWithProgress(home, [&](Bytes& data) {
            SetSlot(data, 1, kPlaying);
            SetSlot(data, 2, d.slot);
        });
        const Files before = Everything(user);

        const GameRun run = RunTheGame(home, script, FileRights::Dropped);
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(Occurrences(run.err, "Kestrova: " + user + "data.dat: career slot 2 holds "), 1) << run.err;
        EXPECT_GT(band(home, "first_title"), kBandPixels) << "the first title tells the player";
        EXPECT_LT(band(home, "title_again"), kBandPixels) << "once";
        const Files after = Everything(user);
        ASSERT_EQ(after.count("data.dat"), 1u);
        EXPECT_EQ(SlotIn(after.at("data.dat"), 2), d.slot) << "the damaged slot is written over";
        EXPECT_EQ(SlotIn(after.at("data.dat"), 1), kPlaying);
        int changed = 0;
        for (const auto& [name, bytes] : after) changed += before.count(name) && before.at(name) != bytes;
        EXPECT_GE(changed, 2) << "the match's records landed";
    }
}

// The whole game again, with one other value of data.dat damaged at a time: the file is
// written back byte for byte by the match's save, and the start tells of the value.
TEST(HeldProgressValue, AMatchKeepsADamagedValueAsItStandsAndTheFirstTitleTellsIt) {
    constexpr int kWorld = 1, kHardcore = 2, kTag2 = 4, kCompleted = 17;
    const struct {
        const char* what;
        int field;
        std::int32_t stored;
        const char* told;   // what standard error names
    } cases[] = {
        {"the World champion -1", kWorld, -1, "holds -1 for the World champion, below 0"},
        {"the World champion 64", kWorld, 64, "holds 64 for the World champion, above 63"},
        {"the Hardcore champion 64", kHardcore, 64, "holds 64 for the Hardcore champion"},
        {"the second Tag champion -7", kTag2, -7, "holds -7 for the second Tag champion"},
        {"the completed flag 2", kCompleted, 2, "holds 2 for whether the career is completed, above 1"},
        {"the completed flag -1", kCompleted, -1, "holds -1 for whether the career is completed"},
        {"slot 2's count of matches -1", kScore + 1, -1, "holds -1 for the count of matches in career slot 2"},
        {"the roster count 64", 0, 64, "holds the roster count 64, above 63"},
    };
    testing_support::TempFolder dir;
    const std::string script = dir.path() + "match.script";
    PutText(script, kMatchLeftAtOnce);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string home = dir.path() + std::to_string(++n) + "/", user = home + "Kestrova/";
        StartWithProgress(home, [&](Bytes& data) { SetInt(data, c.field, c.stored); });
        const Files before = Everything(user);

        const GameRun run = RunTheGame(home, script, FileRights::Dropped);
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(Occurrences(run.err, "Kestrova: " + user + "data.dat: " + c.told), 1) << run.err;
        EXPECT_GT(CrimsonPixels(ShotPixels(home, "first_title")), kBandPixels) << "the first title tells the player";
        const Files after = Everything(user);
        ASSERT_EQ(after.count("data.dat"), 1u);
        EXPECT_EQ(after.at("data.dat"), before.at("data.dat")) << "written over";
        int changed = 0;
        for (const auto& [name, bytes] : after) changed += before.count(name) && before.at(name) != bytes;
        EXPECT_GE(changed, 2) << "the match's records landed";
    }
}

// What the first title says: the slot and the file, that it is kept, what mends it and
// what writes over it; beside a file that could not be read, each has a notice of its own,
// whose headline names what its lines tell, and the file's comes first.
TEST_F(UserFolderTest, TheNoticeOfAHeldSlotNamesItTheFileAndWhatThePlayerMayDo) {
    struct Case {
        const char* what;
        std::vector<int> slots;   // held
        bool heldFile;            // wrestler1.dat damaged too
        const char* headline;
        const char* first;        // the first line
    } cases[] = {
        {"one slot", {2}, false, "A CAREER COULD NOT BE READ",
         "The game could not read career slot 2 of this file, and will not write over it:"},
        {"two slots", {1, 3}, false, "2 CAREERS COULD NOT BE READ",
         "The game could not read career slots 1 and 3 of this file, and will not write over them:"},
        {"a slot and a wrestler file", {2}, true, "A FILE COULD NOT BE READ",
         "The game could not read this file of yours, and will not write over it:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutRoster(2);
        Bytes data = Get(user_ + "data.dat");
        for (const int s : c.slots) SetSlot(data, s, kDamaged[0].slot);
        Put(user_, "data.dat", data);
        if (c.heldFile) Put(user_, "wrestler1.dat", Ints({-1}) + Get(user_ + "wrestler1.dat"));
        const auto notice = NoticeOfAStart();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->headline, c.headline);
        ASSERT_EQ(notice->lines.size(), 4u);
        EXPECT_EQ(notice->lines[0].text, c.first);
        if (c.heldFile) {
            EXPECT_EQ(notice->lines[1].text, user_ + "wrestler1.dat");
            const std::vector<StartNotice> notices = FolderNotices();
            ASSERT_EQ(notices.size(), 2u);
            EXPECT_EQ(notices[1].words.headline, "A CAREER COULD NOT BE READ");
            EXPECT_EQ(notices[1].words.lines[1].text, user_ + "data.dat");
            continue;
        }
        EXPECT_EQ(notice->lines[1].text, user_ + "data.dat");
        std::string text;
        for (const NoticeLine& line : notice->lines) text += line.text + "\n";
        for (const char* words : {"empty slot", "Mend the file from a copy", "start a new career"})
            EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
    }
}

// What the first title says of values held one by one: the file, and each value, however
// many (the panel wraps the line); career slots held beside them are named with them.
TEST_F(UserFolderTest, TheNoticeOfHeldValuesNamesTheFileAndEachValue) {
    constexpr int kWorld = 1, kCompleted = 17;
    const struct {
        const char* what;
        std::vector<std::pair<int, std::int32_t>> stored;
        const char* named;
    } cases[] = {
        {"the World champion", {{kWorld, -1}}, "Not read: the World champion (-1)."},
        {"the World champion and the completed flag", {{kWorld, 64}, {kCompleted, 2}},
         "Not read: the World champion (64) and whether the career is completed (2)."},
        {"a slot and the roster count", {{0, 64}, {kStage + 1, 2000}},
         "Not read: career slot 2 and the roster count (64)."},
        {"more than one row holds", {{kWorld, -1}, {kScore, -1}, {kScore + 2, -1}, {kCompleted, 2}},
         "Not read: the World champion (-1), the count of matches in career slot 1 (-1), the count of matches in "
         "career slot 3 (-1) and whether the career is completed (2)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutRoster(2);
        Bytes data = Get(user_ + "data.dat");
        for (const auto& [field, value] : c.stored) SetInt(data, field, value);
        Put(user_, "data.dat", data);
        const auto notice = NoticeOfAStart();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->headline, "PART OF YOUR PROGRESS COULD NOT BE READ");
        ASSERT_EQ(notice->lines.size(), 4u);
        EXPECT_EQ(notice->lines[1].text, user_ + "data.dat");
        EXPECT_EQ(notice->lines[2].text, c.named);
    }
}

// A data.dat cut off inside its last value, the completed flag, holds what is left of it
// (a completed career's 1 in its first byte, perhaps): the first title tells of it, and
// every save writes those bytes back as they stand until the game gives the flag a value
// of its own (the won final's credits, a reset), where it once wrote the start value over
// them at the next career match. A file cut short anywhere else is told on the title too.
TEST_F(UserFolderTest, ADataFileCutInItsLastValueIsToldAndItsBytesHeld) {
    constexpr int kCompleted = 17;
    const struct {
        const char* what;
        std::int32_t flag;   // as the whole file held it
        std::size_t bytes;   // of data.dat kept
        const char* named;   // the notice's line
        const char* told;    // standard error's
    } cases[] = {
        {"one byte of the flag", 1, 4 * kCompleted + 1, "Not read: whether the career is completed (cut off).",
         "data.dat: ends 1 byte into its last value, whether the career is completed; the game plays on 0, and no "
         "save writes over those bytes until the final is won again or the career is reset"},
        {"three bytes of the flag", 1, 4 * kCompleted + 3, "Not read: whether the career is completed (cut off).",
         "data.dat: ends 3 bytes into its last value"},
        // The bytes the game plays on, which only its own word writes over.
        {"two bytes of a flag at 0", 0, 4 * kCompleted + 2, "Not read: whether the career is completed (cut off).",
         "data.dat: ends 2 bytes into its last value"},
        {"none of the flag", 1, 4 * kCompleted, "Not read: data.dat's last value (cut off).",
         "data.dat: is shorter than it should be"},
        {"half the slots", 1, 4 * kStage + 6, "Not read: data.dat's last 12 values (cut off).",
         "data.dat: is shorter than it should be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutRoster(kPlaying.wrestler);
        Bytes data = Get(user_ + "data.dat");
        SetSlot(data, 1, kPlaying);
        SetInt(data, kCompleted, c.flag);
        data.resize(c.bytes);
        Put(user_, "data.dat", data);
        ForgetToldFileDamage();
        testing::internal::CaptureStderr();
        Load();
        LoadProgress();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.told), std::string::npos) << said;
        const auto notice = FolderNotice();
        ASSERT_TRUE(notice) << "the first title tells it";
        EXPECT_EQ(notice->headline, "PART OF YOUR PROGRESS COULD NOT BE READ");
        ASSERT_EQ(notice->lines.size(), 4u);
        EXPECT_EQ(notice->lines[2].text, c.named);

        // A career match: its round and count of matches land, and what is left of the flag
        // with them; a file cut before its last value takes the start values past its end.
        const bool slotRead = c.bytes >= 4 * kCompleted;
        if (slotRead) {
            ++stage[1];
            ++score[1];
        } else {
            player[1] = 2;
        }
        ASSERT_TRUE(SaveMatchRecords(std::vector<int>{kPlaying.wrestler, 2}));
        const Bytes saved = Get(user_ + "data.dat");
        const bool held = c.bytes > 4 * kCompleted;
        ASSERT_EQ(saved.size(), held ? c.bytes : 4u * kFields);
        if (held) {
            EXPECT_TRUE(std::equal(data.begin() + 4 * kCompleted, data.end(), saved.begin() + 4 * kCompleted))
                << "the flag's bytes as they stood";
            EXPECT_EQ(SlotIn(saved, 1), (Slot{kPlaying.wrestler, kPlaying.round + 1, 1, kPlaying.score + 1}));
        } else {
            EXPECT_EQ(IntAt(saved, kCompleted), 0);
        }
        if (!slotRead) {
            EXPECT_EQ(IntAt(saved, kPlayer), 2);
        }

        // The game's own word on the flag, though it is the value it plays on: a reset's 0.
        SetProgressValue(completed, 0);
        ASSERT_TRUE(SaveProgress());
        const Bytes reset = Get(user_ + "data.dat");
        ASSERT_EQ(reset.size(), 4u * kFields);
        EXPECT_EQ(IntAt(reset, kCompleted), 0);
    }
}

// A match that changes nothing of data.dat (an exhibition without a title) carries it only
// where the file lacks values: none at all, or one cut short, takes this copy's values for
// those it lacks; a file whole, or cut inside its last value, is left as it stands; one the
// game could not read is not written, and the match's records land all the same.
TEST_F(UserFolderTest, AMatchThatChangesNoProgressWritesOnlyTheValuesDataDatLacks) {
    const struct {
        const char* what;
        std::size_t bytes;   // of data.dat kept; 0: none
        bool closed;         // data.dat closed to the player
        std::size_t after;   // its size after the match, 0: none
    } cases[] = {
        {"none", 0, false, 4 * kFields},
        {"cut after sixteen values", 4 * 16, false, 4 * kFields},
        {"cut inside its last value", 4 * kFields - 2, false, 4 * kFields - 2},
        {"whole", 4 * kFields, false, 4 * kFields},
        {"closed to the player", 4 * kFields, true, 4 * kFields},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutRoster(kPlaying.wrestler);
        Bytes data = Get(user_ + "data.dat");
        SetSlot(data, 1, kPlaying);
        data.resize(c.bytes);
        plat::removeFile(user_ + "data.dat");
        if (c.bytes) Put(user_, "data.dat", data);
        const Bytes record = Get(user_ + "wrestler1.dat");
        ForgetToldFileDamage();
        testing::internal::CaptureStderr();
        const std::string wrong = testing_support::InAChildWithoutFileRights([&] {
            if (c.closed) ::chmod((user_ + "data.dat").c_str(), 0);
            Load();
            LoadConfig();
            ++charWin[1];
            std::string why = SaveMatchRecords(std::vector<int>{1, 2}) ? "" : "the match was not saved; ";
            if (c.closed) ::chmod((user_ + "data.dat").c_str(), 0644);
            return why;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(wrong, "") << said;
        EXPECT_NE(Get(user_ + "wrestler1.dat"), record) << "the match's records landed";
        const Bytes saved = Get(user_ + "data.dat");
        ASSERT_EQ(saved.size(), c.after);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), saved.begin())) << "what the file held stands";
        if (c.bytes == 0) {
            EXPECT_EQ(IntAt(saved, 0), kPlaying.wrestler) << "the roster count the files give";
        }
    }
}
