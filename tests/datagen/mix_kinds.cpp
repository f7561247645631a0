/*
 * Lists the files of one sound kind: for match music the five level tracks come first, then every
 * catalogue entry of that kind except the silence track.
 */
#include "mix_kinds.h"

#include "state/sound_catalogue.h"

namespace sound_check {

std::vector<std::string> SoundsOfKind(SoundKind kind) {
    std::vector<std::string> files;
    if (kind == SoundKind::MatchMusic)
        for (int n = 1; n <= 5; ++n) files.push_back("music/level0" + std::to_string(n) + ".ogg");
    for (const SoundFile& f : SoundCatalogueFiles())
        if (f.kind == kind && f.file != "music/silence.ogg") files.push_back(f.file);
    return files;
}

}  // namespace sound_check
