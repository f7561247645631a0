// The style page's preview runs the match's own animation step on two figures. While it
// runs, the arena is one of its own: the last match's items, weapons, explosions and
// figures are put aside, so nothing of it is seen or hit, and everything the preview's
// moves change there is undone when the page closes.
#pragma once

#include <memory>

class PreviewArena {
public:
    // Puts the match's state aside and leaves an empty arena with two clear play slots;
    // `playing` is 0 while it lives.
    PreviewArena();
    // Puts everything back as it was.
    ~PreviewArena();
    PreviewArena(const PreviewArena&) = delete;
    PreviewArena& operator=(const PreviewArena&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};
