#include "platform/movie_header.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace plat {

namespace {

// A header larger than this is no header of a movie the game plays.
constexpr std::uint64_t kMaxHeaderBytes = 64u << 20;
constexpr std::uint32_t kUnitRate = 0x10000;   // an edit's rate of 1.0, in 16.16
constexpr int kMaxChannels = 2;                // as the decoder hands sound out
constexpr std::uint64_t kMicroseconds = 1000000;

constexpr std::uint32_t tag(const char (&name)[5]) {
    return std::uint32_t(std::uint8_t(name[0])) << 24 | std::uint32_t(std::uint8_t(name[1])) << 16 |
           std::uint32_t(std::uint8_t(name[2])) << 8 | std::uint32_t(std::uint8_t(name[3]));
}

// Big-endian reads from a span of the header; a read past its end leaves `bad` set.
struct Bytes {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    bool bad = false;

    bool skip(std::size_t n) {
        if (n > size - std::min(at, size)) return !(bad = true);
        at += n;
        return true;
    }
    std::uint64_t read(int bytes) {
        if (!skip(std::size_t(bytes))) return 0;
        std::uint64_t v = 0;
        for (int i = bytes; i > 0; --i) v = v << 8 | data[at - std::size_t(i)];
        return v;
    }
    std::uint32_t u32() { return std::uint32_t(read(4)); }
    std::uint16_t u16() { return std::uint16_t(read(2)); }
    // The body of a "full" atom: version then three bytes of flags.
    int version() { return int(read(4) >> 24); }
};

struct Atom {
    std::uint32_t type = 0;
    Bytes body;
};

// The atoms inside a span, in order; false when one runs past the span's end.
bool atomsOf(const Bytes& span, std::vector<Atom>& atoms) {
    Bytes b = span;
    while (b.at < b.size) {
        const std::size_t start = b.at;
        std::uint64_t size = b.u32();
        const std::uint32_t type = b.u32();
        if (size == 1) size = b.read(8);
        else if (size == 0) size = b.size - start;
        const std::size_t header = b.at - start;
        if (b.bad || size < header || size > b.size - start) return false;
        atoms.push_back({type, Bytes{b.data + b.at, std::size_t(size - header)}});
        b.at = start + std::size_t(size);
    }
    return true;
}

const Atom* find(const std::vector<Atom>& atoms, std::uint32_t type) {
    for (const Atom& a : atoms)
        if (a.type == type) return &a;
    return nullptr;
}

// The child of `type` inside `parent`'s body, along a path of containers.
bool child(const Bytes& parent, std::initializer_list<std::uint32_t> path, Bytes& out) {
    Bytes span = parent;
    for (std::uint32_t type : path) {
        std::vector<Atom> atoms;
        if (!atomsOf(span, atoms)) return false;
        const Atom* a = find(atoms, type);
        if (!a) return false;
        span = a->body;
    }
    out = span;
    return true;
}

// av_rescale's rounding: to the nearest, halves away from zero.
std::uint64_t rescale(std::uint64_t value, std::uint64_t to, std::uint64_t from) {
    const unsigned __int128 scaled = (unsigned __int128)value * to + from / 2;
    return std::uint64_t(scaled / from);
}

struct Track {
    std::uint32_t handler = 0;
    std::uint32_t timescale = 0;
    int width = 0, height = 0;
    int sampleRate = 0, channels = 0;
    double frameDuration = 0;
};

// An edit list that only trims the start of a track (one edit at normal speed), or none.
bool plainEdits(const Bytes& trak, bool picture) {
    Bytes elst;
    if (!child(trak, {tag("edts"), tag("elst")}, elst)) {
        Bytes edts;
        return !child(trak, {tag("edts")}, edts);
    }
    const int version = elst.version();
    if (elst.u32() != 1) return false;
    elst.skip(version == 1 ? 8 : 4);   // the edit's length
    const std::int64_t mediaTime = version == 1 ? std::int64_t(elst.read(8)) : std::int32_t(elst.u32());
    const std::uint32_t rate = elst.u32();
    // A picture track trimmed at its start would move the movie's time 0.
    return !elst.bad && rate == kUnitRate && mediaTime >= 0 && (!picture || mediaTime == 0);
}

// Whether every sample the tables name lies inside a file of fileSize bytes.
bool samplesInside(const Bytes& stbl, std::uint64_t fileSize) {
    Bytes stsz, offsets;
    if (!child(stbl, {tag("stsz")}, stsz)) return false;
    stsz.version();
    const std::uint32_t fixed = stsz.u32(), count = stsz.u32();
    std::uint64_t total = std::uint64_t(fixed) * count;
    if (fixed == 0)
        for (std::uint32_t i = 0; i < count && !stsz.bad; ++i) total += stsz.u32();
    const bool wide = !child(stbl, {tag("stco")}, offsets);
    if (wide && !child(stbl, {tag("co64")}, offsets)) return false;
    offsets.version();
    const std::uint32_t chunks = offsets.u32();
    for (std::uint32_t i = 0; i < chunks && !offsets.bad; ++i)
        if (offsets.read(wide ? 8 : 4) >= fileSize) return false;
    return !stsz.bad && !offsets.bad && total <= fileSize;
}

bool readTrack(const Bytes& trak, std::uint64_t fileSize, Track& t) {
    Bytes hdlr, mdhd, stbl, stsd, stts, ctts;
    if (!child(trak, {tag("mdia"), tag("hdlr")}, hdlr) || !child(trak, {tag("mdia"), tag("mdhd")}, mdhd) ||
        !child(trak, {tag("mdia"), tag("minf"), tag("stbl")}, stbl) || !child(stbl, {tag("stsd")}, stsd) ||
        !child(stbl, {tag("stts")}, stts))
        return false;
    hdlr.version();
    hdlr.u32();   // the component type
    t.handler = hdlr.u32();
    const int version = mdhd.version();
    mdhd.skip(version == 1 ? 16 : 8);   // created, modified
    t.timescale = mdhd.u32();
    if (t.timescale == 0 || !plainEdits(trak, t.handler == tag("vide")) || !samplesInside(stbl, fileSize))
        return false;

    stsd.version();
    if (stsd.u32() != 1) return false;   // one sample description
    stsd.skip(8);                        // its size and codec
    stsd.skip(8);                        // reserved, data reference
    if (t.handler == tag("vide")) {
        // Reordered pictures shift the picture times by their delay.
        if (child(stbl, {tag("ctts")}, ctts)) return false;
        stsd.skip(16);   // version, revision, vendor, qualities
        t.width = stsd.u16();
        t.height = stsd.u16();
        // A constant rate: one run of equal steps, or one with a last picture of its own.
        stts.version();
        const std::uint32_t runs = stts.u32();
        stts.u32();
        const std::uint32_t step = stts.u32();
        const std::uint32_t lastRun = runs == 2 ? stts.u32() : 1;
        if (stts.bad || step == 0 || !(runs == 1 || (runs == 2 && lastRun == 1))) return false;
        t.frameDuration = double(step) / double(t.timescale);
        return !stsd.bad && t.width > 0 && t.height > 0;
    }
    if (t.handler == tag("soun")) {
        // Version 2 keeps the layout elsewhere.
        if (stsd.u16() > 1) return false;
        stsd.skip(6);   // revision, vendor
        t.channels = stsd.u16();
        stsd.skip(6);   // sample size, compression, packet size
        t.sampleRate = int(stsd.u32() >> 16);
        return !stsd.bad && t.channels > 0 && t.sampleRate > 0;
    }
    return false;
}

// The movie header atom of the file, read whole.
bool readMoov(std::FILE* file, std::uint64_t fileSize, std::vector<std::uint8_t>& moov) {
    std::uint64_t at = 0;
    while (at + 8 <= fileSize) {
        std::uint8_t head[16];
        if (std::fseek(file, long(at), SEEK_SET) != 0 || std::fread(head, 1, 8, file) != 8) return false;
        Bytes b{head, 8};
        std::uint64_t size = b.u32();
        const std::uint32_t type = b.u32();
        std::uint64_t header = 8;
        if (size == 1) {
            if (std::fread(head + 8, 1, 8, file) != 8) return false;
            Bytes wide{head + 8, 8};
            size = wide.read(8);
            header = 16;
        } else if (size == 0) {
            size = fileSize - at;
        }
        // An atom that runs past the end is a cut-off file.
        if (size < header || size > fileSize - at) return false;
        if (type == tag("moov")) {
            if (size - header > kMaxHeaderBytes) return false;
            moov.resize(std::size_t(size - header));
            return std::fread(moov.data(), 1, moov.size(), file) == moov.size();
        }
        at += size;
    }
    return false;
}

}  // namespace

