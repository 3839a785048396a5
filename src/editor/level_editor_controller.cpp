/*
 * Keeps the level editor's drawing and its undo history, and turns the drawing into records, files
 * and level codes and back. User changes run through Edit, which records one undo step for the
 * outermost call however many methods are nested in it; Undo and Redo restore snapshots directly.
 * What comes in, from a file, a code or the generator, is first put in currentLoadedLevel and then
 * drawn by Load. What goes out, to Play, Save or a code, starts from the view's CreateLevel. Start
 * must run before GenerateLevel, because it connects the listener that receives the result.
 */
#include "editor/level_editor_controller.hpp"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <variant>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text_file.hpp"
#include "generation/level_code.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "puzzle/level_factory.hpp"
#include "puzzle/level_record_check.hpp"

namespace vora {
namespace {

constexpr const char* kNoLevel = "No level specified.";

// The controller started last; it serves the static GetCurrentLoadedLevel and is null when that
// controller is gone.
LevelEditorController* live = nullptr;

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end: January and February
    // belong to the year before. For 1 January 2018 y becomes 2017.
    y -= m <= 2;
    // An era is 400 years, after which the calendar repeats. Taking off 399 rounds negative years
    // down: -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March. January becomes month 10, so 1 January is (153 * 10 +
    // 2) / 5 + 0 = 306. For March the unsigned sum wraps round to 0 as intended.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and the last number moves day 0 from 1 March of year 0 to 1 January
    // 1970. For 1 January 2018: 5 * 146097 + 6515 - 719468 = 17532.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The clock used when the settings bring none. localtime_r writes into the local struct instead of
// the buffer that localtime shares between callers.
std::tm Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace

LevelEditorController::LevelEditorController(LevelEditorSettings settings) : settings_(std::move(settings)) {
    if (!settings_.localTime) settings_.localTime = Now;
    size = settings_.size;
    // Captures nothing because value is static; the view asks for the number when it needs it and
    // so gets the current one.
    editorLevelView.colourNumber = [] { return value; };
}

LevelEditorController::~LevelEditorController() {
    // The listener captures this, so it must be gone before the object is. The static state is
    // reset only if it still points here, which leaves a controller started later in place.
    generatorConnection_.Disconnect();
    if (live == this) {
        live = nullptr;
        initialized = false;
    }
}

void LevelEditorController::Start() {
    editorLevelView.Initialize(size);
    // A second Start lays out the grid again but must not add a second listener, or each generated
    // level would be handled twice.
    if (!generatorConnection_.Connected())
        generatorConnection_ = LevelGeneratorWrapper::LevelGenerationComplete.AddListener(
            [this](std::unique_ptr<LevelModel>& level, int32_t) { OnLevelGenerated(level); });
    live = this;
    initialized = true;
}

std::optional<SerializedLevelModel> LevelEditorController::GetCurrentLoadedLevel() {
    if (!initialized || !live) return std::nullopt;
    return live->currentLoadedLevel;
}

void LevelEditorController::SetStatus(const std::string& text, bool error) {
    status_ = text;
    if (error)
        Log::Error("[Editor] " + text);
    else
        Log::Info("[Editor] " + text);
}

// Seconds since the start of 2018 in local time, used as the number of a generated level: 2
// January 2018 at 01:00:00 gives 86400 + 3600 = 90000. Earlier clocks give 0 and later ones stop
// at INT32_MAX.
int32_t LevelEditorController::LevelNumberOf(const std::tm& local) {
    const int64_t days = DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                       static_cast<unsigned>(local.tm_mday)) -
                         DaysFromCivil(2018, 1, 1);
    const int64_t seconds = days * 86400 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, INT32_MAX));
}

