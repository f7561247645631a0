// The screens' numbers. Each screen runs its own frame loop until it leaves, setting
// `screen` to the next screen's number; the table of their routines is app/screen_table.h.
#pragma once

enum ScreenNumber {
    kScreenExit = 0,
    kScreenTitles = 1,
    kScreenEditorGrid = 2,
    kScreenProfile = 3,
    kScreenStyle = 4,
    kScreenMatch = 5,
    kScreenMatchSetup = 6,
    kScreenArenaSetup = 7,
    kScreenOptions = 8,
    kScreenWrestlers = 9,
    kScreenRedefineKeys = 10,
    kScreenRedefinePad = 11,
    kScreenReferees = 12,
    kScreenTeams = 13,
    kScreenCopy = 14,
    kScreenCareerMenu = 15,
    kScreenTournament = 16,
    kScreenCredits = 17,
    kScreenEnding = 18,
};
