/*
 * Tracks a save file of fixed 4-byte values as it was read, so later saves write the values the
 * game changed and keep the rest as the file now stands. A read runs BeginRead, then Hold,
 * ReadAsPlayed or CutShort for each field, then Read, which snapshots this copy's image (Own) and
 * the played one (Played). Bytes and Merged lay that image over the file on disk, Landed snapshots
 * again after a write, and PutBack returns memory to the snapshot.
 */
#include "storage/file_as_read.h"

#include <algorithm>

#include "platform/files.h"
#include "storage/file_reports.h"
#include "storage/folders.h"

namespace {
constexpr std::size_t kValueBytes = sizeof(std::int32_t);

// The bytes plat::OutFile writes for value, used to put a held field's stored number back into an
// image.
std::vector<std::uint8_t> IntBytes(int value) {
    plat::OutFile out;
    out.writeInt(value);
    return out.bytes();
}
}  // namespace

// When a held value is next written: the place the player sets it, if one is named, else the given
// wording.
std::string Until(const HoldWords& words) {
    return words.setIn.empty() ? words.givenBy : "you set it in " + words.setIn;
}

FileAsRead::FileAsRead(std::string name, std::size_t fields)
    : name_(std::move(name)), fields_(fields), holds_(fields), given_(fields), holdsAsRead_(fields) {}

std::string FileAsRead::path() const { return appSupport + name_; }

// Field i spans bytes [4i, 4i+4) whatever the image holds; field 2 is bytes 8 to 12.
std::pair<std::size_t, std::size_t> FileAsRead::FieldAt(const std::vector<std::uint8_t>&, std::size_t i) const {
    return {i * kValueBytes, (i + 1) * kValueBytes};
}

std::size_t FileAsRead::MaxBytes() const { return fields_ * kValueBytes; }

std::vector<std::uint8_t> FileAsRead::FieldBytes(const std::vector<std::uint8_t>& image, std::size_t i) const {
    const auto [from, to] = FieldAt(image, i);
    // Both ends are clamped to the image, so a field past its end gives no bytes and one it ends
    // inside gives the part it holds: field 2 of a 10-byte image gives bytes 8 and 9.
    const std::size_t first = std::min(from, image.size()), end = std::min(to, image.size());
    return {image.begin() + std::ptrdiff_t(first), image.begin() + std::ptrdiff_t(end)};
}

bool FileAsRead::HoldsWhole(const std::vector<std::uint8_t>& image, std::size_t i) const {
    return FieldAt(image, i).second <= image.size();
}

bool FileAsRead::Gone() {
    if (!UserFolderGone()) return false;
    PutBack();
    return true;
}

void FileAsRead::BeginRead() {
    std::fill(holds_.begin(), holds_.end(), HeldField{});
    missing_ = 0;
}

void FileAsRead::Hold(std::size_t field, int stored, std::optional<HoldWords> told, std::size_t cutBytes) {
    // A field number outside the file is ignored; a nonzero cutBytes marks a value the file ends
    // inside, with that many of its bytes present.
    if (field < fields_) holds_[field] = {true, stored, cutBytes, std::move(told)};
}

void FileAsRead::ReadAsPlayed(std::size_t field) {
    if (field < fields_) holds_[field] = {};
}

void FileAsRead::TellHeld(std::size_t field, int lo, int hi, int played) const {
    if (field >= fields_ || !holds_[field].held || !holds_[field].told) return;
    const HeldField& h = holds_[field];
    // A stored value that is not below lo is worded as above hi.
    const std::string why = h.stored < lo ? "below " + std::to_string(lo) : "above " + std::to_string(hi);
    const std::string plays = "; the game plays on " + std::to_string(played) + ", and no save writes over ";
    ReportFileDamage(path(), h.cutBytes ? "ends " + BytesCounted(h.cutBytes) + " into its last value, " + h.told->what +
                                              plays + "those bytes until " + Until(*h.told)
                                        : "holds " + std::to_string(h.stored) + " for " + h.told->what + ", " + why +
                                              plays + "it until " + Until(*h.told));
}

void FileAsRead::CutShort(std::size_t missing, const char* valueNoun) {
    missing_ = missing;
    valueNoun_ = valueNoun;
}

void FileAsRead::Read(bool stood) {
    stood_ = stood;
    Note();
}

void FileAsRead::ReadField(std::size_t field) {
    // Does nothing before the first Read or for a field outside the file.
    if (!read_ || field >= fields_) return;
    // Spliced into the images as read: whatever else they hold stays as it was read.
    const auto splice = [&](std::vector<std::uint8_t>& image, const std::vector<std::uint8_t>& from) {
        const auto [first, end] = FieldAt(image, field);
        const std::vector<std::uint8_t> bytes = FieldBytes(from, field);
        // An image too short to hold the whole field is left as it is.
        if (end > image.size()) return;
        image.erase(image.begin() + std::ptrdiff_t(first), image.begin() + std::ptrdiff_t(end));
        image.insert(image.begin() + std::ptrdiff_t(first), bytes.begin(), bytes.end());
    };
    splice(asRead_, Own());
    splice(played_, Played());
    holdsAsRead_[field] = holds_[field];
}