void LevelEditorController::Edit(const std::function<void()>& change) {
    // A nested edit belongs to the outer one, whose snapshot already covers it, so it records
    // nothing itself.
    if (editDepth_ > 0) {
        change();
        return;
    }
    EditorDrawing before = editorLevelView.Snapshot();
    ++editDepth_;
    try {
        change();
    } catch (...) {
        // The depth has to go back before the exception leaves, or every later edit would count as
        // nested and never reach the history.
        --editDepth_;
        throw;
    }
    --editDepth_;
    // An edit that changed nothing adds no step and keeps the redo list.
    if (editorLevelView.Snapshot() == before) return;
    undo_.push_back(std::move(before));
    // Past the limit the oldest step is dropped. The redo list goes too, since its drawings no
    // longer follow from the present one.
    if (undo_.size() > kHistoryLimit) undo_.erase(undo_.begin());
    redo_.clear();
}

bool LevelEditorController::Undo() {
    if (undo_.empty()) {
        SetStatus("Nothing to undo.");
        return false;
    }
    // The present drawing is saved for Redo before Restore overwrites it. Edit is not used here,
    // as it would record the undo as a new change.
    redo_.push_back(editorLevelView.Snapshot());
    editorLevelView.Restore(undo_.back());
    undo_.pop_back();
    // A step may have changed the grid's size, so size follows the restored view.
    size = editorLevelView.size;
    SetStatus("Undone.");
    return true;
}

bool LevelEditorController::Redo() {
    if (redo_.empty()) {
        SetStatus("Nothing to redo.");
        return false;
    }
    // Needs no trimming to the limit: each redo entry stands for one that Undo took off this list.
    undo_.push_back(editorLevelView.Snapshot());
    editorLevelView.Restore(redo_.back());
    redo_.pop_back();
    size = editorLevelView.size;
    SetStatus("Redone.");
    return true;
}

void LevelEditorController::ClickCentre(EditorTile& tile, EditorMouseButton button) {
    Edit([&] {
        // A chosen tool acts only on left clicks outside rotation mode; every other click goes to
        // the tile's own handling.
        if (button == EditorMouseButton::Left && tool_ && !rotationMode_)
            tile.SetType(*tool_);
        else
            tile.OnCenterClicked(button);
    });
}

const std::vector<DrawingProblem>& LevelEditorController::Problems() const {
    EditorDrawing now = editorLevelView.Snapshot();
    // The result is cached against a snapshot of the drawing, so repeated calls cost one snapshot
    // and a comparison. The returned reference shows new content once a later call finds the
    // drawing changed.
    if (!checked_ || *checked_ != now) {
        problems_ = CheckDrawing(editorLevelView.CreateLevel());
        checked_ = std::move(now);
    }
    return problems_;
}

std::optional<std::string> LevelEditorController::ProblemOf(const SerializedLevelModel& record) {
    // An empty record gets its own message before the drawing check runs. Otherwise only the first
    // problem is reported.
    if (record.serializedTiles.empty()) return std::string(kNoLevel);
    const std::vector<DrawingProblem> problems = CheckDrawing(record);
    if (problems.empty()) return std::nullopt;
    return DescribeDrawingProblem(problems.front());
}

void LevelEditorController::GenerateLevel() {
    // Clear resets the name and the id too. The emptied grid is an undo step of its own, apart
    // from the one that OnLevelGenerated makes.
    Edit([this] { Clear(); });
    if (!LevelGeneratorWrapper::Instance()) {
        SetStatus("No level generator: the parameter sets could not be read.", true);
        return;
    }
    // Raised before the request, so that a result arriving during the call is accepted, and
    // lowered again if the call throws.
    generating_ = true;
    SetStatus("Generating a level...");
    try {
        LevelGeneratorWrapper::GenerateLevel(LevelNumberOf(settings_.localTime()), 0);
    } catch (const std::exception& e) {
        generating_ = false;
        SetStatus(std::string("The level could not be generated: ") + e.what(), true);
    }
}

