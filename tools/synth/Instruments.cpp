/*
 * Describes the instruments as plain data for Instrument::Play, returned by value so a caller can
 * adjust its own copy. The decays choose the behaviour: presets with positive decays ring out and
 * may end early, while those with 0 hold their level until the release. Fields left out keep the
 * defaults of Instrument.
 */
#include "synth/Instruments.h"

namespace synth::instruments {

Instrument Bell() {
    return {.partials = {{1.0, 1.0, 0.8},
                         {2.0, 0.45, 0.45},
                         {3.01, 0.18, 0.25},
                         {4.17, 0.14, 0.16},
                         {5.43, 0.08, 0.1},
                         {6.79, 0.05, 0.07}},
            .attack = 0.002,
            .release = 0.9};
}

Instrument MusicBox() {
    return {.partials = {{1.0, 1.0, 0.5}, {3.0, 0.12, 0.12}, {5.8, 0.05, 0.05}},
            .attack = 0.002,
            .release = 0.5};
}

Instrument Marimba() {
    return {.partials = {{1.0, 1.0, 0.35}, {3.93, 0.3, 0.06}, {9.2, 0.06, 0.025}},
            .attack = 0.003,
            .release = 0.35};
}

Instrument Pluck() {
    // Higher partials die faster, so the tone darkens as it rings: after 0.6 s the sixth is down
    // to e^-4 of its start, the first to about e^-0.55.
    return {.partials = {{1, 1.0, 1.1},
                         {2, 0.42, 0.6},
                         {3, 0.2, 0.4},
                         {4, 0.1, 0.3},
                         {5, 0.05, 0.2},
                         {6, 0.03, 0.15}},
            .attack = 0.006,
            .release = 0.15};
}

Instrument Bass() {
    return {.partials = {{1, 1.0, 0.9}, {2, 0.3, 0.35}, {3, 0.08, 0.2}},
            .attack = 0.008,
            .release = 0.08};
}

Instrument Flute() {
    return {.partials = {{1, 1.0, 0}, {2, 0.22, 0}, {3, 0.09, 0}, {4, 0.03, 0}},
            .attack = 0.06,
            .release = 0.12,
            .vibratoDepth = 0.004};
}

Instrument Pad() {
    // The close pairs beat against each other: at 440 Hz the partials 1 and 1.003 lie 1.32 Hz
    // apart, giving a slow swell about every 0.76 s.
    return {
        .partials = {{1, 0.6, 0}, {1.003, 0.6, 0}, {2, 0.18, 0}, {2.004, 0.18, 0}, {3, 0.06, 0}},
        .attack = 0.35,
        .release = 0.6};
}

Instrument Horn() {
    // The amplitudes add up to 2.43, so samples can pass 1 before a part's gain brings them down.
    return {.partials = {{1, 1.0, 0},
                         {2, 0.6, 0},
                         {3, 0.38, 0},
                         {4, 0.22, 0},
                         {5, 0.12, 0},
                         {6, 0.07, 0},
                         {7, 0.04, 0}},
            .attack = 0.03,
            .release = 0.12,
            .vibratoDepth = 0.003};
}

} // namespace synth::instruments
