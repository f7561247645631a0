// A user file as this copy of the game read it, or last saved it. data.dat, the three
// settings files and every wrestler file are read and saved through one, which keeps the
// rules of the player's files in one place:
//
// - What the game cannot play as the file holds it is held: a value out of its range, one
//   the file ends inside, one the game reads past. The game plays on another meanwhile,
//   and every save writes the file's back as it stands, until a word lets it go: the
//   player's own (a setting he sets, a career he starts or erases) or the game's play (a
//   title won, a reset). What the file holds may be a later build's, or one damaged byte
//   that a copy mends; and a save the player never asked for (leaving the Options, the end
//   of a match) is no word of his on it.
// - A save carries only what this copy changed since it read or last saved the file (a
//   field whose value differs from then, or that a word gave a value), over the file as
//   it stands at that moment, with the values a file cut short lacks (every one where
//   none stands): a copy's stale view of the rest never lands over what another copy
//   saved meanwhile, on a folder that takes no lock.
// - Where the user folder is gone since the start (UserFolderGone), nothing is read again:
//   memory plays on the file as this copy last read or saved it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the player is told of a value that a file holds and the game keeps as it stands:
// what it is, by the words of the screen that shows it, and what lets it go.
struct HoldWords {
    std::string what;      // "the CPU Level", "the World champion"
    std::string setIn;     // the screen where the player sets it ("the Options"); empty where
                           // only the game's play, or a save of his, gives it anew
    std::string givenBy;   // then what does, as it follows "until": "a Hardcore title match
                           // or a career reset crowns one"
};

// What lets it go, as it follows "until": "you set it in the Options", or givenBy.
std::string Until(const HoldWords& words);

// A value a file holds that the game could not use, as the title's notices tell it.
struct HeldValueWords {
    std::string file;   // its path
    std::string what;   // with what the file holds there: "the CPU Level (99)", "whether the
                        // career is completed (cut off)", "config.dat's last 2 settings (cut off)"
    HoldWords words;    // empty for values cut off with the file's end
    bool cut = false;   // values the file ends before: they take their start values, and the
                        // next save writes them
};

class FileAsRead {
public:
    // The file's name in the user folder, and how many fields it holds.
    FileAsRead(std::string name, std::size_t fields);
    virtual ~FileAsRead() = default;
    FileAsRead(const FileAsRead&) = delete;
    FileAsRead& operator=(const FileAsRead&) = delete;

    const std::string& name() const { return name_; }
    std::string path() const;
    std::size_t fieldCount() const { return fields_; }

    // ---- reading
    // Asked before a read: true where the user folder is gone since the start. Memory then
    // plays on the file as this copy last read or saved it, its holds too, and the caller
    // reads nothing.
    bool Gone();
    // A read begins: nothing of the file is held (found afresh at every read).
    void BeginRead();
    // The field's value as the file holds it stands for it at every save: the game plays on
    // another. Told (standard error and the title) where given words; a value the game only
    // reads past is held untold. Where the file ends inside the field, it holds only
    // `cutBytes` of it (its value their little-endian number).
    void Hold(std::size_t field, int stored, std::optional<HoldWords> told = std::nullopt, std::size_t cutBytes = 0);
    // Standard error's line on a told hold, once in a run: what the file holds, why the game
    // cannot play it (outside lo..hi: "above 4"; or cut off), what it plays on, and what lets
    // it go.
    void TellHeld(std::size_t field, int lo, int hi, int played) const;
    // The field's value is what the game plays: nothing of the file's is held for it.
    void ReadAsPlayed(std::size_t field);
    // The file ends `missing` fields before its last: they play on their start values, and
    // the title tells of them.
    void CutShort(std::size_t missing, const char* valueNoun);
    // The read is over: memory, and the holds, are the file as read. `stood`: something
    // stood at its name (a file of the player's, perhaps one the game could not read).
    void Read(bool stood);
    // One field read afresh on its own: it is the field as read.
    void ReadField(std::size_t field);

    // ---- holds and words
    bool Held(std::size_t field) const;
    int Stored(std::size_t field) const;   // as the file holds a held field
    // A word on the field (the player's, or the game's play): its hold goes, and the next
    // save writes it as memory has it, whatever the file held.
    void Give(std::size_t field);
    // What the player is told is held, in the file's order.
    std::vector<HeldValueWords> Told() const;
    // Whether anything stood at the file's name when it was read, or it was saved since: the
    // file a save may replace.
    bool Stood() const { return stood_; }

    // ---- saving
    // What a save that carries the file only where this copy changed it writes (data.dat,
    // which every match's set would name): the fields this copy changed, over the file as it
    // stands now, and those a file cut short (or none) lacks; nothing where it changed none
    // and the file lacks none. A file the game could not read now gets only what this copy
    // changed.
    std::optional<std::vector<std::uint8_t>> Bytes();
    // The same, where the save carries the file whatever it changed (a match's records of
    // each of its men): the file as it stands where it changed nothing, so that one the game
    // could not read refuses the save.
    std::vector<std::uint8_t> Merged();
    // A save that carried the file landed: memory and the holds are the file as it stands.
    void Landed();
    // A save that did not land: memory goes back to the file as last read or saved, its
    // holds too, so that no screen shows what the file does not hold.
    void PutBack();
    // As at a new start: nothing read.
    void Forget();

protected:
    // Memory's values in the file's layout, as the game plays them.
    virtual std::vector<std::uint8_t> Played() const = 0;
    // Memory's values from an image Played gave.
    virtual void Play(const std::vector<std::uint8_t>& played) = 0;
    // Where field i lies in an image whole: its first byte and one past its last, which an
    // image cut short may end before. By default, fields of four bytes each.
    virtual std::pair<std::size_t, std::size_t> FieldAt(const std::vector<std::uint8_t>& image, std::size_t i) const;
    // The largest file of its kind.
    virtual std::size_t MaxBytes() const;

private:
    struct HeldField {
        bool held = false;
        int stored = 0;
        std::size_t cutBytes = 0;
        std::optional<HoldWords> told;
    };
    // The bytes an image holds of field i, and whether it holds it whole.
    std::vector<std::uint8_t> FieldBytes(const std::vector<std::uint8_t>& image, std::size_t i) const;
    bool HoldsWhole(const std::vector<std::uint8_t>& image, std::size_t i) const;
    // Memory and the holds are the file as it stands.
    void Note();
    // Memory's image with the held fields as the file holds them: what this copy would write.
    std::vector<std::uint8_t> Own() const;
    bool ChangedHere(std::size_t i, const std::vector<std::uint8_t>& own) const;
    // What this copy changed over the file as it stands now, and whether it changed any, or
    // mends a file cut short (or none).
    struct Merge {
        std::vector<std::uint8_t> merged;
        bool changed = false, mends = false;
    };
    Merge OverTheFile() const;

    std::string name_;
    std::size_t fields_;
    bool read_ = false;                // read or saved in this run
    bool stood_ = false;
    std::vector<HeldField> holds_;
    std::size_t missing_ = 0;          // fields past a file cut short, at the last full read
    std::string valueNoun_ = "value";
    std::vector<bool> given_;          // fields a word gave a value since
    std::vector<std::uint8_t> asRead_;   // Own() when last read or saved; empty before
    // Memory and the holds as the file stood when last read or saved.
    std::vector<std::uint8_t> played_;
    std::vector<HeldField> holdsAsRead_;
    std::size_t missingAsRead_ = 0;
};