bool FileAsRead::Held(std::size_t field) const { return field < fields_ && holds_[field].held; }

int FileAsRead::Stored(std::size_t field) const { return Held(field) ? holds_[field].stored : 0; }

// The field then plays from memory and counts as changed here, so the next merge writes this
// copy's bytes for it even where they match what was read.
void FileAsRead::Give(std::size_t field) {
    if (field >= fields_) return;
    holds_[field] = {};
    given_[field] = true;
}

std::vector<HeldValueWords> FileAsRead::Told() const {
    std::vector<HeldValueWords> told;
    for (const HeldField& h : holds_)
        if (h.held && h.told)
            told.push_back({path(), h.told->what + " (" + (h.cutBytes ? "cut off" : std::to_string(h.stored)) + ")",
                            *h.told, false});
    if (missing_ > 0) {
        // One missing value takes the noun alone; more take a count and a plural, so 3 with the
        // noun "score" gives "3 scores".
        const std::string values = missing_ == 1 ? valueNoun_ : std::to_string(missing_) + " " + valueNoun_ + "s";
        told.push_back({path(), name_ + "'s last " + values + " (cut off)", {}, true});
    }
    return told;
}

std::vector<std::uint8_t> FileAsRead::Own() const {
    const std::vector<std::uint8_t> played = Played();
    std::vector<std::uint8_t> own;
    for (std::size_t i = 0; i < fields_; ++i) {
        // A held field gives back the number stored in the file, not the one played, so a save
        // keeps the value the file had; every other field comes from the played image.
        const std::vector<std::uint8_t> bytes = holds_[i].held ? IntBytes(holds_[i].stored) : FieldBytes(played, i);
        own.insert(own.end(), bytes.begin(), bytes.end());
    }
    return own;
}

bool FileAsRead::ChangedHere(std::size_t i, const std::vector<std::uint8_t>& own) const {
    return asRead_.empty() || given_[i] || FieldBytes(own, i) != FieldBytes(asRead_, i);
}

std::vector<std::uint8_t> FileAsRead::Merged() { return OverTheFile().merged; }

std::optional<std::vector<std::uint8_t>> FileAsRead::Bytes() {
    const Merge m = OverTheFile();
    if (m.changed || m.mends) return m.merged;
    return std::nullopt;
}

FileAsRead::Merge FileAsRead::OverTheFile() const {
    const std::vector<std::uint8_t> own = Own();
    std::vector<std::uint8_t> file;
    const plat::ReadOutcome read = plat::readRegularFile(path(), MaxBytes(), file);
    // A file that could not be read merges as empty, so every field takes this copy's bytes.
    if (read != plat::ReadOutcome::Read) file.clear();
    Merge m;
    for (std::size_t i = 0; i < fields_; ++i) {
        const bool mine = ChangedHere(i, own);
        m.changed = m.changed || mine;
        // A field the file holds whole keeps the file's bytes, and so does a held value the
        // file ends inside, as the bytes it holds of it; one it lacks takes this copy's.
        const std::vector<std::uint8_t> theirs = FieldBytes(file, i);
        const bool keep = !mine && (HoldsWhole(file, i) || (!theirs.empty() && holds_[i].cutBytes > 0));
        const std::vector<std::uint8_t> bytes = keep ? theirs : FieldBytes(own, i);
        m.merged.insert(m.merged.end(), bytes.begin(), bytes.end());
    }
    // Where nothing stands, or a file cut short, the values it lacks are this copy's to
    // write: nothing of the player's is there to keep. One the game could not read is left
    // to the saves that change it.
    m.mends = (read == plat::ReadOutcome::Read || read == plat::ReadOutcome::Missing) && m.merged != file;
    return m;
}

// Records the snapshot that later merges compare against, and clears the given marks because the
// snapshot already includes them.
void FileAsRead::Note() {
    read_ = true;
    asRead_ = Own();
    played_ = Played();
    holdsAsRead_ = holds_;
    missingAsRead_ = missing_;
    std::fill(given_.begin(), given_.end(), false);
}

// A written file stands whole, so the missing count is cleared before the new snapshot.
void FileAsRead::Landed() {
    stood_ = true;
    missing_ = 0;
    Note();
}

void FileAsRead::PutBack() {
    if (read_) {
        // The game's values go back to the snapshot's played image; without a snapshot only the
        // given marks are cleared.
        Play(played_);
        holds_ = holdsAsRead_;
        missing_ = missingAsRead_;
    }
    // Memory is the file's again: nothing of a word is left to write.
    std::fill(given_.begin(), given_.end(), false);
}

// With asRead_ empty, later merges treat every field as changed.
void FileAsRead::Forget() {
    read_ = stood_ = false;
    std::fill(holds_.begin(), holds_.end(), HeldField{});
    holdsAsRead_ = holds_;
    missing_ = missingAsRead_ = 0;
    std::fill(given_.begin(), given_.end(), false);
    asRead_.clear();
    played_.clear();
}
