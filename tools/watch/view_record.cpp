/*
 * Records, frame by frame, the camera and each arena-present man's head, figure span, visibility
 * and label box, then reduces those frames to label-distance quantiles, hop, renaming and
 * name-toggle counts, labels off their man, and large camera pans that turn back. SeeFrame reads
 * the globals the last drawn frame left. MeasureView expects frames in tick order and compares
 * each only with a frame exactly one tick earlier.
 */
#include "view_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "match/draw/camera.h"
#include "match/draw/slot_meters.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

// The top of a head lies about this far over the middle of its cell, and its chin as far
// under it.
constexpr float kHeadHalf = 10.0f;
// A figure's arms and legs reach about this far round the middles of its head and body.
constexpr float kLimbs = 20.0f;

// Takes v by copy because nth_element reorders it; the index is floor(q times size), clamped to
// the last element, so with 10 values q 0.5 picks index 5 and q 0.99 picks index 9. An empty
// vector gives 0.
int quantile(std::vector<int> v, double q) {
    if (v.empty()) return 0;
    const std::size_t at = std::min(v.size() - 1, std::size_t(q * double(v.size())));
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(at), v.end());
    return v[at];
}

// Returns nullptr when the slot was not recorded in that frame, as for a man whose pOut was not 1.
const ManSeen* find(const FrameSeen& f, int slot) {
    for (const ManSeen& m : f.men)
        if (m.slot == slot) return &m;
    return nullptr;
}

// One run of the camera along one axis: its start and end frames, and how far it went
// (signed).
struct Pan {
    std::size_t first = 0, last = 0;
    float travel = 0;
};

// Splits one camera axis into runs of one direction: steps within 0.25 count as still, a change of
// sign starts a new run, and more than kPanPause still steps in a row close the current run.
std::vector<Pan> pans(const std::vector<float>& at) {
    std::vector<Pan> runs;
    Pan run;
    int dir = 0, still = 0;
    auto close = [&] {
        if (dir != 0) runs.push_back(run);
        dir = 0;
        still = 0;
    };
    for (std::size_t n = 1; n < at.size(); ++n) {
        const float step = at[n] - at[n - 1];
        const int d = step > 0.25f ? 1 : step < -0.25f ? -1 : 0;
        if (d == 0) {
            if (dir != 0 && ++still > kPanPause) close();
            continue;
        }
        if (d != dir) {
            close();
            dir = d;
            // The run begins at the frame before its first moving step, so travel includes that
            // step.
            run = {n - 1, n, 0};
        }
        still = 0;
        run.last = n;
        run.travel = at[n] - at[run.first];
    }
    // Keeps a run still open when the series ends.
    close();
    return runs;
}

}  // namespace

FrameSeen SeeFrame(long long tick) {
    FrameSeen f;
    f.tick = tick;
    f.camX = cam;
    f.camRow = camY;
    const ViewColumns view = VisibleColumns();
    const int plays = std::min(no_plays, kMaxPlays);
    for (int s = 1; s <= plays; ++s) {
        if (pOut[s] != 1) continue;
        ManSeen m;
        m.slot = s;
        m.headX = pHeadX[s];
        m.headRow = camY + pHeadY[s];
        // The figure spans its head, body and base columns, widened by kLimbs each side; x values
        // 100, 110 and 105 give 80 to 130.
        m.left = std::min({pHeadX[s], pBodyX[s], pX[s]}) - kLimbs;
        m.right = std::max({pHeadX[s], pBodyX[s], pX[s]}) + kLimbs;
        auto shown = [&](float x, float row) {
            return x >= float(view.left) && x < float(view.right) && row >= 0 && row < float(camViewHeight);
        };
        // In view when the head or body middle falls inside the visible columns and, once camY is
        // added, inside rows 0 to camViewHeight.
        m.inView = shown(m.headX, m.headRow) || shown(pBodyX[s], camY + pBodyY[s]);
        for (const PlacedMeters& p : MetersDrawn())
            if (p.slot == s) m.labelled = true, m.label = p.box, m.named = !p.texts.empty();
        f.men.push_back(m);
    }
    return f;
}

int LabelDistance(const ManSeen& m) {
    // Measures from the head's rows (headRow plus or minus kHeadHalf) and its single column headX
    // to the label box; each axis is 0 on overlap. A head at row 100 has its top at 90, so a label
    // whose bottom is 80 and whose columns cover headX gives 10.
    const float top = m.headRow - kHeadHalf, chin = m.headRow + kHeadHalf;
    const float rows = std::max({0.0f, top - float(m.label.bottom), float(m.label.top) - chin});
    const float columns = std::max({0.0f, float(m.label.left) - m.headX, m.headX - float(m.label.right)});
    return int(std::lround(std::max(rows, columns)));
}