void LevelEditorController::OnLevelGenerated(std::unique_ptr<LevelModel>& level) {
    // The event is static and fires for other requests too; only a level this controller is
    // waiting for is drawn. The model stays with the caller, and only its record is kept.
    if (!generating_ || !level) return;
    generating_ = false;
    SerializedLevelModel record = LevelFactory::SerializeLevelModel(*level);
    // One edit: the grid growing to the level and the level drawn on it.
    Edit([&] {
        // Each side grows on its own: a 5x8 grid and a 7x6 level give 7x8. Initialize is called
        // directly because SetGridSize would clamp to kMaxEditorSide.
        if (record.size.x > size.x || record.size.y > size.y) {
            // A generated level is drawn whatever its size: the grid grows to it.
            size = {std::max(size.x, record.size.x), std::max(size.y, record.size.y)};
            editorLevelView.Initialize(size);
        }
        currentLoadedLevel = std::move(record);
        if (Load())
            SetStatus("Generated a " + std::to_string(currentLoadedLevel->size.x) + "x" +
                      std::to_string(currentLoadedLevel->size.y) + " level.");
    });
    // Without a name the next Save makes a new file instead of aiming at the level loaded before.
    levelName.clear();
}

// Only the tiles are part of the undo step; Undo does not bring back the name or the id.
void LevelEditorController::Clear() {
    Edit([this] { editorLevelView.Clear(); });
    levelName.clear();
    levelID = 0;
    SetStatus("Cleared.");
}

void LevelEditorController::ResetRotation() {
    Edit([this] { editorLevelView.ResetRotation(); });
}

void LevelEditorController::RandomRotation() {
    Edit([this] { editorLevelView.RandomRotation(); });
}

void LevelEditorController::SetRotationMode(bool on) {
    // Remembered here as well as in the view, because SetGridSize and Load set it again after they
    // change the grid.
    rotationMode_ = on;
    editorLevelView.SetRotationMode(on);
}

void LevelEditorController::SetGridSize(Point2D newSize) {
    // Sides of 0 or less become 1, and larger ones stop at kMaxEditorSide.
    newSize.x = std::clamp(newSize.x, 1, kMaxEditorSide);
    newSize.y = std::clamp(newSize.y, 1, kMaxEditorSide);
    Edit([&] {
        size = newSize;
        editorLevelView.Initialize(size);
        editorLevelView.SetRotationMode(rotationMode_);
    });
}

// A narrower test than ProblemOf: it asks only for one source and one destination that have an
// open side, not whether the lines meet.
std::optional<std::string> LevelEditorController::PlayableProblem(const SerializedLevelModel& record) {
    bool source = false, destination = false;
    for (const auto& t : record.serializedTiles) {
        // The grid keeps the first layer's sides; a tile without one is not drawn.
        const bool open = !t.connectionLayers.empty() && !t.connectionLayers.front().connections.empty();
        source = source || (open && t.tileType == TileType::Source);
        destination = destination || (open && t.tileType == TileType::Destination);
    }
    if (source && destination) return std::nullopt;
    return std::string("A level needs at least one source and one destination.");
}

// A code holds either a whole record, which is returned as it is, or a parameter set's id and a
// seed, from which the level is generated again. Failures are thrown as LevelCodeError for the
// caller to show.
SerializedLevelModel LevelEditorController::RecordOfCode(const std::string& code, LevelGenerator& generator,
                                                         const std::vector<LevelGeneratorParameters>& sets) {
    DecodedLevelCode decoded = DecodeLevelCode(code);
    const auto* level = std::get_if<GeneratedLevelCode>(&decoded);
    if (!level) return std::get<SerializedLevelModel>(std::move(decoded));
    const std::string set = "parameter set " + std::to_string(level->parametersID);
    const auto chosen = std::find_if(sets.begin(), sets.end(), [&](const LevelGeneratorParameters& p) {
        return p.id == level->parametersID;
    });
    // The message lists the ids that are loaded, for example "(loaded: 1, 2)", or says that there
    // are none.
    if (chosen == sets.end()) {
        std::string known;
        for (const LevelGeneratorParameters& p : sets)
            known += (known.empty() ? "" : ", ") + std::to_string(p.id);
        throw LevelCodeError("Level code: " + set + " is not loaded" +
                             (known.empty() ? std::string(" (no set is)") : " (loaded: " + known + ")"));
    }
    // Changes the generator that was passed in, which keeps this set afterwards. The validators
    // are set up after the new parameters and before Generate.
    generator.parameters = *chosen;
    generator.InitializeValidators();
    std::unique_ptr<LevelModel> made = generator.Generate(level->seed);
    if (!made)
        throw LevelCodeError("Level code: seed " + std::to_string(level->seed) + " of " + set +
                             " is rejected by the generator (" + generator.lastRejectedBy() + ")");
    return LevelFactory::SerializeLevelModel(*made);
}

