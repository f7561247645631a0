// The title's notice names a file by its path as the player's system has it: a folder
// called in letters beyond ASCII shows them, one with a line break in its name shows the
// break written out on the path's own line, and bytes that are no UTF-8 show as their
// values, never as other letters. Read back from a picture of the notice, drawn on the
// menus' canvas one to one, and kept among the tests' pictures.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "frontend/folder_notice.h"
#include "platform/display.h"
#include "shell/embedded_fonts.h"
#include "shell/graphics.h"
#include "storage/file_reports.h"
#include "support/headless_session.h"
#include "support/window_words.h"

using namespace testing_support;

TEST(FolderNotice, NamesTheFileByItsFoldersNamesAsTheyAreCalled) {
    HeadlessSession session(kCanvasWidth, kCanvasHeight);
    RegisterFonts();
    LoadFonts();
    MenuCanvas();
    const struct {
        const char* id;
        std::string folder;
        plat::ShownText shown;
    } cases[] = {
        {"utf8", "Jos\xC3\xA9_\xCE\xA9mega", U"José_Ωmega"},
        {"line_break", "new\nline", U"new\\nline"},
        {"latin1_byte", "caf\xE9", U"caf\\xE9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ForgetToldFileDamage();
        HoldUnreadFile("/home/" + c.folder + "/Kestrova/wrestler2.dat", HeldWhy::NotAFile);
        plat::cls();
        DrawFolderNotice();
        const Frame frame = finishedFrame();
        const WindowPicture picture{frame.width, frame.height, frame.pixels};
        window_words::Keep(picture, std::string("folder_notice_") + c.id);
        EXPECT_TRUE(window_words::Find(picture, "READ").has_value())
            << "no notice (kept as folder_notice_" << c.id << ".png)";
        EXPECT_TRUE(window_words::Find(picture, U"/home/" + c.shown + U"/Kestrova/wrestler2.dat").has_value())
            << "the path is not shown as the folder is called (kept as folder_notice_" << c.id << ".png)";
    }
    ForgetToldFileDamage();
}