bool LabelOverHisMan(const ManSeen& m) {
    // Half-open overlap of the label's columns with the figure's; rows are not compared.
    return m.inView && float(m.label.left) < m.right && m.left < float(m.label.right);
}

ViewFigures MeasureView(const std::vector<FrameSeen>& frames) {
    ViewFigures f;
    if (frames.empty()) return f;
    // Counts both end ticks at 3600 a minute: ticks 0 to 3599 give 1.0.
    f.minutes = double(frames.back().tick - frames.front().tick + 1) / 3600.0;
    std::vector<int> distances;
    for (std::size_t n = 0; n < frames.size(); ++n) {
        const FrameSeen& now = frames[n];
        const FrameSeen* before = n > 0 && frames[n - 1].tick == now.tick - 1 ? &frames[n - 1] : nullptr;
        const bool cameraStill =
            before && std::fabs(now.camX - before->camX) < 0.5f && std::fabs(now.camRow - before->camRow) < 0.5f;
        for (const ManSeen& m : now.men) {
            if (!m.labelled) continue;
            ++f.labelFrames;
            distances.push_back(LabelDistance(m));
            if (!LabelOverHisMan(m)) ++f.noManUnder;
            const ManSeen* shownBefore = before ? find(*before, m.slot) : nullptr;
            if (shownBefore && shownBefore->labelled && shownBefore->named != m.named) ++f.nameToggles;
            // Hops and renamings count only when the camera moved under 0.5 on both axes and the
            // head moved at most kStillMan.
            const ManSeen* was = cameraStill ? shownBefore : nullptr;
            if (!was || !was->labelled) continue;
            if (std::fabs(m.headX - was->headX) > kStillMan || std::fabs(m.headRow - was->headRow) > kStillMan) continue;
            const int across = std::abs((m.label.left + m.label.right) - (was->label.left + was->label.right)) / 2;
            // The larger of the centre's shift across and the bottom's shift decides; a bottom
            // move of 15 with no shift across is a hop.
            if (std::max(across, std::abs(m.label.bottom - was->label.bottom)) >= kHopRows) ++f.hops;
            if (m.named != was->named) ++f.renamings;
        }
    }
    f.distanceMedian = quantile(distances, 0.5);
    f.distanceP90 = quantile(distances, 0.9);
    f.distanceP99 = quantile(distances, 0.99);

    std::vector<float> xs, rows;
    for (const FrameSeen& fr : frames) xs.push_back(fr.camX), rows.push_back(fr.camRow);
    for (const std::vector<float>* axis : {&xs, &rows}) {
        std::vector<Pan> large;
        for (const Pan& p : pans(*axis))
            if (std::fabs(p.travel) >= kLargePan) large.push_back(p);
        f.largePans += int(large.size());
        for (std::size_t n = 0; n + 1 < large.size(); ++n) {
            const bool otherWay = (large[n].travel > 0) != (large[n + 1].travel > 0);
            // Pans hold frame indices, so their ends are turned into ticks here to measure the
            // gap.
            const long long gap = frames[large[n + 1].first].tick - frames[large[n].last].tick;
            if (otherWay && gap <= kTurnBackTicks) ++f.largePansReversed;
        }
    }
    return f;
}

std::string DescribeView(const ViewFigures& f) {
    // snprintf cuts text longer than the 768-byte buffer instead of writing past it.
    char text[768];
    std::snprintf(text, sizeof text,
                  "watched %.2f min, %lld label-frames\n"
                  "label distance from its man's head: median %d, p90 %d, p99 %d\n"
                  "hops (>= %d px, man and camera still): %lld, %.1f a minute; names shown or hidden: %.1f a minute\n"
                  "names shown or hidden, anybody's: %lld, %.1f a minute\n"
                  "labels with no man under them: %lld, %.2f %%\n"
                  "large pans (>= %.0f px): %d, %.1f a minute, %d turned back within %d ticks\n",
                  f.minutes, f.labelFrames, f.distanceMedian, f.distanceP90, f.distanceP99, kHopRows, f.hops,
                  f.hopsPerMinute(), f.renamingsPerMinute(), f.nameToggles, f.nameTogglesPerMinute(), f.noManUnder, 100.0 * f.noManUnderShare(), double(kLargePan), f.largePans,
                  f.largePansPerMinute(), f.largePansReversed, kTurnBackTicks);
    return text;
}
