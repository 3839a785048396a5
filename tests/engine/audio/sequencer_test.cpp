/*
 * Checks the path from note names and melody text to a rendered buffer. Melody text becomes notes
 * with a beat, a length and a frequency, and Render calls an instrument for the sound and places
 * it by tempo and sample rate.
 */
#include "engine/audio/sequencer.hpp"

#include <gtest/gtest.h>

#include "engine/core/error.hpp"

namespace vora {
namespace {

TEST(NoteFrequencyTest, NamesMapToEqualTemperament) {
    struct Case {
        const char* name;
        double hz;
    };
    // Cb4 is the note just below C4, which is B3, so a flat may cross the octave boundary.
    for (const Case& c : {Case{"A4", 440.0}, Case{"C4", 261.6256}, Case{"C#5", 554.3653},
                          Case{"Bb3", 233.0819}, Case{"A0", 27.5}, Case{"Cb4", 246.9417}})
        EXPECT_NEAR(NoteFrequency(c.name), c.hz, 1e-3) << c.name;
    for (const char* bad : {"", "H4", "C", "Cx4", "C10", "c4", "A4 ", "A-1", "#4"})
        EXPECT_THROW(NoteFrequency(bad), ArgumentError) << bad;
}

TEST(SequencerTest, MelodyTextPlacesNotesOneAfterAnother) {
    Sequencer seq(120.0, 8000);
    EXPECT_DOUBLE_EQ(seq.SecondsPerBeat(), 0.5);
    // Starting at beat 4, C4 lasts to 5, the rest to 5.5 and E4 to 7.5, the returned end. The rest
    // moves time on but adds no note.
    EXPECT_DOUBLE_EQ(seq.AddMelody("  C4:1 r:0.5  E4:2 ", 4.0, 0.5f), 7.5);
    ASSERT_EQ(seq.Notes().size(), 2u);
    EXPECT_DOUBLE_EQ(seq.Notes()[1].beat, 5.5);
    EXPECT_DOUBLE_EQ(seq.Notes()[1].beats, 2.0);
    EXPECT_NEAR(seq.Notes()[1].hz, 329.6276, 1e-3);
    EXPECT_FLOAT_EQ(seq.Notes()[1].velocity, 0.5f);
    Sequencer lengths(120.0, 8000);
    EXPECT_DOUBLE_EQ(lengths.AddMelody("C4:0.25 D4:.5 E4:3. F4:64"), 67.75);
    for (const char* bad : {"C4", "C4:", "C4:0", "C4:-1", "C4:x", "Q4:1", "C4:1x", "r:1000", "C4:.",
                            "C4:1.2.3", "C4:+1", "C4:1e1"}) {
        Sequencer fresh(120.0, 8000);
        EXPECT_THROW(fresh.AddMelody(bad), ArgumentError) << bad;
    }
    EXPECT_THROW(Sequencer(0.0, 8000), ArgumentError);
}

TEST(SequencerTest, LoopedRenderWrapsTailsToTheStart) {
    // One-sample "instrument" whose sound lasts twice the note, so the last note spills over.
    const auto instrument = [](double, double seconds, float velocity) {
        SampleBuffer b = SampleBuffer::OfSeconds(1000, seconds * 2.0);
        for (size_t i = 0; i < b.Size(); ++i) b[i] = velocity;
        return b;
    };
    Sequencer seq(60.0, 1000);
    // At 60 beats a minute a beat is 1000 samples. The note starts at sample 3000 and sounds for
    // 2000, so its second half passes the end at 4000 and wraps to samples 0 to 999.
    seq.Add({3.0, 1.0, 440.0, 0.5f});
    const SampleBuffer cut = seq.Render(instrument, 4.0, false);
    const SampleBuffer looped = seq.Render(instrument, 4.0, true);
    ASSERT_EQ(looped.Size(), 4000u);
    EXPECT_FLOAT_EQ(cut[3500], 0.5f);
    EXPECT_FLOAT_EQ(cut[500], 0.0f);
    EXPECT_FLOAT_EQ(looped[500], 0.5f);
    EXPECT_FLOAT_EQ(looped[1500], 0.0f);
}

}  // namespace
}  // namespace vora
