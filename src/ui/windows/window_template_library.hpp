#pragma once
// The process-wide window templates, the counterpart of loadable resources: a feature adds the
// templates of its windows before the main scene makes the WindowFactory, which indexes them
// after its own list. The registration lives as long as the returned subscription:
//
//   // at start-up, kept for the run:
//   Connection noCurrencyTemplate = WindowTemplateLibrary::Add(MakeNoCurrencyWindowTemplate(sprites));
#include <vector>

#include "engine/core/event.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

/// Window templates known to every factory made from now on.
class WindowTemplateLibrary {
public:
    /// Adds a template until the subscription goes.
    static Connection Add(WindowTemplate windowTemplate);
    /// The templates in the order they were added.
    static std::vector<WindowTemplate> All();
};

}  // namespace vora
