// The intro movie, played once at start-up before the title music and the menus.
#pragma once

void Intro();
