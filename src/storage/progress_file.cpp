#include "storage/progress_file.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/save_set.h"
#include "storage/wrestler_file.h"

namespace {

// Character numbers from the file index the roster arrays: one outside the roster's
// range falls back to the start value rather than to a neighbouring wrestler. A career
// slot's four values are read as they stand and checked together: a slot with any of them
// unusable is held as the file holds it rather than played as some other career.
const IntField kProgress[] = {
    {&no_chars, 0, 0, kCharLimit, OutOfRange::Later},
    {&champWorld, 2, 0, kCharLimit, OutOfRange::Start},
    {&champInter, 3, 0, kCharLimit, OutOfRange::Start},
    {&champTag1, 4, 0, kCharLimit, OutOfRange::Start, true},
    {&champTag2, 5, 0, kCharLimit, OutOfRange::Start, true},
    {&stage[1], 0, 0, kCareerRounds, OutOfRange::Later},
    {&stage[2], 0, 0, kCareerRounds, OutOfRange::Later},
    {&stage[3], 0, 0, kCareerRounds, OutOfRange::Later},
    {&route[1], 0, 0, 1, OutOfRange::Later},
    {&route[2], 0, 0, 1, OutOfRange::Later},
    {&route[3], 0, 0, 1, OutOfRange::Later},
    {&player[1], 0, 0, kCharLimit, OutOfRange::Later},
    {&player[2], 0, 0, kCharLimit, OutOfRange::Later},
    {&player[3], 0, 0, kCharLimit, OutOfRange::Later},
    {&score[1], 0, 0, INT_MAX, OutOfRange::Later},
    {&score[2], 0, 0, INT_MAX, OutOfRange::Later},
    {&score[3], 0, 0, INT_MAX, OutOfRange::Later},
    {&completed, 0, 0, 1, OutOfRange::Clamp},
};

constexpr std::size_t kCountField = 0;

bool IsFile(const std::string& path) { return plat::fileType(path) == plat::FileType::File; }

// Whatever stands at a wrestler file's name in the user folder is the player's: a link
// into a folder not there yet, a damaged file. The roster reaches it (its entry plays on
// the template's values), so that a save meanwhile cannot count the roster short of it.
bool PlayersWrestler(int n) { return plat::entryKind(appSupport + WrestlerFileName(n)) != plat::EntryKind::None; }

// The highest entry with a wrestler file in the user folder, 0 for none.
int LastWrestlerFile() {
    for (int n = kCharLimit; n >= 1; --n)
        if (PlayersWrestler(n)) return n;
    return 0;
}

// data.dat as this copy read it. The roster count is the roster's in the player's own save
// of a wrestler: never short of a wrestler file that stands, another copy's new one too.
class ProgressAsRead : public FieldFileAsRead {
public:
    using FieldFileAsRead::FieldFileAsRead;
    bool playerSaves = false;

protected:
    std::vector<std::uint8_t> Played() const override {
        std::vector<std::uint8_t> played = FieldFileAsRead::Played();
        if (!playerSaves) return played;
        plat::OutFile count;
        count.writeInt(std::max(no_chars, LastWrestlerFile()));
        std::copy(count.bytes().begin(), count.bytes().end(), played.begin());
        return played;
    }
};
ProgressAsRead g_progress(kProgressFile, kProgress);

std::size_t FieldOf(const int* value) { return g_progress.FieldOf(value); }

// Why the roster cannot take a count, or "" when it can: the count must be an entry the
// editor can make, and one that a wrestler file stands for (the player's own, or the
// template's in place of a lost one); 0, the roster without wrestlers, only where there
// are no wrestler files. Nor may it stop short of a wrestler file: the wrestlers past it
// would leave every grid, and the editor's next new wrestler would take the name of the
// first of them and be saved over him (a count restored from an older copy of data.dat,
// or one bit of 44 lost: 40, 36, 12).
struct CountCheck {
    std::string why;
    bool shortOfTheFiles = false;
};
CountCheck WhyCountUnusable(int count) {
    if (count < 0) return {"below 0"};
    if (count > kCharLimit) return {"above " + std::to_string(kCharLimit) + ", the last entry"};
    const int last = LastWrestlerFile();
    if (count == 0) return {last == 0 ? "" : "an empty roster while wrestler files lie there"};
    if (count < last) return {"below the last wrestler file, " + WrestlerFileName(last), true};
    if (PlayersWrestler(count) || IsFile(appResource + WrestlerFileName(count))) return {};
    return {"past the last wrestler file"};
}

// The roster count in memory is counted from the wrestler files: data.dat's could not be
// used, or it holds none. Only the player's save of a wrestler writes the roster's.
bool g_countFromFiles = false;
// data.dat's count stops short of the last wrestler file: an older copy's, restored alone.
bool g_countShort = false;

// A count the roster cannot take would hide it or pad it with wrestlers that have no
// file, and a data.dat without one would leave it at 0 and empty every grid: the wrestler
// files still say how far the roster reaches, so the count is taken from the highest one
// there. A gap in the numbers takes the template's entry, as any missing wrestler file
// does. The file is not touched: what it holds is held until the player saves. Returns
// what the file's report says of the count, empty when it stands.
std::string CheckRosterCount(bool held) {
    const CountCheck check = held ? WhyCountUnusable(no_chars) : CountCheck{"missing"};
    g_countFromFiles = !check.why.empty();
    g_countShort = check.shortOfTheFiles;
    g_progress.ReadAsPlayed(kCountField);
    if (check.why.empty()) return {};
    const int stored = no_chars;
    no_chars = LastWrestlerFile();
    const std::string counted = "the roster counts " + std::to_string(no_chars) + " from the wrestler files";
    if (!held) return counted;
    // A count short of the files has a notice of its own (RosterCountShortOfTheFiles).
    if (check.shortOfTheFiles) {
        g_progress.Hold(kCountField, stored);
        return "holds the roster count " + std::to_string(stored) + ", " + check.why +
               ", as a copy of the file older than the wrestler files would; " + counted +
               ", and the file keeps its count until you save a wrestler in the editor, whose save writes the count "
               "the files hold";
    }
    g_progress.Hold(kCountField, stored, HoldWords{"the roster count", "", "you save a wrestler in the editor"});
    return "holds the roster count " + std::to_string(stored) + ", " + check.why + "; " + counted +
           ", and the file keeps its count until you save a wrestler";
}

// Whether the file ends inside its last value: what it holds of it is held.
bool CutInLastValue(const FieldFileResult& read) {
    return read.outcome == FieldFileRead::Short && read.fieldsRead + 1 == std::size(kProgress) && !read.cut.empty();
}

// One line for the file, however much is wrong with it, and once however often it is read.
FieldFileResult ReadProgress(std::size_t use) {
    FieldFileResult read = ReadFieldFileUntold(g_progress.path(), kProgress, use);
    // Its own line says what is held of it.
    if (CutInLastValue(read)) read.problem.clear();
    const std::string count = CheckRosterCount(read.fieldsRead >= 1);
    std::string said = read.problem;
    if (!count.empty())
        said = said.empty() ? (read.fieldsRead >= 1 ? count : "does not hold the roster count; " + count)
                            : said + "; " + count;
    if (!said.empty()) ReportFileDamage(g_progress.path(), said);
    return read;
}

// A career slot's four fields, by the career array each holds the slots of.
int* const kSlotFields[] = {player, stage, route, score};

// What the game cannot use in slot s, or "" when it can play it. Round 0 is what a reset
// leaves (the browser starts a new run from it), route 0 a lost round; the score only
// counts the run's matches, and one below 0 reads as 0.
std::string WhyCareerSlotUnusable(int s) {
    std::string why;
    const auto add = [&](const std::string& part) { why += (why.empty() ? "" : ", ") + part; };
    const int c = player[s];
    if (c < 0) add("wrestler " + std::to_string(c) + " is below 0");
    if (c > no_chars) add("wrestler " + std::to_string(c) + " is past the roster's last, " + std::to_string(no_chars));
    if (stage[s] < 0 || stage[s] > kCareerRounds)
        add("round " + std::to_string(stage[s]) + " is outside 0 to " + std::to_string(kCareerRounds));
    if (route[s] != 0 && route[s] != 1) add("route " + std::to_string(route[s]) + " is neither 0 (lost) nor 1 (won)");
    return why;
}

// A slot the game cannot use is held: memory's slot is empty, and the file's four values
// stand for it at every save until the player writes over it (LetCareerSlotGo). A roster
// count past the wrestler files can hold a slot too: the roster no longer reaches its
// wrestler. A slot the game can play counts its matches on from 0 where the file's count is
// below 0 (HoldUnplayedValues holds the file's).
void HoldUnusableCareerSlots() {
    for (int s = 1; s <= kCareerSlots; ++s) {
        const std::string why = WhyCareerSlotUnusable(s);
        if (why.empty()) {
            score[s] = HoldInRange(score[s], 0, 0, INT_MAX, OutOfRange::Clamp);
            continue;
        }
        for (int* const values : kSlotFields) g_progress.Hold(FieldOf(&values[s]), values[s]);
        ReportFileDamage(g_progress.path(), "career slot " + std::to_string(s) + " holds wrestler " +
                                                std::to_string(player[s]) + ", round " + std::to_string(stage[s]) +
                                                ", route " + std::to_string(route[s]) + " and score " +
                                                std::to_string(score[s]) + ": " + why +
                                                "; it plays as an empty slot, and no save writes over it until you "
                                                "start a new career in it or erase it");
        EmptyCareerSlot(s);
    }
}

// The fields of data.dat that are held one by one: what the player is told each is, and
// what of the game's own gives it a value of its own (SetProgressValue).
struct ValueField {
    int* value;
    const char* what;
    const char* givenBy;
};
const ValueField kValueFields[] = {
    {&champWorld, "the World champion", "a World title match, a lost round 37 or a career reset crowns one"},
    {&champInter, "the Hardcore champion", "a Hardcore title match or a career reset crowns one"},
    // README, Known limits: '`data.dat`'s Tag champions are kept as the file holds them.' The
    // game reads past them, and its rules wrote those in memory over the file's at every save.
    {&champTag1, "the first Tag champion", "a Tag title match or a career reset crowns one"},
    {&champTag2, "the second Tag champion", "a Tag title match or a career reset crowns one"},
    {&score[1], "the count of matches in career slot 1", "the slot's run starts again or it is erased"},
    {&score[2], "the count of matches in career slot 2", "the slot's run starts again or it is erased"},
    {&score[3], "the count of matches in career slot 3", "the slot's run starts again or it is erased"},
    {&completed, "whether the career is completed", "the final is won again or the career is reset"},
};

// A little-endian value of the bytes a file holds of it, those it lacks 0.
int ValueOfBytes(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < bytes.size() && b < sizeof v; ++b) v |= std::uint32_t(bytes[b]) << (8 * b);
    return static_cast<int>(v);
}

