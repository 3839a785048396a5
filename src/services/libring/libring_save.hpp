#pragma once
// The saved queue of event texts ("Libring.Save"), oldest first.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace vora {

/// The logger's record: the event texts not yet answered by the server.
struct LibringSave {
    std::vector<std::string> data;

    size_t Count() const { return data.size(); }
    /// Appends one text.
    void AddData(std::string text) { data.push_back(std::move(text)); }
    /// Appends every text of `texts` in order.
    void AddData(const std::vector<std::string>& texts) {
        data.insert(data.end(), texts.begin(), texts.end());
    }
    /// The current list; the record keeps an empty one.
    std::vector<std::string> GetAllData() {
        std::vector<std::string> all = std::move(data);
        data = {};
        return all;
    }

    VORA_JSON(LibringSave, data)
};

}  // namespace vora
