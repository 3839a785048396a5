#pragma once
// The level whose hint is paid, kept under "Hints.PaidLevel" so that a relaunch on that level
// does not sell its hint again. Written at once, in the store transaction of the payment.
#include <optional>

#include "engine/core/json.hpp"
#include "framework/persistence/json_record.hpp"
#include "framework/utils/tuple.hpp"

namespace vora {

/// The paid level (pack and level index); -1 for none.
struct PaidHintSave {
    int packID = -1;
    int levelID = -1;

    VORA_JSON(PaidHintSave, packID, levelID)
};

/// The stored paid level; unreadable text is kept aside like every record's.
class PaidHintRecord : public JSONRecord<PaidHintSave> {
public:
    static constexpr const char* kSaveKey = "Hints.PaidLevel";

    explicit PaidHintRecord(PreferencesStore& store) : JSONRecord(store, kSaveKey) {}

    /// The paid level; none when no level's hint is paid.
    std::optional<Tuple<int, int>> Level() const {
        if (save.packID < 0 || save.levelID < 0) return std::nullopt;
        return Tuple<int, int>(save.packID, save.levelID);
    }
    /// Sets the paid level (none clears it) and writes it now; the write joins an open transaction.
    void Store(const std::optional<Tuple<int, int>>& level) {
        save.packID = level ? level->first() : -1;
        save.levelID = level ? level->second() : -1;
        WriteRecord();
    }
    using JSONRecord::RecordStore;
};

}  // namespace vora
