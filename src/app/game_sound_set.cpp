/*
 * Synthesises the game's effects and music from code instead of loading recordings. Recipes lists
 * each sound's name, length in seconds and a function that mixes its notes into a buffer, and the
 * SoundSet base receives that list. Those functions build on a few small instruments, Bell, Pluck,
 * PadNote and Noise, which render tones to buffers that are then mixed in at a start time in
 * seconds. Notes and their tails have to fit the length given in the recipe, so the two are
 * changed together.
 */
#include "app/game_sound_set.hpp"

#include <algorithm>
#include <functional>

#include "engine/audio/sample_buffer.hpp"
#include "engine/audio/sequencer.hpp"
#include "engine/audio/tone.hpp"

namespace vora {
namespace {

constexpr int kRate = GameSoundSet::kSampleRate;

double Hz(std::string_view note) {
    return NoteFrequency(note);
}

// With a sustain of zero the tone dies away by itself once attack and decay have passed, even if
// its gate stays open.
Adsr Percussive(double attack, double decay, double release = 0.02) {
    return {attack, decay, 0.0f, release};
}

/// A struck bar: a few inharmonic partials, the higher ones dying first.
SampleBuffer Bell(double hz, double seconds, float gain = 1.0f) {
    // `ratio` multiplies the bell's pitch, `amplitude` its gain, and `life` is the share of the
    // ringing time this partial lasts.
    struct Partial {
        double ratio;
        float amplitude;
        double life;
    };
    // A bell of 1000 Hz and 0.5 s gets partials at 1000, 2000, 2760 and 5400 Hz that ring for 0.5,
    // 0.275, 0.2 and 0.1 s.
    static constexpr Partial kPartials[] = {
        {1.0, 1.0f, 1.0}, {2.0, 0.28f, 0.55}, {2.76, 0.16f, 0.4}, {5.4, 0.05f, 0.2}};
    // The extra 0.02 s holds the 0.003 s attack that comes before the longest decay.
    SampleBuffer out = SampleBuffer::OfSeconds(kRate, seconds + 0.02);
    for (const Partial& p : kPartials) {
        // Partials above 19845 Hz are dropped, since anything over half the sample rate would fold
        // back as a false pitch. The octave bell over C7 in ResultStar, at 4186 Hz, loses its 5.4
        // partial, which would lie at about 22604 Hz.
        if (hz * p.ratio > kRate * 0.45) continue;
        Tone t;
        t.hz = hz * p.ratio;
        t.gate = 0.003 + seconds * p.life;
        t.envelope = Percussive(0.003, seconds * p.life);
        t.gain = gain * p.amplitude;
        out.MixIn(RenderTone(t, kRate), 0.0);
    }
    return out;
}

/// A soft plucked note: filtered triangle over a sine.
SampleBuffer Pluck(double hz, double seconds, float gain = 1.0f, double lowPassHz = 3500.0) {
    Tone body;
    body.waveform = Waveform::Triangle;
    body.hz = hz;
    body.gate = seconds;
    // The decay takes 80% of the note and the 0.08 s release follows the gate, so a pluck sounds a
    // little longer than `seconds`.
    body.envelope = {0.004, seconds * 0.8, 0.15f, 0.08};
    body.lowPassHz = lowPassHz;
    body.gain = gain * 0.7f;
    SampleBuffer out = RenderTone(body, kRate);
    // Copying the triangle keeps gate and envelope equal, so both layers fade together. A pure
    // sine has no overtones to filter, hence the low-pass of 0.
    Tone sine = body;
    sine.waveform = Waveform::Sine;
    sine.lowPassHz = 0.0;
    sine.gain = gain * 0.5f;
    out.MixIn(RenderTone(sine, kRate), 0.0);
    return out;
}

/// A slow, wide chord tone.
SampleBuffer PadNote(double hz, double seconds, float gain, double attack, double release) {
    Tone t;
    t.waveform = Waveform::Triangle;
    t.hz = hz;
    t.gate = seconds;
    // The release comes on top of the gate, so a pad lasts `seconds` plus `release`; callers must
    // leave room for both.
    t.envelope = {attack, 0.5, 0.85f, release};
    t.detuneCents = 7.0;
    t.lowPassHz = 1400.0;
    t.gain = gain;
    return RenderTone(t, kRate);
}

// A noise burst kept between highPassHz and lowPassHz. The low-pass comes first in the arguments;
// swapping the two would filter out nearly everything. The seed fixes the noise pattern.
SampleBuffer Noise(double gate, Adsr envelope, double lowPassHz, double highPassHz, float gain,
                   uint32_t seed) {
    Tone t;
    t.waveform = Waveform::Noise;
    t.gate = gate;
    t.envelope = envelope;
    t.lowPassHz = lowPassHz;
    t.highPassHz = highPassHz;
    t.gain = gain;
    t.noiseSeed = seed;
    return RenderTone(t, kRate);
}

/// Rising notes one `step` apart, closed by a held chord and a high sparkle.
void Fanfare(SampleBuffer& out, const std::vector<std::string_view>& run, double step,
             const std::vector<std::string_view>& chord, double chordSeconds, std::string_view sparkle) {
    // After the run `at` is one step past the last note's start, and the chord enters there. In
    // WinScreen that is 5 * 0.09 = 0.45 s; with 0.55 s of chord and 0.45 s of release it ends at
    // 1.45 s, inside the recipe's 1.5 s.
    double at = 0.0;
    for (std::string_view note : run) {
        out.MixIn(Pluck(Hz(note), 0.35, 0.55f), at);
        at += step;
    }
    for (std::string_view note : chord) out.MixIn(PadNote(Hz(note), chordSeconds, 0.22f, 0.04, 0.45), at);
    if (!sparkle.empty()) out.MixIn(Bell(Hz(sparkle), 0.6, 0.3f), at + 0.05);
}

void ButtonClick(SampleBuffer& out) {
    Tone t;
    t.hz = 1500.0;
    t.endHz = 800.0;
    t.sweepSeconds = 0.03;
    t.gate = 0.004;
    t.envelope = Percussive(0.001, 0.03);
    out.MixIn(RenderTone(t, kRate), 0.0);
    out.MixIn(Noise(0.002, Percussive(0.001, 0.01, 0.01), 6000.0, 1800.0, 0.25f, 11), 0.0);
}

void TabChange(SampleBuffer& out) {
    Tone t;
    t.waveform = Waveform::Triangle;
    t.hz = 520.0;
    t.endHz = 880.0;
    t.sweepSeconds = 0.12;
    t.gate = 0.13;
    t.envelope = Percussive(0.012, 0.12, 0.03);
    t.lowPassHz = 3000.0;
    out.MixIn(RenderTone(t, kRate), 0.0);
    // The noise swells for 0.05 s rather than striking at once, so it moves with the rising tone.
    out.MixIn(Noise(0.1, {0.05, 0.06, 0.0f, 0.02}, 1500.0, 300.0, 0.2f, 23), 0.0);
}

// Two rising notes; CurrencySpent plays the same pair downwards.
void CurrencyGainSmall(SampleBuffer& out) {
    out.MixIn(Bell(Hz("B5"), 0.12, 0.7f), 0.0);
    out.MixIn(Bell(Hz("E6"), 0.26), 0.07);
}

void CurrencyGainBig(SampleBuffer& out) {
    const std::string_view run[] = {"C6", "E6", "G6", "C7"};
    double at = 0.0;
    for (std::string_view note : run) {
        out.MixIn(Bell(Hz(note), 0.3, 0.8f), at);
        at += 0.07;
    }
    // The run ends at 0.28 s, so the chord strikes at 0.30 s and the last high bell at 0.40 s.
    for (std::string_view note : {"C6", "E6", "G6"}) out.MixIn(Bell(Hz(note), 0.55, 0.5f), at + 0.02);
    out.MixIn(Bell(Hz("E7"), 0.25, 0.25f), at + 0.12);
}

void CurrencySpent(SampleBuffer& out) {
    out.MixIn(Bell(Hz("E6"), 0.12, 0.7f), 0.0);
    out.MixIn(Bell(Hz("B5"), 0.22, 0.8f), 0.08);
    out.MixIn(Noise(0.08, {0.03, 0.08, 0.0f, 0.02}, 2500.0, 600.0, 0.12f, 37), 0.02);
}

void WinScreen(SampleBuffer& out) {
    Fanfare(out, {"C5", "E5", "G5", "C6", "E6"}, 0.09, {"C4", "G4", "C5", "E5"}, 0.55, "C7");
}

void SpinTick(SampleBuffer& out) {
    out.MixIn(Noise(0.002, Percussive(0.0005, 0.008, 0.006), 9000.0, 3000.0, 0.6f, 41), 0.0);
    Tone t;
    t.hz = 2400.0;
    t.gate = 0.003;
    t.envelope = Percussive(0.0008, 0.012, 0.008);
    t.gain = 0.5f;
    out.MixIn(RenderTone(t, kRate), 0.0);
}

// Grades run from 1 to 3, with longer runs and chords for higher ones. Any other grade mixes in
// nothing.
void LevelPackComplete(SampleBuffer& out, int grade) {
    if (grade == 1) Fanfare(out, {"G5", "C6", "E6"}, 0.1, {"C5", "E5", "G5"}, 0.4, "");
    if (grade == 2) Fanfare(out, {"C5", "E5", "G5", "C6", "E6"}, 0.09, {"C4", "E5", "G5", "C6"}, 0.6, "G6");
    if (grade == 3)
        Fanfare(out, {"C5", "E5", "G5", "C6", "E6", "G6", "C7"}, 0.08, {"C4", "G4", "E5", "G5", "C6"}, 0.9,
                "E7");
}

// `star` must be 1 to 3, because it indexes the note table without a check.
void ResultStar(SampleBuffer& out, int star) {
    static constexpr std::string_view kNotes[] = {"E6", "G6", "C7"};
    const double hz = Hz(kNotes[star - 1]);
    out.MixIn(Bell(hz, 0.5), 0.0);
    out.MixIn(Bell(hz * 2.0, 0.3, 0.25f), 0.05);
    out.MixIn(Noise(0.05, {0.01, 0.1, 0.0f, 0.05}, 12000.0, 6000.0, 0.05f, 53 + static_cast<uint32_t>(star)),
              0.0);
}

// `variant` must be 1 to 4. The base pitches lie about a semitone apart, and each falls to 72% of
// its start: variant 1 goes from 330 to about 238 Hz.
void Rotation(SampleBuffer& out, int variant) {
    static constexpr double kBase[] = {330.0, 350.0, 372.0, 394.0};
    const double hz = kBase[variant - 1];
    Tone t;
    t.hz = hz;
    t.endHz = hz * 0.72;
    t.sweepSeconds = 0.05;
    t.gate = 0.005;
    t.envelope = Percussive(0.002, 0.055);
    out.MixIn(RenderTone(t, kRate), 0.0);
    // The overtone keeps the gate and sweep time but starts an octave higher and fades sooner,
    // which brightens only the start of the sound.
    Tone overtone = t;
    overtone.waveform = Waveform::Triangle;
    overtone.hz = hz * 2.0;
    overtone.endHz = hz * 1.5;
    overtone.envelope = Percussive(0.002, 0.03);
    overtone.gain = 0.25f;
    overtone.lowPassHz = 2500.0;
    out.MixIn(RenderTone(overtone, kRate), 0.0);
    out.MixIn(Noise(0.002, Percussive(0.001, 0.008, 0.006), 2500.0, 400.0, 0.18f,
                    61 + static_cast<uint32_t>(variant)),
              0.0);
}

// `variant` must be 1 to 3, the entries of the note table.
void Destination(SampleBuffer& out, int variant) {
    static constexpr std::string_view kNotes[] = {"G5", "A5", "C6"};
    const double hz = Hz(kNotes[variant - 1]);
    out.MixIn(Pluck(hz, 0.3, 0.8f, 4000.0), 0.0);
    out.MixIn(Bell(hz * 2.0, 0.18, 0.2f), 0.0);
}

void Star(SampleBuffer& out, int variant) {
    static constexpr std::string_view kNotes[] = {"E6", "G6", "A6"};
    const double hz = Hz(kNotes[variant - 1]);
    out.MixIn(Bell(hz, 0.4), 0.0);
    // A fifth and then an octave above the first note, each 0.045 s later and quieter; `variant`
    // must be 1 to 3.
    out.MixIn(Bell(hz * 1.5, 0.25, 0.35f), 0.045);
    out.MixIn(Bell(hz * 2.0, 0.2, 0.2f), 0.09);
}

void Conflict(SampleBuffer& out) {
    // G3 and G#3 are about 196 and 208 Hz. Sounding together they beat roughly 12 times a second,
    // which makes the harshness.
    for (double hz : {Hz("G3"), Hz("G#3")}) {
        Tone t;
        t.waveform = Waveform::Saw;
        t.hz = hz;
        t.endHz = hz * 0.94;
        t.gate = 0.32;
        t.envelope = {0.03, 0.2, 0.6f, 0.22};
        t.lowPassHz = 900.0;
        t.vibratoHz = 9.0;
        t.vibratoCents = 12.0;
        t.gain = 0.5f;
        out.MixIn(RenderTone(t, kRate), 0.0);
    }
}

void Win(SampleBuffer& out) {
    double at = 0.0;
    for (std::string_view note : {"C5", "D5", "E5", "G5", "A5", "C6"}) {
        out.MixIn(Pluck(Hz(note), 0.3, 0.55f), at);
        at += 0.06;
    }
    // Six notes 0.06 s apart put this bell at 0.36 s, where the next note would have come.
    out.MixIn(Bell(Hz("C7"), 0.6, 0.35f), at);
    out.MixIn(Bell(Hz("G6"), 0.5, 0.3f), at + 0.04);
}

void Wireless(SampleBuffer& out) {
    Tone t;
    t.hz = 700.0;
    t.endHz = 1400.0;
    t.sweepSeconds = 0.15;
    t.gate = 0.2;
    t.envelope = {0.01, 0.19, 0.0f, 0.03};
    t.vibratoHz = 18.0;
    t.vibratoCents = 60.0;
    // Rendered once and mixed three times, the later copies at 35% and 12% as echoes.
    const SampleBuffer zap = RenderTone(t, kRate);
    out.MixIn(zap, 0.0);
    out.MixIn(zap, 0.09, 0.35f);
    out.MixIn(zap, 0.18, 0.12f);
}

// 80 beats a minute: a beat is exactly 33075 samples, so the loop is a whole number of samples.
constexpr double kMusicTempo = 80.0;
// Two rounds of four chords, eight beats each: 64 beats, or 48 s and 2116800 samples.
constexpr double kMusicBeats = 64.0;

void Music(SampleBuffer& out) {
    Sequencer pads(kMusicTempo, kRate);
    Sequencer bass(kMusicTempo, kRate);
    const std::vector<std::vector<std::string_view>> chords = {{"F3", "A3", "C4", "E4"},
                                                               {"E3", "G3", "B3", "D4"},
                                                               {"D3", "F3", "A3", "C4"},
                                                               {"C3", "E3", "G3", "B3"}};
    const std::string_view roots[] = {"F2", "E2", "D2", "C2"};
    for (int round = 0; round < 2; ++round) {
        for (size_t c = 0; c < chords.size(); ++c) {
            // The third chord of the second round, for example, starts at 32 + 16 = beat 48.
            const double beat = round * 32.0 + static_cast<double>(c) * 8.0;
            for (std::string_view note : chords[c]) pads.Add({beat, 8.0, Hz(note), 1.0f});
            // The root sounds twice under each chord, the second time softer, with half a beat of
            // silence after each note.
            bass.Add({beat, 3.5, Hz(roots[c]), 1.0f});
            bass.Add({beat + 4.0, 3.5, Hz(roots[c]), 0.7f});
        }
    }
    Sequencer melody(kMusicTempo, kRate);
    // Each entry is a note and its beats, with r for a rest. Each text line adds up to 16 beats,
    // two chords, and the four together fill the 64; an edit must keep these sums or the tune
    // slips against the chords.
    melody.AddMelody(
        "A4:1 C5:1 E5:2 D5:1 C5:1 A4:2 G4:1 B4:1 D5:2 E5:1 D5:1 B4:2 "
        "F4:1 A4:1 C5:2 D5:1 C5:1 A4:2 G4:1 E4:1 G4:1 C5:3 r:2 "
        "C5:1 E5:1 A5:2 G5:1 E5:1 C5:2 B4:1 D5:1 G5:2 E5:1 D5:1 B4:2 "
        "A4:1 C5:1 F5:2 E5:1 D5:1 C5:2 E5:2 D5:1 C5:1 G4:2 r:2",
        0.0, 1.0f);

    // A chord lasts 6 s. The 2.2 s release of one overlaps the 1.6 s attack of the next, so the
    // harmony flows without gaps.
    const auto padInstrument = [](double hz, double seconds, float velocity) {
        return PadNote(hz, seconds, 0.16f * velocity, 1.6, 2.2);
    };
    const auto bassInstrument = [](double hz, double seconds, float velocity) {
        Tone t;
        t.hz = hz;
        t.gate = seconds;
        t.envelope = {0.06, 0.6, 0.6f, 0.5};
        t.gain = 0.35f * velocity;
        return RenderTone(t, kRate);
    };
    const auto melodyInstrument = [](double hz, double seconds, float velocity) {
        // A beat is 0.75 s, so two-beat notes of 1.5 s are shortened to 1.2 s.
        return Pluck(hz, std::min(seconds, 1.2), 0.3f * velocity, 2500.0);
    };
    out.MixIn(pads.Render(padInstrument, kMusicBeats, true), 0.0);
    out.MixIn(bass.Render(bassInstrument, kMusicBeats, true), 0.0);
    const SampleBuffer lead = melody.Render(melodyInstrument, kMusicBeats, true);
    // Three quarters of a beat, 0.5625 s; the second echo comes at 1.125 s.
    const double echo = melody.SecondsPerBeat() * 0.75;
    out.MixIn(lead, 0.0);
    out.MixIn(lead, echo, 0.3f, true);
    out.MixIn(lead, echo * 2.0, 0.1f, true);
    // Comes last, so that it takes the constant offset out of the finished mix with all its
    // layers.
    out.RemoveDc();
}

std::vector<SoundRecipe> Recipes() {
    std::vector<SoundRecipe> r = {
        {"ButtonClick", 0.06, -10.0f, ButtonClick},
        {"TabChange", 0.18, -11.0f, TabChange},
        {"CurrencyGainBig", 0.9, -7.0f, CurrencyGainBig},
        {"CurrencyGainSmall", 0.35, -8.0f, CurrencyGainSmall},
        {"CurrencySpent", 0.35, -9.0f, CurrencySpent},
        {"WinScreen", 1.5, -6.0f, WinScreen},
        {"SpinTick", 0.03, -14.0f, SpinTick},
        {"Conflict", 0.6, -12.0f, Conflict},
        {"Win", 1.1, -7.0f, Win},
        {"Wireless", 0.45, -11.0f, Wireless},
    };
    // Each length covers run, chord and the 0.45 s release: grade 3 needs 7 * 0.08 + 0.9 + 0.45 =
    // 1.91 s of its 1.95.
    const double packSeconds[] = {1.2, 1.55, 1.95};
    // The lambdas here and below copy `i`, since they are called after the loop has ended.
    for (int i = 1; i <= 3; ++i) {
        r.push_back({"LevelPackComplete" + std::to_string(i), packSeconds[i - 1],
                     -7.0f + static_cast<float>(i) * 0.5f,
                     [i](SampleBuffer& b) { LevelPackComplete(b, i); }});
        r.push_back(
            {"ResultStars" + std::to_string(i), 0.6, -8.0f, [i](SampleBuffer& b) { ResultStar(b, i); }});
    }
    // The note tables in Rotation, Destination and Star hold one entry per variant, so they must
    // grow together with these counts.
    for (int i = 1; i <= GameSoundSet::kRotationVariants; ++i)
        r.push_back({"Rotation" + std::to_string(i), 0.08, -12.0f, [i](SampleBuffer& b) { Rotation(b, i); }});
    for (int i = 1; i <= GameSoundSet::kDestinationVariants; ++i)
        r.push_back(
            {"Destination" + std::to_string(i), 0.4, -10.0f, [i](SampleBuffer& b) { Destination(b, i); }});
    for (int i = 1; i <= GameSoundSet::kStarVariants; ++i)
        r.push_back({"Star" + std::to_string(i), 0.5, -9.0f, [i](SampleBuffer& b) { Star(b, i); }});
    r.push_back(
        {std::string(GameSoundSet::kMusic), kMusicBeats * 60.0 / kMusicTempo, -10.0f, Music, /*loop=*/true});
    return r;
}

}  // namespace

GameSoundSet::GameSoundSet() : SoundSet(kSampleRate, Recipes()) {}

GameSoundSet& GameSoundSet::Shared() {
    // Built on the first call and kept until the process ends.
    static GameSoundSet set;
    return set;
}

}  // namespace vora