std::optional<std::string> LevelEditorController::CodePlayProblem(
    const std::string& code, const std::vector<LevelGeneratorParameters>& sets) {
    // Generating draws on the shared random state, so it is saved here and put back below. Asking
    // about a code then leaves later random numbers as they were, and the local generator leaves
    // the wrapper's alone.
    const Random::State pinned = Random::GetState();
    LevelGenerator generator;
    std::optional<std::string> problem;
    try {
        const SerializedLevelModel record = RecordOfCode(code, generator, sets);
        // The size comes first: a level too large for the player is refused without checking its
        // lines.
        if (record.size.x > kMaxEditorSide || record.size.y > kMaxEditorSide)
            problem = "Level code: the level's " + std::to_string(record.size.x) + "x" +
                      std::to_string(record.size.y) + " grid is larger than the " +
                      std::to_string(kMaxEditorSide) + "x" + std::to_string(kMaxEditorSide) +
                      " the player shows";
        else if (auto unplayable = ProblemOf(record))
            // What the editor's Play would refuse, said before anything starts.
            problem = "Level code: " + *unplayable;
    } catch (const LevelCodeError& e) {
        problem = e.what();
    }
    Random::SetState(pinned);
    return problem;
}

bool LevelEditorController::Play() {
    playMode = true;
    SerializedLevelModel record = editorLevelView.CreateLevel();
    if (auto problem = ProblemOf(record)) {
        // On refusal the play flag is taken back, and currentLoadedLevel and playRecord keep what
        // they held.
        SetStatus(*problem, true);
        playMode = false;
        return false;
    }
    // Copied first and moved second; the other way round currentLoadedLevel would get an emptied
    // record.
    currentLoadedLevel = record;
    playRecord = std::move(record);
    SetStatus("Playing the drawing.");
    return true;
}

void LevelEditorController::EndPlay() {
    playMode = false;
    SetStatus("Back to the drawing.");
}

std::string LevelEditorController::SanitizeName(const std::string& name) {
    std::string out;
    // Drops everything but ASCII letters, digits, dot, underscore and dash, so "my level/1"
    // becomes "mylevel1" and no path separator is left.
    for (char c : name)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
            c == '_' || c == '-')
            out.push_back(c);
    // A name of dots only, such as "..", becomes empty. Save then makes up a name, and LoadFile
    // refuses it.
    if (out.find_first_not_of('.') == std::string::npos) out.clear();
    return out.substr(0, 64);
}

// Joins the name as it stands, so callers pass one that SanitizeName returned or that Save built
// from digits and dashes.
std::filesystem::path LevelEditorController::PathOf(const std::string& name) const {
    return settings_.customLevelDir / (name + ".json");
}

