// Every sound of a match plays at its kind's level of the mix, the match music chosen at
// the set-up as much as the catalogue loaded at start-up.
#include <gtest/gtest.h>

#include <string>

#include "match/match_loop.h"
#include "match/match_media.h"
#include "match/match_start.h"
#include "platform/audio.h"
#include "shell/game.h"
#include "state/match_state.h"
#include "state/sound_catalogue.h"
#include "state/sound_mix.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace testing_support;

TEST(MatchMix, EverySoundPlaysAtItsKindsLevel) {
    // appData is pointed at the build's data folder for the loads below and put back at the end,
    // so later tests see the value they had before.
    const std::string savedData = appData;
    appData = dataFolder();
    HeadlessSession session;
    LoadSoundCatalogue();
    StartMenuMusic();
    // The cases read sSong and levelMusic only after these calls have run, so each case checks a
    // sound that has been loaded.
    ChooseLevelMusic();
    struct Case {
        const char* what;
        plat::Sound sound;
        SoundKind kind;
    };
    const Case cases[] = {
        {"a punch", sHit[1], SoundKind::Blow},          {"a heavy blow", sHit[4], SoundKind::Blow},
        {"a landing", sFall, SoundKind::Blow},          {"an impact", sImpact, SoundKind::Blow},
        {"the crowd's murmur", sCrowd[1], SoundKind::CrowdNoise},
        {"a roar", sCrowd[4], SoundKind::CrowdReaction}, {"a cry", sPainF[2], SoundKind::Cry},
        {"the count of three", sCount[3], SoundKind::RefereeCount},
        {"a theme", sTheme[1], SoundKind::EntranceTheme}, {"the bell", sBell, SoundKind::Effect},
        {"the menu music", sSong, SoundKind::MenuMusic}, {"the match music", levelMusic, SoundKind::MatchMusic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A zero handle would mean nothing was loaded, and the ASSERT ends the test before
        // anything plays.
        ASSERT_NE(c.sound, 0);
        const plat::Channel ch = plat::playSound(c.sound);
        EXPECT_FLOAT_EQ(plat::channelLevel(ch), MixGain(c.kind));
        // Each channel is stopped once its level is read, so no case leaves a sound playing into
        // the next.
        plat::stopChannel(ch);
    }
    // The ratio is checked on its own because equal levels would pass every case above; with blows
    // at 1.0 the music has to stay under 0.5.
    EXPECT_LT(MixGain(SoundKind::MatchMusic), 0.5f * MixGain(SoundKind::Blow)) << "the music well under the blows";
    FreeMatchMedia();
    appData = savedData;
}