bool readMovieFacts(const std::string& path, MovieFacts& facts) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const std::uint64_t fileSize = std::uint64_t(st.st_size);
    std::vector<std::uint8_t> moov;
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
        if (!file || !readMoov(file.get(), fileSize, moov)) return false;
    }
    const Bytes body{moov.data(), moov.size()};
    std::vector<Atom> atoms;
    Bytes mvhd;
    if (!atomsOf(body, atoms) || !child(body, {tag("mvhd")}, mvhd)) return false;
    const int version = mvhd.version();
    mvhd.skip(version == 1 ? 16 : 8);   // created, modified
    const std::uint32_t timescale = mvhd.u32();
    const std::uint64_t length = mvhd.read(version == 1 ? 8 : 4);
    if (mvhd.bad || timescale == 0 || length == 0) return false;

    MovieFacts found;
    // The length as the libraries state it: in whole microseconds.
    found.duration = double(rescale(length, kMicroseconds, timescale)) / double(kMicroseconds);
    int pictures = 0, sounds = 0;
    for (const Atom& a : atoms) {
        if (a.type != tag("trak")) continue;
        Track t;
        if (!readTrack(a.body, fileSize, t)) return false;
        if (t.handler == tag("vide")) {
            ++pictures;
            found.width = t.width;
            found.height = t.height;
            found.frameDuration = t.frameDuration;
        } else {
            ++sounds;
            found.sampleRate = t.sampleRate;
            found.channels = std::min(t.channels, kMaxChannels);
        }
    }
    if (pictures != 1 || sounds > 1) return false;
    facts = found;
    return true;
}

}  // namespace plat