// Where the game plays on a value other than the file's (read past, or out of its range and
// taken back into it), the file's value is held: told, unless the game only read past it.
// A file that ends inside its last value (the completed flag) holds part of it, which may be
// all that is left of a completed career: the bytes are held as they stand, and told.
void HoldUnplayedValues(const FieldFileResult& file) {
    const std::vector<std::int32_t>& read = file.values;
    for (const ValueField& v : kValueFields) {
        const std::size_t at = FieldOf(v.value);
        const HoldWords words{v.what, "", v.givenBy};
        if (CutInLastValue(file) && at + 1 == std::size(kProgress)) {
            g_progress.Hold(at, ValueOfBytes(file.cut), words, file.cut.size());
            g_progress.TellHeld(at, kProgress[at].lo, kProgress[at].hi, *v.value);
            continue;
        }
        // A slot's count of matches, where the slot is held whole, is the slot's.
        if (at >= read.size() || read[at] == *v.value || g_progress.Held(at)) continue;
        const IntField& layout = kProgress[at];
        const int stored = read[at];
        if (stored >= layout.lo && stored <= layout.hi) {
            g_progress.Hold(at, stored);
            continue;
        }
        g_progress.Hold(at, stored, words);
        g_progress.TellHeld(at, layout.lo, layout.hi, *v.value);
    }
}
}  // namespace