EditorSaveResult LevelEditorController::Save(bool replace) {
    SerializedLevelModel record = editorLevelView.CreateLevel();
    if (auto problem = ProblemOf(record)) {
        SetStatus(*problem, true);
        return EditorSaveResult::Refused;
    }
    std::error_code ec;
    std::string name = SanitizeName(levelName);
    if (name.empty()) {
        // A name of the minute; a second save in the same minute takes the next free suffix.
        const std::tm local = settings_.localTime();
        char stamp[32];
        // tm_year counts from 1900 and tm_mon from 0: year 118, month 0, day 2 at 09:05 gives
        // "180102-0905". If that file exists the name becomes "180102-0905-2", then "-3" and so
        // on.
        std::snprintf(stamp, sizeof stamp, "%02d%02d%02d-%02d%02d", local.tm_year % 100, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min);
        name = stamp;
        for (int n = 2; std::filesystem::exists(PathOf(name), ec); ++n)
            name = std::string(stamp) + "-" + std::to_string(n);
    } else {
        // A folder or a device under the name is no level to offer for replacing: the rename would
        // put the record in its place.
        try {
            CheckReplaceableFile(PathOf(name).string());
        } catch (const GeneralError& e) {
            SetStatus(std::string("Cannot save: ") + e.what(), true);
            return EditorSaveResult::Refused;
        }
        if (!replace && std::filesystem::exists(PathOf(name), ec)) {
            // The cleaned name is kept so that the confirming Save(true) writes to the very file
            // the question named.
            levelName = name;
            SetStatus("'" + name + "' exists: replace it?");
            return EditorSaveResult::NeedsConfirm;
        }
    }
    record.id = levelID;
    const std::filesystem::path path = PathOf(name);
    try {
        // Runs before anything is written, so a refused record creates no folder and leaves an
        // existing file alone.
        CheckLevelRecord(record, path.string());
    } catch (const LevelRecordError& e) {
        SetStatus(e.what(), true);
        return EditorSaveResult::Refused;
    }
    std::filesystem::create_directories(settings_.customLevelDir, ec);
    try {
        ReplaceFile(path.string(), ToJson(record).dump(2) + "\n");
    } catch (const GeneralError& e) {
        SetStatus(std::string("Cannot save: ") + e.what(), true);
        return EditorSaveResult::Refused;
    }
    // The name and the loaded level change only after the file has been written; a failed save
    // leaves both as they were.
    levelName = name;
    currentLoadedLevel = std::move(record);
    SetStatus("Saved " + path.filename().string());
    return EditorSaveResult::Saved;
}

// Draws currentLoadedLevel, which the caller has to fill first. With none the grid is cleared and
// the load fails.
bool LevelEditorController::Load() {
    if (!currentLoadedLevel) {
        Edit([this] { editorLevelView.Clear(); });
        SetStatus(kNoLevel, true);
        return false;
    }
    // A record that does not fit leaves the drawing as it is.
    if (currentLoadedLevel->size.x > size.x || currentLoadedLevel->size.y > size.y) {
        SetStatus(kSizeMismatch, true);
        return false;
    }
    // Edit returns nothing, so the lambda reports success through this flag. Clearing and drawing
    // inside one edit make a single undo step.
    bool loaded = false;
    Edit([&] {
        editorLevelView.Clear();
        levelID = currentLoadedLevel->id;
        if (auto problem = editorLevelView.LoadLevel(*currentLoadedLevel)) {
            SetStatus(*problem, true);
            return;
        }
        // The view has the last word on the size after loading, and rotation mode is set again on
        // the new tiles.
        size = editorLevelView.size;
        editorLevelView.SetRotationMode(rotationMode_);
        loaded = true;
    });
    return loaded;
}

bool LevelEditorController::LoadFile(const std::string& name) {
    const std::string clean = SanitizeName(name);
    // A name that would need cleaning is refused, not corrected: "my level" does not open
    // "mylevel".
    if (clean.empty() || clean != name) {
        SetStatus("'" + EscapeControlBytes(name) + "' is not a saved level name", true);
        return false;
    }
    // Only a regular file is read: a pipe would block the editor until something writes to it.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(PathOf(clean), ec);
    // A missing file passes this test and is reported by the record loader below.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        SetStatus("'" + clean + "' is not a saved level: " + PathOf(clean).filename().string() +
                      " is not a regular file",
                  true);
        return false;
    }
    try {
        currentLoadedLevel = LoadLevelRecordFile(PathOf(clean).string());
    } catch (const LevelRecordError& e) {
        SetStatus(e.what(), true);
        return false;
    }
    // On failure the message from Load stands and the old name is kept.
    if (!Load()) return false;
    levelName = clean;
    SetStatus("Loaded " + clean);
    return true;
}

