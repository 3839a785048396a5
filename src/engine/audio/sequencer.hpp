#pragma once
// A tiny step sequencer: notes on a beat grid rendered by an instrument and mixed.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/sample_buffer.hpp"

namespace vora {

/// Frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3".
/// Throws ArgumentError for anything else.
double NoteFrequency(std::string_view name);

/// One note on the beat grid.
struct SequencedNote {
    double beat = 0.0;
    double beats = 1.0;
    double hz = 440.0;
    float velocity = 1.0f;
};

/// Notes at a tempo, rendered into one buffer.
class Sequencer {
public:
    /// Renders one note held `seconds`; the buffer may run longer (its release).
    using Instrument = std::function<SampleBuffer(double hz, double seconds, float velocity)>;

    Sequencer(double beatsPerMinute, int sampleRate);

    double SecondsPerBeat() const { return 60.0 / beatsPerMinute_; }
    void Add(const SequencedNote& note) { notes_.push_back(note); }
    /// Adds notes one after another from `startBeat`: tokens "NOTE:BEATS" or "r:BEATS" (rest),
    /// e.g. "E5:1 G5:0.5 r:0.5". Returns the beat after the last token.
    /// Throws ArgumentError naming a token it cannot read.
    double AddMelody(std::string_view text, double startBeat = 0.0, float velocity = 1.0f);
    const std::vector<SequencedNote>& Notes() const { return notes_; }

    /// Mixes every note into `totalBeats` of sound. With `loop`, tails past the end wrap to
    /// the start so the buffer repeats without a seam.
    SampleBuffer Render(const Instrument& instrument, double totalBeats, bool loop) const;

private:
    double beatsPerMinute_;
    int sampleRate_;
    std::vector<SequencedNote> notes_;
};

}  // namespace vora