bool CareerSlotHeld(int s) {
    return s >= 1 && s <= kCareerSlots && g_progress.Held(FieldOf(&player[s])) && player[s] <= 0;
}

void LetCareerSlotGo(int s) {
    if (s < 1 || s > kCareerSlots) return;
    for (int* const values : kSlotFields) g_progress.Give(FieldOf(&values[s]));
}

void SetProgressValue(int& field, int value) {
    field = value;
    g_progress.Give(FieldOf(&field));
}

void ForgetHeldProgress() {
    g_progress.Forget();
    g_progress.playerSaves = false;
    g_countFromFiles = g_countShort = false;
}

bool RosterCountFromFiles() { return g_countFromFiles; }

std::optional<ShortRosterCount> RosterCountShortOfTheFiles() {
    if (!g_countShort || !g_progress.Held(kCountField)) return std::nullopt;
    return ShortRosterCount{g_progress.Stored(kCountField), no_chars};
}

std::vector<HeldValueWords> HeldProgress() { return g_progress.Told(); }

std::span<const IntField> ProgressFields() { return kProgress; }

std::optional<std::vector<std::uint8_t>> ProgressBytes(bool playerSaves) {
    // A held slot the player gave a wrestler is his new career, which the save writes.
    for (int s = 1; s <= kCareerSlots; ++s)
        if (g_progress.Held(FieldOf(&player[s])) && player[s] > 0) LetCareerSlotGo(s);
    // The player's save gives the count a value of his own.
    if (playerSaves) g_progress.Give(kCountField);
    g_progress.playerSaves = playerSaves;
    return g_progress.Bytes();
}

bool SaveProgress() {
    SaveSet set(appSupport, SaveWhat::Progress);
    if (auto bytes = ProgressBytes(false)) set.add(kProgressFile, std::move(*bytes));
    return ProgressSaved(set.land());
}

bool ProgressSaved(bool landed) {
    const bool playersCount = g_progress.playerSaves;
    g_progress.playerSaves = false;
    if (landed) {
        // The player's save wrote the roster's count: it is the file's own now.
        if (playersCount) g_countFromFiles = g_countShort = false;
        g_progress.Landed();
    } else {
        g_progress.PutBack();
    }
    return landed;
}

void LoadProgress() {
    // A folder gone since the start: the run plays on what the game last read or saved.
    if (g_progress.Gone()) return;
    g_progress.BeginRead();
    const FieldFileResult read = ReadProgress(std::size(kProgress));
    HoldUnusableCareerSlots();
    HoldUnplayedValues(read);
    if (read.outcome == FieldFileRead::Short && !CutInLastValue(read))
        g_progress.CutShort(std::size(kProgress) - read.fieldsRead, "value");
    g_progress.Read(read.outcome != FieldFileRead::Missing);
}

bool LoadRosterCount() {
    if (g_progress.Gone()) return false;
    ReadProgress(1);
    // The count read afresh is the count read: another copy's new wrestler raised it, say.
    g_progress.ReadField(kCountField);
    return true;
}
