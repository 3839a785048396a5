/*
 * Turns melody text into timed notes and mixes them into one buffer. AddMelody reads each token's
 * length and pitch and appends the note to the list that Render later walks, passing each note to
 * the instrument and mixing the result in at its beat. Positions stay in beats until Render, where
 * the tempo converts them to seconds.
 */
#include "engine/audio/sequencer.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/error.hpp"

namespace vora {
namespace {

[[noreturn]] void BadToken(std::string_view token) {
    throw ArgumentError("[Audio] Cannot read melody token \"" + std::string(token) + "\"");
}

// A note length: decimal digits with at most one point ("2", "0.5", ".25"), read the same in every
// locale and by every C++ library (the browser's has no from_chars for double). The digits form one
// whole number divided by a power of ten, both exact in a double, so the quotient is the correctly
// rounded value of the text.
std::optional<double> ParseBeats(std::string_view text) {
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            // Fifteen digits, leading zeros included, keep the number below 2^53, where a double
            // holds every integer.
            if (++count > 15) return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) ++decimals;
        } else {
            return std::nullopt;
        }
    }
    // Rejects empty text and a lone point; "2." passes as 2.
    if (count == 0) return std::nullopt;
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    // "0.25" gives digits 25 and two decimals, so 25 / 100.
    return static_cast<double>(digits) / scale;
}

}  // namespace

double NoteFrequency(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The length check also makes reading name[1] below valid.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw ArgumentError("[Audio] Not a note name: \"" + std::string(name) + "\"");
    int semitone = kSemitones[name[0] - 'A'];
    size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    int octave = 0;
    const auto [end, ec] = std::from_chars(name.data() + pos, name.data() + name.size(), octave);
    // from_chars accepts a minus sign and stops at the first non-digit, so the range and the end
    // are both checked: "C-1" and "C4x" fail.
    if (ec != std::errc() || end != name.data() + name.size() || pos == name.size() || octave < 0 ||
        octave > 9)
        throw ArgumentError("[Audio] Not a note name: \"" + std::string(name) + "\"");
    // "A4" gives 5 * 12 + 9 = 69, hence 440 Hz. Accidentals may cross the octave: "Cb4" gives 59,
    // the same as "B3".
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Sequencer::Sequencer(double beatsPerMinute, int sampleRate)
    : beatsPerMinute_(beatsPerMinute), sampleRate_(sampleRate) {
    // Written as a negation so that NaN is refused too.
    if (!(beatsPerMinute > 0.0)) throw ArgumentError("[Audio] Tempo must be positive");
}

double Sequencer::AddMelody(std::string_view text, double startBeat, float velocity) {
    double beat = startBeat;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        const size_t colon = token.find(':');
        if (colon == std::string_view::npos) BadToken(token);
        const std::string_view pitch = token.substr(0, colon);
        const std::string_view length = token.substr(colon + 1);
        const std::optional<double> parsed = ParseBeats(length);
        const double beats = parsed.value_or(0.0);
        // 64 beats is the longest length accepted; zero is refused.
        if (!parsed || !(beats > 0.0) || beats > 64.0) BadToken(token);
        if (pitch != "r") {
            double hz = 0.0;
            try {
                hz = NoteFrequency(pitch);
            } catch (const ArgumentError&) {
                // Reports the whole token instead of just its pitch part.
                BadToken(token);
            }
            notes_.push_back({beat, beats, hz, velocity});
        }
        // Rests advance the beat as well: "E5:1 r:0.5 G5:0.5" from 0 puts G5 at 1.5 and returns 2.
        beat += beats;
    }
    return beat;
}

SampleBuffer Sequencer::Render(const Instrument& instrument, double totalBeats, bool loop) const {
    // The length comes from totalBeats, not from the notes: 8 beats at 120 per minute give 4
    // seconds.
    SampleBuffer out = SampleBuffer::OfSeconds(sampleRate_, totalBeats * SecondsPerBeat());
    for (const SequencedNote& note : notes_) {
        const SampleBuffer rendered = instrument(note.hz, note.beats * SecondsPerBeat(), note.velocity);
        out.MixIn(rendered, note.beat * SecondsPerBeat(), 1.0f, loop);
    }
    return out;
}

}  // namespace vora
