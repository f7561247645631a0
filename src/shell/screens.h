// Every screen routine the dispatcher runs, and the other routines start-up calls in the
// front end, the match and career mode. Each screen runs its own frame loop until it
// leaves, setting `screen` to the next screen's number.
#pragma once

// Screen numbers.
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

// frontend/
void Intro();
void Titles();
void CreateMenu();
void CreateProfile();
void CreateStyle();
void Options();
void RedefineKeys();
void RedefinePad();
void MatchSetup();
int GetMatch();
void ArenaSetup();
void WrestlerSetup(int referees);
void TeamSetup();
void CreateCopy();
void Credits();

// match/
void Main();

// career/
void CareerMenu();
void Career();
[[noreturn]] void Ending();
// Screen 18 as the dispatcher runs it: the end credits after a won final, else Ending.
void ExitScreen();