std::vector<std::string> LevelEditorController::SavedLevels() const {
    std::vector<std::string> names;
    std::error_code ec;
    // Passing the error code keeps a missing folder from throwing; the list is then empty.
    // Directory order is unspecified, hence the sort.
    for (const auto& entry : std::filesystem::directory_iterator(settings_.customLevelDir, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool LevelEditorController::LoadCode(const std::string& code) {
    try {
        // Without a wrapper no set is loaded, and a generated level's code says so.
        LevelGeneratorWrapper* wrapper = LevelGeneratorWrapper::Instance();
        LevelGenerator none;
        currentLoadedLevel =
            wrapper ? RecordOfCode(code, wrapper->levelGenerator(), wrapper->generatorParameters())
                    : RecordOfCode(code, none, {});
    } catch (const LevelCodeError& e) {
        SetStatus(e.what(), true);
        return false;
    }
    // A code names a whole level: the grid grows to it (up to the editor's largest grid).
    bool loaded = false;
    // The outer edit joins the resizing and the drawing in one undo step.
    Edit([&] {
        const Point2D wanted{std::max(size.x, currentLoadedLevel->size.x),
                             std::max(size.y, currentLoadedLevel->size.y)};
        // A level beyond the largest grid does not resize it, and Load then refuses the record
        // with its size message. Otherwise 5x8 and a 7x6 level give 7x8.
        if (wanted != size && wanted.x <= kMaxEditorSide && wanted.y <= kMaxEditorSide) SetGridSize(wanted);
        loaded = Load();
    });
    if (!loaded) return false;
    levelName.clear();
    SetStatus("Loaded a level code.");
    return true;
}

// Empty when nothing is drawn or the record cannot be encoded; CodeHint puts the reason into
// words.
std::string LevelEditorController::CurrentCode() const {
    const SerializedLevelModel record = editorLevelView.CreateLevel();
    if (record.serializedTiles.empty()) return {};
    try {
        return EncodeLevelCode(record);
    } catch (const LevelCodeError&) {
        return {};
    }
}

// Tests from the simplest reason to the most specific: no tile, no source or destination, then the
// encoder's own message. An empty string means there is nothing to explain.
std::string LevelEditorController::CodeHint() const {
    const SerializedLevelModel record = editorLevelView.CreateLevel();
    if (record.serializedTiles.empty()) return "(draw a tile)";
    if (auto problem = PlayableProblem(record)) return "(no code yet: " + *problem + ")";
    try {
        // The code itself is thrown away; only whether encoding throws matters here.
        EncodeLevelCode(record);
    } catch (const LevelCodeError& e) {
        return std::string("(no code: ") + e.what() + ")";
    }
    return {};
}

void LevelEditorController::UpdateColourNumber(double now, float wheel, int key) {
    // Changes closer together than the guard are ignored, so one sweep of the wheel does not race
    // through the colours. Calls without input return before the time is stored and do not prolong
    // the wait.
    if (now - lastTimeScroll < kColourChangeGuard) return;
    const bool keyDown = key >= 1 && key <= 3;
    if (wheel == 0.0f && !keyDown) return;
    lastTimeScroll = now;
    // A key wins over the wheel and picks its number directly. The wheel steps by one and wraps:
    // below 0 it counts up and goes from maxValue to 1, above 0 it counts down and goes from 1 to
    // maxValue.
    if (keyDown) {
        value = key;
    } else if (wheel < 0.0f) {
        value = value + 1 > maxValue ? 1 : value + 1;
    } else {
        value = value - 1 < 1 ? maxValue : value - 1;
    }
    if (WantRepaint) WantRepaint();
}

// Sets the colour at once, without the time guard, and clamps instead of wrapping: 0 gives 1.
void LevelEditorController::SetValue(int v) {
    value = std::clamp(v, 1, maxValue);
    if (WantRepaint) WantRepaint();
}

}  // namespace vora
