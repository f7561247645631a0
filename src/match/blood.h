// Blood drops and floor stains: two particle lists advanced every tick, drawn by layer
// and cleared when the match is left.
#pragma once

class typ_blood {
public:
    static void handle();
    static void draw(int layer);
    static void clear();
};

class typ_gore {
public:
    static void handle();
    static void draw(int layer);
    static void clear();
};
